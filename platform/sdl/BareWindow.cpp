// The yardstick for the game's start-up time: the least an SDL2 program does to put a window of
// the game's size on the screen (video only, the plain window surface, filled once), then it
// waits for the desktop to close it. scripts/measure-idle.sh times it beside the game. Given a
// scale (kestrano_bare_window 2), the window is that many times the game's size, as the game's is
// at that scale.
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const int scale = argc > 1 ? std::atoi(argv[1]) : 1;
  if (scale < 1 || scale > 8) {
    return 2;
  }
  // The same unaccelerated frame the game uses: no GL context is made.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        800 * scale, 600 * scale, SDL_WINDOW_BORDERLESS);
  if (window == nullptr) {
    SDL_Quit();
    return 1;
  }
  if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 70, 60));
    SDL_UpdateWindowSurface(window);
  }
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
