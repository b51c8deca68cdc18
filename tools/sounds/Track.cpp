// Sound storage and the RIFF/WAVE writer of the synthesiser.
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace kestrano::sounds {

Track::Track(int sampleRate, double seconds, bool looping)
    : rate(sampleRate),
      loops(looping),
      left(static_cast<std::size_t>(std::llround(seconds * sampleRate)), 0.0f),
      right(left.size(), 0.0f) {}

void startBefore(Track& track, double seconds) {
  const std::size_t lead =
      static_cast<std::size_t>(std::llround(seconds * track.rate)) % track.size();
  const auto middle = static_cast<std::ptrdiff_t>(track.size() - lead);
  std::rotate(track.left.begin(), track.left.begin() + middle, track.left.end());
  std::rotate(track.right.begin(), track.right.begin() + middle, track.right.end());
}

void scale(Track& track, double factor) {
  for (std::size_t i = 0; i < track.size(); ++i) {
    track.left[i] = static_cast<float>(track.left[i] * factor);
    track.right[i] = static_cast<float>(track.right[i] * factor);
  }
}

namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::int16_t toPcm(float sample) {
  // Plain rounding without dither keeps the bytes identical from build to build.
  const double clamped = std::fmax(-1.0, std::fmin(1.0, static_cast<double>(sample)));
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

}  // namespace

bool writeWave(const Track& track, int channels, const std::string& path) {
  constexpr int kBytesPerSample = 2;
  const std::uint32_t dataBytes =
      static_cast<std::uint32_t>(track.size() * channels * kBytesPerSample);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  putLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLittleEndian(out, 16, 4);  // size of the format chunk
  putLittleEndian(out, 1, 2);   // PCM
  putLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
  putLittleEndian(out, static_cast<std::uint32_t>(track.rate), 4);
  putLittleEndian(out, static_cast<std::uint32_t>(track.rate * channels * kBytesPerSample), 4);
  putLittleEndian(out, static_cast<std::uint32_t>(channels * kBytesPerSample), 2);
  putLittleEndian(out, 16, 2);
  out += "data";
  putLittleEndian(out, dataBytes, 4);
  for (std::size_t i = 0; i < track.size(); ++i) {
    if (channels == 1) {
      putLittleEndian(
          out, static_cast<std::uint16_t>(toPcm(0.5f * (track.left[i] + track.right[i]))), 2);
    } else {
      putLittleEndian(out, static_cast<std::uint16_t>(toPcm(track.left[i])), 2);
      putLittleEndian(out, static_cast<std::uint16_t>(toPcm(track.right[i])), 2);
    }
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace kestrano::sounds
