// Sound asked for before the device opens, kept and played when it does.
#include "platform/LateAudio.h"

namespace kestrano::platform {

// An output already open keeps its place and the one handed in is dropped; an empty one is
// ignored, so what is pending waits for a later open.
void LateAudio::open(std::unique_ptr<AudioOutput> output) {
  if (output_ != nullptr || output == nullptr) {
    return;
  }
  output_ = std::move(output);
  // Music starts before the effect, each only if still wanted.
  if (music_) {
    output_->playMusic(music_->path, music_->loop);
  }
  if (effect_) {
    output_->playEffect(*effect_);
  }
  music_.reset();
  effect_.reset();
}

void LateAudio::playEffect(const std::string& path) {
  if (output_ != nullptr) {
    output_->playEffect(path);
  } else {
    // Only the last effect asked for is kept; a newer request replaces an older one.
    effect_ = path;
  }
}

void LateAudio::stopEffect() {
  if (output_ != nullptr) {
    output_->stopEffect();
  } else {
    effect_.reset();
  }
}

void LateAudio::playMusic(const std::string& path, bool loop) {
  if (output_ != nullptr) {
    output_->playMusic(path, loop);
  } else {
    music_ = Music{path, loop};
  }
}

void LateAudio::stopMusic() {
  if (output_ != nullptr) {
    output_->stopMusic();
  } else {
    music_.reset();
  }
}

}  // namespace kestrano::platform
