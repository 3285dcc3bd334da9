#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/dragon/路径.h"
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
#include "bench/support/测试战场.h"

namespace {

// A road of `legs` legs of 100 units zig-zagging down and bulging, about
// legs × 100 samples at spacing 1.
龙路径集合* Road(int legs, eng::GameObject* parent) { return bench::锯齿路(legs, parent, 250.f, 600.f, 0.01f, 40.f); }

// Sampling a path into 10,000 samples (one dragon's departure).
void BM_PathSampling(benchmark::State& state) {
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  龙路径集合* set = Road(20, nullptr);  // 20 legs of about 507 units
  auto* head = eng::GameObject::Create("龙头")->AddComponent<龙头>();
  head->设定目的地(set);
  head->第一帧移动 = 1;
  for (auto _ : state) {
    head->下个目标路径 = set->坐标(0);
    head->记录点();
    benchmark::DoNotOptimize(head->丧心病狂所有坐标.data());
  }
  state.counters["samples"] = static_cast<double>(head->丧心病狂所有坐标.size());
  eng::Context::Shutdown();
}
BENCHMARK(BM_PathSampling)->Unit(benchmark::kMicrosecond);

// One frame of the heads' work: 4 heads each pulling 150 segments in 15
// carriages, moving a step, placing every segment and ticking empty effect
// lists (the battlefield calls each head in turn).
void BM_HeadsFrame(benchmark::State& state) {
  战场管理* battle = bench::打开测试战场();
  ResourceHelp* pool = ResourceHelp::Instance();

  const int segments = 150, capacity = 10;
  std::vector<龙头*> heads;
  for (int h = 0; h < 4; ++h) {
    龙路径集合* set = Road(400, battle->路径节点.Get(battle));  // about 200,000 samples
    龙头* head = pool->F创建<龙头>("龙头", battle->base车头.Get(battle), battle->龙节点(h), false);
    head->设定目的地(set);
    head->第一帧移动 = 1;
    head->出发();
    head->龙配置 = 龙配置::Instance()->GetOneData(11)->手动Copy();
    head->龙配置->小怪容量 = capacity;
    head->龙Id = 11 + h;
    head->龙头携带列车 = 0;
    for (int c = 0; c < segments / capacity; ++c) {
      auto row = std::make_shared<龙车厢Data>();
      row->龙ID = 11;
      row->生命值 = 100;
      head->龙头配置.push_back(row);
    }
    battle->cur车厢数据index[head->龙Id] = 0;
    for (int k = 0; k < segments; ++k) {
      小怪列车* s = battle->Get小怪列车(head, h, false);
      if (!head->all列车s.empty()) {
        head->all列车s.back()->下辆车 = s;
        s->上辆车 = head->all列车s.back();
      }
      head->all列车s.push_back(s);
    }
    head->全部生成 = true;  // the body is out: frames only move it
    head->龙头Index = head->cur龙头Index = 5000;
    head->立即同步();
    heads.push_back(head);
  }
  for (auto _ : state)
    for (龙头* h : heads) h->每帧执行();
  state.counters["segments"] = 4.0 * segments;
  eng::Context::Shutdown();
  eng::Log::SetLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_HeadsFrame)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace

namespace {

// Four dragons of 150 carriages, 10 segments each, laid out on long roads.
struct BigBattle {
  战场管理* battle = nullptr;
  std::vector<龙头*> heads;
  std::vector<const eng::GameObject*> areas;  // every carriage segment's hit area

