// The text box as a desktop's: the editing keys on its caret and selection, copy and cut with
// the clipboard, and the caret on the screen: drawn at its place, blinking only while the box has
// the keyboard in a shown dialog, and at rest (no timer) once the player has left it alone.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Elements.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"

namespace kestrano::platform {
namespace {

constexpr Pixel kInk = rgb(0, 0, 0);
constexpr Pixel kBeige = rgb(233, 224, 193);
const Font kNameFont{15.75f, true};
constexpr Rect kBox{36, 168, 252, 29};
// The dialog is centred over the main window.
constexpr int kDialogLeft = (800 - 320) / 2;
constexpr int kDialogTop = (600 - 320) / 2;

// A main window and a dialog holding one name box; Escape closes the dialog, as the box leaves
// that key to its window.
class TextBoxTest : public ::testing::Test {
 protected:
  TextBoxTest()
      : ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/"),
        main(ws, "main", 800, 600),
        dialog(ws, "dialog", 320, 320),
        box(dialog.add<TextBox>(kBox, 16, kNameFont, kInk, kBeige)) {
    ws.setMain(main);
    ws.showMain();
    dialog.onKeyDown = [this](const KeyEvent& k) {
      if (k.key == Key::Escape) dialog.hide();
      return k.key == Key::Escape;
    };
    backend.whenShown("dialog", [this] {
      if (script) script();
    });
  }

  // Shows the dialog with the box holding `text`, selected from anchor to caret; `script` queues
  // the player's input, closing with Escape.
  void show(const std::string& text, int anchor, int caret) {
    box.setText(text);
    box.select(anchor, caret);
    ws.showModal(dialog);
  }

  // Where the caret at `place` is drawn in the frame while nothing scrolls: after the margin and
  // the characters before it, a little below the top of the line.
  Rect caretAt(int place) {
    const int lineHeight = ws.text().lineHeight(kNameFont);
    const int x =
        ws.text().textWidth(box.text().substr(0, static_cast<std::size_t>(place)), kNameFont);
    return {kDialogLeft + kBox.x + TextBox::kMargin + x,
            kDialogTop + kBox.y + (kBox.h - lineHeight) / 2 + 2, TextBox::kCaretWidth,
            lineHeight - 4};
  }

  // When the game, left alone, comes to wait for input with no timer to wake it.
  std::int64_t idleAt() {
    try {
      ws.run();
    } catch (const HeadlessIdle& idle) {
      return idle.atMs;
    }
    return -1;
  }

  HeadlessBackend backend;
  WindowSystem ws;
  Window main;
  Window dialog;
  TextBox& box;
  std::function<void()> script;
};

bool allOf(const Image& frame, const Rect& r, Pixel colour) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (frame.at(x, y) != colour) return false;
    }
  }
  return true;
}

