// The order of a press and its release: a tap queues both in the same instant, and a press
// handler that lets events run (a sound does) must finish before the release is handled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"

namespace kestrano::platform {
namespace {

class PressRelease : public ::testing::Test {
 protected:
  PressRelease()
      : ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/"), main(ws, "main", 800, 600) {
    ws.setMain(main);
    ws.showMain();
  }
  HeadlessBackend backend;
  WindowSystem ws;
  Window main;
};

// A tap queues the press and the release in the same instant. A press handler that lets events
// run must finish before the release is handled, and the click the press began ends before a key
// typed meanwhile is handled: a key never runs inside another handler. What follows the release
// keeps its order.
TEST(PressReleaseOrder, TheReleaseIsHandledOnlyAfterThePressHandlerHasReturned) {
  enum class LetEventsRun { DoEvents, DoEventsTwice, TimedWait };
  for (const LetEventsRun how :
       {LetEventsRun::DoEvents, LetEventsRun::DoEventsTwice, LetEventsRun::TimedWait}) {
    SCOPED_TRACE(static_cast<int>(how));
    HeadlessBackend backend;
    WindowSystem ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/");
    Window main(ws, "main", 800, 600);
    ws.setMain(main);
    ws.showMain();
    std::vector<std::string> order;
    bool pairPicked = false;
    auto& tile = main.add<ClickArea>(Rect{0, 0, 100, 100});
    auto& other = main.add<ClickArea>(Rect{200, 0, 100, 100});
    tile.onMouseDown = [&](const MouseEvent&) {
      order.push_back("press in");
      if (how == LetEventsRun::TimedWait) {
        ws.runUntil(ws.nowMs() + 250);
      } else {
        ws.doEvents();
        if (how == LetEventsRun::DoEventsTwice) ws.doEvents();
      }
      pairPicked = true;
      order.push_back("press out");
    };
    tile.onMouseUp = [&](const MouseEvent&) {
      order.push_back(pairPicked ? "release, pair picked" : "release, no pair");
    };
    tile.onClick = [&] { order.push_back("click"); };
    other.onMouseDown = [&](const MouseEvent&) { order.push_back("other press"); };
    main.onKeyPress = [&](char k) { order.push_back(std::string("key ") + k); };

    backend.pressAt(10, 10);
    backend.type("a");  // before the release: waits until the press and its release are over
    backend.releaseAt(10, 10);
    backend.clickAt(210, 10);
    backend.type("b");
    ws.doEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"press in", "press out", "release, pair picked",
                                               "click", "key a", "other press", "key b"}));
  }
}

// The release is held back when the handler lets events run, then the handler shows a dialog:
// the dialog reads its own input, and the press's element, which let the pointer go, gets none.
TEST_F(PressRelease, APressHandlerThatShowsADialogLetsTheDialogTakeItsClicks) {
  Window dialog(ws, "frmQuit", 320, 320);
  int answers = 0;
  auto& oui = dialog.add<ClickArea>(Rect{60, 181, 81, 41});
  oui.onClick = [&] {
    ++answers;
    dialog.hide();
  };
  int releases = 0;
  auto& button = main.add<ClickArea>(Rect{780, 2, 17, 17});
  button.onMouseDown = [&](const MouseEvent&) {
    ws.doEvents();
    ws.showModal(dialog);
  };
  button.onMouseUp = [&](const MouseEvent&) { ++releases; };
  backend.whenShown("frmQuit", [&] { backend.clickAt(240 + 70, 140 + 190); });
  backend.clickAt(785, 10);
  ws.doEvents();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(releases, 0);
}

}  // namespace
}  // namespace kestrano::platform
