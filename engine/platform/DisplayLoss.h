#pragma once

#include <functional>

namespace eng {

// The end of the game when the connection to the display goes (the X
// server killed or gone). Xlib then calls its I/O error handler from inside
// whatever call found the connection dead, and by default that calls exit(),
// which runs the static destructors under a world still standing. Watched,
// the loss runs the handler instead, then ends the process at once: nothing
// is torn down, so nothing is torn down twice, and nothing touches the dead
// display.
class DisplayLoss {
 public:
  // What to do before the end: save, log, say why. It must not touch the
  // display. The process ends after it with status 1 (or its own _exit).
  using Handler = std::function<void()>;
  static void SetHandler(Handler fn);
  // Takes the display's I/O errors from now on; a no-op where the video
  // driver is not X11 or the build has no Xlib.
  static void Watch();
  // Runs the handler and ends the process, as a lost display does.
  [[noreturn]] static void Lost();
};

}  // namespace eng
