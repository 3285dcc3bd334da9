#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/buff/中毒Buff.h"
#include "battle/buff/减速buff.h"
#include "battle/buff/易伤Buff.h"
#include "battle/buff/流血Buff.h"
#include "battle/buff/火焰Buff.h"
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

龙路径集合* 长路(int legs, eng::GameObject* parent) { return bench::锯齿路(legs, parent, 250.f, 600.f, 0.01f, 0.f); }

// Four dragons of 150 carriages (600 in all), 10 segments each, every
// carriage holding a burn, a poison, a bleed, a slow and a vulnerability;
// the carriages cannot die, so every frame has the same work.
struct 五种效果战场 {
  std::vector<龙头*> heads;

  五种效果战场() {
    战场管理* battle = bench::打开测试战场();
    ResourceHelp* pool = ResourceHelp::Instance();
    for (int h = 0; h < 4; ++h) {
      龙头* head = pool->F创建<龙头>("龙头", battle->base车头.Get(battle), battle->龙节点(h), false);
      head->设定目的地(长路(120, battle->路径节点.Get(battle)));
      head->第一帧移动 = 1;
      head->出发();
      head->龙配置 = 龙配置::Instance()->GetOneData(11)->手动Copy();
      head->龙配置->小怪容量 = 10;
      head->龙Id = 11 + h;
      head->龙头携带列车 = 0;
      for (int c = 0; c < 150; ++c) {
        auto row = std::make_shared<龙车厢Data>();
        row->龙ID = 11;
        row->生命值 = 2000000000;
        head->龙头配置.push_back(row);
      }
      battle->cur车厢数据index[head->龙Id] = 0;
      battle->all龙头.push_back(head);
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
      for (车厢* car : head->龙龙车厢) {
        auto burn = std::make_shared<火焰Buff>("火剑火焰");
        burn->SetUp(0, 1, 0.5f, nullptr);
        car->AddBuff(burn);
        auto poison = std::make_shared<中毒Buff>("毒剑中毒");
        poison->伤害 = 1;
        car->AddBuff(poison);
        auto bleed = std::make_shared<流血Buff>("鬼切流血buff");
        bleed->SetUp(-1, 1, 1 << 30, 0.5f, nullptr);
        car->AddBuff(bleed);
        auto slow = std::make_shared<减速buff>("毒剑减速");
        slow->减速幅度 = 0.1f;
        slow->减速时间 = 1;
        car->AddBuff(slow);
        car->AddBuff(std::make_shared<易伤Buff>(0.1f, "火剑易伤"));
      }
      heads.push_back(head);
    }
  }
  ~五种效果战场() {
    eng::Context::Shutdown();
    eng::Log::SetLevel(eng::LogLevel::Info);
  }
};

// One frame of the effect ticks alone: 3,000 timed effects, a blow every
// 0.5 s from each damage effect (through the vulnerability).
void BM_Effects600CarriagesTick(benchmark::State& state) {
  五种效果战场 w;
  for (auto _ : state)
    for (龙头* h : w.heads) h->执行Buff();
  state.counters["effects"] = 3000;
}
BENCHMARK(BM_Effects600CarriagesTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// A whole frame of the four heads (movement, layout and the effect ticks).
void BM_Effects600CarriagesHeadsFrame(benchmark::State& state) {
  五种效果战场 w;
  for (auto _ : state)
    for (龙头* h : w.heads) h->每帧执行();
  state.counters["effects"] = 3000;
}
BENCHMARK(BM_Effects600CarriagesHeadsFrame)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
