// Sound output whose device opens only once the window is on the screen: opening a sound device
// takes time the player would otherwise wait for with nothing to see. What the game asks for
// before then is remembered, and heard as soon as the device opens.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Backend.h"

namespace kestrano::platform {

class LateAudio : public AudioOutput {
 public:
  // Hands over the real output (once): the music and the effect still wanted start on it, and
  // every later call goes straight to it.
  void open(std::unique_ptr<AudioOutput> output);
  bool opened() const { return output_ != nullptr; }
  // Whether, before it opens, a sound is to be heard: music or an effect asked for and not
  // stopped since. A game silent so far needs no device.
  bool wanted() const { return music_.has_value() || effect_.has_value(); }

  void playEffect(const std::string& path) override;
  void stopEffect() override;
  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;

 private:
  struct Music {
    std::string path;
    bool loop = false;
  };
  std::unique_ptr<AudioOutput> output_;
  // Until the output opens: the music and the effect last asked for and not stopped since.
  std::optional<Music> music_;
  std::optional<std::string> effect_;
};

}  // namespace kestrano::platform
