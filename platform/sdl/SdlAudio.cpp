// SDL2 backend: sound, through the sound mixer opened when the sound device opens (see
// LateLibraries.h): the codecs it brings are loaded only then, after the window is on the screen.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include "platform/sdl/LateLibraries.h"

namespace kestrano::platform {

SdlAudio::SdlAudio() {
  const MixerFunctions* mixer = mixerFunctions();
  if (mixer == nullptr) {
    return;  // no mixer: the game runs silent
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return;  // no sound device: the game runs silent
  }
  mix_ = mixer;
  mix_->init(0);
  // The music is 22,050 Hz: mixing at its own rate spares what plays all the time a resampling
  // pass. The short effects (44,100 Hz) are converted once, when they are loaded.
  if (mix_->openAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    open_ = true;
    mix_->allocateChannels(4);
  }
}

SdlAudio::~SdlAudio() {
  if (mix_ == nullptr) {
    return;
  }
  if (open_) {
    mix_->haltMusic();
    mix_->haltChannel(-1);
    if (music_ != nullptr) {
      mix_->freeMusic(music_);
    }
    for (auto& [path, chunk] : effects_) {
      if (chunk != nullptr) {
        mix_->freeChunk(chunk);
      }
    }
    mix_->closeAudio();
  }
  mix_->quit();
}

void SdlAudio::playEffect(const std::string& path) {
  if (!open_) {
    return;
  }
  auto it = effects_.find(path);
  if (it == effects_.end()) {
    it = effects_.emplace(path, mix_->loadWav(path.c_str())).first;  // nullptr: stays silent
  }
  if (it->second != nullptr) {
    mix_->playChannel(0, it->second, 0);
  }
}

void SdlAudio::stopEffect() {
  if (open_) {
    mix_->haltChannel(0);
  }
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
  if (!open_) {
    return;
  }
  stopMusic();
  music_ = mix_->loadMusic(path.c_str());
  if (music_ != nullptr) {
    mix_->playMusic(music_, loop ? -1 : 0);
  }
}

void SdlAudio::stopMusic() {
  if (!open_) {
    return;
  }
  mix_->haltMusic();
  if (music_ != nullptr) {
    mix_->freeMusic(music_);
    music_ = nullptr;
  }
}

}  // namespace kestrano::platform
