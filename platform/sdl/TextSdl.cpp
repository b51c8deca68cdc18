// Text pictures drawn with SDL2_ttf (which needs no video device, so tests use it too).
#include <SDL_ttf.h>

#include <cmath>
#include <list>
#include <map>

#include "platform/Text.h"
#include "platform/sdl/SurfaceImage.h"

namespace kestrano::platform {
namespace {

constexpr std::size_t kCacheSize = 64;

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
  bool ready = false;
  std::map<Font, TTF_Font*> fonts;
  std::list<std::pair<CacheKey, Image>> cache;  // most recent first

  TTF_Font* font(const Font& f) {
    if (!ready) {
      return nullptr;
    }
    if (auto it = fonts.find(f); it != fonts.end()) {
      return it->second;
    }
    const std::string path =
        folder + (f.bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf");
    const int pixels = static_cast<int>(std::lround(f.points * 96.0 / 72.0));
    TTF_Font* loaded = TTF_OpenFont(path.c_str(), pixels);
    fonts[f] = loaded;
    return loaded;
  }
};

TextRenderer::TextRenderer(std::string fontFolder) : impl_(std::make_unique<Impl>()) {
  impl_->folder = std::move(fontFolder);
  if (TTF_WasInit() > 0 || TTF_Init() == 0) {
    impl_->ready = true;
  }
}

TextRenderer::~TextRenderer() {
  for (auto& [font, f] : impl_->fonts) {
    if (f != nullptr) {
      TTF_CloseFont(f);
    }
  }
}

Image TextRenderer::render(const std::string& utf8, const Font& font, Pixel colour, int wrapWidth) {
  if (utf8.empty()) {
    return {};
  }
  CacheKey key{utf8, font, colour, wrapWidth};
  auto& cache = impl_->cache;
  for (auto it = cache.begin(); it != cache.end(); ++it) {
    if (it->first == key) {
      cache.splice(cache.begin(), cache, it);
      return cache.front().second;
    }
  }
  TTF_Font* f = impl_->font(font);
  if (f == nullptr) {
    return {};
  }
  const SDL_Color c{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                    static_cast<Uint8>(colour), 255};
  SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), c,
                                                                  static_cast<Uint32>(wrapWidth))
                                 : TTF_RenderUTF8_Blended(f, utf8.c_str(), c);
  Image out;
  if (s != nullptr) {
    out = imageFromSurface(s);
    SDL_FreeSurface(s);
  }
  cache.emplace_front(std::move(key), out);
  if (cache.size() > kCacheSize) {
    cache.pop_back();
  }
  return out;
}

int TextRenderer::lineHeight(const Font& font) {
  TTF_Font* f = impl_->font(font);
  return f != nullptr ? TTF_FontLineSkip(f) : static_cast<int>(font.points * 96 / 72 * 1.2);
}

int TextRenderer::textWidth(const std::string& utf8, const Font& font) {
  TTF_Font* f = impl_->font(font);
  int w = 0;
  int h = 0;
  if (f == nullptr || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) {
    return 0;
  }
  return w;
}

}  // namespace kestrano::platform
