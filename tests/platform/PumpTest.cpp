// The event pump on simulated time: timer ticks, re-entry, modal showing, pointer capture, the
// keyboard and the desktop's close request.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Elements.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"

namespace kestrano::platform {
namespace {

// Members are built in declaration order, and ws is given backend while main is given ws, so
// backend must stay declared first and main last.
class PumpTest : public ::testing::Test {
 protected:
  PumpTest() : ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/"), main(ws, "main", 800, 600) {
    ws.setMain(main);
    ws.showMain();
  }
  HeadlessBackend backend;
  WindowSystem ws;
  Window main;
};

// Before the main window is shown nothing goes to the screen, however often the pump runs; its
// first frame is the whole window, drawn as it stands, and goes to it once it is shown.
TEST(FirstFrame, NothingIsPresentedBeforeTheMainWindowShowsThenTheWholeOfIt) {
  // Built by hand rather than through the fixture, which would show the main window at once.
  HeadlessBackend backend;
  WindowSystem ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/");
  Window main(ws, "main", 800, 600);
  ws.setMain(main);
  // Drawn before showing, so the first frame must already carry this fill at its centre.
  main.drawIn({0, 0, 800, 600}).fill({0, 0, 800, 600}, rgb(10, 120, 30));
  ws.doEvents();
  // An invalidated rectangle before showing still presents nothing.
  ws.invalidate({5, 5, 10, 10});
  ws.doEvents();
  EXPECT_EQ(backend.presents, 0);
  // Set only now, so the check runs inside every present from here on.
  backend.onPresent = [&] { EXPECT_TRUE(backend.shown) << "a frame before the window shows"; };
  ws.showMain();
  ASSERT_EQ(backend.presents, 1);
  // The whole 800×600 window, not just the 10×10 rectangle invalidated earlier.
  EXPECT_EQ(backend.lastChanged, (Rect{0, 0, 800, 600}));
  EXPECT_EQ(backend.lastFrame().at(400, 300), rgb(10, 120, 30));
  ws.doEvents();
  EXPECT_EQ(backend.presents, 1) << "nothing changed since";
}

TEST_F(PumpTest, TicksDueDuringASleepWaitForTheNextPumpAndNeverComeInABurst) {
  int ticks = 0;
  Timer clock(ws, 1000, [&] { ++ticks; });
  clock.start();
  // Ticks fall due at 1000, 2000 and 3000 during this sleep, yet none is handled until a pump
  // runs.
  ws.sleepMs(3500);
  EXPECT_EQ(ticks, 0) << "a sleep handles nothing";
  ws.doEvents();
  EXPECT_EQ(ticks, 1) << "three intervals late still gives one tick";
  ws.doEvents();
  EXPECT_EQ(ticks, 1);
  // The tick handled at 3500 came more than one interval late; the next one falls due at 4500, so
  // at 4499 nothing comes yet.
  ws.sleepMs(999);
  ws.doEvents();
  EXPECT_EQ(ticks, 1) << "the next tick is an interval after the late one";
  // At 4500 the second tick comes.
  ws.sleepMs(1);
  ws.doEvents();
  EXPECT_EQ(ticks, 2);
  clock.stop();
  ws.sleepMs(5000);
  ws.doEvents();
  EXPECT_EQ(ticks, 2) << "a stopped timer does not tick";
}

TEST_F(PumpTest, TicksHandledLateKeepTheirPhase) {
  std::vector<std::int64_t> tickTimes;
  Timer clock(ws, 1000, [&] { tickTimes.push_back(ws.nowMs()); });
  clock.start();  // at 0: due at 1000, 2000, 3000...
  // Each pump comes 300 ms after a tick was due (an animation frame's sleep): the next tick is
  // still due a whole interval after the previous one was, not after it was handled.
  for (const std::int64_t pumpAt : {1300, 2300, 3300}) {
    // Each pump here comes less than one interval after the tick was due, unlike the 3500 ms sleep
    // above, and the due times stay on whole seconds.
    ws.sleepMs(static_cast<int>(pumpAt - ws.nowMs()));
    ws.doEvents();
  }
  EXPECT_EQ(tickTimes, (std::vector<std::int64_t>{1300, 2300, 3300}));
  ws.sleepMs(699);
  ws.doEvents();
  EXPECT_EQ(tickTimes.size(), 3u) << "the fourth tick is due at 4000, not before";
  ws.sleepMs(1);
  ws.doEvents();
  EXPECT_EQ(tickTimes.size(), 4u) << "due at 4000, not 4300";
  // Ticks fall due at 5000 through 10000, six more, each handled on the millisecond it is due.
  ws.runUntil(10'000);
  EXPECT_EQ(tickTimes.back(), 10'000) << "after late ticks the clock still keeps wall time";
  // Four ticks up to 4000 plus six more make ten.
  EXPECT_EQ(tickTimes.size(), 10u);
}

TEST_F(PumpTest, IdleWaitWakesForTheNextTickAndForScriptedInput) {
  std::vector<std::int64_t> tickTimes;
  Timer clock(ws, 1000, [&] { tickTimes.push_back(ws.nowMs()); });
  clock.start();
  // From 0 to 3000 the idle wait wakes on each due time exactly, neither early nor late.
  ws.runUntil(3000);
  EXPECT_EQ(tickTimes, (std::vector<std::int64_t>{1000, 2000, 3000}));
}

TEST_F(PumpTest, AHandlerMayRunThePumpAgain) {
  std::vector<std::string> order;
  auto& first = main.add<ClickArea>(Rect{0, 0, 100, 100});
  auto& second = main.add<ClickArea>(Rect{200, 0, 100, 100});
  first.onMouseDown = [&](const MouseEvent&) {
    order.push_back("first in");
    // The nested pump handles only what is already queued, then returns into this handler, which
    // resumes where it left off.
    ws.doEvents();  // the press on the second area, already queued, runs inside this handler
    order.push_back("first out");
  };
  second.onMouseDown = [&](const MouseEvent&) { order.push_back("second"); };
  backend.pressAt(10, 10);
  backend.pressAt(210, 10);
  ws.doEvents();
  // The second press ends inside the first handler, between its two steps.
  EXPECT_EQ(order, (std::vector<std::string>{"first in", "second", "first out"}));
}

TEST_F(PumpTest, AModalDialogTakesAllInputWhileTheMainWindowsTimersTick) {
  int mainPresses = 0;
  int ticks = 0;
  auto& board = main.add<ClickArea>(Rect{0, 0, 800, 600});
  board.onMouseDown = [&](const MouseEvent&) { ++mainPresses; };
  Timer clock(ws, 1000, [&] { ++ticks; });
  clock.start();

  // The dialog takes input only while showModal runs; showModal returns once the dialog hides.
  Window dialog(ws, "frmQuit", 320, 320);  // centred: (240, 140) in the main window
  auto& oui = dialog.add<ClickArea>(Rect{60, 181, 81, 41});
  bool answered = false;
  oui.onClick = [&] {
    answered = true;
    dialog.hide();
  };
  backend.whenShown("frmQuit", [&] {
    // Scripted times are relative to the moment the dialog shows.
    backend.clickAt(10, 10, kLeftButton, backend.nowMs() + 100);              // on the main window
    backend.clickAt(240 + 10, 140 + 10, kLeftButton, backend.nowMs() + 200);  // on the face
    // At (240 + 70, 140 + 190) the click lands at dialog point (70, 190), inside the answer area
    // (60 to 141 across, 181 to 222 down), which hides the dialog 2500 ms after it showed.
    backend.clickAt(240 + 70, 140 + 190, kLeftButton, backend.nowMs() + 2500);
  });
  ws.showModal(dialog);
  EXPECT_TRUE(answered);
  EXPECT_EQ(mainPresses, 0);
  // The timer started at 0 and the answer came at 2500, so it ticked at 1000 and 2000 while the
  // dialog was up.
  EXPECT_EQ(ticks, 2);
  // Once the dialog hides, the main window takes input again.
  EXPECT_EQ(ws.activeWindow(), &main);
  backend.clickAt(10, 10);
  ws.doEvents();
  EXPECT_EQ(mainPresses, 1) << "the main window takes input again";
}

TEST_F(PumpTest, ADisabledWindowTakesNoInput) {
  int presses = 0;
  auto& area = main.add<ClickArea>(Rect{0, 0, 100, 100});
  area.onMouseDown = [&](const MouseEvent&) { ++presses; };
  // A click while disabled is dropped, not held: only the click after re-enabling counts, so
  // presses ends at 1.
  main.setEnabled(false);
  backend.clickAt(5, 5);
  ws.doEvents();
  main.setEnabled(true);
  backend.clickAt(5, 5);
  ws.doEvents();
  EXPECT_EQ(presses, 1);
}

TEST_F(PumpTest, ThePressedElementGetsTheReleaseAndAClickOnlyWhenReleasedOverIt) {
  std::vector<std::string> seen;
  auto& button = main.add<ClickArea>(Rect{100, 100, 50, 50});
  button.onMouseDown = [&](const MouseEvent& e) {
    seen.push_back("down " + std::to_string(e.button) + " " + std::to_string(e.x) + "," +
                   std::to_string(e.y));
  };
  button.onMouseUp = [&](const MouseEvent& e) { seen.push_back("up " + std::to_string(e.x)); };
  button.onClick = [&] { seen.push_back("click"); };
  // The button's top-left is (100, 100), so a press at (110, 120) reaches it as (10, 20) in its
  // own pixels.
  backend.pressAt(110, 120);
  // The release still goes to the pressed button, as x = 200 in its pixels, though it lies outside
  // the button's 50 pixels.
  backend.releaseAt(300, 120);  // released elsewhere: no click
  backend.pressAt(110, 120, kRightButton);
  // The button number is given as 1 for the left button and 2 for the right.
  backend.releaseAt(110, 120, kRightButton);  // right button: no click
  // (149, 149) is the last pixel inside the 50×50 button, (49, 49) in its own pixels.
  backend.clickAt(149, 149);
  ws.doEvents();
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 10,20", "up 200", "down 2 10,20", "up 10",
                                            "down 1 49,49", "up 49", "click"}));
}

