#include "support/TextReading.h"

#include <cairo.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/Languages.h"
#include "support/ScratchFolder.h"

namespace kestrano::testing {

namespace {

// The engine reads small letters badly: each area is enlarged four times before it is read.
constexpr int kEnlargement = 4;

// One engine thread per reading: the tests already run side by side, and on a small machine the
// engine's own threads only wait for each other.
constexpr const char* kEngine = "OMP_THREAD_LIMIT=1 tesseract";

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs a shell command, giving back what it wrote on its standard output; status is its exit code.
std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int result = ::pclose(pipe);
  status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return out;
}

int luma(std::uint32_t pixel) {
  return (299 * (pixel >> 16 & 0xff) + 587 * (pixel >> 8 & 0xff) + 114 * (pixel & 0xff)) / 1000;
}

// The area in black ink on white, four times its size. The ground is what most of the area
// shows; the ink is what lies far from it, darker (letters on a light ground) or lighter (gold
// on wood, with its dark outline), and a pixel is ink when it lies more than half that far, so
// that a ground of two tones (a soft pattern, a gradient) stays one white for the engine.
bool writeEnlarged(const TextArea& area, const std::filesystem::path& file) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, area.width);
  std::vector<unsigned char> data(static_cast<size_t>(stride) * area.height);
  for (int y = 0; y < area.height; ++y) {
    std::copy_n(area.pixels.begin() + static_cast<std::ptrdiff_t>(y) * area.width, area.width,
                reinterpret_cast<std::uint32_t*>(data.data() + static_cast<size_t>(y) * stride));
  }
  cairo_surface_t* small = cairo_image_surface_create_for_data(data.data(), CAIRO_FORMAT_RGB24,
                                                               area.width, area.height, stride);
  cairo_surface_t* large = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.width * kEnlargement,
                                                      area.height * kEnlargement);
  cairo_t* cr = cairo_create(large);
  cairo_scale(cr, kEnlargement, kEnlargement);
  cairo_set_source_surface(cr, small, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(large);

  const int width = cairo_image_surface_get_width(large);
  const int height = cairo_image_surface_get_height(large);
  const int largeStride = cairo_image_surface_get_stride(large);
  unsigned char* pixels = cairo_image_surface_get_data(large);
  auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(pixels + y * largeStride); };
  std::vector<int> levels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) levels.push_back(luma(row(y)[x]));
  }
  std::sort(levels.begin(), levels.end());
  const int ground = levels[levels.size() / 2];
  const int reach = std::max(ground - levels.front(), levels.back() - ground);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool ink = 2 * std::abs(luma(row(y)[x]) - ground) > reach;
      row(y)[x] = ink ? 0xff000000u : 0xffffffffu;
    }
  }
  cairo_surface_mark_dirty(large);
  const bool written =
      cairo_surface_write_to_png(large, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(large);
  cairo_surface_destroy(small);
  return written;
}

std::u32string codePoints(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    char32_t point = length == 1 ? c : c & (0x3f >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    }
    out += point;
    i += length;
  }
  return out;
}

std::string utf8(std::u32string_view points) {
  std::string out;
  for (char32_t p : points) {
    if (p < 0x80) {
      out += static_cast<char>(p);
    } else if (p < 0x800) {
      out += static_cast<char>(0xc0 | p >> 6);
      out += static_cast<char>(0x80 | (p & 0x3f));
    } else {
      out += static_cast<char>(0xe0 | p >> 12);
      out += static_cast<char>(0x80 | (p >> 6 & 0x3f));
      out += static_cast<char>(0x80 | (p & 0x3f));
    }
  }
  return out;
}

size_t editDistance(std::u32string_view a, std::u32string_view b) {
  std::vector<size_t> previous(b.size() + 1), current(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      current[j] = std::min(
          {previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    }
    std::swap(previous, current);
  }
  return previous[b.size()];
}

// A text on one line for a message: its lines joined by " / ".
std::string oneLine(std::string_view text) {
  std::string out;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    out += (out.empty() ? "" : " / ") + line;
  }
  return out;
}

constexpr size_t kLettersPerSlip = 20;

