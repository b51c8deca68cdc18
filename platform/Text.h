// Text drawn for the player: typed names, list lines, warnings and tooltips, in Liberation Sans
// (metrically the font the dialogs were laid out for). Text is given in UTF-8: the elements that
// hold code-page text (text boxes, list lines) convert it before they draw it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/Image.h"

namespace kestrano::platform {

struct Font {
  float points = 10.0f;  // at 96 pixels per inch
  bool bold = false;
  friend auto operator<=>(const Font&, const Font&) = default;
};

class TextRenderer {
 public:
  // fontFolder holds LiberationSans-Bold.ttf and LiberationSans-Regular.ttf. Texts are drawn at
  // `scale`: their pictures are at that scale, the font that many times its size.
  explicit TextRenderer(std::string fontFolder, int scale = 1);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text as a transparent picture, wrapped at wrapWidth pixels when wrapWidth > 0.
  // An empty picture when the text is empty or the font cannot be loaded.
  Image render(const std::string& utf8, const Font& font, Pixel colour, int wrapWidth = 0);
  // The measures of the font at the game's own size, in game pixels, at every scale: what is
  // laid out by them (a list's lines, a caret's place) keeps its place however finely it is
  // drawn.
  int lineHeight(const Font& font);
  int textWidth(const std::string& utf8, const Font& font);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestrano::platform
