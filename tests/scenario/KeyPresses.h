// Keys as the desktop gives them to the main window, for the scenarios that press them.
#pragma once

#include <cstdint>

#include "scenario/PlayScreen.h"

namespace kestrano::testing {

struct Press {
  const char* name;
  platform::Key key;
  char letter;  // for Key::Letter
  platform::Modifiers held;
};
inline const Press kF1{"F1", platform::Key::F1, 0, {}};
inline const Press kP{"P", platform::Key::Letter, 'p', {}};
inline const Press kPauseKey{"Pause", platform::Key::Pause, 0, {}};
inline const Press kH{"H", platform::Key::Letter, 'h', {}};
inline const Press kCtrlN{"Ctrl+N", platform::Key::Letter, 'n', {.ctrl = true}};
inline const Press kCtrlQ{"Ctrl+Q", platform::Key::Letter, 'q', {.ctrl = true}};
inline const Press kCtrlW{"Ctrl+W", platform::Key::Letter, 'w', {.ctrl = true}};
inline const Press kEscape{"Escape", platform::Key::Escape, 0, {}};
inline const Press kM{"M", platform::Key::Letter, 'm', {}};
inline const Press kS{"S", platform::Key::Letter, 's', {}};
inline const Press kLeft{"Left", platform::Key::Left, 0, {}};
inline const Press kRight{"Right", platform::Key::Right, 0, {}};
inline const Press kUp{"Up", platform::Key::Up, 0, {}};
inline const Press kDown{"Down", platform::Key::Down, 0, {}};
inline const Press kSpace{"Space", platform::Key::Space, 0, {}};
inline const Press kEnter{"Enter", platform::Key::Enter, 0, {}};
inline const Press kTab{"Tab", platform::Key::Tab, 0, {}};
inline const Press kShiftTab{"Shift+Tab", platform::Key::Tab, 0, {.shift = true}};

// The same key with Shift held too.
inline Press withShift(Press p) {
  p.held.shift = true;
  return p;
}

// Queues the key at `atMs` (now when negative) without handling it.
inline void queue(HeadlessGame& h, const Press& p, std::int64_t atMs = -1) {
  if (p.key == platform::Key::Letter) {
    h.backend.letterKey(p.letter, p.held, atMs);
  } else {
    h.backend.key(p.key, p.held, atMs);
  }
}

// A started game whose dialogs are answered as a player would ("Pause" ends, "Non" to quitting,
// ANNE as the player's name), with a tableau of two blocked pairs and a free one in play or not.
inline void prepare(HeadlessGame& h, bool inPlay) {
  h.startPlaying();
  answerWith(h, {dialogs::DialogId::frmPause, "imgOui"});
  answerWith(h, {dialogs::DialogId::frmQuit, "imgNon"});
  h.backend.whenShown("frmNom", [&h] {
    h.backend.type("anne");
    clickDialogButton(h, {dialogs::DialogId::frmNom, "imgLoad"});
  });
  if (inPlay) playLayouts(h, {kTwoBlockedPairsAndAFreeOne});
  h.sound.clearCalls();
  h.backend.headlessAudio().log.clear();
}

}  // namespace kestrano::testing
