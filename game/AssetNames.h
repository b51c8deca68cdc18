// Names of the files that lie beside the program: pictures, sounds, help, catalogue, fonts.
// The generators write them under these names and the game reads them under the same names. A
// file with words in it may also have a version per language, in a folder named after the
// language beside it ("pictures/en/frmQuit.webp"): see languageFile.
#pragma once

#include <string>
#include <string_view>

#include "platform/PictureScale.h"

namespace kestrano::assets {

// Pictures, in the folder "pictures" beside the program, lossless WebP files (see
// platform/PictureScale.h).
inline constexpr const char* kPictureFolder = "pictures/";
inline constexpr const char* kBackground = "background.webp";      // 800 x 600 window background
inline constexpr const char* kSheet = "sheet.webp";                // pctPion, 800 x 600 tile sheet
inline constexpr const char* kMnuJeuBase1 = "menu_jeu_idle.webp";  // 192 x 500
inline constexpr const char* kMnuJeuBase2 = "menu_jeu_play.webp";  // 192 x 625
inline constexpr const char* kMnuPropBase = "menu_propos.webp";    // 224 x 200
inline constexpr const char* kClockBar = "clock_bar.webp";         // 16 x 10 gradient
inline constexpr const char* kHintSymbols = "hints.webp";          // 60 x 20
inline constexpr const char* kBall = "ball.webp";                  // 20 x 20
inline constexpr const char* kMark = "mark.webp";                  // 39 x 59 selection frame
inline constexpr const char* kIcon = "icon.webp";                  // 32 x 32
inline constexpr const char* kHandPointer = "hand.webp";           // 32 x 32
// Every picture is drawn at 1, 2 and 3 times the game's size, for the window shown at that scale
// (see platform/PictureScale.h): "pictures/2x/sheet.webp", "pictures/en/3x/frmQuit.webp".
using platform::kLargestPictureScale;
using platform::kPictureExtension;
using platform::kScaleFolders;
// The file of a picture ("sheet.webp") drawn at `scale`, 1 to kLargestPictureScale, inside a
// pictures folder: the picture itself at 1, "2x/sheet.webp" at 2.
inline std::string scaledPicture(std::string_view picture, int scale) {
  return platform::scaledPictureFile(picture, scale);
}
// A dialog's face is named after its dialog: "frmQuit.webp" and so on.
inline std::string dialogFace(std::string_view dialog) {
  return std::string(dialog) + std::string(kPictureExtension);
}
inline constexpr int kHandHotX = 10;  // the hand pointer's hot spot: the tip of the index finger
inline constexpr int kHandHotY = 2;

// Sounds, beside the program.
inline constexpr const char* kMusicTableau1 = "ks32b03.dat";  // CurrentTableau mod 3 = 1
inline constexpr const char* kMusicTableau0 = "ks32b04.dat";  // mod 3 = 0, also the idle music
inline constexpr const char* kMusicTableau2 = "ks32b05.dat";  // mod 3 = 2
inline constexpr const char* kEffectDealt = "ks32b06.dat";
inline constexpr const char* kEffectPick = "ks32b07.dat";
inline constexpr const char* kEffectHint = "ks32b08.dat";
inline constexpr const char* kEffectDialog = "ks32b09.dat";
inline constexpr const char* kEffectRefused = "ks32b10.dat";
inline constexpr const char* kEffectVictory = "ks32b11.dat";

// Help page and catalogue, beside the program.
inline constexpr const char* kHelpPage = "aidekestrano/aide.htm";
inline constexpr const char* kCatalogue = "catalogue.htm";

// The compiled translation catalogues in the build tree, one "<language>.mo" per language other
// than French; the installed game reads them from the system's locale folder.
inline constexpr const char* kLocaleFolder = "locale/";

// Fonts copied beside the program from the system's packages at build time.
inline constexpr const char* kFontFolder = "fonts/";
inline constexpr const char* kFontBold = "LiberationSans-Bold.ttf";
inline constexpr const char* kFontRegular = "LiberationSans-Regular.ttf";

}  // namespace kestrano::assets
