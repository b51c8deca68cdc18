// The picture generator: draws every picture of the game into a folder, or a contact sheet of
// them all into one file. Usage:
//   kestrano_pictures <folder>
//   kestrano_pictures --contact-sheet <file.png>
//   kestrano_pictures --desktop-icons <folder>   (the hicolor theme's icons of the game)
#include <cstdio>
#include <string>

#include "tools/pictures/Pictures.h"

namespace {

constexpr const char* kContactSheetOption = "--contact-sheet";
constexpr const char* kDesktopIconsOption = "--desktop-icons";
constexpr const char* kDesktopIconName = "kestrano";  // the desktop entry's Icon key

int usage() {
  std::fprintf(stderr,
               "usage: kestrano_pictures <folder> | --contact-sheet <file.png> | "
               "--desktop-icons <folder>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kestrano::pictures;
  if (argc < 2) return usage();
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
  std::vector<NamedPicture> all = drawAllPictures(fonts);
  if (std::string(argv[1]) == kContactSheetOption) {
    if (argc < 3) return usage();
    if (!drawContactSheet(fonts, all)->writePng(argv[2])) {
      std::fprintf(stderr, "kestrano_pictures: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  for (const NamedPicture& p : all) {
    if (!p.picture->writePng(folder + p.fileName)) {
      std::fprintf(stderr, "kestrano_pictures: cannot write %s%s\n", folder.c_str(),
                   p.fileName.c_str());
      return 1;
    }
  }
  return 0;
}
