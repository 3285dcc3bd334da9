#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "battle/buff/Buff容器.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/hero/Player.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/neighbours/爆血管理器接口.h"
#include "battle_ui/battle_ui层.h"
#include "battle_ui/damage_numbers/爆血管理器.h"
#include "battle_ui/hud/战场Ui.h"
#include "core/window_manager/Window管理器.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹调度.h"
#include "battle/weapon/子弹距离判断管理.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/龙技能.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Random.h"
#include "bench/support/测试战场.h"
#include "bench/support/分配计数.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace {

// The six families the hero holds, each with the affixes that multiply its
// work: the pistol's bursts and splits, the basketball's bounces, the bow's
// splits, the poison sword's pools, the formation stakes and the spirit
// light. A family whose weapon the factory does not make is left out (and
// counted out in the figures).
struct Family {
  const char* name;
  int weapon;
  std::vector<int> affixes;
};
const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      {"pistol", 1000, {100003, 100004, 100005, 100008, 100017, 100019}},
      {"basketball", 1100, {110003, 110004, 110008, 110009, 110017, 110018, 110019}},
      {"bow", 18000, {1800003, 1800004, 1800009, 1800010, 1800011}},
      {"poison", 5000, {500000, 500003, 500004, 500005, 500006, 500007, 500008, 500009}},
      {"stakes", 20000, {2000003, 2000006, 2000007, 2000009, 2000010}},
      {"spirit light", 29000, {2900000, 2900002, 2900005, 2900006, 2900007, 2900008, 2900009}},
      // The unit families: archers splitting on weakened carriages, the
      // spider flower with webs and small spiders, beast companions.
      {"archers", 9000, {900003, 900006, 900007, 900008, 900009, 900010}},
      {"spider flower", 11000, {1100002, 1100003, 1100005, 1100006, 1100007, 1100008}},
      {"divine beast", 15000, {1500003}},
      // The area and effect families: the ghost cutter's damage ticks and
      // bleeds, Dragon Lili's splits and burns, the panda's bomb pandas and
      // bounces, the golden staff's pillars, throws and burns.
      {"ghost cutter", 21000, {2100000, 2100003, 2100005, 2100006}},
      {"dragon lili", 8000, {800003, 800004, 800007, 800009}},
      {"panda", 1200, {120010, 120017, 120018, 120020, 120021}},
      {"golden staff", 26000, {2600001, 2600002, 2600006, 2600007, 2600008, 2600009, 2600010}},
  };
  return families;
}

// The projectile families the hero also holds, with their heaviest
// affixes: the tornado's splits and black whirlwinds with their lightning,
// the thunder axe's extra strikes and roaming balls, the flying sword's
// homing swords and its formation.
const std::vector<Family>& ProjectileFamilies() {
  static const std::vector<Family> families = {
      {"tornado", 22000, {2200000, 2200003, 2200004, 2200007, 2200008, 2200010}},
      {"thunder axe", 17000, {1700000, 1700003, 1700006, 1700007, 1700008, 1700009}},
      {"flying sword", 2000, {200000, 200003, 200005, 200009}},
  };
  return families;
}

// The damage numbers, counted on their way to the battle screens' labels
// (the real 爆血管理器, when the screens are installed), and kept as
// records: where, how much, which style.
struct 伤害数字记录 : 爆血管理器接口 {
  爆血管理器接口* 真 = nullptr;
  struct 记录 {
    eng::Vec2 at;
    int amount;
    bool critical;
  };
  std::vector<记录> 记录表;
  size_t total = 0;
  void GetOne爆血(eng::Transform* where, int amount, const std::string& key, bool critical, int counter, bool hero,
                  int heroKind) override {
    ++total;
    if (真) 真->GetOne爆血(where, amount, key, critical, counter, hero, heroKind);
    // The screens hold a bounded pool of numbers; so do the records.
    if (记录表.size() >= 4096) 记录表.clear();
    记录表.push_back({where ? where->position() : eng::Vec2{}, amount, critical});
  }
};

