// Readers of the sound files the game's mixer plays, Ogg Vorbis (as the game ships them, decoded
// with libvorbisfile) and 16-bit PCM RIFF/WAVE, and the measures the sound checks rely on:
// level, loudness and the continuity of a loop where its end meets its start.
#pragma once

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace kestrano::soundcheck {

struct Wave {
  int rate = 0;
  std::vector<std::vector<double>> channels;  // samples in -1..1, one vector per channel

  std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
  double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0; }
};

inline std::uint32_t readLittle(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// Parses the bytes of a WAVE file; nothing when they are not 16-bit PCM in a sound RIFF layout.
inline std::optional<Wave> parseWave(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  int channels = 0;
  int bits = 0;
  Wave wave;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = readLittle(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (size > bytes.size() - body) return std::nullopt;  // a chunk that runs past the file
    if (id == "fmt ") {
      if (size < 16 || readLittle(bytes, body, 2) != 1) return std::nullopt;  // PCM only
      channels = static_cast<int>(readLittle(bytes, body + 2, 2));
      wave.rate = static_cast<int>(readLittle(bytes, body + 4, 4));
      bits = static_cast<int>(readLittle(bytes, body + 14, 2));
    } else if (id == "data") {
      if (channels < 1 || bits != 16 || wave.rate <= 0) return std::nullopt;
      const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
      wave.channels.assign(static_cast<std::size_t>(channels), std::vector<double>(frames));
      const auto* sample = reinterpret_cast<const unsigned char*>(bytes.data() + body);
      for (std::size_t f = 0; f < frames; ++f) {
        for (auto& channel : wave.channels) {
          const auto raw = static_cast<std::int16_t>(sample[0] | (sample[1] << 8));
          channel[f] = raw / 32768.0;
          sample += 2;
        }
      }
      return wave;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

inline std::optional<Wave> readWave(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  file.seekg(0, std::ios::end);
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
  file.seekg(0);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return parseWave(bytes);
}

// Decodes a whole Ogg Vorbis file; nothing when it is missing, is not Ogg Vorbis or is damaged
// anywhere along the way.
inline std::optional<Wave> readOggVorbis(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
  const vorbis_info* info = ov_info(&file, -1);
  Wave wave;
  wave.rate = static_cast<int>(info->rate);
  wave.channels.assign(static_cast<std::size_t>(info->channels), {});
  constexpr int kFramesPerRead = 4096;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long frames = ov_read_float(&file, &pcm, kFramesPerRead, &section);
    if (frames == 0) break;
    if (frames < 0 || section != 0) {  // a hole in the data, or a second stream chained on
      ov_clear(&file);
      return std::nullopt;
    }
    for (std::size_t c = 0; c < wave.channels.size(); ++c) {
      wave.channels[c].insert(wave.channels[c].end(), pcm[c], pcm[c] + frames);
    }
  }
  // A stream whose pages were damaged may decode short without a word: its length as the last
  // page states it must match what came out.
  const bool whole = ov_pcm_total(&file, -1) == static_cast<ogg_int64_t>(wave.frames());
  ov_clear(&file);
  if (!whole || wave.frames() == 0) return std::nullopt;
  return wave;
}

inline double toDb(double amplitude) {
  return 20.0 * std::log10(std::max(amplitude, 1e-6));
}

inline double peak(const Wave& w) {
  double p = 0;
  for (const auto& ch : w.channels) {
    for (double x : ch) p = std::max(p, std::fabs(x));
  }
  return p;
}

inline double rmsDb(const Wave& w, std::size_t from, std::size_t to) {
  double sum = 0;
  for (const auto& ch : w.channels) {
    for (std::size_t i = from; i < to; ++i) sum += ch[i] * ch[i];
  }
  const double count = static_cast<double>((to - from) * w.channels.size());
  return toDb(count > 0 ? std::sqrt(sum / count) : 0);
}

inline double rmsDb(const Wave& w) {
  return rmsDb(w, 0, w.frames());
}

// Loudness of a short sound: the level of its loudest stretch of the given length.
inline double loudestWindowDb(const Wave& w, double seconds) {
  const std::size_t window = std::min(w.frames(), static_cast<std::size_t>(seconds * w.rate));
  const std::size_t hop = std::max<std::size_t>(1, window / 8);
  double best = toDb(0);
  for (std::size_t start = 0; start + window <= w.frames(); start += hop) {
    best = std::max(best, rmsDb(w, start, start + window));
  }
  return best;
}

inline double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  const auto k = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
  return values[k];
}

// The jump from the last sample to the first, against the ordinary sample-to-sample steps of the
// same channel: a loop that clicks has a seam far above them.
struct SeamStep {
  double seam;
  double ordinary;  // the 99th percentile of the steps within the sound
};

inline SeamStep seamStep(const std::vector<double>& ch) {
  std::vector<double> steps;
  steps.reserve(ch.size());
  for (std::size_t i = 1; i < ch.size(); ++i) steps.push_back(std::fabs(ch[i] - ch[i - 1]));
  return {std::fabs(ch.front() - ch.back()), percentile(std::move(steps), 0.99)};
}

// The change of level from the last short window to the first, against the ordinary changes
// between neighbouring windows: a loop whose end fades out or whose start lacks the end's ringing
// tail changes level at the seam more than anywhere in the music.
struct SeamLevel {
  double seam;      // dB
  double ordinary;  // dB, the 99th percentile of the changes within the sound
};

inline SeamLevel seamLevel(const Wave& w, double windowSeconds) {
  const auto window = static_cast<std::size_t>(windowSeconds * w.rate);
  std::vector<double> levels;
  for (std::size_t start = 0; start + window <= w.frames(); start += window) {
    levels.push_back(rmsDb(w, start, start + window));
  }
  std::vector<double> changes;
  for (std::size_t i = 1; i < levels.size(); ++i)
    changes.push_back(std::fabs(levels[i] - levels[i - 1]));
  const double last = rmsDb(w, w.frames() - window, w.frames());
  return {std::fabs(levels.front() - last), percentile(std::move(changes), 0.99)};
}

}  // namespace kestrano::soundcheck
