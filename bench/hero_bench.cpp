#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/路径.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/hero/Player.h"
#include "battle/weapon/子弹调度.h"
#include "battle/战场管理.h"
#include "battle/战斗场景.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "config/table_format/全部表格.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "weapons/families1/手枪.h"
#include "bench/support/测试战场.h"

namespace {

// A whole battle with the hero's pistol: 4 dragons whose carriages of 10
// segments never die, and the pistol's rows (volleys, splits, pierce)
// keeping about `bullets` bullets alive. The interface pass is switched off
// (the battle's canvas is disabled), so a frame measures the battle's own
// work: the trigger step, the heads and their trains, the hero and its
// weapon, the carriages, the bullets, the rectangle test and the tasks.
struct HeroBattle {
  战场管理* battle = nullptr;
  Player* hero = nullptr;
  std::vector<手枪*> pistols;
  int target = 0;
  double start = 0;
  std::vector<double> frameUs;

  HeroBattle(int bullets, int segments) : target(bullets) {
    battle = bench::打开测试战场();
    eng::Context& ctx = eng::Context::Current();
    ResourceHelp* pool = ResourceHelp::Instance();
    // Warm the pool quickly: no throttle on template copies.
    pool->限制同一时刻的加载 = 1 << 20;
    for (int h = 0; h < 4; ++h) bench::满身长龙(battle, h, segments / 4, 20000 + 3000 * h);
    hero = battle->主角.Get(battle);
    hero->延迟开枪 = 0;
    hero->动画延迟 = 0;
    hero->开枪(1000);
    // A volley is one row centred on the hero, and the bullets of a row
    // past the arena's sides go on their first frame: one pistol at its
    // shortest cooldown keeps only about 1,200 alive however large its
    // volleys. More live bullets take more pistols, as a hero carrying
    // several weapons has.
    const int pistols = std::max(1, (bullets + 999) / 1000);
    for (int k = 1; k < pistols; ++k) hero->加武器(1000, nullptr);
    for (Base武器* w : hero->装备的武器) {
      auto* p = static_cast<手枪*>(w);
      p->Self冷却 = 0;  // the shortest cooldown: 0.1 s
      p->词条效果[词条枚举::真气分裂] = 2;
      p->词条效果[词条枚举::真气穿透] = 100000;
      p->固定一次发射数量 = std::max(1, bullets / 60 / pistols);
      this->pistols.push_back(p);
    }
    if (eng::Canvas* c = battle->GetCanvas()) c->set_enabled(false);
    ctx.AddFrameHook(eng::FramePhase::Input, [this] { start = Now(); });
    ctx.AddFrameHook(eng::FramePhase::EndOfFrame, [this] { frameUs.push_back(Now() - start); });
    // Until the pools are warm and the bullets have come to their count.
    for (int k = 0; k < 900; ++k) Frame();
    frameUs.clear();
    damageAtStart = Damage();
  }
  ~HeroBattle() {
    eng::Context::Shutdown();
    eng::Log::SetLevel(eng::LogLevel::Info);
  }
  // More than a row that fits the arena is spent on bullets that go at once.
  static constexpr int kRow = 80;
  static double Now() {
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
  }
  int Live() const { return static_cast<int>(子弹调度::当前().数量()); }
  // What the pistols have dealt: shows the bullets really hit the trains.
  double Damage() const {
    double sum = 0;
    for (const 手枪* p : pistols) sum += static_cast<double>(p->累计伤害);
    return sum;
  }
  double damageAtStart = 0;
  // One frame; between frames the volley size follows the bullet count.
  void Frame() {
    eng::Context::Current().RunFrame();
    const int live = Live();
    for (手枪* p : pistols) {
      int& n = p->固定一次发射数量;
      if (live < target * 95 / 100) n = std::min(n + 1, kRow);
      if (live > target * 105 / 100) n = std::max(n - 1, 1);
    }
  }
  static double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
  }
};

// Times each frame of the battle and reports its percentiles, the live
// bullets and the damage dealt.
void Run(benchmark::State& state, HeroBattle& w) {
  double liveSum = 0, n = 0;
  for (auto _ : state) {
    w.Frame();
    state.SetIterationTime(w.frameUs.back() / 1e6);
    liveSum += w.Live();
    ++n;
  }
  state.counters["p50_ms"] = HeroBattle::Percentile(w.frameUs, 0.50) / 1000.0;
  state.counters["p99_ms"] = HeroBattle::Percentile(w.frameUs, 0.99) / 1000.0;
  state.counters["bullets"] = n > 0 ? liveSum / n : 0;
  state.counters["damage_per_frame"] = n > 0 ? (w.Damage() - w.damageAtStart) / n : 0;
}

// The headline figure: 4 dragons × 150 carriages of 10 segments, about
// 5,000 live bullets, 10,000 frames.
void BM_HeroBattleFrame(benchmark::State& state) {
  HeroBattle w(5000, 6000);
  Run(state, w);
  state.counters["segments"] = 6000;
}
BENCHMARK(BM_HeroBattleFrame)->UseManualTime()->Iterations(10000)->Unit(benchmark::kMillisecond);

// How the frame grows with the live bullets (6,000 segments) ...
void BM_HeroBattleBullets(benchmark::State& state) {
  HeroBattle w(static_cast<int>(state.range(0)), 6000);
  Run(state, w);
}
BENCHMARK(BM_HeroBattleBullets)->Arg(100)->Arg(1000)->Arg(5000)->UseManualTime()->Iterations(2000)->Unit(
    benchmark::kMillisecond);

// ... and with the segments (about 5,000 bullets).
void BM_HeroBattleSegments(benchmark::State& state) {
  HeroBattle w(5000, static_cast<int>(state.range(0)));
  Run(state, w);
  state.counters["segments"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HeroBattleSegments)->Arg(100)->Arg(1000)->Arg(3000)->UseManualTime()->Iterations(2000)->Unit(
    benchmark::kMillisecond);

}  // namespace
