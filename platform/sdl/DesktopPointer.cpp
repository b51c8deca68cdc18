// X11's own pointer events: their window and root coordinates. Kept apart from the backend: the
// X11 headers define names (None, Status) that clash with ours.
#include "platform/sdl/DesktopPointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

namespace kestrano::platform {

bool enableDesktopPointerEvents() {
#if defined(SDL_VIDEO_DRIVER_X11)
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
  }
#endif
  return false;
}

DesktopPointer desktopPointerOf(const SDL_Event& event) {
  DesktopPointer out;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return out;
  }
  const XEvent& xe = event.syswm.msg->msg.x11.event;
  switch (xe.type) {
    case MotionNotify:
      out = {DesktopPointer::Kind::Motion, xe.xmotion.x, xe.xmotion.y, xe.xmotion.x_root,
             xe.xmotion.y_root};
      break;
    case ButtonPress:
    case ButtonRelease:
      out = {DesktopPointer::Kind::Button, xe.xbutton.x, xe.xbutton.y, xe.xbutton.x_root,
             xe.xbutton.y_root};
      break;
    default: break;
  }
#else
  (void)event;
#endif
  return out;
}

}  // namespace kestrano::platform
