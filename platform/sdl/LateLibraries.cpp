// Opening a shared library at its first use, and binding the functions the game takes from each
// one it opens late. The libraries' file names come from the build's list
// (cmake/LateLibraries.cmake) as KESTRANO_LATE_<NAME>.
#include "platform/sdl/LateLibraries.h"

#include <dlfcn.h>

#include <bit>
#include <optional>

namespace kestrano::platform {
namespace {

// The functions of the library at `fileName`, bound once for the whole program.
template <class Functions>
const Functions* bound(const char* fileName) {
  static const std::optional<Functions> functions = [fileName]() -> std::optional<Functions> {
    Functions f;
    if (!f.bind(LateLibrary(fileName))) {
      return std::nullopt;
    }
    return f;
  }();
  return functions ? &*functions : nullptr;
}

}  // namespace

LateLibrary::LateLibrary(const char* fileName)
    : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {}

void* LateLibrary::symbol(const char* name) const {
  return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

bool MixerFunctions::bind(const LateLibrary& library) {
  return library.bind(init, "Mix_Init") && library.bind(quit, "Mix_Quit") &&
         library.bind(openAudio, "Mix_OpenAudio") && library.bind(closeAudio, "Mix_CloseAudio") &&
         library.bind(allocateChannels, "Mix_AllocateChannels") &&
         library.bind(loadWav, "Mix_LoadWAV") && library.bind(freeChunk, "Mix_FreeChunk") &&
         library.bind(playChannel, "Mix_PlayChannel") &&
         library.bind(haltChannel, "Mix_HaltChannel") && library.bind(loadMusic, "Mix_LoadMUS") &&
         library.bind(freeMusic, "Mix_FreeMusic") && library.bind(playMusic, "Mix_PlayMusic") &&
         library.bind(haltMusic, "Mix_HaltMusic");
}

bool FontFunctions::bind(const LateLibrary& library) {
  return library.bind(wasInit, "TTF_WasInit") && library.bind(init, "TTF_Init") &&
         library.bind(openFont, "TTF_OpenFont") && library.bind(closeFont, "TTF_CloseFont") &&
         library.bind(renderBlended, "TTF_RenderUTF8_Blended") &&
         library.bind(renderBlendedWrapped, "TTF_RenderUTF8_Blended_Wrapped") &&
         library.bind(lineSkip, "TTF_FontLineSkip") && library.bind(sizeUtf8, "TTF_SizeUTF8");
}

bool WebpFunctions::bind(const LateLibrary& library) {
  // A pixel is one 32-bit word, alpha, red, green, blue from its high byte down: blue comes
  // first in memory on a little-endian machine, alpha on a big-endian one.
  constexpr const char* kDecodeInto =
      std::endian::native == std::endian::little ? "WebPDecodeBGRAInto" : "WebPDecodeARGBInto";
  return library.bind(getInfo, "WebPGetInfo") && library.bind(decodeInto, kDecodeInto);
}

const MixerFunctions* mixerFunctions() {
  return bound<MixerFunctions>(KESTRANO_LATE_MIXER);
}

const FontFunctions* fontFunctions() {
  return bound<FontFunctions>(KESTRANO_LATE_FONTS);
}

const WebpFunctions* webpFunctions() {
  return bound<WebpFunctions>(KESTRANO_LATE_WEBP);
}

}  // namespace kestrano::platform
