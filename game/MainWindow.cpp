// Building the main window's elements at their places.
#include "game/MainWindow.h"

namespace kestrano {

using namespace geometry;
using platform::ClickArea;
using platform::ImageElement;
using platform::Rect;

namespace {

// Copies a geometry box field for field into the platform's rectangle.
Rect rectOf(const Box& b) {
  return {b.x, b.y, b.w, b.h};
}

constexpr platform::Pixel kMarkColour = platform::rgb(255, 0, 0);
// The red mark's band, in pixels, along the edges of its cell; the keyboard's frame stays inside
// it.
constexpr int kMarkBorder = 3;
constexpr platform::Pixel kBestMarkerColour = platform::rgb(255, 0, 0);

}  // namespace

// The elements are built in the order the members are declared. The mark, the keyboard frame and
// the balls are added to pctEcran, so their rectangles are in playing-area pixels. The best-time
// marker is a vertical line at the groove's right end. The clock starts with no handler.
MainWindow::MainWindow(platform::WindowSystem& ws, const Pictures& pictures, const Translations& tr)
    : window(ws, "fdJong", pictures.background.copy()),
      mnuJeu(window.add<ClickArea>(rectOf(kMnuJeu))),
      mnuPropos(window.add<ClickArea>(rectOf(kMnuPropos))),
      imgMove(window.add<ClickArea>(rectOf(kImgMove))),
      mnuResize(window.add<ClickArea>(rectOf(kMnuResize))),
      mnuFermer(window.add<ClickArea>(rectOf(kMnuFermer))),
      pctEcran(window.add<platform::PictureArea>(rectOf(kPctEcran))),
      imgMark(pctEcran.add<platform::OutlineRect>(Rect{0, 0, kMarkWidth, kMarkHeight}, kMarkColour,
                                                  kMarkBorder)),
      imgFocus(pctEcran.add<platform::OutlineRect>(Rect{0, 0, kFocusWidth, kFocusHeight},
                                                   kKeyFocusColour, kFocusBorder)),
      pctMnuJeu(window.add<platform::PictureArea>(rectOf(kPctMnuJeu))),
      pctMnuProp(window.add<platform::PictureArea>(rectOf(kPctMnuProp))),
      imgTime(window.add<ImageElement>(
          Rect{kClockBarLeft, kClockBarTop, kClockBarMaxWidth, kClockBarHeight}, &pictures.clockBar,
          ImageElement::Fit::Stretch)),
      lBest(window.add<platform::LineElement>(kGrooveRight, kBestMarkerTop, kGrooveRight,
                                              kBestMarkerBottom - 1, kBestMarkerColour)),
      imgAide(window.add<ImageElement>(rectOf(kImgAide), &pictures.hints, ImageElement::Fit::Clip)),
      minuterie(ws, kClockIntervalMs, nullptr) {
  imgMove.cursor = platform::Cursor::FourWayArrow;
  mnuResize.tooltip = tr("Réduire");
  mnuFermer.tooltip = tr("Fermer");
  // Row i of the menu table becomes ssMnuJeu[i], laid in the drop-down its row names, so a row's
  // index is its number in the table.
  for (int i = 0; i < menus::kMenuRowCount; ++i) {
    const menus::MenuRow& row = menus::kMenuRows[i];
    ssMnuJeu[i] = &dropDown(row.menu).add<ClickArea>(rectOf(row.place));
    if (row.tooltip != nullptr) ssMnuJeu[i]->tooltip = tr(row.tooltip);
    if (row.handPointer) ssMnuJeu[i]->cursor = platform::Cursor::Hand;
  }
  imgAide.tooltip = tr("Aides");
  // The playing area, both marks and both menus start hidden.
  pctEcran.hide();
  imgMark.hide();
  imgFocus.hide();
  pctMnuJeu.hide();
  pctMnuProp.hide();
  // Only ball 0 is made here; createBallPool copies its rectangle and picture for the others.
  imgBille[0] = &pctEcran.add<ImageElement>(Rect{0, 0, kBallSize, kBallSize}, &pictures.ball,
                                            ImageElement::Fit::Clip);
  imgBille[0]->hide();
  // The window is handed over as the main one only once all its elements exist.
  ws.setMain(window);
}

// Slots already filled are skipped, so a second call adds no ball. Ball 0 must exist, as the
// constructor makes it.
void MainWindow::createBallPool() {
  platform::ImageElement& first = *imgBille[0];
  for (std::size_t i = 1; i < imgBille.size(); ++i) {
    if (imgBille[i] == nullptr) {
      imgBille[i] =
          &pctEcran.add<ImageElement>(first.rect(), &first.picture(), ImageElement::Fit::Clip);
      imgBille[i]->hide();
    }
  }
}

}  // namespace kestrano
