#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/游戏装配.h"
#include "battle/战斗场景.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/devmenu/DevMenuHost.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SettingsStore.h"
#include "startup/boot_flow/主场景.h"
#include "startup/boot_flow/开始游戏.h"
#include "startup/loading/加载管理.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"

namespace {

namespace fs = std::filesystem;

// A folder of stored settings per run, gone at the end.
struct 设置目录 {
  fs::path dir;
  设置目录() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("dragon-bench-launch-" + std::to_string(rd()));
    fs::create_directories(dir);
  }
  ~设置目录() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// The game's world as a headless run has it (offscreen picture, developer
// menu host, input), on fresh stored settings; a returning player's record
// and tutorial stage when asked. No content server is configured: the
// version file comes from the built-in content beside the data, if any.
eng::RenderSystem& 开世界(const fs::path& dir, bool returning) {
  eng::Log::SetLevel(eng::LogLevel::Off);
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(eng::FrameLoop::kHeadlessStep);
  eng::Resources::SetDataDir(DRAGON_SOURCE_DATA_DIR);
  std::error_code ec;
  fs::remove(dir / "settings.db", ec);
  auto store = std::make_unique<eng::SettingsStore>();
  store->Open(dir / "settings.db");
  if (returning) {
    store->SetString("UserHc", R"({"I":true,"Level进度1":10,"Op2":2,"Op":5})");
    store->SetInt("是否引导过", 2);
  }
  ctx.SetSettings(std::move(store));
  auto& rs = ctx.Service<eng::RenderSystem>();
  rs.UseOffscreen({720, 1280});
  ctx.Service<eng::DevMenuHost>();
  eng::Input::Get();
  return rs;
}

void 装配() {
  游戏装配::启动();
  ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
  主场景::注册();
  战斗场景::注册();
}

bool 已进入() {
  启动::开始游戏* s = 启动::开始游戏::当前();
  启动::加载管理* l = 启动::加载管理::Instance();
  return s && s->执行开始游戏了 && l && !l->b转场();
}

// Frames from the launch scene's load to the first screen with the cover
// gone; -1 when it was not reached in 20 s of frames.
int 启动到首屏() {
  eng::Context& ctx = eng::Context::Current();
  ctx.scenes().LoadSceneAsync(主场景::kScene);
  for (int n = 1; n <= 1200; ++n) {
    ctx.RunFrame();
    if (已进入()) return n;
  }
  return -1;
}

// From the wiring of the layers (every design table loaded and checked) to
// the first screen: the first-run battle for a fresh record (0), the main
// screen for a returning one (1).
void BM_LaunchToFirstScreen(benchmark::State& state) {
  设置目录 d;
  const bool returning = state.range(0) != 0;
  int frames = 0;
  double launchMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    开世界(d.dir, returning);
    state.ResumeTiming();
    装配();
    const auto t0 = std::chrono::steady_clock::now();
    frames = 启动到首屏();
    launchMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (frames < 0) state.SkipWithError("the first screen was not reached");
    state.PauseTiming();
    eng::Context::Shutdown();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  // The launch scene alone, without the wiring and the tables' load.
  state.counters["scene_ms"] = benchmark::Counter(launchMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LaunchToFirstScreen)->ArgName("returning")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// One headless frame of the launch cover (the launch held before its first
// screen); the argument draws every frame into the offscreen picture (1) or
// none (0, what a run without --screenshot does).
void BM_LaunchCoverFrame(benchmark::State& state) {
  设置目录 d;
  eng::RenderSystem& rs = 开世界(d.dir, false);
  装配();
  eng::Context& ctx = eng::Context::Current();
  ctx.scenes().LoadSceneAsync(主场景::kScene);
  ctx.RunFrame();
  if (启动::开始游戏* s = 启动::开始游戏::当前()) s->执行开始游戏了 = true;
  ctx.RunFrames(60);
  rs.set_drawEveryFrame(state.range(0) != 0);
  const int64_t drawnBefore = rs.framesDrawn();
  for (auto _ : state) ctx.RunFrame();
  state.counters["drawn"] = benchmark::Counter(static_cast<double>(rs.framesDrawn() - drawnBefore),
                                               benchmark::Counter::kAvgIterations);
  if (!启动::加载管理::Instance()->b转场()) state.SkipWithError("the cover went");
  eng::Context::Shutdown();
}
BENCHMARK(BM_LaunchCoverFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One headless frame of the main screen a returning launch opens.
void BM_MainScreenFrame(benchmark::State& state) {
  设置目录 d;
  eng::RenderSystem& rs = 开世界(d.dir, true);
  装配();
  eng::Context& ctx = eng::Context::Current();
  if (启动到首屏() < 0) state.SkipWithError("the main screen was not reached");
  ctx.RunFrames(60);
  rs.set_drawEveryFrame(state.range(0) != 0);
  const int64_t drawnBefore = rs.framesDrawn();
  for (auto _ : state) ctx.RunFrame();
  state.counters["drawn"] = benchmark::Counter(static_cast<double>(rs.framesDrawn() - drawnBefore),
                                               benchmark::Counter::kAvgIterations);
  eng::Context::Shutdown();
}
BENCHMARK(BM_MainScreenFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
