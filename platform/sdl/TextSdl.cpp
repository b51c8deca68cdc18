// Text pictures drawn with SDL2_ttf (which needs no video device, so tests use it too), opened
// when the first text is drawn or measured (see LateLibraries.h).
#include <algorithm>
#include <cmath>
#include <list>
#include <map>

#include "platform/Text.h"
#include "platform/sdl/LateLibraries.h"
#include "platform/sdl/SurfaceImage.h"

namespace kestrano::platform {
namespace {

// The cache holds at most this many rendered pictures; beyond it the least recently used one is
// dropped.
constexpr std::size_t kCacheSize = 64;

// Two renders match only when the text, font, colour and wrap width are all equal; the defaulted
// comparison lets the key be compared field by field.
struct CacheKey {
  std::string text;
  Font font;
  Pixel colour;
  int wrap;
  friend auto operator<=>(const CacheKey&, const CacheKey&) = default;
};

}  // namespace

struct TextRenderer::Impl {
  std::string folder;
  int scale = 1;
  bool tried = false;
  bool ready = false;
  const FontFunctions* ttf = nullptr;
  // Keeps a font that failed to open as null too, so a missing file is not tried again on every
  // text.
  std::map<Font, TTF_Font*> fonts;
  std::list<std::pair<CacheKey, Image>> cache;  // most recent first

  // The renderer is made ready at the first text, once.
  bool start() {
    if (!tried) {
      // Set before anything is tried, so a failed start is not repeated and every later call sees
      // ready as false.
      tried = true;
      ttf = fontFunctions();
      ready = ttf != nullptr && (ttf->wasInit() > 0 || ttf->init() == 0);
    }
    return ready;
  }

  TTF_Font* font(const Font& f) {
    if (!start()) {
      return nullptr;
    }
    if (auto it = fonts.find(f); it != fonts.end()) {
      return it->second;
    }
    const std::string path =
        folder + (f.bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf");
    // Points become pixels at 96 per 72, e.g. 12 points open at 16 pixels.
    const int pixels = static_cast<int>(std::lround(f.points * 96.0 / 72.0));
    TTF_Font* loaded = ttf->openFont(path.c_str(), pixels);
    fonts[f] = loaded;
    return loaded;
  }
};

TextRenderer::TextRenderer(std::string fontFolder, int scale) : impl_(std::make_unique<Impl>()) {
  impl_->folder = std::move(fontFolder);
  impl_->scale = std::max(scale, 1);
}

TextRenderer::~TextRenderer() {
  for (auto& [font, f] : impl_->fonts) {
    if (f != nullptr) {
      impl_->ttf->closeFont(f);
    }
  }
}

Image TextRenderer::render(const std::string& utf8, const Font& font, Pixel colour, int wrapWidth) {
  if (utf8.empty()) {
    return {};
  }
  CacheKey key{utf8, font, colour, wrapWidth};
  auto& cache = impl_->cache;
  // A linear search; a hit is spliced to the front so it stays the most recent.
  for (auto it = cache.begin(); it != cache.end(); ++it) {
    if (it->first == key) {
      cache.splice(cache.begin(), cache, it);
      return cache.front().second;
    }
  }
  const int k = impl_->scale;
  // Drawn at the window's scale, e.g. 12 points at scale 2 open as 24 points, 32 pixels.
  TTF_Font* f = impl_->font(Font{font.points * static_cast<float>(k), font.bold});
  if (f == nullptr) {
    return {};
  }
  // Red from bits 16 to 23, green from 8 to 15, blue from 0 to 7, fully opaque.
  const SDL_Color c{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                    static_cast<Uint8>(colour), 255};
  const FontFunctions& ttf = *impl_->ttf;
  // The wrap width is given in game pixels, so it is widened by the scale too.
  SDL_Surface* s = wrapWidth > 0 ? ttf.renderBlendedWrapped(f, utf8.c_str(), c,
                                                            static_cast<Uint32>(wrapWidth * k))
                                 : ttf.renderBlended(f, utf8.c_str(), c);
  Image out;
  if (s != nullptr) {
    out = imageFromSurface(s);
    SDL_FreeSurface(s);
    if (k > 1) {
      out = paddedToScale(out, k);
    }
  }
  // A failed render is cached as an empty picture, so the same text is not drawn again until it
  // leaves the cache.
  cache.emplace_front(std::move(key), out);
  if (cache.size() > kCacheSize) {
    cache.pop_back();
  }
  return out;
}

int TextRenderer::lineHeight(const Font& font) {
  TTF_Font* f = impl_->font(font);
  // Without a font, an estimate of 1.2 lines of the pixel size, e.g. 12 points give 19.
  return f != nullptr ? impl_->ttf->lineSkip(f) : static_cast<int>(font.points * 96 / 72 * 1.2);
}

int TextRenderer::textWidth(const std::string& utf8, const Font& font) {
  TTF_Font* f = impl_->font(font);
  int w = 0;
  int h = 0;
  // Measured at the font's own size, not the scale; 0 for no font, empty text or a failed
  // measurement.
  if (f == nullptr || utf8.empty() || impl_->ttf->sizeUtf8(f, utf8.c_str(), &w, &h) != 0) {
    return 0;
  }
  return w;
}

}  // namespace kestrano::platform