// A key that stands for a click clicks only where the mouse could: the element and what it lies
// in shown and enabled, in the window that takes input, shown, enabled and not minimised. Where it
// does, it gives the element the mouse's press, release and click, in the element's pixels.
TEST_F(PumpTest, AKeysClickReachesAnElementOnlyWhereTheMousesWould) {
  auto& panel = main.add<ClickArea>(Rect{100, 100, 200, 200});
  // The panel lies at (100, 100) in the window, so the button lies at (150, 150) to (190, 170);
  // clickByKey names its point in the button's own pixels.
  auto& button = panel.add<ClickArea>(Rect{50, 50, 40, 20});
  std::vector<std::string> seen;
  button.onMouseDown = [&](const MouseEvent& e) {
    seen.push_back("down " + std::to_string(e.x) + "," + std::to_string(e.y) +
                   (e.byKey ? " by a key" : ""));
  };
  button.onMouseUp = [&](const MouseEvent&) { seen.push_back("up"); };
  button.onClick = [&] { seen.push_back("click"); };
  Window dialog(ws, "frmQuit", 100, 100);  // centred, away from the button
  struct Case {
    const char* what;
    std::function<void()> set, reset;
    bool reaches;
  };
  const Case cases[] = {
      {"as it is", [] {}, [] {}, true},
      {"hidden", [&] { button.hide(); }, [&] { button.show(); }, false},
      {"disabled", [&] { button.setEnabled(false); }, [&] { button.setEnabled(true); }, false},
      {"in a hidden panel", [&] { panel.hide(); }, [&] { panel.show(); }, false},
      {"in a disabled panel", [&] { panel.setEnabled(false); }, [&] { panel.setEnabled(true); },
       false},
      {"its window disabled", [&] { main.setEnabled(false); }, [&] { main.setEnabled(true); },
       false},
      {"its window minimised", [&] { backend.minimised = true; },
       [&] { backend.minimised = false; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seen.clear();
    c.set();
    EXPECT_EQ(ws.reaches(button), c.reaches);
    // reaches and clickByKey must agree in every case: the key click is made exactly where reaches
    // says it may be.
    EXPECT_EQ(ws.clickByKey(button, 20, 10), c.reaches);
    // No pump runs before seen is read, so clickByKey calls the handlers itself before it returns;
    // the state is put back before the next case.
    c.reset();
    EXPECT_EQ(seen, c.reaches ? (std::vector<std::string>{"down 20,10 by a key", "up", "click"})
                              : std::vector<std::string>{});
  }
  // Under a dialog, the dialog takes every click.
  seen.clear();
  bool reachesUnderTheDialog = true;
  // The key click is tried while the dialog is modal; hiding the dialog then lets showModal
  // return.
  backend.whenShown("frmQuit", [&] {
    reachesUnderTheDialog = ws.clickByKey(button, 20, 10);
    dialog.hide();
  });
  ws.showModal(dialog);
  EXPECT_FALSE(reachesUnderTheDialog);
  EXPECT_TRUE(seen.empty());
}

TEST_F(PumpTest, APressOnNoElementGoesToTheWindowAndHiddenElementsLetItThrough) {
  int windowPresses = 0;
  int areaPresses = 0;
  main.onMouseDown = [&](const MouseEvent&) { ++windowPresses; };
  auto& area = main.add<ClickArea>(Rect{0, 0, 100, 100});
  area.onMouseDown = [&](const MouseEvent&) { ++areaPresses; };
  // The outline covers the area's top-left 50×50 and stays visible throughout.
  auto& mark = main.add<OutlineRect>(Rect{0, 0, 50, 50}, rgb(255, 0, 0), 3);  // over the area
  // (10, 10) lies under the outline and the area, and reaches the area; (500, 500) lies under no
  // element and goes to the window.
  backend.pressAt(10, 10);
  backend.pressAt(500, 500);
  ws.doEvents();
  area.hide();
  // With the area hidden, (20, 20) lies only under the outline, so this press goes to the window,
  // making two window presses.
  backend.pressAt(20, 20);
  ws.doEvents();
  EXPECT_TRUE(mark.visible());
  EXPECT_EQ(areaPresses, 1) << "an outline lets presses through to what lies below";
  EXPECT_EQ(windowPresses, 2);
}

TEST_F(PumpTest, TextBoxesTakeTheCodePageUpToTheirLimit) {
  Window dialog(ws, "frmNom", 320, 320);
  auto& box = dialog.add<TextBox>(Rect{36, 150, 252, 29}, 16, Font{15.75f, true}, rgb(0, 0, 0),
                                  rgb(233, 224, 193));
  auto& ok = dialog.add<ClickArea>(Rect{80, 220, 159, 40});
  ok.onClick = [&] { dialog.hide(); };
  backend.whenShown("frmNom", [&] {
    backend.type(
        "\xC3\xA9l\xC3\xA8ve \xE4\xB8\xAD");  // "élève " and a character outside the code page
    // The character outside the code page still takes one place in the box: Backspace removes it
    // and leaves the space before it.
    backend.key(Key::Backspace);
    backend.type("x");
    backend.type("0123456789ABCDEFGH");
    // (240 + 100, 140 + 230) is dialog point (100, 230), inside the OK area, which hides the
    // dialog.
    backend.clickAt(240 + 100, 140 + 230);
  });
  ws.showModal(dialog);
  // Six characters before "x", with "x" itself making seven, leave room for nine more, so
  // "012345678" goes in and the rest of the typed text is dropped.
  EXPECT_EQ(box.text(), "\xE9l\xE8ve x012345678");  // 16 characters at most
}

TEST_F(PumpTest, CharacterKeysReachTheWindowAndOtherKeysDoNot) {
  std::string keys;
  main.onKeyPress = [&](char c) { keys += c; };
  backend.type("a ");
  backend.key(Key::Enter);
  backend.key(Key::Escape);
  backend.key(Key::Up);
  backend.key(Key::Backspace);
  ws.doEvents();
  // Enter, Escape and Backspace arrive as carriage return, escape and backspace characters; the Up
  // arrow adds nothing.
  EXPECT_EQ(keys, "a \r\x1B\b");
}

// A window's own keys come with their letter and modifiers, before the text they type; a key the
// window takes types nothing, one it leaves types as before.
TEST_F(PumpTest, TheWindowsOwnKeysComeWithTheirModifiersAndATakenKeyTypesNothing) {
  std::vector<std::string> pressed;
  std::string typed;
  // The handler returns true when it takes the key; a key it takes types nothing.
  main.onKeyDown = [&](const KeyEvent& k) {
    std::string seen = k.key == Key::Letter   ? std::string(1, k.letter)
                       : k.key == Key::F1     ? "F1"
                       : k.key == Key::Pause  ? "Pause"
                       : k.key == Key::Escape ? "Escape"
                                              : "other";
    if (k.modifiers.ctrl) seen = "Ctrl+" + seen;
    if (k.modifiers.shift) seen = "Shift+" + seen;
    if (k.modifiers.alt) seen = "Alt+" + seen;
    if (k.repeat) seen += " again";
    pressed.push_back(seen);
    return k.key != Key::Letter || k.letter != 'x';  // the window leaves x alone
  };
  main.onKeyPress = [&](char c) { typed += c; };
  backend.letterKey('h');
  backend.letterKey('x');
  // With Shift the same letter types "X" once the window lets it through.
  backend.letterKey('x', {.shift = true});
  backend.letterKey('n', {.ctrl = true});
  backend.letterKey('q', {.alt = true});
  backend.key(Key::F1);
  backend.key(Key::Pause);
  backend.key(Key::Escape);
  // A held key, built by hand with its repeat flag and text, as the scripted helpers above take no
  // repeat.
  RawEvent held;
  held.type = RawEvent::Type::KeyDown;
  held.key = Key::Letter;
  held.letter = 'p';
  held.repeat = true;
  held.text = "p";
  backend.now(held);
  ws.doEvents();
  EXPECT_EQ(pressed, (std::vector<std::string>{"h", "x", "Shift+x", "Ctrl+n", "Alt+q", "F1",
                                               "Pause", "Escape", "p again"}));
  // Only the two x presses type; Ctrl+n, Alt+q and the repeated p carry a letter but were taken,
  // so they type nothing.
  EXPECT_EQ(typed, "xX");
}

// While a dialog is up its keys are its own: the main window hears nothing and letters are text.
// A window that takes no input hears nothing either.
TEST_F(PumpTest, OnlyTheWindowThatTakesInputHearsItsKeys) {
  int mainKeys = 0;
  main.onKeyDown = [&](const KeyEvent&) {
    ++mainKeys;
    return true;
  };
  Window dialog(ws, "frmNom", 320, 320);
  auto& box = dialog.add<TextBox>(Rect{36, 150, 252, 29}, 16, Font{15.75f, true}, rgb(0, 0, 0),
                                  rgb(233, 224, 193));
  // The scripted keys go to the dialog, whose box takes the letters as text.
  backend.whenShown("frmNom", [&] {
    backend.letterKey('h');
    backend.letterKey('p', {.shift = true});
    backend.letterKey('q', {.ctrl = true});
    backend.key(Key::F1);
    backend.key(Key::Enter);
  });
  dialog.onKeyPress = [&](char c) {
    if (c == '\r') dialog.hide();
  };
  ws.showModal(dialog);
  // "h" and Shift+p give "hP"; Ctrl+q and F1 add nothing, and Enter reaches the dialog as a
  // carriage return and hides it.
  EXPECT_EQ(box.text(), "hP");
  EXPECT_EQ(mainKeys, 0);

  // A disabled main window hears nothing; once enabled again it hears the next key.
  main.setEnabled(false);
  backend.letterKey('h');
  ws.doEvents();
  EXPECT_EQ(mainKeys, 0);
  main.setEnabled(true);
  backend.letterKey('h');
  ws.doEvents();
  EXPECT_EQ(mainKeys, 1);
}

TEST_F(PumpTest, PointersFollowTheElementUnderThemUnlessTheProgramSetsOne) {
  auto& drag = main.add<ClickArea>(Rect{200, 0, 100, 20});
  drag.cursor = Cursor::FourWayArrow;
  RawEvent move;
  move.type = RawEvent::Type::MouseMove;
  move.x = 250;
  move.y = 10;
  backend.now(move);
  ws.doEvents();
  EXPECT_EQ(backend.cursor, Cursor::FourWayArrow);
  // A cursor set by the program overrides the cursor of the element under the pointer.
  ws.setGlobalCursor(Cursor::Hourglass);
  EXPECT_EQ(backend.cursor, Cursor::Hourglass);
  // Setting the plain arrow as the global cursor hands the choice back to the element under the
  // pointer.
  ws.setGlobalCursor(Cursor::Arrow);
  EXPECT_EQ(backend.cursor, Cursor::FourWayArrow);
  move.x = 500;
  backend.now(move);
  ws.doEvents();
  // At x = 500 no element lies under the pointer, so the plain arrow shows.
  EXPECT_EQ(backend.cursor, Cursor::Arrow);
}

TEST_F(PumpTest, ATooltipAppearsAfterThePointerRestsOnItsElement) {
  main.drawIn({0, 0, 800, 600}).fill({0, 0, 800, 600}, rgb(0, 90, 0));
  auto& close = main.add<ClickArea>(Rect{780, 2, 17, 17});
  close.tooltip = "Fermer";
  RawEvent move;
  move.type = RawEvent::Type::MouseMove;
  move.x = 788;
  move.y = 10;
  backend.now(move);
  auto tooltipPixels = [&] {
    int count = 0;
    const Image& f = backend.lastFrame();
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) count += f.at(x, y) != rgb(0, 90, 0);
    return count;
  };
  ws.runUntil(backend.nowMs() + 300);
  // After 300 ms of rest the tooltip has not shown; after 700 ms in all it has.
  EXPECT_EQ(tooltipPixels(), 0) << "not yet";
  ws.runUntil(backend.nowMs() + 400);
  EXPECT_GT(tooltipPixels(), 100) << "after the pointer rested for a moment";
  move.x = 400;
  move.y = 300;
  backend.now(move);
  // Moving off the element removes the tooltip from the next frame.
  ws.doEvents();
  EXPECT_EQ(tooltipPixels(), 0) << "gone when the pointer leaves";
}

TEST_F(PumpTest, InputQueuedBehindADialogsAnswerIsLeftForTheWindowBelow) {
  std::string dialogKeys;
  std::string mainKeys;
  int mainPresses = 0;
  main.onKeyPress = [&](char c) { mainKeys += c; };
  auto& board = main.add<ClickArea>(Rect{0, 0, 100, 100});
  board.onMouseDown = [&](const MouseEvent&) { ++mainPresses; };
  Window pause(ws, "frmPause", 320, 320);
  pause.onKeyPress = [&](char c) {
    dialogKeys += c;
    // The dialog takes only the first key: once it hides, the Enter and the click still queued are
    // left untouched.
    pause.hide();
  };
  backend.whenShown("frmPause", [&] {
    backend.key(Key::Escape);
    backend.key(Key::Enter);
    backend.clickAt(10, 10);
  });
  ws.showModal(pause);
  EXPECT_EQ(dialogKeys, "\x1B");
  // The pump after the modal returns hands those leftovers to the main window.
  ws.doEvents();
  EXPECT_EQ(mainKeys, "\r");
  EXPECT_EQ(mainPresses, 1);
}

TEST(Pump, AReleaseThatDestroysItsWindowEndsThere) {
  HeadlessBackend backend;
  WindowSystem ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/");
  auto window = std::make_unique<Window>(ws, "notice", 800, 600);
  ws.setMain(*window);
  ws.showMain();
  auto& face = window->add<ClickArea>(Rect{0, 0, 800, 600});
  int clicks = 0;
  // Resetting the pointer destroys the window, with its elements, inside its own release handler;
  // the pump then delivers nothing more to either, not even the click.
  face.onMouseUp = [&](const MouseEvent&) { window.reset(); };
  face.onClick = [&] { ++clicks; };
  backend.clickAt(300, 300);
  ws.doEvents();
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(clicks, 0) << "nothing is asked of an element whose window is gone";
}

TEST_F(PumpTest, AWindowDisabledDuringAPressTakesNoRelease) {
  int ups = 0;
  int clicks = 0;
  auto& area = main.add<ClickArea>(Rect{0, 0, 100, 100});
  // Disabling the window during the press makes the pump drop the release and the click.
  area.onMouseDown = [&](const MouseEvent&) { main.setEnabled(false); };
  area.onMouseUp = [&](const MouseEvent&) { ++ups; };
  area.onClick = [&] { ++clicks; };
  backend.clickAt(10, 10);
  ws.doEvents();
  EXPECT_EQ(ups, 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PumpTest, TheKeyboardReturnsToTheDialogBelowAfterANestedOne) {
  Window outer(ws, "frmNomPartie", 320, 320);
  auto& box = outer.add<TextBox>(Rect{36, 168, 252, 29}, 16, Font{15.75f, true}, rgb(0, 0, 0),
                                 rgb(233, 224, 193));
  Window inner(ws, "frmPause", 320, 320);
  inner.onKeyPress = [&](char) { inner.hide(); };
  outer.onKeyPress = [&](char c) {
    if (c == '\r') outer.hide();
  };
  // Two callbacks are registered for this name; the result "ABCD" needs both of them, the typing
  // first and then the click.
  backend.whenShown("frmNomPartie", [&] { backend.type("AB"); });
  backend.whenShown("frmPause", [&] { backend.key(Key::Escape); });
  // The click at (240 + 40, 140 + 170) is outer point (40, 170), inside the box, so this runs and
  // opens the nested dialog.
  box.onMouseDown = [&](const MouseEvent&) {
    ws.showModal(inner);
    // Queued after the inner dialog has hidden, so "CD" goes to the outer dialog's box and the
    // Enter hides the outer dialog.
    backend.type("CD");
    backend.key(Key::Enter);
  };
  backend.whenShown("frmNomPartie", [&] { backend.clickAt(240 + 40, 140 + 170); });
  ws.showModal(outer);
  EXPECT_EQ(box.text(), "ABCD");
}

TEST_F(PumpTest, ATooltipOfTheWindowBelowNeverShowsOverADialog) {
  main.drawIn({0, 0, 800, 600}).fill({0, 0, 800, 600}, rgb(0, 90, 0));
  // The dialog will lie at (240, 140) to (560, 460), so the pointer at (400, 300) rests on the
  // label under it.
  auto& label = main.add<ClickArea>(Rect{300, 200, 200, 200});  // under the dialog's place
  label.tooltip = "Fermer";
  RawEvent move;
  move.type = RawEvent::Type::MouseMove;
  move.x = 400;
  move.y = 300;
  backend.now(move);
  ws.doEvents();
  Window dialog(ws, "frmQuit", 320, 320);
  dialog.drawIn({0, 0, 320, 320}).fill({0, 0, 320, 320}, rgb(90, 0, 0));
  std::size_t greenOrOther = 0;
  // The Escape comes 1000 ms after the dialog shows, longer than the rest that showed a tooltip
  // above, so a tooltip from below would have had its time.
  backend.whenShown("frmQuit", [&] { backend.key(Key::Escape, backend.nowMs() + 1000); });
  dialog.onKeyPress = [&](char) {
    const Image& f = backend.lastFrame();
    for (int y = 140; y < 460; ++y)
      for (int x = 240; x < 560; ++x) greenOrOther += f.at(x, y) != rgb(90, 0, 0);
    dialog.hide();
  };
  ws.showModal(dialog);
  EXPECT_EQ(greenOrOther, 0u);
}

TEST_F(PumpTest, OnlyWhatChangedIsComposedAgainAndShown) {
  main.drawIn({0, 0, 800, 600}).fill({0, 0, 800, 600}, rgb(10, 20, 30));
  PictureArea& area = main.add<PictureArea>(Rect{20, 40, 760, 520});
  area.drawIn({0, 0, 760, 520}).fill({0, 0, 760, 520}, rgb(200, 0, 0));
  LineElement& line = main.add<LineElement>(700, 583, 700, 592, rgb(255, 0, 0));
  area.refresh();
  // Everything as a whole frame would show it.
  auto matchesWholeFrame = [this] {
    const Image shown = backend.lastFrame();
    ws.invalidate();
    ws.presentNow();
    return shown.pixels() == backend.lastFrame().pixels();
  };
  EXPECT_TRUE(matchesWholeFrame());

  // One cell drawn in the area: that cell alone goes to the screen.
  area.drawIn({100, 120, 40, 60}).fill({100, 120, 40, 60}, rgb(0, 200, 0));
  area.refresh();
  // The area lies at (20, 40), so its cell at (100, 120) shows at (120, 160) in the window.
  EXPECT_EQ(backend.lastChanged, (Rect{120, 160, 40, 60}));
  EXPECT_EQ(backend.lastFrame().at(125, 165), rgb(0, 200, 0));
  EXPECT_TRUE(matchesWholeFrame());
  area.refresh();
  EXPECT_TRUE(backend.lastChanged.empty()) << "nothing changed, nothing composed";

  // A line moved: where it was and where it is now.
  line.setLine(600, 583, 600, 592);
  ws.presentNow();
  // The old line at x = 700 and the new one at x = 600, both from y = 583 to 592, span 600 to 700
  // across and 583 to 592 down: 101 wide and 10 high.
  EXPECT_EQ(backend.lastChanged, (Rect{600, 583, 101, 10}));
  EXPECT_EQ(backend.lastFrame().at(700, 585), rgb(10, 20, 30));
  EXPECT_EQ(backend.lastFrame().at(600, 585), rgb(255, 0, 0));
  EXPECT_TRUE(matchesWholeFrame());

  // A hidden area lets the window show through where it lay.
  area.hide();
  ws.presentNow();
  EXPECT_EQ(backend.lastChanged, (Rect{20, 40, 760, 520}));
  EXPECT_EQ(backend.lastFrame().at(125, 165), rgb(10, 20, 30));
  EXPECT_TRUE(matchesWholeFrame());
}

// A window names what it draws on its own surface, as a picture area does: that rectangle alone,
// at the window's place in the frame and cut at the window's edge, is composed again and shown.
TEST_F(PumpTest, AWindowsDrawingShowsTheRectangleItNamesAtTheWindowsPlace) {
  auto matchesWholeFrame = [this] {
    const Image shown = backend.lastFrame();
    ws.invalidate();
    ws.presentNow();
    return shown.pixels() == backend.lastFrame().pixels();
  };
  const Rect whole{0, 0, 800, 600};
  main.drawIn(whole).fill(whole, rgb(10, 20, 30));
  main.refresh();
  EXPECT_EQ(backend.lastChanged, whole);
  const Image digits(30, 20, rgb(0, 0, 200));
  // Copies the whole 30×20 source to (700, 570) on the window's own surface.
  main.copyIn(digits, 0, 0, 30, 20, 700, 570);
  main.refresh();
  EXPECT_EQ(backend.lastChanged, (Rect{700, 570, 30, 20}));
  EXPECT_EQ(backend.lastFrame().at(705, 575), rgb(0, 0, 200));
  EXPECT_TRUE(matchesWholeFrame());
  main.refresh();
  EXPECT_TRUE(backend.lastChanged.empty()) << "nothing changed, nothing composed";

  Window dialog(ws, "frmBest", 320, 320);  // centred over the main window: at (240, 140)
  dialog.drawIn({0, 0, 320, 320}).fill({0, 0, 320, 320}, rgb(90, 0, 0));
  dialog.onActivate = [&] {
    dialog.copyIn(digits, 0, 0, 30, 20, 100, 200);
    dialog.refresh();
    // The dialog lies at (240, 140), so its point (100, 200) shows at (340, 340).
    EXPECT_EQ(backend.lastChanged, (Rect{340, 340, 30, 20}));
    EXPECT_EQ(backend.lastFrame().at(345, 345), rgb(0, 0, 200));
    EXPECT_TRUE(matchesWholeFrame());
    // The named 40×40 rectangle runs past the dialog's 320×320, so it is cut to 20×10 (320 − 300
    // and 320 − 310), shown at (540, 450).
    dialog.drawIn({300, 310, 40, 40}).fill({300, 310, 20, 10}, rgb(0, 200, 0));
    dialog.refresh();
    EXPECT_EQ(backend.lastChanged, (Rect{540, 450, 20, 10}));
    EXPECT_EQ(backend.lastFrame().at(559, 459), rgb(0, 200, 0));
    // The dialog's right edge is at 240 + 320 = 560, so this pixel belongs to the main window.
    EXPECT_EQ(backend.lastFrame().at(560, 459), rgb(10, 20, 30)) << "the main window beside it";
    // Queued from inside onActivate; the key press that follows hides the dialog.
    backend.key(Key::Escape);
  };
  dialog.onKeyPress = [&](char) { dialog.hide(); };
  ws.showModal(dialog);
  ws.presentNow();
  // After the dialog hides, the main window's fill shows again where the digits were.
  EXPECT_EQ(backend.lastFrame().at(345, 345), rgb(10, 20, 30)) << "the dialog gone";
}

// On a window drawn finer, a change of a single one of the finer pixels still goes to the screen,
// as the game pixel that holds it; a cell as the cell; and nothing when nothing changed, however
// the area was drawn before.
TEST(ScaledPump, TheGamePixelsThatChangedAreShownEvenForOneFinerPixel) {
  for (int k : {2, 3}) {
    SCOPED_TRACE(k);
    HeadlessBackend backend(k);
    WindowSystem ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/");
    Window main(ws, "main", 800, 600);
    ws.setMain(main);
    ws.showMain();
    PictureArea& area = main.add<PictureArea>(Rect{20, 40, 760, 520});
    // The picture area's image carries the backend's scale, so its drawing is in finer pixels.
    ASSERT_EQ(area.image().scale(), k);
    area.refresh();
    area.drawIn({0, 0, 760, 520}).fill({0, 0, 760, 520}, rgb(200, 0, 0));
    area.refresh();
    EXPECT_EQ(backend.lastChanged, (Rect{20, 40, 760, 520}));

    // The last finer pixel of game pixel (139, 179) of the area, then the first of (0, 0).
    const struct {
      int x, y;  // in the area's finer pixels
      Rect shown;
    } pixels[] = {{140 * k - 1, 180 * k - 1, {20 + 139, 40 + 179, 1, 1}},
                  {0, 0, {20, 40, 1, 1}},
                  {760 * k - 1, 520 * k - 1, {20 + 759, 40 + 519, 1, 1}}};
    for (const auto& p : pixels) {
      // The rectangle names the game pixel holding the finer one, e.g. for k = 2 the finer x 279
      // lies in game pixel 139.
      area.drawIn({p.x / k, p.y / k, 1, 1}).set(p.x, p.y, rgb(200, 0, 1));
      area.refresh();
      EXPECT_EQ(backend.lastChanged, p.shown);
      // The frame is in finer pixels: this reads the last finer pixel of the shown game pixel, or
      // the first when the drawn finer pixel was 0; for k = 3 the first case reads 159 × 3 + 2 =
      // 479, that is 20 × 3 + 419.
      EXPECT_EQ(backend.lastFrame().at(p.shown.x * k + k - 1 - (p.x == 0 ? k - 1 : 0),
                                       p.shown.y * k + k - 1 - (p.y == 0 ? k - 1 : 0)),
                rgb(200, 0, 1));
    }
    area.drawIn({100, 120, 40, 60}).fill({100, 120, 40, 60}, rgb(0, 200, 0));
    area.refresh();
    EXPECT_EQ(backend.lastChanged, (Rect{120, 160, 40, 60}));
    // The cell's top-left game pixel (120, 160) begins at finer pixel 120k, 160k in the frame.
    EXPECT_EQ(backend.lastFrame().at(120 * k, 160 * k), rgb(0, 200, 0));
    // Cleared so that the check below passes whether refresh presents an empty change or presents
    // nothing at all.
    backend.lastChanged = {};
    area.refresh();
    EXPECT_TRUE(backend.lastChanged.empty()) << "nothing changed, nothing composed";
  }
}

TEST_F(PumpTest, TheDesktopsCloseRequestGoesToTheMainWindowsHandlerWhenItHasOne) {
  std::vector<std::int64_t> requests;
  std::string keys;
  main.onKeyPress = [&](char c) { keys += c; };
  main.onCloseRequest = [&] {
    requests.push_back(ws.nowMs());
    // The first request is turned down by doing nothing; the second ends the program with code 3,
    // which run returns.
    if (requests.size() == 2) ws.endProgram(3);
  };
  RawEvent quit;
  quit.type = RawEvent::Type::Quit;
  // Each event is scheduled at an absolute time on the simulated clock.
  backend.at(1000, quit);
  backend.type("x", 2000);
  backend.at(3000, quit);
  EXPECT_EQ(ws.run(), 3);
  EXPECT_EQ(requests, (std::vector<std::int64_t>{1000, 3000}));
  EXPECT_EQ(keys, "x") << "the game goes on after a request its handler turned down";
}

TEST_F(PumpTest, TheDesktopClosingTheProgramEndsTheIdleLoopAtOnce) {
  RawEvent quit;
  quit.type = RawEvent::Type::Quit;
  // The main window has no close handler here, so this request ends the program with code 0.
  backend.at(5000, quit);
  EXPECT_EQ(ws.run(), 0);
  // The idle loop ends at the request's own time, not later.
  EXPECT_EQ(backend.nowMs(), 5000);
}

// A backend whose window has pixels of its own to compose in, made anew when asked.
class WindowPixelsBackend : public HeadlessBackend {
 public:
  Image* windowPixels(int width, int height, int scale, bool& lost) override {
    // Without pixels on offer, the window system composes into a frame of its own.
    if (!offered) {
      return nullptr;
    }
    if (remade) {
      remade = false;
      // Fresh pixels hold a fixed fill rather than a composed frame, so only a whole composition
      // passes the all-ground check.
      kept.assign(static_cast<std::size_t>(width) * scale * height * scale, 0x00ABCDEFu);
      // The image points into kept, so it is rebuilt after every assign, which may move kept's
      // storage; its row is width × scale finer pixels.
      pixels = Image::onPixels(kept.data(), width * scale, width, height, scale);
      // Setting lost tells the window system that these pixels are new and must be composed whole.
      lost = true;
    }
    return &pixels;
  }
  bool offered = true;
  bool remade = true;
  std::vector<Pixel> kept;
  Image pixels;
};

// The frame is composed straight into the window's pixels when it has some; when they are made
// anew (or are taken away) the whole frame is composed again into what takes their place, though
// nothing in it changed.
TEST(WindowPixels, TheFrameIsComposedInTheWindowsOwnPixelsAndWholeWhenTheyAreNew) {
  WindowPixelsBackend backend;
  WindowSystem ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/");
  Window main(ws, "main", 800, 600);
  ws.setMain(main);
  const Pixel ground = rgb(10, 120, 30);
  main.drawIn({0, 0, 800, 600}).fill({0, 0, 800, 600}, ground);
  ws.showMain();
  auto allGround = [&](const Image& frame) {
    for (int y = 0; y < frame.pixelHeight(); ++y) {
      for (int x = 0; x < frame.pixelWidth(); ++x) {
        if (frame.at(x, y) != ground) {
          return false;
        }
      }
    }
    return true;
  };
  // Composition goes straight into the backend's pixels, not into a copy.
  EXPECT_EQ(&ws.frame(), &backend.pixels);
  EXPECT_TRUE(allGround(backend.pixels));
  main.drawIn({100, 200, 30, 40}).fill({100, 200, 30, 40}, rgb(1, 2, 3));
  ws.presentNow();
  EXPECT_EQ(backend.lastChanged, (Rect{100, 200, 30, 40}));
  EXPECT_EQ(backend.pixels.at(110, 210), rgb(1, 2, 3));
  main.drawIn({100, 200, 30, 40}).fill({100, 200, 30, 40}, ground);
  ws.presentNow();

  struct Step {
    const char* what;
    bool offered;
    bool remade;
  };
  // Even pixels offered again unchanged are composed whole, since they were taken away in the step
  // before.
  const Step steps[] = {{"the window's pixels made anew", true, true},
                        {"the window's pixels taken away", false, false},
                        {"the window's pixels offered again as they were", true, false},
                        {"the window's pixels taken away again", false, false},
                        {"the window's pixels offered again", true, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    backend.offered = s.offered;
    backend.remade = s.remade;
    const int presents = backend.presents;
    ws.presentNow();
    EXPECT_EQ(backend.presents, presents + 1);
    EXPECT_EQ(backend.lastChanged, (Rect{0, 0, 800, 600}));
    // When no pixels are offered, the frame is the window system's own image.
    EXPECT_EQ(&ws.frame() == &backend.pixels, s.offered);
    EXPECT_TRUE(allGround(ws.frame()));
    ws.presentNow();
    // A second present with nothing changed sends no frame at all.
    EXPECT_EQ(backend.presents, presents + 1) << "nothing changed since";
  }
}

}  // namespace
}  // namespace kestrano::platform
