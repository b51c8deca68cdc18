// Reading the note lines of the pieces, with the bar check that catches a miscounted beat before
// it becomes a stumble in the music.
#include "Score.h"

#include <cmath>
#include <string>

namespace kestrano::sounds {

namespace {

constexpr double kA4 = 440.0;
constexpr int kA4Number = 57;  // A of octave 4, counting C0 as 0
constexpr double kBeatTolerance = 1e-9;

// Splits on spaces and line breaks; a bar line is a word of its own even when it touches a note.
std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\n') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    if (text[i] != '|') {
      while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '|') ++j;
    }
    words.push_back(text.substr(i, j - i));
    i = j;
  }
  return words;
}

double parseBeats(std::string_view text, std::string_view token) {
  try {
    std::size_t used = 0;
    const double beats = std::stod(std::string(text), &used);
    if (used == text.size() && beats > 0) return beats;
  } catch (const std::exception&) {
  }
  throw ScoreError("bad length in \"" + std::string(token) + "\"");
}

}  // namespace

double noteFrequency(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G above C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
    throw ScoreError("bad note \"" + std::string(name) + "\"");
  }
  int semitone = kSteps[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') {
    throw ScoreError("bad octave in \"" + std::string(name) + "\"");
  }
  const int number = 12 * (name[i] - '0') + semitone;
  return kA4 * std::exp2((number - kA4Number) / 12.0);
}

Line parseLine(std::string_view text, int beatsPerBar) {
  Line line;
  double beat = 0;
  double barStart = 0;
  for (std::string_view token : splitWords(text)) {
    if (token == "|") {
      if (std::fabs(beat - barStart - beatsPerBar) > kBeatTolerance) {
        throw ScoreError("bar ending at beat " + std::to_string(beat) + " does not hold " +
                         std::to_string(beatsPerBar) + " beats");
      }
      barStart = beat;
      continue;
    }
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos)
      throw ScoreError("no length in \"" + std::string(token) + "\"");
    const double beats = parseBeats(token.substr(colon + 1), token);
    const std::string_view pitch = token.substr(0, colon);
    if (pitch != "r") line.notes.push_back({beat, beats, noteFrequency(pitch)});
    beat += beats;
  }
  if (beat == 0 || std::fabs(beat - barStart) > kBeatTolerance) {
    throw ScoreError("the line does not end on a bar line");
  }
  line.beats = beat;
  return line;
}

std::vector<double> parseChord(std::string_view text) {
  std::vector<double> tones;
  for (std::string_view name : splitWords(text)) tones.push_back(noteFrequency(name));
  if (tones.empty()) throw ScoreError("empty chord");
  return tones;
}

}  // namespace kestrano::sounds
