#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/dragon/路径.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹.h"
#include "battle/weapon/子弹调度.h"
#include "battle/weapon/子弹距离判断管理.h"
#include "battle/战场坐标.h"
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
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/util/Random.h"

// Every allocation of the process is counted, so the bullet benchmark can
// report what a warm frame allocates.
#include "bench/support/测试战场.h"
#include "bench/support/分配计数.h"

namespace {
std::atomic<long long> g分配{0};
}  // namespace

uint64_t bench::分配次数() { return static_cast<uint64_t>(g分配.load(std::memory_order_relaxed)); }

void* operator new(std::size_t n) {
  g分配.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  g分配.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Kept out of line: an optimiser that inlines a replaced delete into a
// caller sees free() on what new returned and rejects it (mismatched
// new/delete), although both are the pair above.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A road zig-zagging across the arena's upper half, `legs` legs of about
// 500 samples at spacing 1.
龙路径集合* 路(int legs, float y, eng::GameObject* parent) { return bench::锯齿路(legs, parent, 300.f, y, 20.f, 0.f); }

// A battle with `segments` carriage segments (10 a carriage, on up to four
// dragons whose trains are laid out on their roads and crawl on) and the
// hero's plain weapon keeping `bullets` bullets in flight from the bottom
// of the arena upward; a bullet is used up at its third carriage and
// otherwise ends at the top edge.
struct 子弹战场 {
  战场管理* battle = nullptr;
  std::unique_ptr<Base武器> weapon;
  int bullets = 0;

  子弹战场(int n, int segments) : bullets(n) {
    battle = bench::打开测试战场();
    ResourceHelp* pool = ResourceHelp::Instance();
    const int heads = segments >= 1000 ? 4 : segments > 0 ? 1 : 0;
    const int per = heads ? segments / heads : 0;
    for (int h = 0; h < heads; ++h) {
      龙头* head = pool->F创建<龙头>("龙头", battle->base车头.Get(battle), battle->龙节点(h), false);
      head->设定目的地(路(60, 560.f - 30.f * static_cast<float>(h), battle->路径节点.Get(battle)));
      head->第一帧移动 = 1;
      head->出发();
      head->龙配置 = 龙配置::Instance()->GetOneData(11)->手动Copy();
      head->龙配置->小怪容量 = 10;
      head->龙Id = 11 + h;
      head->第n条龙 = h;
      head->龙头携带列车 = 0;
      head->列车隔几帧 = 6;
      for (int c = 0; c < per / 10; ++c) {
        auto row = std::make_shared<龙车厢Data>();
        row->龙ID = 11;
        row->生命值 = 1000000000;
        head->龙头配置.push_back(row);
      }
      battle->cur车厢数据index[head->龙Id] = 0;
      battle->all龙头.push_back(head);
      for (int k = 0; k < per; ++k) {
        小怪列车* s = battle->Get小怪列车(head, h, false);
        if (!s) break;
        if (!head->all列车s.empty()) {
          head->all列车s.back()->下辆车 = s;
          s->上辆车 = head->all列车s.back();
        }
        head->all列车s.push_back(s);
      }
      head->全部生成 = true;
      head->龙头Index = head->cur龙头Index = static_cast<float>(per * 6 + 50);
      head->立即同步();
    }
    Player* hero = battle->主角.Get(battle);
    weapon = std::make_unique<Base武器>();
    weapon->Init(hero, 1000);
    weapon->攻击力 = 1;
    // Warm the pool and the lists: a few seconds of firing.
    for (int f = 0; f < 240; ++f) {
      Trains();
      Bullets();
    }
  }
  ~子弹战场() {
    weapon.reset();
    eng::Context::Shutdown();
    eng::Log::SetLevel(eng::LogLevel::Info);
  }

  // The trains crawl on (their own work, not the bullets').
  void Trains() {
    for (龙头* h : battle->all龙头) h->每帧执行();
  }
  // The bullet path of one frame: the trigger step on where the last frame
  // left everything (the contacts, the hits and the edges), the bullets'
  // motion in their order, the rectangle test, and the weapon topping its
  // bullets up from the pool.
  void Bullets() {
    eng::Physics2D::world().Step();
    子弹调度::当前().每帧(1.f / 60.f);
    if (子弹距离判断管理* rect = 子弹距离判断管理::GetInstance()) rect->每帧();
    static const std::string path = "武器/基础子弹";
    eng::Random& rng = eng::Context::Current().random();
    for (int live = weapon->Get流落在外(); live < bullets; ++live) {
      子弹* b = weapon->创建并初始化子弹<子弹>(path);
      if (!b) return;
      b->穿透 = 2;  // used up at its third carriage, as a pistol bullet with pierce
      b->transform().set_localPosition({rng.Range(-340.f, 340.f), rng.Range(-640.f, -200.f)});
      b->transform().set_localRotation(rng.Range(-20.f, 20.f));
    }
  }
};

// The bullet path of one frame with N bullets in flight against M carriage
// segments of crawling trains: the trigger step (bullets, segments' hit
// areas, edges), the hits on the carriages, the bullets' own motion and the
// refills from the pool. The trains' own movement is left out of the time
// (it is measured by the dragon benchmarks); with 0 bullets the row shows
// what the moving hit areas alone cost the trigger step, with 0 segments
// what the bullets cost without hits (their allocations: none once warm;
// the allocations of the other rows are the carriages' damage entry).
void BM_BulletPath(benchmark::State& state) {
  子弹战场 w(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  long long allocs = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.Trains();
    const long long before = g分配.load();
    state.ResumeTiming();
    w.Bullets();
    allocs += g分配.load() - before;
    ++frames;
  }
  state.counters["bullets"] = static_cast<double>(子弹调度::当前().数量());
  state.counters["segments"] = static_cast<double>(state.range(1));
  state.counters["contacts"] = static_cast<double>(eng::Physics2D::world().contactCount());
  state.counters["allocs/frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_BulletPath)
    ->ArgsProduct({{0, 100, 1000, 5000}, {0, 100, 1000, 3000}})
    ->ArgNames({"bullets", "segments"})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5);

}  // namespace
