// The sound files of the game as Ogg Vorbis: about fifteen times smaller than 16-bit PCM, read
// by the game's mixer for effects and music alike, and the same bytes from every build.
#pragma once

#include <string>

#include "Track.h"

namespace kestrano::sounds {

// Encoder quality on libvorbis's scale from -0.1 to 1: high enough that the music's soft reverb
// tails and the effects' attacks come through unchanged to the ear.
inline constexpr float kOggQuality = 0.6f;

// Encodes the track, stereo or mixed down to mono, into an Ogg Vorbis stream with a fixed serial
// number, so that the same samples always give the same bytes; the decoder gives back exactly as
// many samples as the track has, which keeps a loop's seam where the synthesiser put it. Returns
// false when the file cannot be written or the encoder refuses the settings.
bool writeOggVorbis(const Track& track, int channels, const std::string& path,
                    float quality = kOggQuality);

}  // namespace kestrano::sounds
