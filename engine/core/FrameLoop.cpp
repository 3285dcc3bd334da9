#include "engine/core/FrameLoop.h"

#include <chrono>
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

int FrameLoop::Run(const std::function<bool()>& stop) {
  Context& ctx = Context::Current();
  if (headless_) ctx.time().set_fixedFrameStep(kHeadlessStep);
  if (ctx.time().targetFrameRate() <= 0) ctx.time().set_targetFrameRate(60);

  const bool wantShot = !settings_.screenshot.empty();
  // The frame the picture shows, when it is known before the run.
  int shotFrame = 0;
  if (wantShot) shotFrame = settings_.screenshotFrame > 0 ? settings_.screenshotFrame : settings_.frames;
  const bool pace = !headless_ || settings_.frames < 0;

  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  int rc = 0;
  while (!(stop && stop())) {
    if (settings_.frames >= 0 && frames_run_ >= settings_.frames) break;
    if (window_ && window_->isOpen() && !window_->PumpEvents()) break;
    const auto now = clock::now();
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
    if (pace) {
      int fps = ctx.time().targetFrameRate();
      if (fps > 0) std::this_thread::sleep_until(now + std::chrono::duration_cast<clock::duration>(
                                                             std::chrono::duration<double>(1.0 / fps)));
    }
  }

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