  explicit BigBattle(int spacing = 10, bool laidOut = true) {
    battle = bench::打开测试战场();
    ResourceHelp* pool = ResourceHelp::Instance();
    for (int h = 0; h < 4; ++h) {
      龙头* head = pool->F创建<龙头>("龙头", battle->base车头.Get(battle), battle->龙节点(h), false);
      head->设定目的地(Road(120, battle->路径节点.Get(battle)));  // about 60,000 samples
      head->第一帧移动 = 1;
      head->出发();
      head->龙配置 = 龙配置::Instance()->GetOneData(11)->手动Copy();
      head->龙配置->小怪容量 = 10;
      head->龙Id = 11 + h;
      head->龙头携带列车 = 0;
      head->列车隔几帧 = spacing;
      for (int c = 0; c < 150; ++c) {
        auto row = std::make_shared<龙车厢Data>();
        row->龙ID = 11;
        row->生命值 = 1000000000;
        head->龙头配置.push_back(row);
      }
      battle->cur车厢数据index[head->龙Id] = 0;
      battle->all龙头.push_back(head);
      heads.push_back(head);
    }
    if (!laidOut) return;
    for (龙头* head : heads) {
      for (int k = 0; k < 1500; ++k) {
        小怪列车* s = battle->Get小怪列车(head, head->第n条龙, false);
        if (!head->all列车s.empty()) {
          head->all列车s.back()->下辆车 = s;
          s->上辆车 = head->all列车s.back();
        }
        head->all列车s.push_back(s);
      }
      head->全部生成 = true;
      head->龙头Index = head->cur龙头Index = 20000;
      head->立即同步();
    }
    for (const auto& [area, seg] : battle->缓存列车) areas.push_back(area);
  }
  ~BigBattle() {
    eng::Context::Shutdown();
    eng::Log::SetLevel(eng::LogLevel::Info);
  }
};

// A frame of the four trains entering: every head takes a movement step
// that asks for and links a new segment (spacing 1, so one each step).
void BM_BigTrainsSpawn(benchmark::State& state) {
  BigBattle w(1, false);
  for (auto _ : state) {
    for (龙头* h : w.heads) h->列车移动();
    state.PauseTiming();
    // Keep the trains entering: rows come back once used up.
    for (龙头* h : w.heads)
      if (h->全部生成 || h->all列车s.size() > 1400) {
        h->回收();
        w.battle->cur车厢数据index[h->龙Id] = 0;
        h->设定目的地(Road(120, w.battle->路径节点.Get(w.battle)));
        h->出发();
      }
    state.ResumeTiming();
  }
  state.counters["heads"] = 4;
}
BENCHMARK(BM_BigTrainsSpawn)->Unit(benchmark::kMicrosecond);

// A frame of the four full trains (6,000 segments) moving.
void BM_BigTrainsMove(benchmark::State& state) {
  BigBattle w;
  for (auto _ : state)
    for (龙头* h : w.heads) h->每帧执行();
  state.counters["segments"] = 6000;
}
BENCHMARK(BM_BigTrainsMove)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// 1,000 blows a frame spread over the 600 carriages, each found from the
// hit area a bullet touched (one hash lookup, no scan of the carriages).
void BM_ThousandBlows(benchmark::State& state) {
  BigBattle w;
  size_t next = 0;
  for (auto _ : state) {
    for (int k = 0; k < 1000; ++k) {
      const eng::GameObject* area = w.areas[next];
      next = (next + 7919) % w.areas.size();
      auto it = w.battle->缓存列车.find(area);
      if (it != w.battle->缓存列车.end() && it->second->车厢归属)
        it->second->车厢归属->受伤(nullptr, 10, false, true, false, 0);
    }
  }
  state.counters["blows"] = 1000;
}
BENCHMARK(BM_ThousandBlows)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// A whole battle frame: the four trains moving, their hurt flashes running,
// and 1,000 blows.
void BM_BattleFrameWithBlows(benchmark::State& state) {
  BigBattle w;
  size_t next = 0;
  eng::Context& ctx = eng::Context::Current();
  for (auto _ : state) {
    for (int k = 0; k < 1000; ++k) {
      const eng::GameObject* area = w.areas[next];
      next = (next + 7919) % w.areas.size();
      auto it = w.battle->缓存列车.find(area);
      if (it != w.battle->缓存列车.end() && it->second->车厢归属)
        it->second->车厢归属->受伤(nullptr, 10, false, true, false, 0);
    }
    ctx.RunFrame();
  }
  state.counters["segments"] = 6000;
}
BENCHMARK(BM_BattleFrameWithBlows)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
