// The picture generator: draws every picture of the game into a folder, or a contact sheet of
// them all into one file. Usage:
//   kestrano_pictures [--scale N] <folder>       (every picture, its words in French)
//   kestrano_pictures [--scale N] --language <language> <catalogue.mo> <folder>
//                                                (the pictures with words, in that language)
//   kestrano_pictures --contact-sheet <file.png>
//   kestrano_pictures --desktop-icons <folder>   (the hicolor theme's icons of the game)
// With --scale N (1 to 3; 1 without it) the pictures are drawn at N times the game's size, into
// that scale's folder inside <folder> under that scale's names (assets::scaledPicture).
// Every text must fit the place its picture's layout gives it: when its ink leaves that place,
// nothing is written and the generator fails, naming the language, the text and the place.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "game/AssetNames.h"
#include "tools/pictures/Pictures.h"
#include "words/Translations.h"

namespace {

constexpr const char* kContactSheetOption = "--contact-sheet";
constexpr const char* kDesktopIconsOption = "--desktop-icons";
constexpr const char* kLanguageOption = "--language";
constexpr const char* kScaleOption = "--scale";
constexpr const char* kDesktopIconName = "kestrano";  // the desktop entry's Icon key

int usage() {
  std::fprintf(stderr,
               "usage: kestrano_pictures [--scale N] <folder> | [--scale N] --language <language> "
               "<catalogue.mo> <folder> | --contact-sheet <file.png> | --desktop-icons <folder>\n");
  return 2;
}

// Names every text whose ink leaves its place; true when there is none.
bool everyTextFits(const std::string& language, int scale,
                   const std::vector<kestrano::pictures::NamedPicture>& pictures) {
  bool fits = true;
  for (const kestrano::pictures::NamedPicture& p : pictures) {
    for (const kestrano::pictures::PlacedText& t : p.texts) {
      if (inkInside(t)) continue;
      fits = false;
      std::fprintf(stderr,
                   "kestrano_pictures: %s at %dx: \"%s\" does not fit %s, %s: its place is %d by "
                   "%d at (%d, %d), its ink %d by %d at (%d, %d); shorten the translation\n",
                   language.c_str(), scale, t.text.c_str(), p.fileName.c_str(), t.place.c_str(),
                   t.area.w, t.area.h, t.area.x, t.area.y, t.ink.w, t.ink.h, t.ink.x, t.ink.y);
    }
  }
  return fits;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kestrano::pictures;
  int scale = 1;
  if (argc >= 3 && std::string(argv[1]) == kScaleOption) {
    const std::string n = argv[2];
    if (n.size() != 1 || n[0] < '1' || n[0] > '0' + kestrano::assets::kLargestPictureScale) {
      return usage();
    }
    scale = n[0] - '0';
    argc -= 2;
    argv += 2;
  }
  if (argc < 2) return usage();
  const std::string mode = argv[1];
  // The contact sheet and the desktop's icons have sizes of their own.
  if (scale != 1 && (mode == kContactSheetOption || mode == kDesktopIconsOption)) return usage();
  // The icons need no font: drawn before the fonts are opened.
  if (std::string(argv[1]) == kDesktopIconsOption) {
    if (argc < 3) return usage();
    if (!writeDesktopIcons(argv[2], kDesktopIconName)) {
      std::fprintf(stderr, "kestrano_pictures: cannot write the icons into %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  Fonts fonts(KESTRANO_FONT_SANS_BOLD, KESTRANO_FONT_SERIF_BOLD);
  if (!fonts.ok()) {
    std::fprintf(stderr, "kestrano_pictures: cannot open the fonts %s and %s\n",
                 KESTRANO_FONT_SANS_BOLD, KESTRANO_FONT_SERIF_BOLD);
    return 1;
  }
  Words words;
  std::string folder;
  const bool translated = std::string(argv[1]) == kLanguageOption;
  if (translated) {
    if (argc < 5) return usage();
    std::optional<kestrano::Translations> catalogue = kestrano::Translations::readMo(argv[3]);
    if (!catalogue) {
      std::fprintf(stderr, "kestrano_pictures: cannot read the catalogue %s\n", argv[3]);
      return 1;
    }
    words = Words(*catalogue, argv[2]);
    folder = argv[4];
  } else {
    folder = argv[1];
  }
  std::vector<NamedPicture> all = drawAllPictures(fonts, words, scale);
  if (!everyTextFits(words.language(), scale, all)) return 1;
  if (std::string(argv[1]) == kContactSheetOption) {
    if (argc < 3) return usage();
    if (!drawContactSheet(fonts, all)->writePng(argv[2])) {
      std::fprintf(stderr, "kestrano_pictures: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  if (!folder.empty() && folder.back() != '/') folder += '/';
  for (const NamedPicture& p : all) {
    // Another language has only the pictures with words; it shares the others with French.
    if (translated && p.texts.empty()) continue;
    const std::string path = folder + kestrano::assets::scaledPicture(p.fileName, scale);
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), made);
    if (!p.picture->writeWebp(path)) {
      std::fprintf(stderr, "kestrano_pictures: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
