#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/dragon/路径.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/战场管理.h"
#include "battle/战斗场景.h"
#include "config/table_format/全部表格.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "tests/core/support/CoreTest.h"

namespace test {

// One waypoint of a path built in a test.
struct 路点 {
  路点(eng::Vec2 p, 路径事件 e = 路径事件::无, int plan = 0, int idx = -1, float off = 0, std::vector<int> branches = {},
       float amount = 0, float seconds = 0, bool repeat = false)
      : pos(p), 事件(e), 方案(plan), index(idx), 偏移(off), 分支(std::move(branches)), 参数(amount), 时间(seconds),
        可重复(repeat) {}
  eng::Vec2 pos;
  路径事件 事件 = 路径事件::无;
  int 方案 = 0;
  int index = -1;  // -1: the next one of its plan
  float 偏移 = 0;
  std::vector<int> 分支;
  float 参数 = 0;
  float 时间 = 0;
  bool 可重复 = false;
};

// A world with stored settings, a manual clock and the shipped design data.
class BattleTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Pictures are made (placeholders need textures) but never drawn.
    ctx().Service<eng::RenderSystem>().UseNoDraw();
    ASSERT_TRUE(cfg::加载全部表格());
  }

  // A battle scene of that kind, loaded as a scene is; its manager.
  战场管理* Battle(战场类型 type = 战场类型::以下克上) {
    ctx().scenes().Register("测试战斗", [type](eng::Scene&) { 战斗场景::构建(type); });
    ctx().scenes().LoadSceneAsync("测试战斗");
    Frames(1);
    return 战场管理::GetInstance();
  }

  // A path set of these waypoints, in list order, under the parent.
  static 龙路径集合* Path(const std::vector<路点>& points, eng::GameObject* parent = nullptr) {
    eng::GameObject* g = eng::GameObject::Create("路径集合", parent);
    auto* set = g->AddComponent<龙路径集合>();
    std::vector<int> next(16, 0);
    for (const 路点& p : points) {
      eng::GameObject* w = eng::GameObject::Create("w", g);
      w->transform().set_localPosition(p.pos);
      auto* c = w->AddComponent<路径>();
      c->事件 = p.事件;
      c->路径方案 = p.方案;
      c->路径Index = p.index >= 0 ? p.index : next[static_cast<size_t>(p.方案)];
      next[static_cast<size_t>(p.方案)] = c->路径Index + 1;
      c->偏移 = p.偏移;
      c->传送阵分支 = p.分支;
      c->事件参数 = p.参数;
      c->事件时间 = p.时间;
      c->可重复 = p.可重复;
      w->set_name(std::to_string(c->路径方案) + "-" + std::to_string(c->路径Index));
      set->坐标集合.emplace_back(c);
    }
    return set;
  }

  // A bare head (no pictures) on the path, departed with the spacing.
  static 龙头* Head(龙路径集合* set, float spacing = 1, eng::GameObject* parent = nullptr) {
    eng::GameObject* g = eng::GameObject::Create("龙头", parent);
    auto* head = g->AddComponent<龙头>();
    head->设定目的地(set);
    head->第一帧移动 = spacing;
    head->出发();
    return head;
  }

  // A straight path along x from 0 to length (plus one unit, so no sample
  // lands on the origin).
  static 龙路径集合* Line(float length, eng::GameObject* parent = nullptr) {
    return Path({{{1, 5}}, {{1 + length, 5}, 路径事件::全终点}}, parent);
  }
};

}  // namespace test
