// Every picture of the game under the file name the game reads it by.
#include "game/AssetNames.h"
#include "tools/pictures/Pictures.h"

namespace kestrano::pictures {

std::vector<NamedPicture> drawAllPictures(const Fonts& fonts, Words& words) {
  std::vector<NamedPicture> all;
  auto add = [&](std::string fileName, std::unique_ptr<Picture> picture) {
    all.push_back({std::move(fileName), std::move(picture), words.take()});
  };
  add(assets::kSheet, drawSheet(fonts, words));
  add(assets::kBackground, drawBackground(fonts, words));
  for (const menus::ColumnLayout& c : menus::kColumns) {
    add(c.file, drawMenu(fonts, words, c.column));
  }
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    add(std::string(d.name) + ".png", drawDialogFace(fonts, words, d));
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
