// The sound control's members over the backend's sound output.
#include "platform/SoundControl.h"

namespace kestrano::platform {

// Calls are kept only while recording is on; otherwise they are dropped.
void SoundControl::record(std::string call) {
  if (recording_) {
    calls_.push_back(std::move(call));
  }
}

void SoundControl::putCommand(std::int16_t command) {
  record("put 1 " + std::to_string(command));
  AudioOutput& out = backend_.audio();
  switch (command) {
    case kStartMusic:
      // The music is remembered even while it is silenced, so that setMusicOn(true) can start it
      // later.
      musicStarted_ = musicFile_;
      musicRepeats_ = loops_;
      if (!musicStarted_.empty() && musicOn_) {
        out.playMusic(musicFile_, loops_);
      }
      // The repeat flag applies to this one start and must be put again for the next.
      loops_ = false;
      break;
    case kStopMusic:
      // Forgets the started music, so turning music back on plays nothing; the output is stopped
      // only when music was on.
      musicStarted_.clear();
      if (musicOn_) {
        out.stopMusic();
      }
      break;
    case kPlayEffect:
      // An empty effect path plays nothing.
      if (!effectFile_.empty() && effectsOn_) {
        out.playEffect(effectFile_);
      }
      break;
    case kEndEffect:
      if (effectsOn_) {
        out.stopEffect();
      }
      break;
    default: break;  // the control ignores commands it does not know
  }
}

void SoundControl::setMusicOn(bool on) {
  if (on == musicOn_) {
    return;
  }
  musicOn_ = on;
  // With no music started, only the flag changes.
  if (musicStarted_.empty()) {
    return;
  }
  if (on) {
    // Music heard again starts from its beginning with the repeat setting it was started with.
    backend_.audio().playMusic(musicStarted_, musicRepeats_);
  } else {
    backend_.audio().stopMusic();
  }
}

void SoundControl::setEffectsOn(bool on) {
  if (on == effectsOn_) {
    return;
  }
  effectsOn_ = on;
  // Turning effects on starts nothing at once; only effects played from then on are heard.
  if (!on) {
    backend_.audio().stopEffect();
  }
}

std::string SoundControl::getMusicFile() {
  record("get 4");
  return musicFile_;
}

void SoundControl::putMusicFile(const std::string& path) {
  record("put 4 " + path);
  musicFile_ = path;
}

std::string SoundControl::getEffectFile() {
  record("get 5");
  return effectFile_;
}

void SoundControl::putEffectFile(const std::string& path) {
  record("put 5 " + path);
  effectFile_ = path;
}

void SoundControl::putMusicLoops(bool loops) {
  record(std::string("put 8 ") + (loops ? "true" : "false"));
  loops_ = loops;
}

void SoundControl::showFile(const std::string& path) {
  record("call 24 " + path);
  backend_.openDocument(path);
}

}  // namespace kestrano::platform
