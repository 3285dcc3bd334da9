#include "engine/platform/DisplayLoss.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#ifdef DRAGON_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace eng {

namespace {
// Never destroyed: the handler runs where exit() would have.
DisplayLoss::Handler& TheHandler() {
  static auto* h = new DisplayLoss::Handler;
  return *h;
}

#ifdef DRAGON_HAVE_X11
int OnIoError(Display*) { DisplayLoss::Lost(); }
#endif
}  // namespace

void DisplayLoss::SetHandler(Handler fn) { TheHandler() = std::move(fn); }

void DisplayLoss::Watch() {
#ifdef DRAGON_HAVE_X11
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(OnIoError);
#endif
}

void DisplayLoss::Lost() {
  // A second loss while the handler runs (it touched the display after all)
  // ends at once.
  static bool running = false;
  if (!running) {
    running = true;
    if (TheHandler()) TheHandler()();
  }
  std::_Exit(1);
}

}  // namespace eng
