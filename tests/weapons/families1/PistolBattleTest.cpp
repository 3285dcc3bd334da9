#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/core/Seam.h"
#include "engine/json/Json.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"
#include "tests/battle/support/TrainBuild.h"
#include "battle/weapon/子弹调度.h"
#include "weapons/families1/手枪.h"
#include "weapons/families1/手枪子弹.h"

namespace {

// A one-dragon level fought by the hero's pistol alone, headless: the
// bullets fly, hit through the trigger step and split, until every
// carriage is dead.
class PistolBattleTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    hud = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
    auto s = std::make_unique<test::SettlementStandIn>();
    // Taken before the move, because the seam owns the object afterwards. The pointer is valid
    // only as long as the registration is held.
    settled = s.get();
    settle = eng::Seam<结算界面接口>::Install(std::move(s));
    战斗日志::监听([this](const std::string& l) {
      for (const char* k : {"\"type\":\"shot\"", "\"type\":\"hit\"", "\"type\":\"bullet_end\"", "\"split\":true"})
        if (l.find(k) != std::string::npos) ++counts[k];
      if (l.find("\"type\":\"hit\"") != std::string::npos && l.find("手枪子弹分裂") != std::string::npos) {
        ++splitHits;
        // Only hits that are surely not critical are kept, since a critical hit deals a different
        // amount. A line without the field counts as critical and is left out.
        if (auto j = eng::ParseJson(l); j && !j->value("crit", true)) splitAmounts.push_back(j->value("amount", 0));
      }
    });
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to stop before the fixture goes away.
    战斗日志::停止();
    BattleTest::TearDown();
  }
  // The key must match one of the texts searched for in SetUp, character for character. Any other
  // gives 0.
  int Count(const char* k) const {
    auto it = counts.find(k);
    return it == counts.end() ? 0 : it->second;
  }

  eng::Seam<战场Ui接口>::Registration hud;
  eng::Seam<结算界面接口>::Registration settle;
  test::SettlementStandIn* settled = nullptr;
  std::map<std::string, int> counts;
  int splitHits = 0;
  std::vector<int> splitAmounts;
};

TEST_F(PistolBattleTest, AOneDragonLevelEndsWithEveryCarriageDead) {
  战场管理* b = Battle();
  b->开始战场(1010).Forget();
  ASSERT_EQ(b->all龙头.size(), 1u);
  Player* hero = b->主角.Get(b);
  ASSERT_EQ(hero->装备的武器.size(), 1u);
  auto* pistol = dynamic_cast<手枪*>(hero->装备的武器[0]);
  ASSERT_NE(pistol, nullptr);
  // The pistol's own rows: more bullets a volley, splits, a burst, pierce, damage.
  auto* affixes = 武器词条配置::Instance();
  // The id given four times adds one bullet each time, taking a volley from 1 to 5.
  for (int id : {100003, 100003, 100003, 100003, 100004, 100005, 100008, 100002, 100002})
    hero->学习词条(affixes->Get词条行(id));
  EXPECT_EQ(pistol->固定一次发射数量, 5);
  const int carriages = b->all车厢总数;
  int frames = 0;
  // Waits for both the last dragon and the settlement result, as the result need not arrive in the
  // frame the dragon dies. The limit is 100 seconds of battle.
  for (; frames < 6000 && (!b->all龙头.empty() || settled->normal.empty()); ++frames) Frames(1);
  ASSERT_LT(frames, 6000) << "the level was not won";
  EXPECT_TRUE(b->all龙头.empty());
  EXPECT_EQ(b->车厢击杀数量, carriages);
  EXPECT_EQ(b->get进度().second, 100);
  // Exactly one result, and it is a win. A settlement reported twice would fail here.
  EXPECT_EQ(settled->normal, (std::vector<bool>{true}));
  EXPECT_GT(Count("\"type\":\"shot\""), 0);
  EXPECT_GT(Count("\"type\":\"hit\""), carriages);
  EXPECT_GT(splitHits, 0) << "split bullets hit too";
  // A split bullet deals the secondary damage: 参数1 raised by the damage affixes.
  ASSERT_FALSE(splitAmounts.empty());
  // The affixes were all learned before the first frame, so the value read at the end also holds
  // for the earliest split hit.
  for (int a : splitAmounts) EXPECT_EQ(a, pistol->Get剑气攻击力());
  EXPECT_GT(Count("\"type\":\"bullet_end\""), 0);
  EXPECT_GT(pistol->累计伤害, 0);
}

TEST_F(PistolBattleTest, IcePowerSlowsTheHitDragonOnceAndSplitBulletsNeverDo) {
  战场管理* b = Battle();
  b->开始战场(1010).Forget();
  Player* hero = b->主角.Get(b);
  auto* pistol = dynamic_cast<手枪*>(hero->装备的武器[0]);
  ASSERT_NE(pistol, nullptr);
  武器词条Data ice;
  ice.Id = 100016;
  ice.专属武器ID = 1000;
  ice.词条类型 = "专属";
  ice.参数1 = 50;
  ice.参数2 = 200;
  ice.参数3 = 100;  // every roll succeeds
  pistol->添加词条(ice);
  // Split bullets are needed for the second half of the test, and the ice affix is not relied on
  // to provide them.
  pistol->词条效果[词条枚举::真气分裂] = 2;
  龙头* head = b->all龙头[0];
  bool slowed = false;
  // Stops at the first slow, while the bullets of that moment are still in flight for the loop
  // below.
  for (int k = 0; k < 3000 && !slowed; ++k) {
    Frames(1);
    for (const auto& e : head->龙头速度计算) slowed = slowed || e.t1 == "手枪子弹寒冰之力";
  }
  ASSERT_TRUE(slowed) << "an ice bullet's first hit slows the head";
  // The ice bullets and their splits come from the ice templates; splits
  // carry the slow settings but never slow.
  bool sawSplit = false;
  for (子弹* s : 子弹调度::当前().全部()) {
    auto* pb = dynamic_cast<手枪子弹*>(s);
    if (!pb || pb->我的武器 != pistol) continue;
    if (pb->gameObject()->name() == "武器/多颗子弹/手枪子弹加寒冰分裂") {
      sawSplit = true;
      EXPECT_FALSE(pb->寒冰之力);
      // The chance is copied to the split although its ice power is off, so it is the power flag
      // and not the chance that keeps a split from slowing.
      EXPECT_EQ(pb->寒冰概率, 100);
      EXPECT_EQ(pb->穿透, 99999);
    } else {
      EXPECT_EQ(pb->gameObject()->name(), "武器/多颗子弹/手枪子弹加寒冰");
    }
  }
  EXPECT_TRUE(sawSplit);
}

}  // namespace
