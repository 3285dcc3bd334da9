#pragma once

#include <functional>
#include <string>

namespace eng {

class Window;

// Runs frames of the current context until the window closes, the caller
// says stop, or the frames asked for run out, and saves the picture asked
// for.
//
// In a window every frame lasts as long as it really took (clamped by
// Time's maximum) and is drawn and shown, paced to the target frame rate.
// Headless every frame is a fixed kHeadlessStep of game time whatever the
// wall clock says, and nothing is drawn except the one frame a screenshot
// saves; a run of a given number of frames goes as fast as it can, an
// endless one keeps to the target frame rate.
class FrameLoop {
 public:
  static constexpr double kHeadlessStep = 1.0 / 60.0;

  struct Settings {
    int frames = -1;          // run this many frames; -1 until stopped
    std::string screenshot;   // PNG to write; empty writes none
    int screenshotFrame = 0;  // which frame it shows (from 1); 0 the last
  };

  // window: the open window to pump and draw into; null (or closed) runs
  // headless.
  FrameLoop(Settings settings, Window* window);

  // Runs the loop; stop is asked before each frame. Returns 0, or 1 when the
  // screenshot could not be made (error() says why).
  int Run(const std::function<bool()>& stop = {});

  bool headless() const { return headless_; }
  int framesRun() const { return frames_run_; }
  bool screenshotSaved() const { return saved_; }
  const std::string& error() const { return error_; }

 private:
  bool SaveScreenshot();

  Settings settings_;
  Window* window_;
  bool headless_;
  int frames_run_ = 0;
  bool saved_ = false;
  std::string error_;
};

}  // namespace eng