// The engine's own model of each language the game speaks: tesseract-ocr-<model> holds it.
struct ReadingModel {
  std::string_view language, model;
};
constexpr ReadingModel kReadingModels[] = {{"fr", "fra"}, {"en", "eng"}, {"de", "deu"}};

std::string_view modelOf(std::string_view language) {
  for (const ReadingModel& m : kReadingModels) {
    if (m.language == language) return m.model;
  }
  return {};
}

}  // namespace

std::string readingModels(std::string_view language) {
  if (language == "fr" || language == "en") return "eng+fra";
  const std::string_view model = modelOf(language);
  return model.empty() ? std::string() : std::string(model) + "+eng";
}

const std::string& textReaderMissing() {
  static const std::string missing = [] {
    int status = 0;
    const std::string installed = run(std::string(kEngine) + " --list-langs 2>&1", status);
    if (status != 0) {
      return std::string(
          "the OCR engine tesseract is not installed (./setup.sh test installs tesseract-ocr "
          "and a model for each of the game's languages)");
    }
    // A language with no model named here is not the machine's fault: readText fails on it.
    for (const std::string& language : everyLanguage()) {
      const std::string model(modelOf(language));
      if (!model.empty() && installed.find('\n' + model + '\n') == std::string::npos) {
        return "tesseract cannot read the language \"" + model +
               "\" (./setup.sh test installs tesseract-ocr-" + model + ")";
      }
    }
    return std::string();
  }();
  return missing;
}

std::vector<std::string> readText(const std::vector<TextArea>& areas, TextLayout layout,
                                  std::string_view language) {
  std::vector<std::string> texts(areas.size());
  if (areas.empty()) return texts;
  if (readingModels(language).empty()) {
    ADD_FAILURE() << "no model of the OCR engine is named for the language \"" << language
                  << "\" in tests/support/TextReading.cpp";
    return texts;
  }
  ScratchFolder folder;
  std::ofstream list(folder.path() / "areas.txt");
  for (size_t i = 0; i < areas.size(); ++i) {
    const std::filesystem::path file = folder.path() / ("area-" + std::to_string(i) + ".png");
    if (!writeEnlarged(areas[i], file)) {
      ADD_FAILURE() << "cannot write " << file;
      return texts;
    }
    list << file.string() << '\n';
  }
  list.close();
  // The engine's page segmentation modes: a block of lines, one line.
  const int mode = layout == TextLayout::Block ? 6 : 7;
  const std::filesystem::path out = folder.path() / "read";
  int status = 0;
  const std::string log = run(std::string(kEngine) + " " + quoted(folder.folder() + "areas.txt") +
                                  " " + quoted(out.string()) + " -l " + readingModels(language) +
                                  " --psm " + std::to_string(mode) + " 2>&1",
                              status);
  if (status != 0) {
    ADD_FAILURE() << "tesseract failed (" << status << "): " << log;
    return texts;
  }
  // The engine writes a form feed between one area's text and the next.
  std::istringstream read(readBytes(out.string() + ".txt"));
  std::string text;
  for (size_t i = 0; i < areas.size() && std::getline(read, text, '\f'); ++i) texts[i] = text;
  return texts;
}

std::string comparableText(std::string_view text) {
  std::u32string out;
  for (char32_t c : codePoints(text)) {
    if (c == U' ' || c == U'\n' || c == U'\t' || c == U'\r' || c == 0xa0) continue;
    if (c == 0x2018 || c == 0x2019) c = U'\'';
    if (c == 0x2013 || c == 0x2014) c = U'-';
    if (c == 0x201c || c == 0x201d) c = U'"';
    if ((c >= U'A' && c <= U'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7)) c += 0x20;
    out += c;
  }
  return utf8(out);
}

::testing::AssertionResult readsAs(const std::string& read, const std::string& expected) {
  const std::u32string seen = codePoints(comparableText(read));
  const std::u32string wanted = codePoints(comparableText(expected));
  const size_t distance = editDistance(seen, wanted), allowed = wanted.size() / kLettersPerSlip;
  if (distance <= allowed) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "read \"" << oneLine(read) << "\" for \"" << oneLine(expected) << "\": " << distance
         << " edits apart, " << allowed << " allowed";
}

}  // namespace kestrano::testing
