// How long putting a frame on the screen takes at each scale: the whole 800 x 600 frame, composed
// at the window's frame scale, and one tile's worth of change. Under a display (a real one, or
// Xvfb) this includes the desktop's own copy of the window's pixels; without one SDL's in-memory
// display is used, which measures the copy into the window's surface alone (and the widening, where
// the frame's scale is below the window's).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/Image.h"
#include "platform/WindowSystem.h"
#include "platform/sdl/SdlBackend.h"

namespace kestrano::platform {
namespace {

constexpr int kTileWidth = 40;
constexpr int kTileHeight = 60;

// A frame at `scale`, as the window system composes it for the window.
Image patterned(int scale) {
  Image frame = Image::atScale(800, 600, scale);
  for (int y = 0; y < frame.pixelHeight(); ++y) {
    for (int x = 0; x < frame.pixelWidth(); ++x) {
      frame.set(x, y, rgb(x % 256, y % 256, (x + y) % 256));
    }
  }
  return frame;
}

void useTheDisplayOrMemory() {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Opens the desktop backend at the benchmark's scale: false, and the benchmark skipped, without a
// display.
bool openAtScale(benchmark::State& state, SdlBackend& backend) {
  useTheDisplayOrMemory();
  SdlBackend::Options options;
  options.scale = static_cast<int>(state.range(0));
  if (!backend.open(options)) {
    state.SkipWithError("no display");
    return false;
  }
  return true;
}

void presentAtScale(benchmark::State& state, const Rect& changed) {
  SdlBackend backend;
  if (!openAtScale(state, backend)) {
    return;
  }
  backend.showWindow();
  const Image frame = patterned(backend.frameScale());
  for (auto _ : state) {
    backend.present(frame, changed);
  }
}

// The same frame composed straight into the window's surface (where its pixels will do, else
// copied as above): only the showing is left to present.
void presentInPlaceAtScale(benchmark::State& state, const Rect& changed) {
  SdlBackend backend;
  if (!openAtScale(state, backend)) {
    return;
  }
  backend.showWindow();
  const Image pattern = patterned(backend.frameScale());
  bool lost = false;
  Image* window = backend.windowPixels(800, 600, backend.frameScale(), lost);
  if (window != nullptr) {
    copyRect(pattern, 0, 0, 800, 600, *window, 0, 0);
  }
  const Image& frame = window != nullptr ? *window : pattern;
  for (auto _ : state) {
    backend.present(frame, changed);
  }
}

void BM_PresentWholeFrameInPlace(benchmark::State& state) {
  presentInPlaceAtScale(state, {0, 0, 800, 600});
}
BENCHMARK(BM_PresentWholeFrameInPlace)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_PresentWholeFrame(benchmark::State& state) {
  presentAtScale(state, {0, 0, 800, 600});
}
BENCHMARK(BM_PresentWholeFrame)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_PresentOneTile(benchmark::State& state) {
  presentAtScale(state, {380, 270, kTileWidth, kTileHeight});
}
BENCHMARK(BM_PresentOneTile)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// A tile drawn in the playing area and the area refreshed, as the deal does 144 times: composing
// the cell the drawing named and putting it on the screen.
void BM_RefreshOneTile(benchmark::State& state) {
  SdlBackend backend;
  if (!openAtScale(state, backend)) {
    return;
  }
  WindowSystem ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/");
  Window main(ws, "main", 800, 600);
  ws.setMain(main);
  ws.showMain();
  PictureArea& area = main.add<PictureArea>(Rect{20, 40, 760, 520});
  area.drawIn({0, 0, 760, 520}).fill({0, 0, 760, 520}, rgb(30, 90, 60));
  area.refresh();
  int n = 0;
  for (auto _ : state) {
    const Rect tile{kTileWidth * (n % 19), kTileHeight * (n / 19 % 8), kTileWidth, kTileHeight};
    area.drawIn(tile).fill(tile, rgb(200, 190, n % 2 == 0 ? 170 : 160));
    area.refresh();
    ++n;
  }
}
BENCHMARK(BM_RefreshOneTile)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrano::platform
