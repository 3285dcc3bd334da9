#pragma once

#include "battle/dragon/路径.h"
#include "battle/dragon/路径事件.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/战场管理.h"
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

}  // namespace bench
