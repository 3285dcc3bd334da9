#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/growth_tables/角色主角技能.h"
#include "core/config_registry/Model管理器.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "progression/character_screen/装备界面.h"
#include "progression/hero_skills/Comp换形技能.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/FixtureTables.h"
#include "tests/support/UiDriver.h"

namespace test {

// The character screen's skin page over a small hero table of its own,
// ahead of the shipped one. Hero 100's steps by level:
//   0 天赋技能 rank 1 · 1 攻击强化 1 · 2 (key 无) · 3 体魄 1 · 4 (no key)
//   5 攻击强化 2 · 6 体魄 2 · 7 天赋技能 2 · 8 连射 1
// and hero 200 has 天赋技能 and 体魄 rows of its own.
class HeroSkillTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Animations(false);
    std::vector<角色主角技能::行> rows;
    auto add = [&rows](int hero, int level, std::string key, int rank, std::string name, int quality) {
      auto r = std::make_shared<角色主角技能Data>();
      r->Id = static_cast<int>(rows.size()) + 1;
      r->角色 = hero;
      r->level = level;
      r->材料1 = hero;
      r->金币 = 100 * level;
      r->解锁标识 = key;
      r->技能等级 = rank;
      r->解锁技能名字 = std::move(name);
      r->技能描述 = key.empty() || key == "无" ? "" : key + "等级" + std::to_string(rank);
      r->技能品质 = quality;
      r->词条Id = (hero + 900) * 100 + 10;  // the hero weapon's active-skill perk
      rows.push_back(r);
    };
    add(100, 0, "天赋技能", 1, "警棍横扫", 2);
    add(100, 1, "攻击强化", 1, "无", 2);
    add(100, 2, "无", 0, "无", 0);
    add(100, 3, "体魄", 1, "无", 2);
    add(100, 4, "", 0, "无", 0);
    add(200, 0, "天赋技能", 1, "篮球风暴", 2);
    add(100, 5, "攻击强化", 2, "无", 3);
    add(100, 6, "体魄", 2, "无", 3);
    add(200, 3, "体魄", 1, "无", 2);
    add(100, 7, "天赋技能", 2, "警棍横扫", 4);
    add(100, 8, "连射", 1, "连射", 2);
    auto tables = M1::Model管理器::Instance()->当前表格();
    tables.insert(tables.begin(), FixtureTable<角色主角技能>(std::move(rows)));
    UseTables(std::move(tables));
    user().CurUser = 100;
  }

  void HeroAt(int level) { user().UserLevel = {{100, level}}; }

  装备界面* OpenSkins() {
    auto* w = mgr_->OpenWindow<装备界面>();
    Frames(1);
    w->切换皮肤界面();
    Frames(1);
    return w;
  }
  static Comp换形技能* Card(装备界面* w, const std::string& key) {
    for (auto& e : w->环形技能s)
      if (e.t1 == key) return e.t2.Get(w);
    return nullptr;
  }
  static std::string IdOf(ZanvLocalization::本地化组件txt* t) { return t ? t->词条ID : "<none>"; }
};

}  // namespace test
