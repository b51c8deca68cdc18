// Every picture of the game, each drawn into a fresh picture of its exact size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogLayout.h"
#include "game/MenuLayout.h"
#include "tools/pictures/Canvas.h"
#include "tools/pictures/Words.h"

namespace kestrano::pictures {

// The pictures that carry words paint them in the language of `words`, each into its place. Each
// picture is drawn at `scale` (1, 2 or 3) pixels to each of the game's pixels: the same drawing
// at every scale, only finer.
std::unique_ptr<Picture> drawSheet(const Fonts& fonts, Words& words, int scale);
std::unique_ptr<Picture> drawBackground(const Fonts& fonts, Words& words, int scale);
// A column of a drop-down menu's states, as the menu table lays them out.
std::unique_ptr<Picture> drawMenu(const Fonts& fonts, Words& words, menus::Column column,
                                  int scale);
std::unique_ptr<Picture> drawDialogFace(const Fonts& fonts, Words& words,
                                        const dialogs::DialogLayout& dialog, int scale);
std::unique_ptr<Picture> drawClockBar(int scale);
std::unique_ptr<Picture> drawHintSymbols(int scale);
std::unique_ptr<Picture> drawBall(int scale);
std::unique_ptr<Picture> drawMark(int scale);
std::unique_ptr<Picture> drawIcon(int scale);
// The window icon's drawing on a kIconSize square of the context's units: scaled, it gives the
// desktop's icons at every size from the same shapes.
void paintIcon(cairo_t* cr);
std::unique_ptr<Picture> drawHandPointer(int scale);

struct NamedPicture {
  std::string fileName;
  std::unique_ptr<Picture> picture;
  std::vector<PlacedText> texts{};  // the words painted on it; none for a picture without words
};

// All of them, under the file names the game reads, with their words in the language of `words`,
// drawn at `scale`.
std::vector<NamedPicture> drawAllPictures(const Fonts& fonts, Words& words, int scale = 1);

// One picture showing all the others, each with its file name, for looking them over.
std::unique_ptr<Picture> drawContactSheet(const Fonts& fonts,
                                          const std::vector<NamedPicture>& pictures);

// The desktop's icons of the game in the hicolor theme's layout under `folder`: a PNG at each
// usual size in NxN/apps/ and a scalable SVG in scalable/apps/. Returns false when a file cannot
// be written.
bool writeDesktopIcons(const std::string& folder, const std::string& name);

}  // namespace kestrano::pictures