// A dragon skill that may fire on every hit (the skills keep their own
// cooldowns).
龙技能随机参数 Skill(武器枚举 w, const char* res) {
  auto row = std::make_shared<龙技能Data>();
  row->武器名 = w;
  row->触发血量min = -1;
  row->触发血量 = 100;
  row->触发概率 = 300;
  row->技能资源 = res;
  龙技能随机参数 t;
  t.Set武器(row);
  t.触发概率 = row->触发概率;
  return t;
}

// The worst case the battle asks for: 4 dragons of 150 carriages of 10
// segments on long roads (carriages that never die, every fifth carrying
// a firing minion, the heads' skills on), the hero holding the six
// families with their high affixes, every system on: status effects,
// damage numbers (as records), skills, minion fire. Seeded, headless, one
// core. The battle's canvas stays on, so the arena is a player's (its
// reference pixels: the bands, ranges and areas of the weapons measure
// the roads as in play); the interface pass is off, so a frame is the
// battle's own work, unless `界面` runs it too (the frame as a window runs
// it).
struct WorstBattle {
  战场管理* battle = nullptr;
  Player* hero = nullptr;
  伤害数字记录* numbers = nullptr;
  eng::Seam<爆血管理器接口>::Registration numbersSeam;
  std::vector<龙头*> heads;
  int families = 0;
  double start = 0;
  std::vector<double> frameUs, frameStart;
  // Peaks, sampled after every frame.
  size_t peakBullets = 0, peakSegments = 0, peakEffects = 0, peakContacts = 0;

  explicit WorstBattle(bool 界面 = false) {
    battle = bench::打开测试战场();
    eng::Context& ctx = eng::Context::Current();
    ctx.random().InitState(20240601);
    // The battle screens: the HUD's weapon rows update every frame and the
    // numbers fly as labels.
    battle_ui层::安装();
    eng::Seam<战场Ui接口>::Get().打开();
    auto rec = std::make_unique<伤害数字记录>();
    rec->真 = &eng::Seam<爆血管理器接口>::Get();
    numbers = rec.get();
    numbersSeam = eng::Seam<爆血管理器接口>::Install(std::move(rec));
    ResourceHelp* pool = ResourceHelp::Instance();
    pool->限制同一时刻的加载 = 1 << 20;
    const float unit = bench::战场每世界单位(battle);
    for (int h = 0; h < 4; ++h) {
      龙头* head = bench::满身长龙(battle, h, 1500, 16000 + 2000 * h, [](int c, 龙车厢Data& row) {
        if (c % 5 == 2) row.宝箱ID = "小怪" + std::to_string(1000 * (1 + c % 3));
      }, unit);
      head->总血量 = head->Cur血量 = 2000000000;
      head->发射子弹 = true;
      head->技能参数 = {Skill(武器枚举::龙直线, "武器/龙/龙直线子弹"), Skill(武器枚举::龙散射, "武器/龙/龙散射子弹"),
                        Skill(武器枚举::龙跟踪多个, "武器/龙/龙跟踪多个子弹")};
      heads.push_back(head);
    }
    hero = battle->主角.Get(battle);
    hero->延迟开枪 = 0;
    hero->动画延迟 = 0;
    // The hero outlives the dragons' fire: the run measures a full battle.
    hero->总血量 = hero->cur生命 = 1e12f;
    auto* table = 武器词条配置::Instance();
    for (const Family& f : Families()) {
      // The first is the hero's own weapon; the others join it.
      Base武器* w = nullptr;
      if (families == 0) {
        hero->开枪(f.weapon);
        if (!hero->装备的武器.empty()) w = hero->装备的武器.back();
      } else {
        w = hero->加武器(f.weapon, nullptr);
      }
      if (!w) continue;
      ++families;
      for (int id : f.affixes)
        if (auto row = table->Get词条行(id)) battle->学习词条(row, false);
    }
    for (const Family& f : ProjectileFamilies()) {
      if (!hero->加武器(f.weapon, nullptr)) continue;
      ++families;
      for (int id : f.affixes)
        if (auto row = table->Get词条行(id)) battle->学习词条(row, false);
    }
    eng::UiSystem::Get().set_passEnabled(界面);
    ctx.AddFrameHook(eng::FramePhase::Input, [this] { start = Now(); });
    ctx.AddFrameHook(eng::FramePhase::EndOfFrame, [this] {
      frameUs.push_back(Now() - start);
      frameStart.push_back(start);
    });
    // Until the pools are warm and every weapon has fired a few volleys.
    for (int k = 0; k < 600; ++k) Frame();
    frameUs.clear();
    frameStart.clear();
    // The records of the frames to come grow nothing the counts see.
    frameUs.reserve(20000);
    frameStart.reserve(20000);
    peakBullets = peakSegments = peakEffects = peakContacts = 0;
  }
  ~WorstBattle() {
    numbersSeam = {};
    eng::Context::Shutdown();
    eng::Log::SetLevel(eng::LogLevel::Info);
  }
  static double Now() {
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
  }
  void Frame() {
    eng::Context::Current().RunFrame();
    peakBullets = std::max(peakBullets, 子弹调度::当前().数量());
    peakContacts = std::max(peakContacts, eng::Physics2D::world().contactCount());
  }
  // The segments and the live effects on the carriages and heads (counted
  // every 100th frame: a walk over 600 carriages).
  void Census() {
    size_t segs = 0, effects = 0;
    for (龙头* h : heads) {
      segs += h->all列车s.size();
      effects += h->收到的Buff.激活数量();
      for (车厢* c : h->龙龙车厢) effects += c->收到的Buff.激活数量();
    }
    peakSegments = std::max(peakSegments, segs);
    peakEffects = std::max(peakEffects, effects);
  }
  static double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
  }
};

