// Sound through SDL2_mixer: the effects on a channel of their own, the music looping or once, each
// file decoded when first played. Without the mixer or a sound device every call is silent.
#pragma once

#include <map>
#include <string>

#include "platform/Backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace kestrano::platform {

struct MixerFunctions;

class SdlAudio : public AudioOutput {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  bool open() const { return open_; }
  void playEffect(const std::string& path) override;
  void stopEffect() override;
  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;

 private:
  const MixerFunctions* mix_ = nullptr;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> effects_;
  Mix_Music* music_ = nullptr;
};

}  // namespace kestrano::platform
