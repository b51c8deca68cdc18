// What a player would hear, as a file: SDL's "disk" sound driver writes every buffer the mixer
// fills for the device into a file, at the pace a sound card would take them. A test made with a
// DiskAudio has its sound device opened on that driver and listens to the output from a given
// moment on.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"

namespace kestrano::testing {

class DiskAudio {
 public:
  // The game opens its mixer at 22,050 frames a second, in signed 16-bit stereo: silence is zero
  // bytes. A buffer is the 1,024 frames the mixer fills at once.
  static constexpr std::size_t kBytesPerSecond = 22050 * 2 * 2;
  static constexpr std::size_t kBufferBytes = 1024 * 2 * 2;
  static constexpr std::size_t kSettleBytes = 8 * kBufferBytes;

  DiskAudio() = default;
  DiskAudio(const DiskAudio&) = delete;
  DiskAudio& operator=(const DiskAudio&) = delete;

  // Whether a device has written anything yet: the driver makes the file when a device opens.
  bool deviceOpened() const { return std::filesystem::exists(path_); }

  // Whether anything but silence comes out within the next `ms` of output. It counts the output
  // written, not the time waited: a busy machine makes it slower, never wrong. What the file's
  // own buffer still held at the call is listened to as well: listen after silence (or on a
  // device just opened), so that only the sound asked for can be heard.
  bool heardWithin(int ms) { return !silent(listen(0, ms)); }

  // Whether the next `ms` of output are silence. What the mixer may have filled before the
  // moment of the call and not yet written (a buffer of its own, and what the file's own buffer
  // still holds) is passed over first.
  bool silentFor(int ms) { return silent(listen(kSettleBytes, ms)); }

 private:
  std::string listen(std::size_t skip, int ms) {
    const std::size_t from = size() + skip;
    const std::size_t length = kBytesPerSecond * static_cast<std::size_t>(ms) / 1000;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (size() < from + length) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the sound device stopped writing to " << path_;
        return {};
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::string bytes(length, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
  }
  std::size_t size() const {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path_, error);
    return error ? 0 : static_cast<std::size_t>(bytes);
  }
  static bool silent(const std::string& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return b == 0; });
  }

  ScratchFolder folder_;
  std::string path_ = folder_.folder() + "output.raw";
  ScopedVariable driver_{"SDL_AUDIODRIVER", "disk"};
  ScopedVariable file_{"SDL_DISKAUDIOFILE", path_.c_str()};
};

}  // namespace kestrano::testing
