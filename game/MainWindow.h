// fdJong, the main window: its background picture and every element laid over it (the title
// strip's click areas, the two drop-down menus, the playing area with the selection mark and
// the path balls, the clock bar, the best-time marker and the hint display), and its clock.
#pragma once

#include <array>
#include <cstdint>

#include "files/FileList.h"
#include "game/GameState.h"
#include "game/Geometry.h"
#include "game/MenuLayout.h"
#include "game/Pictures.h"
#include "platform/Elements.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"
#include "words/Translations.h"

namespace kestrano {

// The tableau clock ticks once a second; every time of the game counts these ticks.
inline constexpr int kClockIntervalMs = 1000;

// The colour of what the keys have in hand: the frame on the board and the ring inside a dialog's
// button. A clear blue, which stands out from the tile faces, the board's green and a dialog's
// gold and beige.
inline constexpr platform::Pixel kKeyFocusColour = platform::rgb(0, 120, 255);

class MainWindow {
 public:
  // `tr` gives the tooltips in the game's language.
  MainWindow(platform::WindowSystem& ws, const Pictures& pictures, const Translations& tr);

  platform::Window window;

  // Title strip.
  platform::ClickArea& mnuJeu;
  platform::ClickArea& mnuPropos;
  platform::ClickArea& imgMove;
  platform::ClickArea& mnuResize;
  platform::ClickArea& mnuFermer;

  // The drag of the window by its title strip: the grab point in imgMove's pixels, and whether a
  // drag is under way.
  std::int32_t grabX = 0;
  std::int32_t grabY = 0;
  bool dragging = false;
  // The same grab point on the screen, from the window's corner: the game's pixels times the
  // window's scale, plus the part of a game pixel the pointer was on.
  int grabOnScreenX = 0;
  int grabOnScreenY = 0;

  // Playing area, with the selection mark and the path balls inside it.
  platform::PictureArea& pctEcran;
  platform::OutlineRect& imgMark;
  // The keyboard's frame, over the cell the arrow keys have reached; Space or Enter clicks that
  // cell. Its cell is kept while it hides, and is none until the first arrow of a tableau. It is
  // wanted from an arrow until the mouse is pressed on the board or a tableau is dealt.
  platform::OutlineRect& imgFocus;
  int focusCol = kNone;
  int focusRow = kNone;
  bool focusWanted = false;
  std::array<platform::ImageElement*, geometry::kBallCount> imgBille{};

  // Drop-down menus (hidden while closed) and their clickable rows, numbered as in the menu
  // table.
  platform::PictureArea& pctMnuJeu;
  platform::PictureArea& pctMnuProp;
  std::array<platform::ClickArea*, menus::kMenuRowCount> ssMnuJeu{};
  // A command chosen in a menu while a removal or hint animation holds the input lock; it runs
  // once the animation is over.
  std::int32_t commandAfterAnimation = command::kNone;

  // Bottom strip.
  platform::ImageElement& imgTime;
  platform::LineElement& lBest;
  platform::ImageElement& imgAide;

  // The one-second tableau clock; stopped whenever no tableau is being played. Its tick handler
  // is given by the play loop.
  platform::Timer minuterie;

  // The saved-party files found at start-up ("*.sks" in the scores folder); read once per run.
  FileList lstFl{"", "*.sks"};

  // The drop-down menu's picture area.
  platform::PictureArea& dropDown(menus::Menu menu) {
    return menu == menus::Menu::Jeu ? pctMnuJeu : pctMnuProp;
  }

  // Creates ball images 1..80 as copies of ball 0.
  void createBallPool();
};

}  // namespace kestrano
