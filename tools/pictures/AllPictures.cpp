// Every picture of the game under the file name the game reads it by.
#include "game/AssetNames.h"
#include "tools/pictures/Pictures.h"

namespace kestrano::pictures {

// Builds the list in a fixed order: the sheet, the background, one picture per menu column and one
// per dialog, then six pictures built without any words.
std::vector<NamedPicture> drawAllPictures(const Fonts& fonts, Words& words, int scale) {
  std::vector<NamedPicture> all;
  // The picture is drawn while the call's arguments are evaluated, before the body runs, so
  // words.take() collects the words that this drawing used.
  auto add = [&](std::string fileName, std::unique_ptr<Picture> picture) {
    all.push_back({std::move(fileName), std::move(picture), words.take()});
  };
  add(assets::kSheet, drawSheet(fonts, words, scale));
  add(assets::kBackground, drawBackground(fonts, words, scale));
  for (const menus::ColumnLayout& c : menus::kColumns) {
    add(c.file, drawMenu(fonts, words, c.column, scale));
  }
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    add(assets::dialogFace(d.name), drawDialogFace(fonts, words, d, scale));
  }
  // These six pictures are not passed the words, so their third member is left at its default.
  all.push_back({assets::kClockBar, drawClockBar(scale)});
  all.push_back({assets::kHintSymbols, drawHintSymbols(scale)});
  all.push_back({assets::kBall, drawBall(scale)});
  all.push_back({assets::kMark, drawMark(scale)});
  all.push_back({assets::kIcon, drawIcon(scale)});
  all.push_back({assets::kHandPointer, drawHandPointer(scale)});
  return all;
}

}  // namespace kestrano::pictures
