// The words of one language as the pictures paint them, and where each one went: every text is
// painted into an area its picture's layout gives it, and its ink, measured on the pixels it
// paints, must stay inside that area in every language.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Geometry.h"
#include "words/Translations.h"

namespace kestrano::pictures {

// A text painted into a picture: the place it was given and the ink it left, both in the
// picture's own pixels (at 2x, twice the layout's numbers).
struct PlacedText {
  std::string place;  // where in the picture, as the layout names it
  std::string text;   // as painted, in the picture's language
  geometry::Box area;
  geometry::Box ink;  // the smallest box holding every pixel it touched; empty when none
};

bool inkInside(const PlacedText& t);

class Words {
 public:
  // French: every text as the sources write it.
  Words() = default;
  Words(const Translations& translations, std::string language)
      : translations_(translations), language_(std::move(language)) {}

  // No words at all: every text painted empty, for comparing a picture with its bare ground.
  static Words none();

  const std::string& language() const { return language_; }
  // The text in this language.
  std::string operator()(const char* french) const;
  std::string operator()(const char* context, const char* french) const;

  // Paints a text into `area` (in the context's units, the game's pixels): `paint` draws it on the
  // context, and also once on a clear surface of the picture's size, where its ink is measured.
  // The place is kept until the next take().
  void place(cairo_t* cr, std::string placeName, std::string_view text, geometry::Box area,
             const std::function<void(cairo_t*)>& paint);
  // The texts placed since the last call.
  std::vector<PlacedText> take();

 private:
  Translations translations_;
  std::string language_{kSourceLanguage};
  bool none_ = false;
  std::vector<PlacedText> placed_;
};

}  // namespace kestrano::pictures
