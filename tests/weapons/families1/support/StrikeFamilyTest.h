#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹.h"
#include "battle/战场坐标.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/json/Json.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/TrainBuild.h"

namespace test {

// A battle scene with the hero firing, a damage-number stand-in, the
// "shot" lines of the battle record, and helpers for the families' weapons
// and laid-out dragons.
class StrikeFamilyTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battle = Battle();
    ASSERT_NE(battle, nullptr);
    hero = battle->主角.Get(battle);
    hero->延迟开枪 = 0;
    hero->动画延迟 = 0;
    auto n = std::make_unique<NumbersStandIn>();
    numbersReg = eng::Seam<爆血管理器接口>::Install(std::move(n));
    战斗日志::监听([this](const std::string& l) {
      auto j = eng::ParseJson(l);
      if (j && j->is_object() && j->value("type", "") == "shot") shots.push_back(*j);
    });
  }
  void TearDown() override {
    战斗日志::停止();
    BattleTest::TearDown();
  }
  // The family's weapon from the factory, the hero firing it.
  template <class W>
  W* Weapon(int id, bool firing = true) {
    Base武器* w = hero->加武器(id, nullptr);
    hero->发射子弹 = firing;
    return dynamic_cast<W*>(w);
  }
  static 武器词条Data Affix(int id, int p1 = 0, int p2 = 0, int p3 = 0) {
    武器词条Data d;
    d.Id = id;
    d.词条类型 = "专属";
    d.参数1 = p1;
    d.参数2 = p2;
    d.参数3 = p3;
    return d;
  }
  // The shipped row of an affix.
  static 武器词条Data Row(int id) {
    auto row = 武器词条配置::Instance()->Get词条行(id);
    EXPECT_NE(row, nullptr) << id;
    return row ? *row : 武器词条Data{};
  }
  // A dragon of these carriage hit points, laid out at once.
  龙头* Dragon(std::vector<int> hps, int capacity = 4, std::vector<std::string> chests = {}) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (size_t i = 0; i < hps.size(); ++i) rows.push_back(CarRow(hps[i], i < chests.size() ? chests[i] : ""));
    return LaidOutHead(battle, std::move(rows), capacity);
  }
  // Live bullets of the weapon of class T.
  template <class T>
  static std::vector<T*> Live(Base武器* w) {
    std::vector<T*> out;
    for (const auto& r : w->基类流落在外)
      if (auto* t = dynamic_cast<T*>(r.Get()); t && !t->已经销毁) out.push_back(t);
    return out;
  }
  std::vector<long> ShotFrames() const {
    std::vector<long> out;
    for (const auto& s : shots) out.push_back(s.value("frame", 0L));
    return out;
  }
  static int Sec(float s) { return static_cast<int>(s * 60 + 0.5f); }

  战场管理* battle = nullptr;
  Player* hero = nullptr;
  std::vector<eng::Json> shots;
  eng::Seam<爆血管理器接口>::Registration numbersReg;
};

}  // namespace test
