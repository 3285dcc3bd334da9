/*
 * Plays one battle level headless and reports what its frames cost in time and heap allocations.
 * Each pass builds a new context with its settings store, wires up the game, starts the battle and
 * runs warm-up frames, then times every later frame separately. Those samples feed both the manual
 * benchmark time and the percentile counters. The context must be reset before services are
 * fetched from it, and the results are read before it is shut down.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/战斗运行.h"
#include "app/游戏装配.h"
#include "battle/战斗场景.h"
#include "battle/战场管理.h"
#include "bench/support/分配计数.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/storage/UserDir.h"
#include "engine/util/Random.h"
#include "engine/devmenu/DevMenuHost.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SettingsStore.h"
#include "startup/boot_flow/主场景.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"

namespace {

namespace fs = std::filesystem;

// Reads the steady clock, so the difference of two calls is never negative even if the system time
// is changed.
double NowUs() {
  using namespace std::chrono;
  return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// The densest shipped level as the battle runner plays it (`dragon --battle
// 1200 --weapons 1000 --affix-policy first --defeat-policy revive`, seed 1,
// the headless step), its frame as a window runs it: the battle, the
// interface's layout and collection, the draw list sorted and batched,
// nothing rasterised. The frames after the first 300 (the level loaded, its
// first dragons on the road), 2,400 of them (the level ends, lost, near
// frame 2,700); LEVEL_FRAMES asks for another count.
void BM_WholeFrameDensestLevel(benchmark::State& state) {
  const char* n = std::getenv("LEVEL_FRAMES");
  // atoi gives 0 for text that is not a number, so that falls back to 2,400 just as an unset, zero
  // or negative value does.
  const int frames = n && std::atoi(n) > 0 ? std::atoi(n) : 2400;
  std::random_device rd;
  const fs::path dir = fs::temp_directory_path() / ("dragon-bench-level-" + std::to_string(rd()));
  fs::create_directories(dir);
  std::vector<double> us;
  double allocations = 0;
  eng::FrameStats stats;
  for (auto _ : state) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    eng::Context& ctx = eng::Context::Reset();
    ctx.time().set_fixedFrameStep(eng::FrameLoop::kHeadlessStep);
    eng::Resources::SetDataDir(DRAGON_SOURCE_DATA_DIR);
    eng::UserDir::Set(dir);
    auto store = std::make_unique<eng::SettingsStore>();
    store->Open(dir / "settings.db");
    ctx.SetSettings(std::move(store));
    ctx.random().InitState(1);
    auto& rs = ctx.Service<eng::RenderSystem>();
    rs.UseNoDraw({720, 1280});
    ctx.Service<eng::DevMenuHost>();
    游戏装配::启动();
    eng::Input::Get();
    主场景::注册();
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    战斗场景::注册();
    战斗运行选项 o;
    o.启用 = true;
    o.关卡 = 1200;
    o.武器 = {1000};
    o.词条策略 = "first";
    o.失败策略 = "revive";
    eng::AppOptions app;
    app.headless = true;
    app.seed = 1;
    战斗运行::开始(o, app);
    for (int k = 0; k < 300; ++k) ctx.RunFrame();
    const uint64_t before = bench::分配次数();
    us.clear();
    // Reserving up front keeps push_back from reallocating inside the measured loop, where its
    // growth would be counted as the frames' allocations.
    us.reserve(static_cast<size_t>(frames));
    for (int k = 0; k < frames; ++k) {
      const double t0 = NowUs();
      ctx.RunFrame();
      us.push_back(NowUs() - t0);
      // The frame that ends the battle is already recorded here, so us may hold fewer samples than
      // were asked for; the averages divide by its size, not by frames.
      if (!战场管理::GetInstance()) break;
    }
    allocations = static_cast<double>(bench::分配次数() - before) / static_cast<double>(std::max<size_t>(us.size(), 1));
    stats = rs.lastFrameStats();
    double total = 0;
    for (double u : us) total += u;
    // The samples are microseconds and this call takes seconds. The reported time covers all
    // measured frames together: 2,400 frames of 500 us give 1.2 s, shown as 1,200 ms.
    state.SetIterationTime(total / 1e6);
    eng::Context::Shutdown();
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  eng::Log::SetLevel(eng::LogLevel::Info);
  state.counters["frames"] = static_cast<double>(us.size());
  state.counters["allocs_per_frame"] = allocations;
  state.counters["p50_ms"] = Percentile(us, 0.50) / 1000.0;
  state.counters["p99_ms"] = Percentile(us, 0.99) / 1000.0;
  state.counters["max_ms"] = Percentile(us, 1.0) / 1000.0;
  state.counters["items"] = stats.items;
  state.counters["draw_calls"] = stats.drawCalls;
}
BENCHMARK(BM_WholeFrameDensestLevel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
