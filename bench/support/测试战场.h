#pragma once

#include <functional>
#include <memory>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "battle/dragon/路径.h"
#include "battle/dragon/路径事件.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/战场管理.h"
#include "battle/战场坐标.h"
#include "battle/战斗场景.h"
#include "config/table_format/全部表格.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"

namespace bench {

// A road of `legs` legs zig-zagging between x = ±halfWidth from y = top
// down by `drop` a leg, its waypoints bulging ±bulge (0: straight legs).
inline 龙路径集合* 锯齿路(int legs, eng::GameObject* parent, float halfWidth, float top, float drop, float bulge) {
  eng::GameObject* g = eng::GameObject::Create("路", parent);
  auto* set = g->AddComponent<龙路径集合>();
  for (int k = 0; k <= legs; ++k) {
    eng::GameObject* w = eng::GameObject::Create("w", g);
    w->transform().set_localPosition({k % 2 ? halfWidth : -halfWidth, top - drop * static_cast<float>(k)});
    auto* p = w->AddComponent<路径>();
    p->路径Index = k;
    if (bulge != 0) p->偏移 = k % 2 ? bulge : -bulge;
    if (k == legs) p->事件 = 路径事件::全终点;
    set->坐标集合.emplace_back(p);
  }
  return set;
}

// A fresh, quiet world (no log, fixed 1/60 s steps, nothing drawn) with the
// shipped design data and the test battlefield scene loaded.
inline 战场管理* 打开测试战场() {
  eng::Log::SetLevel(eng::LogLevel::Off);
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  eng::Resources::SetDataDir(DRAGON_SOURCE_DATA_DIR);
  ctx.Service<eng::RenderSystem>().UseNoDraw();
  cfg::加载全部表格();
  ctx.scenes().Register("b", [](eng::Scene&) { 战斗场景::构建(战场类型::测试); });
  ctx.scenes().LoadSceneAsync("b");
  ctx.RunFrame();
  return 战场管理::GetInstance();
}

// Arena units to a world unit: the canvas's reference pixels while the
// battle's canvas is on, 1 while it is off (the arena is the world then).
inline float 战场每世界单位(战场管理* battle) {
  const eng::Transform::Matrix m = 战场坐标::到世界(battle->路径节点.Get(battle));
  const float world = (m.Apply({1, 0}) - m.Apply({0, 0})).Length();
  return world > 0 ? 1.f / world : 1.f;
}

// A road across the arena's upper half, where the hero's fire goes: legs 7
// world units wide, 0.4 apart, each dragon's a little lower, sampled every
// 0.01 so the trains (a segment every 10 samples) fill the rows. `unit` is
// the arena units to a world unit as the battle will place the trains: the
// same road in the world whether the battle's canvas is on or off.
inline 龙路径集合* 场内长路(战场管理* battle, int dragon, float unit = 1.f) {
  return 锯齿路(400, battle->路径节点.Get(battle), 3.5f * unit, (11.f - 0.2f * static_cast<float>(dragon)) * unit,
                0.4f * unit, 0.3f * unit);
}

// Dragon `dragon` (0..3) of design row 11 on its road, with `segments`
// segments laid out at once, 10 to a carriage whose hit points never run
// out, its head `index` samples down the road; `row` may change each
// carriage's row (by its number) before the train is laid. `unit` as for
// 场内长路: 1 for a battle whose canvas is off while it plays.
inline 龙头* 满身长龙(战场管理* battle, int dragon, int segments, int index,
                      const std::function<void(int, 龙车厢Data&)>& row = {}, float unit = 1.f) {
  ResourceHelp* pool = ResourceHelp::Instance();
  龙头* head = pool->F创建<龙头>("龙头", battle->base车头.Get(battle), battle->龙节点(dragon), false);
  head->设定目的地(场内长路(battle, dragon, unit));
  head->第一帧移动 = 0.01f * unit;
  head->出发();
  head->龙配置 = 龙配置::Instance()->GetOneData(11)->手动Copy();
  head->龙配置->小怪容量 = 10;
  head->龙Id = 11 + dragon;
  head->龙头携带列车 = 0;
  head->列车隔几帧 = 10;
  for (int c = 0; c < (segments + 9) / 10; ++c) {
    auto r = std::make_shared<龙车厢Data>();
    r->龙ID = 11;
    r->生命值 = 1000000000;
    if (row) row(c, *r);
    head->龙头配置.push_back(r);
  }
  battle->cur车厢数据index[head->龙Id] = 0;
  battle->all龙头.push_back(head);
  for (int k = 0; k < segments; ++k) {
    小怪列车* s = battle->Get小怪列车(head, dragon, false);
    if (!head->all列车s.empty()) {
      head->all列车s.back()->下辆车 = s;
      s->上辆车 = head->all列车s.back();
    }
    head->all列车s.push_back(s);
  }
  head->全部生成 = true;
  head->龙头Index = head->cur龙头Index = index;
  head->立即同步();
  return head;
}

}  // namespace bench
