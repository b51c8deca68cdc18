// The shared libraries the game opens when it first needs them rather than when the program
// starts, and the functions it takes from each. The sound mixer and the font renderer bring a
// score of codec and text-shaping libraries with them; loading and linking those before the window
// shows would keep the player waiting for things the first frame does not use. Each library is
// named once, in the build's list (cmake/LateLibraries.cmake), which also makes the package's
// dependencies: a library the game opens is one the package brings.
#pragma once

#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <webp/decode.h>

namespace kestrano::platform {

class LateLibrary {
 public:
  // Opens the library by its file name (its soname), with all its symbols bound at once. It stays
  // loaded until the program ends: the sound mixer's thread may still be running code of it.
  explicit LateLibrary(const char* fileName);
  bool loaded() const { return handle_ != nullptr; }

  // Points `function` at the library's function of that name; false (and null) when the library
  // or the function is missing. The pointer's type is taken from the library's own declaration.
  template <class Function>
  bool bind(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(symbol(name));
    return function != nullptr;
  }

 private:
  void* symbol(const char* name) const;
  void* handle_ = nullptr;
};

// The sound mixer's functions, taken when the sound device opens.
struct MixerFunctions {
  decltype(&Mix_Init) init = nullptr;
  decltype(&Mix_Quit) quit = nullptr;
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_LoadWAV) loadWav = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_LoadMUS) loadMusic = nullptr;
  decltype(&Mix_FreeMusic) freeMusic = nullptr;
  decltype(&Mix_PlayMusic) playMusic = nullptr;
  decltype(&Mix_HaltMusic) haltMusic = nullptr;
  bool bind(const LateLibrary& library);
};

// The font renderer's, taken when the first text is drawn or measured: the window at rest shows
// none.
struct FontFunctions {
  decltype(&TTF_WasInit) wasInit = nullptr;
  decltype(&TTF_Init) init = nullptr;
  decltype(&TTF_OpenFont) openFont = nullptr;
  decltype(&TTF_CloseFont) closeFont = nullptr;
  decltype(&TTF_RenderUTF8_Blended) renderBlended = nullptr;
  decltype(&TTF_RenderUTF8_Blended_Wrapped) renderBlendedWrapped = nullptr;
  decltype(&TTF_FontLineSkip) lineSkip = nullptr;
  decltype(&TTF_SizeUTF8) sizeUtf8 = nullptr;
  bool bind(const LateLibrary& library);
};

// The WebP library's, taken when the first picture is read: it is small and quick to open.
struct WebpFunctions {
  decltype(&WebPGetInfo) getInfo = nullptr;
  decltype(&WebPDecodeBGRAInto) decodeInto = nullptr;  // in the order of a Pixel in memory
  bool bind(const LateLibrary& library);
};

// Each library's functions, its library opened at the first call, once, by whichever thread calls
// first (the others wait for it); null when the library or one of its functions is missing, and
// the game then goes without: silent, without texts, or without pictures.
const MixerFunctions* mixerFunctions();
const FontFunctions* fontFunctions();
const WebpFunctions* webpFunctions();

}  // namespace kestrano::platform
