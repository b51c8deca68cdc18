// Writes the game's nine sound files, Ogg Vorbis under their ".dat" names, into the folder given
// on the command line.
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "Effects.h"
#include "Master.h"
#include "OggVorbis.h"
#include "Pieces.h"
#include "Score.h"
#include "game/AssetNames.h"

using namespace kestrano;

namespace {

// One file to write: its name in the output folder, the function that renders its track, and the
// channel count given to the encoder (2 for the three music pieces, 1 for each effect).
struct SoundFile {
  const char* name;
  std::function<sounds::Track()> make;
  int channels;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    // A wrong argument count exits with 2, kept apart from the 1 that a failed write or a score
    // error returns.
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const SoundFile files[] = {
      {assets::kMusicTableau1, sounds::lullabyMusic, 2},
      {assets::kMusicTableau0, sounds::morningMusic, 2},
      {assets::kMusicTableau2, sounds::gardenMusic, 2},
      {assets::kEffectDealt, sounds::dealtEffect, 1},
      {assets::kEffectPick, sounds::pickEffect, 1},
      {assets::kEffectHint, sounds::hintEffect, 1},
      {assets::kEffectDialog, sounds::dialogEffect, 1},
      {assets::kEffectRefused, sounds::refusedEffect, 1},
      {assets::kEffectVictory, sounds::victoryEffect, 1},
  };
  // Files are rendered and written in the array's order; the first write that fails, or a
  // ScoreError thrown while rendering, ends the run, and files written before it are left in
  // place.
  try {
    for (const SoundFile& f : files) {
      const sounds::Track track = f.make();
      if (!sounds::writeOggVorbis(track, f.channels, folder + f.name)) {
        std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), f.name);
        return 1;
      }
      // The length is track.size() divided by the track's rate, printed beside the loudness
      // figures as a check on each file.
      std::printf("%s: %.2f s, rms %.1f dB, loudest tenth %.1f dB, peak %.3f\n", f.name,
                  static_cast<double>(track.size()) / track.rate, sounds::rmsDb(track),
                  sounds::loudestWindowDb(track, 0.1), sounds::peak(track));
    }
  } catch (const sounds::ScoreError& e) {
    std::fprintf(stderr, "error in a score: %s\n", e.what());
    return 1;
  }
  return 0;
}
