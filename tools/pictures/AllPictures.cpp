// Every picture of the game under the file name the game reads it by.
#include "game/AssetNames.h"
#include "tools/pictures/Pictures.h"

namespace kestrano::pictures {

std::vector<NamedPicture> drawAllPictures(const Fonts& fonts) {
  std::vector<NamedPicture> all;
  all.push_back({assets::kSheet, drawSheet(fonts)});
  all.push_back({assets::kBackground, drawBackground(fonts)});
  for (const menus::ColumnLayout& c : menus::kColumns) {
    all.push_back({c.file, drawMenu(fonts, c.column)});
  }
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    all.push_back({std::string(d.name) + ".png", drawDialogFace(fonts, d)});
  }
  all.push_back({assets::kClockBar, drawClockBar()});
  all.push_back({assets::kHintSymbols, drawHintSymbols()});
  all.push_back({assets::kBall, drawBall()});
  all.push_back({assets::kMark, drawMark()});
  all.push_back({assets::kIcon, drawIcon()});
  all.push_back({assets::kHandPointer, drawHandPointer()});
  return all;
}

}  // namespace kestrano::pictures
