// Words read back from pixels, as a player reads them: an OCR engine (tesseract) reads each area
// of a picture, enlarged, and what it reads is compared with the words the rules give, with room
// for the engine's own slips but none for a wrong, missing or misplaced word.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrano::testing {

// A rectangle cut out of a picture for reading, turned half a turn for words painted upside down.
struct TextArea {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row
};

// Works on any picture with at(x, y) giving 0xAARRGGBB and its size as width and height, members
// or functions; the part of the rectangle outside the picture reads as black.
template <class Picture>
TextArea cutTextArea(const Picture& picture, int x, int y, int w, int h, bool upsideDown = false) {
  int width = 0, height = 0;
  if constexpr (requires { picture.width(); }) {
    width = picture.width(), height = picture.height();
  } else {
    width = picture.width, height = picture.height;
  }
  TextArea area{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0xff000000u)};
  for (int row = 0; row < h; ++row) {
    for (int column = 0; column < w; ++column) {
      const int px = x + column, py = y + row;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      const int tx = upsideDown ? w - 1 - column : column, ty = upsideDown ? h - 1 - row : row;
      area.pixels[static_cast<std::size_t>(ty) * w + tx] = picture.at(px, py);
    }
  }
  return area;
}

// How the words of an area are laid out, which tells the engine what to look for.
enum class TextLayout { Block, Line };

// Why the engine cannot read here (not installed, or without the model of one of the game's
// languages); empty when it can. Asked once, then remembered.
const std::string& textReaderMissing();

// The engine's models a language's words are read with ("fr", "en", "de"): English and French
// together for those two, as the pair reads lone letters and serif capitals more surely than
// either alone; any other language's own model with English beside it, for the words the
// languages share ("OK", "min"). Empty for a language the engine is not told about here.
std::string readingModels(std::string_view language);

// What the engine reads in each area, in order, with the models of the language the words are in;
// an area it cannot read at all reads as an empty text.
std::vector<std::string> readText(const std::vector<TextArea>& areas, TextLayout layout,
                                  std::string_view language = "fr");

// The text as a reading is judged: lower case, with typographic apostrophes and dashes as their
// plain forms and no white space. Accents and punctuation stay: they are part of the words.
std::string comparableText(std::string_view text);

// Whether the engine read `expected`: the two comparable texts differ by at most one edit (a
// letter added, dropped or changed) per twenty letters of the expected text, and not at all for a
// text shorter than that. A wrong word, or an area with nothing in it, is far beyond that.
::testing::AssertionResult readsAs(const std::string& read, const std::string& expected);

}  // namespace kestrano::testing
