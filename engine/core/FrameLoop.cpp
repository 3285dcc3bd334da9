/*
 * Runs the frame loop, times each frame's work and writes the screenshot asked for. Run pumps the
 * window, runs a frame of the current context, reads the picture back if this is its frame,
 * presents, and sleeps until the next frame is due. The times go into a histogram that the
 * percentile and summary calls read. A failed screenshot leaves its reason in error_ and turns the
 * result to 1, but the loop goes on.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

namespace eng {

FrameLoop::FrameLoop(Settings settings, Window* window)
    : settings_(std::move(settings)), window_(window), headless_(!window || !window->isOpen()) {}

bool FrameLoop::SaveScreenshot() {
  RenderSystem& rs = Context::Current().Service<RenderSystem>();
  if (!rs.SaveScreenshot(settings_.screenshot)) {
    error_ = "cannot write the screenshot " + settings_.screenshot;
    return false;
  }
  saved_ = true;
  Log::Info("截图已保存: " + settings_.screenshot);
  return true;
}

void FrameLoop::RecordFrameMs(double ms) {
  ++frames_timed_;
  worst_ms_ = std::max(worst_ms_, ms);
  const int bin = static_cast<int>(ms * 100.0);
  // Frames of 100 ms or more have no bin; they still count in frames_timed_, which sends high
  // percentiles past the last bin.
  if (bin >= kFrameBins) {
    ++frames_over_;
    return;
  }
  ++frame_bins_[static_cast<size_t>(std::max(bin, 0))];
}

double FrameLoop::frameMsPercentile(double p) const {
  if (frames_timed_ == 0) return 0;
  // The rank of the frame asked for, from 1.
  const auto rank = static_cast<std::uint64_t>(std::clamp(p, 0.0, 1.0) * (frames_timed_ - 1)) + 1;
  // With 200 frames and p 0.99 the rank is int(0.99 * 199) + 1 = 198.
  std::uint64_t seen = 0;
  for (int b = 0; b < kFrameBins; ++b) {
    seen += frame_bins_[static_cast<size_t>(b)];
    // A bin answers with its upper edge, capped by the worst: a lone 5.004 ms frame sits in bin
    // 500 and gives 5.004, not 5.01.
    if (seen >= rank) return std::min((b + 1) / 100.0, worst_ms_);
  }
  return worst_ms_;
}

std::string FrameLoop::frameTimeSummary() const {
  char line[120];
  std::snprintf(line, sizeof line, "帧时间: p50 %.2f ms, p99 %.2f ms, 最长 %.2f ms", frameMsPercentile(0.5),
                frameMsPercentile(0.99), worst_ms_);
  return line;
}

int FrameLoop::Run(const std::function<bool()>& stop) {
  Context& ctx = Context::Current();
  if (headless_) ctx.time().set_fixedFrameStep(kHeadlessStep);
  if (ctx.time().targetFrameRate() <= 0) ctx.time().set_targetFrameRate(60);

  const bool wantShot = !settings_.screenshot.empty();
  // The frame the picture shows, when it is known before the run.
  int shotFrame = 0;
  // An endless run with no frame named gets -1 here, so no frame in the loop matches and the
  // picture is made after it.
  if (wantShot) shotFrame = settings_.screenshotFrame > 0 ? settings_.screenshotFrame : settings_.frames;
  const bool pace = !headless_ || settings_.frames < 0;

  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  int rc = 0;
  while (!(stop && stop())) {
    if (settings_.frames >= 0 && frames_run_ >= settings_.frames) break;
    if (window_ && window_->isOpen() && !window_->PumpEvents()) break;
    const auto now = clock::now();
    // frames_run_ still counts only finished frames, hence the + 1.
    const bool shotNow = wantShot && !saved_ && shotFrame > 0 && frames_run_ + 1 == shotFrame;
    if (shotNow) ctx.Service<RenderSystem>().RequestDraw();
    if (headless_) {
      ctx.RunFrame();
    } else {
      ctx.RunFrame(std::chrono::duration<float>(now - last).count());
    }
    last = now;
    ++frames_run_;
    // Read back before the window shows it: a shown frame cannot be read.
    if (shotNow && !SaveScreenshot()) rc = 1;
    if (auto* rs = ctx.FindService<RenderSystem>()) rs->Present();
    RecordFrameMs(std::chrono::duration<double, std::milli>(clock::now() - now).count());
    if (pace) {
      int fps = ctx.time().targetFrameRate();
      // The deadline counts from this frame's start, so a late frame does not sleep and later ones
      // do not hurry to catch up.
      if (fps > 0) std::this_thread::sleep_until(now + std::chrono::duration_cast<clock::duration>(
                                                             std::chrono::duration<double>(1.0 / fps)));
    }
  }

  // After a failed save rc is already 1, so its error is kept and no second try is made.
  if (wantShot && !saved_ && rc == 0) {
    if (settings_.screenshotFrame > 0) {
      error_ = "the run ended before frame " + std::to_string(settings_.screenshotFrame) +
               ", no screenshot written";
      rc = 1;
    } else {
      // The last frame was not known in advance (or there was none): draw
      // the state it left.
      ctx.Service<RenderSystem>().RenderFrame();
      if (!SaveScreenshot()) rc = 1;
    }
  }
  return rc;
}

}  // namespace eng
