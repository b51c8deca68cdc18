// Every pixel position of the main window and its pictures, named once.
// Positions are in pixels from the top-left corner of the window's client area unless a name
// says it is inside the playing area or a picture.
#pragma once

namespace kestrano::geometry {

struct Box {
  int x, y, w, h;
};

// The main window.
inline constexpr int kWindowWidth = 800;
inline constexpr int kWindowHeight = 600;

// Title strip: menu buttons, drag area, minimise and close.
inline constexpr Box kMnuJeu{0, 0, 100, 24};
inline constexpr Box kMnuPropos{100, 0, 100, 24};
inline constexpr Box kImgMove{209, 1, 545, 22};
inline constexpr Box kMnuResize{760, 2, 17, 17};
inline constexpr Box kMnuFermer{780, 2, 17, 17};
inline constexpr int kTitleStripHeight = 24;

// Drop-down menus. Each is copied whole from a column of its states (game/MenuLayout.h holds
// its rows and the states of its pictures).
inline constexpr Box kPctMnuJeu{0, 24, 192, 125};
inline constexpr Box kPctMnuProp{100, 24, 224, 100};
inline constexpr int kMnuJeuStateHeight = kPctMnuJeu.h;
inline constexpr int kMnuPropStateHeight = kPctMnuProp.h;

// The playing area and its cells.
inline constexpr Box kPctEcran{20, 40, 760, 520};
inline constexpr int kCellWidth = 40;
inline constexpr int kCellHeight = 60;
inline constexpr int kMarkWidth = 39;
inline constexpr int kMarkHeight = 59;
// The keyboard's frame sits inside its cell, clear of the red mark's band along the cell's edges
// and thinner than it: on a picked tile both show, and neither passes for the other.
inline constexpr int kFocusInset = 5;
inline constexpr int kFocusBorder = 2;
inline constexpr int kFocusWidth = kCellWidth - 2 * kFocusInset;
inline constexpr int kFocusHeight = kCellHeight - 2 * kFocusInset;
inline constexpr int kBallSize = 20;
inline constexpr int kBallMaxLeft = 740;  // balls on the ring are held inside the playing area
inline constexpr int kBallMaxTop = 500;
inline constexpr int kBallCount = 81;

// Bottom strip: clock bar, best-time marker, tableau number, hints.
inline constexpr int kClockBarLeft = 100;
inline constexpr int kClockBarTop = 583;
inline constexpr int kClockBarHeight = 10;
inline constexpr int kClockBarMaxWidth = 600;
inline constexpr int kGrooveLeft = 100;
inline constexpr int kGrooveRight = 700;
inline constexpr int kBestMarkerTop = 583;
inline constexpr int kBestMarkerBottom = 593;
inline constexpr int kTableauDigitLefts[3] = {28, 44, 60};
inline constexpr int kTableauDigitTop = 578;
inline constexpr Box kImgAide{720, 578, 60, 20};
inline constexpr int kHintSymbolWidth = 20;

// The picture sheet: 20 by 10 cells of 40 by 60.
inline constexpr int kSheetColumns = 20;
inline constexpr int kSheetRows = 10;
inline constexpr int kSheetWidth = 800;
inline constexpr int kSheetHeight = 600;
inline constexpr int kDigitWidth = 16;
inline constexpr int kDigitHeight = 20;
inline constexpr int kDigitStripTop = 490;
inline constexpr int kVictoryFirstColumn = 6;  // VICTOIRE in sheet columns 6..13
inline constexpr int kVictoryLetterCount = 8;
inline constexpr int kVictoryUprightRow = 8;
inline constexpr int kVictoryUpsideDownRow = 9;
inline constexpr int kVictoryLetterLeft = 240;  // the word's first letter in the playing area
inline constexpr int kVictoryLetterTop = 240;
inline constexpr int kObstacleSheetColumn = 18;
inline constexpr int kObstacleSheetRow = 9;

// Other small pictures.
inline constexpr int kClockGradientWidth = 16;
inline constexpr int kClockGradientHeight = 10;
inline constexpr int kHintSymbolsWidth = 60;
inline constexpr int kHintSymbolsHeight = 20;
inline constexpr int kIconSize = 32;

// Where a tile code's picture lies on the sheet.
constexpr int sheetX(int code) {
  return kCellWidth * (code % kSheetColumns);
}
constexpr int sheetY(int code) {
  return kCellHeight * (code / kSheetColumns);
}

// Board cell (col, row) in window pixels and in playing-area pixels.
constexpr int cellWindowX(int col) {
  return kCellWidth * col;
}
constexpr int cellWindowY(int row) {
  return kCellHeight * row;
}
constexpr int cellAreaX(int col) {
  return kCellWidth * col - kPctEcran.x;
}
constexpr int cellAreaY(int row) {
  return kCellHeight * row - kPctEcran.y;
}

// Dialogs are 320 by 320, the best-times list 420 by 461; each is centred over the main window.
inline constexpr int kDialogSize = 320;
inline constexpr int kListeBestWidth = 420;
inline constexpr int kListeBestHeight = 461;

}  // namespace kestrano::geometry
