#pragma once

#include <functional>
#include <string>

#include "engine/core/AppOptions.h"

namespace eng {

// What the game adds to the engine's application shell.
struct AppSetup {
  std::string title = "dragon";
  // Registers the scenes; runs after the context, settings and data are ready.
  std::function<void()> registerScenes;
  std::string firstScene;
  // Runs once when the frame loop has ended, while the world still stands.
  std::function<void()> beforeExit;
  // Runs when a window run loses its display, just before the process ends
  // with status 1: keep what must be kept. Nothing may touch the display.
  std::function<void()> displayLost;
  // Runs instead of the game for --check-data; returns the exit status.
  std::function<int(const AppOptions&)> checkData;
};

// The executable's main loop: options, data and user directories, log file,
// stored settings, a window when a display is there (headless otherwise),
// and the frame loop until the window closes, a signal arrives or --frames
// runs out.
class Application {
 public:
  static int Run(int argc, char** argv, const AppSetup& setup);
  // Asks the running loop to end after the current frame.
  static void RequestQuit();
};

}  // namespace eng