// The smallest rectangle holding every pixel where two frames differ; empty when none does.
Rect difference(const Image& a, const Image& b) {
  int left = a.width(), top = a.height(), right = -1, bottom = -1;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.at(x, y) != b.at(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

// One input of the player.
struct Input {
  enum class Kind { Key, Ctrl, Text } kind;
  Key key = Key::None;
  Modifiers held;
  char letter = 0;
  std::string text;
};
Input press(Key key) {
  return {Input::Kind::Key, key, {}, 0, {}};
}
Input shift(Key key) {
  return {Input::Kind::Key, key, {.shift = true}, 0, {}};
}
Input ctrl(char letter) {
  return {Input::Kind::Ctrl, Key::Letter, {.ctrl = true}, letter, {}};
}
Input typed(std::string text) {
  return {Input::Kind::Text, Key::None, {}, 0, std::move(text)};
}

void queue(HeadlessBackend& backend, const Input& input) {
  switch (input.kind) {
    case Input::Kind::Key: backend.key(input.key, input.held); break;
    case Input::Kind::Ctrl: backend.letterKey(input.letter, input.held); break;
    case Input::Kind::Text: backend.type(input.text); break;
  }
}

TEST_F(TextBoxTest, TheEditingKeysMoveTheCaretSelectAndDeleteAsOnTheDesktop) {
  struct Case {
    const char* what;
    std::string text;
    int anchor, caret;  // before
    std::vector<Input> inputs;
    std::string after;
    int anchorAfter, caretAfter;
  };
  const std::string full = "ABCDEFGHIJKLMNOP";  // the 16 characters the box holds
  const Case cases[] = {
      {"Left", "ABCDE", 5, 5, {press(Key::Left)}, "ABCDE", 4, 4},
      {"Left at the start", "ABCDE", 0, 0, {press(Key::Left)}, "ABCDE", 0, 0},
      {"Right", "ABCDE", 2, 2, {press(Key::Right)}, "ABCDE", 3, 3},
      {"Right at the end", "ABCDE", 5, 5, {press(Key::Right)}, "ABCDE", 5, 5},
      {"Home", "ABCDE", 3, 3, {press(Key::Home)}, "ABCDE", 0, 0},
      {"End", "ABCDE", 1, 1, {press(Key::End)}, "ABCDE", 5, 5},
      {"Shift+Left twice", "ABCDE", 5, 5, {shift(Key::Left), shift(Key::Left)}, "ABCDE", 5, 3},
      {"Shift+Right back", "ABCDE", 5, 3, {shift(Key::Right)}, "ABCDE", 5, 4},
      {"Shift+Home", "ABCDE", 2, 2, {shift(Key::Home)}, "ABCDE", 2, 0},
      {"Shift+End", "ABCDE", 2, 2, {shift(Key::End)}, "ABCDE", 2, 5},
      {"Left lets a selection go at its start", "ABCDE", 1, 4, {press(Key::Left)}, "ABCDE", 1, 1},
      {"Left, selected backwards", "ABCDE", 4, 1, {press(Key::Left)}, "ABCDE", 1, 1},
      {"Right lets a selection go at its end", "ABCDE", 4, 1, {press(Key::Right)}, "ABCDE", 4, 4},
      {"Right, selected forwards", "ABCDE", 1, 4, {press(Key::Right)}, "ABCDE", 4, 4},
      {"Home without Shift", "ABCDE", 1, 4, {press(Key::Home)}, "ABCDE", 0, 0},
      {"Backspace at the caret", "ABCDE", 2, 2, {press(Key::Backspace)}, "ACDE", 1, 1},
      {"Backspace at the start", "ABCDE", 0, 0, {press(Key::Backspace)}, "ABCDE", 0, 0},
      {"Delete at the caret", "ABCDE", 2, 2, {press(Key::Delete)}, "ABDE", 2, 2},
      {"Delete at the end", "ABCDE", 5, 5, {press(Key::Delete)}, "ABCDE", 5, 5},
      {"Backspace over a selection", "ABCDE", 1, 4, {press(Key::Backspace)}, "AE", 1, 1},
      {"Delete over a selection", "ABCDE", 4, 1, {press(Key::Delete)}, "AE", 1, 1},
      {"typing at the caret", "ABCDE", 2, 2, {typed("xy")}, "ABxyCDE", 4, 4},
      {"typing over a selection", "ABCDE", 4, 1, {typed("x")}, "AxE", 2, 2},
      {"Ctrl+A", "ABCDE", 2, 2, {ctrl('a')}, "ABCDE", 0, 5},
      {"Ctrl+A then typing", "ABCDE", 2, 2, {ctrl('a'), typed("Zo")}, "Zo", 2, 2},
      {"Ctrl+A then Backspace", "ABCDE", 2, 2, {ctrl('a'), press(Key::Backspace)}, "", 0, 0},
      {"a full box takes nothing more", full, 8, 8, {typed("x")}, full, 8, 8},
      {"typing over a selection keeps the limit",
       full,
       8,
       10,
       {typed("xyz")},
       "ABCDEFGHxyKLMNOP",
       10,
       10},
      {"another Ctrl letter types nothing", "ABCDE", 5, 5, {ctrl('b')}, "ABCDE", 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script = [&] {
      for (const Input& input : c.inputs) queue(backend, input);
      backend.key(Key::Escape);
    };
    show(c.text, c.anchor, c.caret);
    EXPECT_EQ(box.text(), c.after);
    EXPECT_EQ(box.anchor(), c.anchorAfter);
    EXPECT_EQ(box.caret(), c.caretAfter);
  }
}

TEST_F(TextBoxTest, CopyAndCutPutTheSelectionOnTheClipboardInUtf8) {
  struct Case {
    char letter;
    int anchor, caret;
    std::string clipboard;  // after
    std::string text;       // after
  };
  const std::string zoe = "Zo\xE9 Li";  // "Zoé Li" in the code page
  const Case cases[] = {
      {'c', 1, 3, "o\xC3\xA9", zoe},
      {'x', 3, 1, "o\xC3\xA9", "Z Li"},
      {'c', 2, 2, "before", zoe},  // nothing selected: the clipboard keeps what it held
      {'x', 2, 2, "before", zoe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Ctrl+" << c.letter << " " << c.anchor << "," << c.caret);
    backend.clipboard = "before";
    script = [&] {
      backend.letterKey(c.letter, {.ctrl = true});
      backend.key(Key::Escape);
    };
    show(zoe, c.anchor, c.caret);
    EXPECT_EQ(backend.clipboard, c.clipboard);
    EXPECT_EQ(box.text(), c.text);
  }
}

// The caret blinks at the desktop's rate (600 ms shown, 600 ms hidden) from the moment the box
// gets the keyboard, comes back whole at any key, repaints only itself at each blink, and stops,
// shown, ten seconds after the last key: the dialog then waits without any timer, and so does the
// game once the dialog has closed.
TEST_F(TextBoxTest, TheCaretBlinksAtItsPlaceAndRestsAfterTenIdleSeconds) {
  box.setText("AB");
  EXPECT_EQ(idleAt(), 0) << "no timer runs before the dialog opens";
  const Rect caret = caretAt(1);
  ASSERT_GT(caret.x, caretAt(0).x);
  struct Shown {
    std::int64_t atMs;
    bool caretDrawn;
    Rect changed;
  };
  std::vector<Shown> presents;
  std::optional<Image> withCaret, withoutCaret;
  backend.onPresent = [&] {
    if (!dialog.visible()) return;
    const Image& frame = backend.lastFrame();
    const bool drawn = allOf(frame, caret, kInk);
    presents.push_back({ws.nowMs(), drawn, backend.lastChanged});
    (drawn ? withCaret : withoutCaret) = frame;
  };
  script = [&] {
    // In a hidden half, a key, even one that changes nothing, shows the caret again at once.
    backend.key(Key::Up, 2000);
    backend.key(Key::Escape, 30'000);
  };
  const std::int64_t start = ws.nowMs();
  show("AB", 1, 1);
  ASSERT_EQ(start, 0);

  // Shown at 0, hidden at 600, shown at 1200, hidden at 1800; the key at 2000 shows it, and it
  // blinks from there: hidden at 2600, shown at 3200, ... shown at 11 600, and stays so.
  std::vector<std::int64_t> hiddenAt, shownAt;
  for (const Shown& p : presents) {
    (p.caretDrawn ? shownAt : hiddenAt).push_back(p.atMs);
  }
  std::vector<std::int64_t> expectedHidden = {600, 1800};
  std::vector<std::int64_t> expectedShown = {0, 1200, 2000};
  for (std::int64_t t = 2600; t <= 11'600; t += 1200) {
    expectedHidden.push_back(t);
    expectedShown.push_back(t + 600);
  }
  EXPECT_EQ(hiddenAt, expectedHidden);
  EXPECT_EQ(shownAt, expectedShown) << "nothing is shown between 11 600 and the Escape at 30 000";

  // A blink repaints and presents the caret alone, at its place between A and B.
  for (const Shown& p : presents) {
    if (p.atMs > 0) {
      EXPECT_EQ(p.changed, caret) << p.atMs;
    }
  }
  ASSERT_TRUE(withCaret && withoutCaret);
  EXPECT_EQ(difference(*withCaret, *withoutCaret), caret);

  // Closed, the dialog leaves no timer behind: the game waits for input alone.
  const std::int64_t closedAt = ws.nowMs();
  EXPECT_EQ(closedAt, 30'000);
  EXPECT_EQ(idleAt(), closedAt);
}

// Sixteen wide letters are wider than the box: the text moves so that the caret stays in sight
// at its end, and comes back for the caret at its start.
TEST_F(TextBoxTest, TheCaretStaysInsideTheBoxWhenTheTextIsWiderThanIt) {
  const std::string wide(16, 'W');
  ASSERT_GT(ws.text().textWidth(wide, kNameFont), kBox.w);
  const Rect inside{kDialogLeft + kBox.x + TextBox::kMargin, kDialogTop + kBox.y,
                    kBox.w - 2 * TextBox::kMargin, kBox.h};
  std::vector<std::pair<std::int64_t, Image>> frames;
  backend.onPresent = [&] {
    if (dialog.visible()) frames.emplace_back(ws.nowMs(), backend.lastFrame());
  };
  script = [&] {
    backend.type(wide, 100);
    backend.key(Key::Home, 2000);
    backend.key(Key::Escape, 4000);
  };
  show("", 0, 0);
  // The caret's blink at the end (typed at 100: hidden at 700) and at the start (hidden at 2600).
  auto blink = [&](std::int64_t shownAt, std::int64_t hiddenAt) {
    const Image* shown = nullptr;
    const Image* hidden = nullptr;
    for (const auto& [t, frame] : frames) {
      if (t == shownAt) shown = &frame;
      if (t == hiddenAt) hidden = &frame;
    }
    return shown != nullptr && hidden != nullptr ? difference(*shown, *hidden) : Rect{};
  };
  const Rect atEnd = blink(100, 700);
  const Rect atStart = blink(2000, 2600);
  EXPECT_FALSE(atEnd.empty());
  EXPECT_EQ(intersect(atEnd, inside), atEnd) << "the caret after the last W is inside the box";
  EXPECT_EQ(atEnd.x + atEnd.w, inside.x + inside.w);
  EXPECT_EQ(atStart.x, inside.x) << "Home brings the text's start back";
  EXPECT_EQ(box.text(), std::string(16, 'W'));
}

TEST_F(TextBoxTest, AClickPutsTheCaretAtTheNearestPlaceADragSelectsADoubleClickSelectsAll) {
  const int y = kDialogTop + kBox.y + kBox.h / 2;
  std::vector<std::string> seen;
  script = [&] {
    const std::string text = "ABCDE";
    auto xOf = [&](int place) { return caretAt(place).x; };
    // A click a little right of the boundary between B and C, and one nearer D than C.
    backend.clickAt(xOf(2) + 2, y, kLeftButton, 100);
    backend.clickAt(xOf(3) - 2, y, kLeftButton, 200);
    // Pressed at 1, dragged to 4.
    backend.pressAt(xOf(1), y, kLeftButton, 300);
    backend.at(300, [&] {
      RawEvent e;
      e.type = RawEvent::Type::MouseMove;
      e.x = xOf(4);
      e.y = y;
      return e;
    }());
    backend.releaseAt(xOf(4), y, kLeftButton, 300);
    backend.doubleClickAt(xOf(2), y, 400);
    backend.key(Key::Escape, 500);
  };
  std::vector<std::pair<int, int>> states;
  backend.onPresent = [&] { states.emplace_back(box.anchor(), box.caret()); };
  show("ABCDE", 5, 5);
  std::vector<std::pair<int, int>> distinct;
  for (const auto& s : states) {
    if (distinct.empty() || distinct.back() != s) distinct.push_back(s);
  }
  EXPECT_EQ(distinct, (std::vector<std::pair<int, int>>{{5, 5}, {2, 2}, {3, 3}, {1, 4}, {0, 5}}));
}

}  // namespace
}  // namespace kestrano::platform
