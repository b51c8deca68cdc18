// The colours and lettering shared by the window, the menus and the dialogs, so that they read
// as one set: dark wood and beige, gold lettering on wood, dark brown lettering on beige.
#pragma once

#include "tools/pictures/Canvas.h"

namespace kestrano::pictures::style {

inline constexpr Rgb kWoodDark = rgb(52, 34, 22);
inline constexpr Rgb kWood = rgb(96, 64, 38);
inline constexpr Rgb kWoodLight = rgb(140, 98, 58);
inline constexpr Rgb kBeige = rgb(233, 224, 193);  // text boxes and lists use the same beige
inline constexpr Rgb kBeigeLight = rgb(246, 239, 216);
inline constexpr Rgb kBeigeDark = rgb(205, 190, 150);
inline constexpr Rgb kGold = rgb(236, 200, 96);
inline constexpr Rgb kGoldDeep = rgb(196, 150, 52);
inline constexpr Rgb kInk = rgb(48, 30, 14);  // lettering on beige, button frames
inline constexpr Rgb kGreyedInk = rgb(168, 158, 134);
inline constexpr Rgb kFelt = rgb(28, 82, 70);
inline constexpr Rgb kFeltDark = rgb(14, 46, 40);
inline constexpr Rgb kHalo = rgb(250, 242, 214);  // the light line around a painted button

}  // namespace kestrano::pictures::style
