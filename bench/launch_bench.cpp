#include <benchmark/benchmark.h>

#include "app/LaunchScene.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/devmenu/DevMenuHost.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace {

// The launch screen as a headless run has it: offscreen picture, the
// developer menu host, input, the scene loaded and its sparks flowing.
eng::RenderSystem& SetUpLaunchScreen() {
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(eng::FrameLoop::kHeadlessStep);
  eng::Resources::SetDataDir(DRAGON_SOURCE_DATA_DIR);
  auto& rs = ctx.Service<eng::RenderSystem>();
  rs.UseOffscreen({720, 1280});
  ctx.Service<eng::DevMenuHost>();
  eng::Input::Get();
  ctx.scenes().Register(app::kLaunchScene, app::BuildLaunchScene);
  ctx.scenes().LoadSceneAsync(app::kLaunchScene);
  ctx.RunFrames(60);
  return rs;
}

// One headless frame of the launch screen; the argument draws every frame
// into the offscreen picture (1) or none (0, what a run without
// --screenshot does).
void BM_LaunchScreenFrame(benchmark::State& state) {
  eng::RenderSystem& rs = SetUpLaunchScreen();
  const bool draw = state.range(0) != 0;
  rs.set_drawEveryFrame(draw);
  eng::Context& ctx = eng::Context::Current();
  ctx.RunFrame();
  const int64_t drawnBefore = rs.framesDrawn();
  for (auto _ : state) ctx.RunFrame();
  state.counters["drawn"] = benchmark::Counter(static_cast<double>(rs.framesDrawn() - drawnBefore),
                                               benchmark::Counter::kAvgIterations);
  eng::Context::Shutdown();
}
BENCHMARK(BM_LaunchScreenFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