// 10,000 frames; WORST_FRAMES asks for fewer (a profile of the first ones).
int Frames() {
  const char* n = std::getenv("WORST_FRAMES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}

// The worst-case battle.
void BM_WorstCaseBattle(benchmark::State& state) {
  WorstBattle w;
  int n = 0;
  for (auto _ : state) {
    w.Frame();
    state.SetIterationTime(w.frameUs.back() / 1e6);
    if (++n % 100 == 0) w.Census();
  }
  state.counters["p50_ms"] = WorstBattle::Percentile(w.frameUs, 0.50) / 1000.0;
  state.counters["p99_ms"] = WorstBattle::Percentile(w.frameUs, 0.99) / 1000.0;
  state.counters["max_ms"] = WorstBattle::Percentile(w.frameUs, 1.0) / 1000.0;
  // WORST_DUMP names a file for every frame's time and start in µs (the
  // steady clock, which a profiler's monotonic timestamps share), one frame
  // a line, to see which frames make the slow tail and what they ran.
  if (const char* dump = std::getenv("WORST_DUMP"))
    if (std::FILE* f = std::fopen(dump, "w")) {
      for (size_t i = 0; i < w.frameUs.size(); ++i) std::fprintf(f, "%.1f %.1f\n", w.frameUs[i], w.frameStart[i]);
      std::fclose(f);
    }
  state.counters["families"] = w.families;
  state.counters["peak_bullets"] = static_cast<double>(w.peakBullets);
  state.counters["peak_segments"] = static_cast<double>(w.peakSegments);
  state.counters["peak_effects"] = static_cast<double>(w.peakEffects);
  state.counters["peak_pairs"] = static_cast<double>(w.peakContacts);
  state.counters["numbers"] = static_cast<double>(w.numbers->total);
  // Labels the screens made for them (the rest reused).
  if (爆血管理器* m = 爆血管理器::instance()) state.counters["labels"] = m->已创建();
  // The webs' rectangle test: carriages passed over whole, pictures inside
  // the band passed over, since the battle began.
  if (子弹距离判断管理* m = 子弹距离判断管理::GetInstance()) {
    state.counters["web_cars_passed"] = static_cast<double>(m->略过车厢());
    state.counters["web_pictures_passed"] = static_cast<double>(m->略过矩形());
  }
  // The HUD's weapon rows that the frames kept up to date.
  if (M1::Window管理器* wm = M1::Window管理器::Instance())
    if (战场Ui* hud = wm->getWindow<战场Ui>("战场Ui")) state.counters["hud_rows"] = static_cast<double>(hud->Cur统计.size());
  for (Base武器* weapon : w.hero->装备的武器)
    state.counters["live_" + std::to_string(static_cast<int>(weapon->ID))] = static_cast<double>(weapon->基类流落在外.size());
}
BENCHMARK(BM_WorstCaseBattle)->UseManualTime()->Iterations(Frames())->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The frame as a window runs it: the worst-case battle with its interface
// on (every segment picture laid out and collected), the draw list sorted
// and batched, nothing rasterised; timed over the whole frame, drawing
// phase included. 2,000 frames; WHOLE_FRAMES asks for another count.
int WholeFrames() {
  const char* n = std::getenv("WHOLE_FRAMES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 2000;
}

void BM_WholeFrame(benchmark::State& state) {
  WorstBattle w(true);
  eng::Context& ctx = eng::Context::Current();
  std::vector<double> us;
  us.reserve(static_cast<size_t>(WholeFrames()));
  // The drawing phase (the interface's layout and collection, the draw
  // list) apart from the rest: the hook runs after every other of the
  // phase before it.
  double drawFrom = 0, drawUs = 0;
  ctx.AddFrameHook(eng::FramePhase::Tweens, [&drawFrom] { drawFrom = WorstBattle::Now(); });
  const uint64_t allocations = bench::分配次数();
  for (auto _ : state) {
    const double t0 = WorstBattle::Now();
    ctx.RunFrame();
    const double t1 = WorstBattle::Now();
    us.push_back(t1 - t0);
    drawUs += t1 - drawFrom;
    state.SetIterationTime(us.back() / 1e6);
  }
  const double frames = static_cast<double>(std::max<size_t>(us.size(), 1));
  state.counters["allocs_per_frame"] = static_cast<double>(bench::分配次数() - allocations) / frames;
  state.counters["p50_ms"] = WorstBattle::Percentile(us, 0.50) / 1000.0;
  state.counters["p99_ms"] = WorstBattle::Percentile(us, 0.99) / 1000.0;
  state.counters["max_ms"] = WorstBattle::Percentile(us, 1.0) / 1000.0;
  state.counters["draw_mean_ms"] = drawUs / frames / 1000.0;
  state.counters["pairs"] = static_cast<double>(eng::Physics2D::world().contactCount());
  const eng::FrameStats& s = ctx.Service<eng::RenderSystem>().lastFrameStats();
  state.counters["items"] = s.items;
  state.counters["draw_calls"] = s.drawCalls;
}
BENCHMARK(BM_WholeFrame)->UseManualTime()->Iterations(WholeFrames())->Unit(benchmark::kMillisecond);

// The battle's own frame as BM_WorstCaseBattle runs it, counting the heap
// allocations its frames make once the pools are warm.
void BM_WorstCaseBattleAllocations(benchmark::State& state) {
  WorstBattle w;
  const uint64_t allocations = bench::分配次数();
  int n = 0;
  for (auto _ : state) {
    w.Frame();
    ++n;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(bench::分配次数() - allocations) / std::max(n, 1);
}
BENCHMARK(BM_WorstCaseBattleAllocations)->Iterations(500)->Unit(benchmark::kMillisecond);

// Tearing down the worst case's world (6,000 segments on 600 carriages, the
// hero's weapons and their pools, the interface) at once, as a level's end
// or a restart does.
void BM_WorstCaseTeardown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<WorstBattle>();
    size_t objects = 0;
    std::function<void(const eng::GameObject&)> count = [&](const eng::GameObject& g) {
      ++objects;
      for (const auto& child : g.children()) count(*child);
    };
    for (eng::Scene* s : eng::Context::Current().scenes().loadedScenes())
      for (const auto& root : s->roots()) count(*root);
    state.counters["objects"] = static_cast<double>(objects);
    state.ResumeTiming();
    // Its destructor shuts the world down.
    w.reset();
  }
}
BENCHMARK(BM_WorstCaseTeardown)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
