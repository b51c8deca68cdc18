// The game's icons for the desktop's menus and launchers: the window icon's drawing at each size
// the hicolor theme asks for, drawn anew at that size rather than scaled from pixels so every
// size stays crisp, and once as SVG for the scalable folder.
#include <cairo-svg.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "game/Geometry.h"
#include "tools/pictures/Pictures.h"

namespace kestrano::pictures {

namespace {

constexpr int kDesktopIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr const char* kAppsFolder = "/apps/";

bool makeFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return !ec;
}

bool writeSvgIcon(const std::string& path) {
  cairo_surface_t* surface =
      cairo_svg_surface_create(path.c_str(), geometry::kIconSize, geometry::kIconSize);
  cairo_t* cr = cairo_create(surface);
  paintIcon(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

bool writeDesktopIcons(const std::string& folder, const std::string& name) {
  for (const int size : kDesktopIconSizes) {
    const std::string sizeFolder =
        folder + "/" + std::to_string(size) + "x" + std::to_string(size) + kAppsFolder;
    Picture picture(size, size);
    const double scale = static_cast<double>(size) / geometry::kIconSize;
    cairo_scale(picture.cr(), scale, scale);
    paintIcon(picture.cr());
    if (!makeFolder(sizeFolder) || !picture.writePng(sizeFolder + name + ".png")) {
      return false;
    }
  }
  const std::string scalable = folder + "/scalable" + kAppsFolder;
  return makeFolder(scalable) && writeSvgIcon(scalable + name + ".svg");
}

}  // namespace kestrano::pictures
