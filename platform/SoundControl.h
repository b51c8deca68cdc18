// The sound control: the small component that plays the effect and music files and shows the
// catalogue. The game drives it by member number, as a property put or get:
//   member 1 (put)  command: 4 start the music file, 5 stop the music, 6 play the effect file
//                   once, 7 end the effect in progress;
//   member 4        full path of the music file (get returns the last put; "" after a stop);
//   member 5        full path of the effect file;
//   member 8 (put)  true: the next music start repeats until stopped;
//   member 24       method: show the catalogue file given as its only argument.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace kestrano::platform {

class SoundControl {
 public:
  enum Member : int {
    kCommand = 1,
    kMusicFile = 4,
    kEffectFile = 5,
    kMusicLoops = 8,
    kShowFile = 24
  };
  enum Command : std::int16_t { kStartMusic = 4, kStopMusic = 5, kPlayEffect = 6, kEndEffect = 7 };

  explicit SoundControl(Backend& backend) : backend_(backend) {}

  void putCommand(std::int16_t command);
  std::string getMusicFile();
  void putMusicFile(const std::string& path);
  std::string getEffectFile();
  void putEffectFile(const std::string& path);
  void putMusicLoops(bool loops);
  void showFile(const std::string& path);

  // The player's silence, kind by kind. What is silenced never reaches the sound output (so a
  // game silent from the start opens no sound device), while the members go on keeping what the
  // game asks for: music heard again is the music the game has started and not stopped since,
  // from its beginning; effects heard again are the ones played from then on.
  void setMusicOn(bool on);
  void setEffectsOn(bool on);
  bool musicOn() const { return musicOn_; }
  bool effectsOn() const { return effectsOn_; }

  // Every call, in order, as "put 1 7", "get 5", "put 4 /path", "call 24 /path" (kept only while
  // recording, for the tests).
  void setRecording(bool on) { recording_ = on; }
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  void record(std::string call);
  Backend& backend_;
  std::string musicFile_;
  std::string effectFile_;
  bool loops_ = false;
  // The music the game has started and not stopped ("" for none), and whether it repeats.
  std::string musicStarted_;
  bool musicRepeats_ = false;
  bool musicOn_ = true;
  bool effectsOn_ = true;
  bool recording_ = false;
  std::vector<std::string> calls_;
};

}  // namespace kestrano::platform
