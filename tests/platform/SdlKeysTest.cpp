// Keys on the desktop backend, on SDL's in-memory display (its dummy driver): a key and the text it
// types, which the desktop sends as two events, come as one; the main window's keys (letters with
// their modifiers, F1, Pause, Escape, Space) and a text box's (arrows, Home, End, Delete) are
// given, other keys only as the text they type; a key held with Ctrl types nothing. The clipboard
// goes through SDL's.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/SdlBackend.h"
#include "support/DisplayRequired.h"
#include "support/ScopedVariable.h"

namespace kestrano::platform {
namespace {

struct InMemoryDisplay {
  testing::ScopedVariable video{"SDL_VIDEODRIVER", "dummy"};
  testing::ScopedVariable audio{"SDL_AUDIODRIVER", "dummy"};
};

void pushKey(SDL_Keycode key, Uint16 held = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = held;
  e.key.repeat = repeat ? 1 : 0;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Every event the backend gives for what is queued, written as "key h Ctrl text=h" and the like.
std::vector<std::string> eventsOf(SdlBackend& backend) {
  std::vector<std::string> seen;
  RawEvent e;
  while (backend.waitEvent(e, 0)) {
    std::string line;
    if (e.type == RawEvent::Type::Text) {
      line = "text";
    } else if (e.type == RawEvent::Type::KeyDown) {
      switch (e.key) {
        case Key::Letter: line = std::string("key ") + e.letter; break;
        case Key::F1: line = "key F1"; break;
        case Key::Pause: line = "key Pause"; break;
        case Key::Escape: line = "key Escape"; break;
        case Key::Enter: line = "key Enter"; break;
        case Key::Space: line = "key Space"; break;
        case Key::Left: line = "key Left"; break;
        case Key::Right: line = "key Right"; break;
        case Key::Home: line = "key Home"; break;
        case Key::End: line = "key End"; break;
        case Key::Delete: line = "key Delete"; break;
        default: line = "key other"; break;
      }
      if (e.modifiers.ctrl) line += " Ctrl";
      if (e.modifiers.shift) line += " Shift";
      if (e.modifiers.alt) line += " Alt";
      if (e.repeat) line += " again";
    } else {
      continue;  // the window's own events on the in-memory display
    }
    if (!e.text.empty()) line += " text=" + e.text;
    seen.push_back(line);
  }
  return seen;
}

TEST(SdlKeys, AKeyComesWithTheTextItTypesAndItsModifiers) {
  InMemoryDisplay display;
  SdlBackend backend(SdlBackend::Options{});
  KESTRANO_REQUIRE_DISPLAY(backend.ok());
  eventsOf(backend);  // what the window's opening queued

  pushKey(SDLK_h);
  pushText("h");
  pushKey(SDLK_p, KMOD_LSHIFT);
  pushText("P");
  pushKey(SDLK_n, KMOD_LCTRL);  // Ctrl types nothing
  pushKey(SDLK_w, KMOD_RCTRL);
  pushKey(SDLK_q, KMOD_LALT);
  pushKey(SDLK_m, KMOD_LGUI);
  pushKey(SDLK_s, KMOD_NONE, true);
  pushText("s");
  pushKey(SDLK_F1);
  pushKey(SDLK_PAUSE);
  pushKey(SDLK_ESCAPE);
  pushKey(SDLK_RETURN);
  // Space comes with its blank; a key that is none of the game's gives its text alone, and text
  // from an input method, which comes later and alone, stays text.
  pushKey(SDLK_SPACE);
  pushText(" ");
  pushKey(SDLK_F2);
  pushText("\xC3\xA9");
  // A text box's keys; the text a desktop may send behind a key held with Ctrl is dropped, but
  // not behind Ctrl with Alt, which some desktops make a character key.
  pushKey(SDLK_LEFT, KMOD_LSHIFT);
  pushKey(SDLK_RIGHT);
  pushKey(SDLK_HOME);
  pushKey(SDLK_END, KMOD_LSHIFT);
  pushKey(SDLK_DELETE);
  pushKey(SDLK_v, KMOD_LCTRL);
  pushText("v");
  pushKey(SDLK_1, KMOD_RCTRL);
  pushText("1");
  pushKey(SDLK_e, KMOD_LCTRL | KMOD_LALT);
  pushText("\xE2\x82\xAC");
  EXPECT_EQ(eventsOf(backend),
            (std::vector<std::string>{"key h text=h",       "key p Shift text=P",
                                      "key n Ctrl",         "key w Ctrl",
                                      "key q Alt",          "key m Alt",
                                      "key s again text=s", "key F1",
                                      "key Pause",          "key Escape",
                                      "key Enter",          "key Space text= ",
                                      "text text=\xC3\xA9", "key Left Shift",
                                      "key Right",          "key Home",
                                      "key End Shift",      "key Delete",
                                      "key v Ctrl",         "key e Ctrl Alt text=\xE2\x82\xAC"}));
}

TEST(SdlClipboard, TextPutOnTheClipboardComesBackAsItWent) {
  InMemoryDisplay display;
  SdlBackend backend(SdlBackend::Options{});
  KESTRANO_REQUIRE_DISPLAY(backend.ok());
  backend.setClipboardText("Zo\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(backend.clipboardText(), "Zo\xC3\xA9 \xE2\x82\xAC");
  backend.setClipboardText("");
  EXPECT_EQ(backend.clipboardText(), "");
}

}  // namespace
}  // namespace kestrano::platform
