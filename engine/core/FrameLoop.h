#pragma once

#include <array>
#include <cstdint>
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

  // The frames' own work (the frame and its presentation, not the pacing
  // sleep), in milliseconds: the fraction p (0..1) of frames took at most
  // this long (to the histogram's 0.01 ms; frames past 100 ms count at
  // their exact worst), and the longest. 0 before any frame.
  double frameMsPercentile(double p) const;
  double worstFrameMs() const { return worst_ms_; }
  // "帧时间: p50 … ms, p99 … ms, 最长 … ms" for the exit line.
  std::string frameTimeSummary() const;

 private:
  void RecordFrameMs(double ms);

  bool SaveScreenshot();

  Settings settings_;
  Window* window_;
  bool headless_;
  int frames_run_ = 0;
  bool saved_ = false;
  std::string error_;
  // Frame times in 0.01 ms bins up to 100 ms: fixed storage, so timing the
  // frames allocates nothing while they run.
  static constexpr int kFrameBins = 10000;
  std::array<std::uint32_t, kFrameBins> frame_bins_{};
  std::uint32_t frames_timed_ = 0;
  std::uint32_t frames_over_ = 0;
  double worst_ms_ = 0;
};

}  // namespace eng
