// The pictures of the main window, loaded from the "pictures" folder beside the program (from its
// folder of the game's language for those with words in them): those of the window at rest at
// once, the others the first time the game uses them.
#pragma once

#include <optional>
#include <string>

#include "platform/Image.h"
#include "words/Translations.h"

namespace kestrano {

// A picture the window at rest does not show (the tile sheet, the menus' states): its file is
// decoded the first time the picture is used, so the window comes on the screen without waiting
// for it. It stands wherever a picture is read, as the picture itself.
class LatePicture {
 public:
  LatePicture() = default;
  // `path` names the French file; the picture is read from the language's own file when it has
  // one (see languageFile).
  // The picture is read as drawn at `scale` (see platform::loadPicture).
  LatePicture(std::string path, int width, int height, platform::Pixel fallback,
              std::string language = std::string(kSourceLanguage), int scale = 1);
  const platform::Image& get() const;
  operator const platform::Image&() const { return get(); }
  // A copy of its own for a user that draws on it, decoded from the file (or the stand-in) when
  // this picture has not been: the picture itself is then still read only if used.
  platform::Image copy() const;

 private:
  std::string path_;
  std::string language_;
  int width_ = 0;
  int height_ = 0;
  int scale_ = 1;
  platform::Pixel fallback_ = 0;
  mutable std::optional<platform::Image> image_;
};

struct Pictures {
  LatePicture background;    // 800 x 600, the window's own picture (the window has a copy)
  LatePicture sheet;         // pctPion: tiles, digits, letters
  LatePicture mnuJeuBase1;   // "Jeu" menu states, no tableau in play
  LatePicture mnuJeuBase2;   // "Jeu" menu states, tableau in play
  LatePicture mnuPropBase;   // "A propos" menu states
  platform::Image clockBar;  // 16 x 10 gradient, stretched to the bar's width
  platform::Image hints;     // three hint symbols, 60 x 20
  platform::Image ball;      // 20 x 20 path ball
};

// Loads the pictures from `folder` (ending in a separator), in `language` where it has pictures
// of its own (see languageFile), as drawn at `scale`, the window system's. A missing or
// damaged file gives a plain picture of the right size, so the game still runs.
Pictures loadPictures(const std::string& folder,
                      const std::string& language = std::string(kSourceLanguage), int scale = 1);

// The picture `path` names, as drawn at `scale`, when it is width x height game pixels; a plain
// one of that size, all `fallback`, when it is missing, damaged or of another size.
platform::Image loadPicture(const std::string& path, int width, int height, int scale,
                            platform::Pixel fallback);

}  // namespace kestrano
