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

namespace {

// A road of `legs` legs of 100 units zig-zagging down and bulging, about
// legs × 100 samples at spacing 1.
龙路径集合* Road(int legs, eng::GameObject* parent) {
  eng::GameObject* g = eng::GameObject::Create("路", parent);
  auto* set = g->AddComponent<龙路径集合>();
  for (int k = 0; k <= legs; ++k) {
    eng::GameObject* w = eng::GameObject::Create("w", g);
    w->transform().set_localPosition({k % 2 ? 250.f : -250.f, 600.f - 0.01f * static_cast<float>(k)});
    auto* p = w->AddComponent<路径>();
    p->路径Index = k;
    p->偏移 = k % 2 ? 40.f : -40.f;
    if (k == legs) p->事件 = 路径事件::全终点;
    set->坐标集合.emplace_back(p);
  }
  return set;
}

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
  eng::Log::SetLevel(eng::LogLevel::Off);
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  eng::Resources::SetDataDir(DRAGON_SOURCE_DATA_DIR);
  ctx.Service<eng::RenderSystem>().UseNoDraw();
  cfg::加载全部表格();
  ctx.scenes().Register("b", [](eng::Scene&) { 战斗场景::构建(战场类型::测试); });
  ctx.scenes().LoadSceneAsync("b");
  ctx.RunFrame();
  战场管理* battle = 战场管理::GetInstance();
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
