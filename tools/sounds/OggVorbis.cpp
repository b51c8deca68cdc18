// The Ogg Vorbis encoder of the synthesiser, on libvorbisenc and libogg.
#include "OggVorbis.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace kestrano::sounds {

namespace {

// Any fixed number does; a random one, the usual choice for streams that may be chained, would
// change the file's bytes at every build.
constexpr int kStreamSerial = 0x4b533332;
// Samples handed to the encoder at a time.
constexpr std::size_t kChunkFrames = 4096;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The encoder's state, released in the order libvorbis asks for whatever happens.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  ~Encoder() {
    if (started_) {
      ogg_stream_clear(&stream_);
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool start(int channels, int rate, float quality, std::FILE* out) {
    if (vorbis_encode_init_vbr(&info_, channels, rate, quality) != 0) return false;
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kStreamSerial);
    started_ = true;
    out_ = out;
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio starts on a page of its own, as the Vorbis rules ask.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) {
      if (!writePage(page)) return false;
    }
    return true;
  }

  float** buffer(std::size_t frames) {
    return vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
  }

  // Tells the encoder how many frames were put in its buffer (0 at the end) and writes every page
  // that is complete.
  bool wrote(std::size_t frames) {
    vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) {
          if (!writePage(page)) return false;
        }
      }
    }
    return true;
  }

 private:
  bool writePage(const ogg_page& page) {
    const auto header = static_cast<std::size_t>(page.header_len);
    const auto body = static_cast<std::size_t>(page.body_len);
    return std::fwrite(page.header, 1, header, out_) == header &&
           std::fwrite(page.body, 1, body, out_) == body;
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  bool started_ = false;
  std::FILE* out_ = nullptr;
};

float clampToFullScale(float sample) {
  return std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace

bool writeOggVorbis(const Track& track, int channels, const std::string& path, float quality) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  Encoder encoder;
  if (!encoder.start(channels, track.rate, quality, file.get())) return false;
  for (std::size_t at = 0; at < track.size(); at += kChunkFrames) {
    const std::size_t frames = std::min(kChunkFrames, track.size() - at);
    float** buffer = encoder.buffer(frames);
    for (std::size_t i = 0; i < frames; ++i) {
      const float left = track.left[at + i];
      const float right = track.right[at + i];
      if (channels == 1) {
        buffer[0][i] = clampToFullScale(0.5f * (left + right));
      } else {
        buffer[0][i] = clampToFullScale(left);
        buffer[1][i] = clampToFullScale(right);
      }
    }
    if (!encoder.wrote(frames)) return false;
  }
  // The end of the stream: its last page carries the exact count of samples.
  if (!encoder.wrote(0)) return false;
  return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

}  // namespace kestrano::sounds
