// The sound checks themselves: the WAVE reader on hand-made files, the Ogg Vorbis reader on files
// made by the game's own encoder, and the loop-seam measures on small signals with and without the
// faults they exist to catch, before and after encoding.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "assets/SoundWave.h"
#include "support/ScratchFolder.h"
#include "tools/sounds/OggVorbis.h"

namespace kestrano::soundcheck {
namespace {

std::string little(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

std::string chunk(const std::string& id, const std::string& body) {
  std::string out = id + little(static_cast<std::uint32_t>(body.size()), 4) + body;
  if (body.size() % 2 == 1) out.push_back('\0');
  return out;
}

std::string format(int tag, int channels, int rate, int bits) {
  const int block = channels * bits / 8;
  return chunk("fmt ", little(tag, 2) + little(channels, 2) + little(rate, 4) +
                           little(rate * block, 4) + little(block, 2) + little(bits, 2));
}

std::string riff(const std::string& chunks) {
  return "RIFF" + little(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::string samples(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += little(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
  return out;
}

TEST(SoundWave, ReadsInterleavedSamplesAndSkipsForeignChunks) {
  // An odd-sized chunk before the format checks the padding rule.
  const std::string bytes = riff(chunk("LIST", "abc") + format(1, 2, 8000, 16) +
                                 chunk("data", samples({16384, -16384, 32767, -32768})));
  const auto wave = parseWave(bytes);
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->rate, 8000);
  ASSERT_EQ(wave->channels.size(), 2u);
  ASSERT_EQ(wave->frames(), 2u);
  EXPECT_DOUBLE_EQ(wave->channels[0][0], 0.5);
  EXPECT_DOUBLE_EQ(wave->channels[1][0], -0.5);
  EXPECT_DOUBLE_EQ(wave->channels[0][1], 32767.0 / 32768.0);
  EXPECT_DOUBLE_EQ(wave->channels[1][1], -1.0);
}

TEST(SoundWave, RefusesWhatIsNotSixteenBitPcm) {
  const std::string data = chunk("data", samples({1, 2}));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not a RIFF file", "RIFX" + riff(format(1, 1, 8000, 16) + data).substr(4)},
      {"floating-point samples", riff(format(3, 1, 8000, 16) + data)},
      {"8-bit samples", riff(format(1, 1, 8000, 8) + data)},
      {"samples before their format", riff(data + format(1, 1, 8000, 16))},
      {"a chunk longer than the file", riff(format(1, 1, 8000, 16) + "data" + little(1000, 4))},
      {"no samples at all", riff(format(1, 1, 8000, 16))},
  };
  for (const auto& c : cases) EXPECT_FALSE(parseWave(c.bytes).has_value()) << c.what;
}

// A 441 Hz sine at 44.1 kHz over `seconds`, faded to nothing over its last `fade` seconds.
Wave sine(double periods, double seconds, double fade) {
  Wave w;
  w.rate = 44100;
  const auto n = static_cast<std::size_t>(seconds * w.rate);
  w.channels.assign(1, std::vector<double>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    const double left = seconds * (1.0 - t);
    const double gain = fade > 0 ? std::min(1.0, left / fade) : 1.0;
    w.channels[0][i] = 0.5 * gain * std::sin(2 * std::numbers::pi * periods * t);
  }
  return w;
}

TEST(SoundSeam, AWholeNumberOfPeriodsLoopsCleanly) {
  const Wave w = sine(4 * 441, 4.0, 0);
  const SeamStep step = seamStep(w.channels[0]);
  EXPECT_LE(step.seam, 1.5 * step.ordinary);
  const SeamLevel level = seamLevel(w, 0.05);
  EXPECT_LE(level.seam, std::max(level.ordinary, 3.0));
}

TEST(SoundSeam, ASoundCutMidWaveClicks) {
  // A quarter period more: the loop jumps from the crest back to zero.
  const Wave w = sine(4 * 441 + 0.25, 4.0, 0);
  const SeamStep step = seamStep(w.channels[0]);
  EXPECT_GT(step.seam, 1.5 * step.ordinary);
}

TEST(SoundSeam, AnEndThatFadesOutJumpsInLevel) {
  const Wave w = sine(4 * 441, 4.0, 1.0);
  const SeamLevel level = seamLevel(w, 0.05);
  EXPECT_GT(level.seam, std::max(level.ordinary, 3.0));
  // The sample step alone does not see it: both ends are near zero.
  const SeamStep step = seamStep(w.channels[0]);
  EXPECT_LE(step.seam, 1.5 * step.ordinary);
}

// The sine of `sine` as a track of the synthesiser, on the left channel and, at half the level and
// the opposite sign, on the right.
sounds::Track sineTrack(double periods, double seconds) {
  const Wave w = sine(periods, seconds, 0);
  sounds::Track track(w.rate, seconds, true);
  for (std::size_t i = 0; i < track.size(); ++i) {
    track.left[i] = static_cast<float>(w.channels[0][i]);
    track.right[i] = static_cast<float>(-0.5 * w.channels[0][i]);
  }
  return track;
}

// Level of the difference between the decoded and the original samples against the original's,
// in dB: how far below the sound the encoder's noise lies.
double noiseDb(const std::vector<double>& decoded, const std::vector<float>& original) {
  double noise = 0;
  double signal = 0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    noise += (decoded[i] - original[i]) * (decoded[i] - original[i]);
    signal += static_cast<double>(original[i]) * original[i];
  }
  return 10.0 * std::log10(std::max(noise, 1e-20) / signal);
}

// Encodes a track with the game's encoder and decodes it again.
Wave encodeAndDecode(const sounds::Track& track, int channels) {
  testing::ScratchFolder dir;
  const std::string path = dir.folder() + "sound.dat";
  EXPECT_TRUE(sounds::writeOggVorbis(track, channels, path));
  return readOggVorbis(path).value_or(Wave{});
}

TEST(SoundOgg, DecodesToTheSameRateChannelsAndSampleCountCloseToTheOriginal) {
  const sounds::Track track = sineTrack(441, 1.0);
  const Wave stereo = encodeAndDecode(track, 2);
  EXPECT_EQ(stereo.rate, track.rate);
  ASSERT_EQ(stereo.channels.size(), 2u);
  ASSERT_EQ(stereo.frames(), track.size());
  EXPECT_LT(noiseDb(stereo.channels[0], track.left), -20.0);
  EXPECT_LT(noiseDb(stereo.channels[1], track.right), -20.0);

  // Mixed down to one channel: the mean of the two, a quarter of the left's level here.
  const Wave mono = encodeAndDecode(track, 1);
  ASSERT_EQ(mono.channels.size(), 1u);
  ASSERT_EQ(mono.frames(), track.size());
  std::vector<float> mixed(track.size());
  for (std::size_t i = 0; i < track.size(); ++i) {
    mixed[i] = 0.5f * (track.left[i] + track.right[i]);
  }
  EXPECT_LT(noiseDb(mono.channels[0], mixed), -20.0);
}

TEST(SoundOgg, TheSeamMeasuresSeeTheSameLoopsAfterEncoding) {
  // Music is judged on its decoded signal: encoding must neither add a click to a clean loop nor
  // hide the click of a loop cut mid-wave.
  const Wave clean = encodeAndDecode(sineTrack(4 * 441, 4.0), 2);
  ASSERT_GT(clean.frames(), 0u);
  for (const auto& channel : clean.channels) {
    const SeamStep step = seamStep(channel);
    EXPECT_LE(step.seam, 1.5 * step.ordinary);
  }
  const SeamLevel level = seamLevel(clean, 0.05);
  EXPECT_LE(level.seam, std::max(level.ordinary, 3.0));

  const Wave cut = encodeAndDecode(sineTrack(4 * 441 + 0.25, 4.0), 2);
  ASSERT_GT(cut.frames(), 0u);
  const SeamStep step = seamStep(cut.channels[0]);
  EXPECT_GT(step.seam, 1.5 * step.ordinary);
}

TEST(SoundOgg, RefusesWhatIsNotAWholeOggVorbisStream) {
  testing::ScratchFolder dir;
  const std::string good = dir.folder() + "good.dat";
  ASSERT_TRUE(sounds::writeOggVorbis(sineTrack(4 * 441, 4.0), 2, good));
  const std::string bytes = testing::readBytes(good);
  // Bytes overwritten within the sound, past the headers.
  constexpr std::size_t kDamage = 300;
  const std::size_t damageAt = bytes.size() * 6 / 10;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"an empty file", ""},
      {"a WAVE file", riff(format(1, 1, 8000, 16) + chunk("data", samples({1, 2})))},
      {"only the first page", bytes.substr(0, 58)},
      {"a stream damaged in the middle",
       bytes.substr(0, damageAt) + std::string(kDamage, '\x55') + bytes.substr(damageAt + kDamage)},
  };
  for (const auto& c : cases) {
    const std::string path = dir.folder() + "sound.dat";
    testing::writeBytes(path, c.bytes);
    EXPECT_FALSE(readOggVorbis(path).has_value()) << c.what;
  }
  EXPECT_FALSE(readOggVorbis(dir.folder() + "missing.dat").has_value());
  EXPECT_TRUE(readOggVorbis(good).has_value());
}

TEST(SoundOgg, TheEncoderReportsAFileItCannotWrite) {
  testing::ScratchFolder dir;
  EXPECT_FALSE(sounds::writeOggVorbis(sineTrack(441, 0.1), 2, dir.folder() + "no/such/folder.dat"));
}

}  // namespace
}  // namespace kestrano::soundcheck
