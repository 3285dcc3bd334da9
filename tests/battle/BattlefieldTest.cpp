#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "player/User.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"

namespace {

class BattlefieldTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    auto stand = std::make_unique<test::HudStandIn>();
    hud = stand.get();
    reg = eng::Seam<战场Ui接口>::Install(std::move(stand));
  }
  test::HudStandIn* hud = nullptr;
  eng::Seam<战场Ui接口>::Registration reg;
};

TEST_F(BattlefieldTest, ALevelStartsOneHeadPerDragonUnderItsAnchor) {
  战场管理* b = Battle();
  EXPECT_EQ(hud->opened, 1) << "the HUD opens with the scene";
  b->开始战场(1110).Forget();  // chapter 11: three dragons
  EXPECT_EQ(hud->started, 1);
  const 关卡Data* row = 关卡配置::Instance()->FindId(1110);
  ASSERT_EQ(row->龙Ids.size(), 3u);
  ASSERT_EQ(b->all龙头.size(), 3u);
  int carriages = 0;
  for (int k = 0; k < 3; ++k) {
    龙头* h = b->all龙头[static_cast<size_t>(k)];
    EXPECT_EQ(h->第n条龙, k);
    EXPECT_EQ(h->龙Id, row->龙Ids[static_cast<size_t>(k)]);
    EXPECT_EQ(h->gameObject()->parent(), b->龙节点(k));
    EXPECT_EQ(b->cur车厢数据index.at(h->龙Id), 0);
    EXPECT_TRUE(h->开始移动);
    EXPECT_EQ(h->路径详情, 龙配置::Instance()->GetOneData(h->龙Id)->路径详情);
    // Summed head by head to compare with the battle's own total below.
    carriages += h->总车厢;
  }
  EXPECT_EQ(b->all车厢总数, carriages);
  EXPECT_GT(carriages, 0);
  EXPECT_EQ(b->Cur关卡Data, row);
  EXPECT_EQ(b->主角.Get(b)->起始武器(), 1000);
}

TEST_F(BattlefieldTest, StartingWeaponByBattlefieldDungeonAndHero) {
  struct Case {
    战场类型 type;
    int dungeon;
    int hero;
    int weapon;
  };
  // 副本1 and 副本2 give 50 and 55 here whatever the hero. 以下克上 gives 56 in dungeon 40000, but with no
  // dungeon (-1) the hero decides, as he does on the ring: hero 100 gets 1000, 101 gets 1001 and
  // 105 gets 1005.
  const Case cases[] = {
      {战场类型::副本1, -1, 100, 50},    {战场类型::副本1, 40000, 300, 50}, {战场类型::副本2, 20000, 100, 55},
      {战场类型::以下克上, 40000, 200, 56}, {战场类型::以下克上, -1, 100, 1000}, {战场类型::环形, -1, 105, 1005},
      {战场类型::以下克上, -1, 101, 1001},
  };
  战场管理* b = Battle();
  for (const Case& c : cases) {
    b->Type = c.type;
    b->副本Id = c.dungeon;
    User::Instance().CurUser = c.hero;
    EXPECT_EQ(b->起始武器(), c.weapon) << static_cast<int>(c.type) << " " << c.dungeon << " " << c.hero;
  }
}

TEST_F(BattlefieldTest, TheRingCameraFollowsTheScreenHeight) {
  战场管理* b = Battle(战场类型::环形);
  struct Case {
    float h, size;
  };
  // The size is 6 up to a height of 1920 and 5 from 2869, and falls in a straight line over the
  // 949 pixels between. At 2400 that is 480 pixels in: 5 + (1 - 0.506) = 5.494.
  for (const Case c : {Case{1280, 6}, Case{1920, 6}, Case{2400, 5 + (1 - 480.f / 949.f)}, Case{2869, 5}, Case{4000, 5}})
    EXPECT_NEAR(b->环形摄像机大小(c.h), c.size, 1e-4f) << c.h;
  EXPECT_NEAR(b->摄像机.Get(b)->orthographicSize, 6, 1e-5f) << "a 1280-pixel screen";
  EXPECT_NEAR(b->环形摄像机大小(2400), 5.494f, 1e-3f);
}

TEST_F(BattlefieldTest, EffectParentsInOrderOfFirstRequest) {
  战场管理* b = Battle();
  b->特效节点.resize(2);
  eng::GameObject* p0 = b->特效节点[0].Get(b);
  eng::GameObject* p1 = b->特效节点[1].Get(b);
  EXPECT_EQ(b->Get特效节点("毒"), p0);
  EXPECT_EQ(b->Get特效节点("火"), p1);
  EXPECT_EQ(b->Get特效节点("血"), p1) << "beyond the parents: the last one";
  EXPECT_EQ(b->Get特效节点("毒"), p0);
  b->特效节点.clear();
  EXPECT_EQ(b->Get特效节点("新"), nullptr) << "no parents: nowhere, and no failure";
}

TEST_F(BattlefieldTest, EveryLevelStartFreesTheSealedWeapons) {
  战场管理* b = Battle();
  b->随机封印武器(2);
  EXPECT_TRUE(b->封印武器.empty()) << "a hero without weapons has nothing to seal";
  // The address is made up and serves only as a map key, so the level start has to drop the entry
  // without following the pointer.
  b->封印武器[reinterpret_cast<Base武器*>(0x10)] = -1;
  b->学习的开局词条.push_back(std::make_shared<武器词条Data>());
  User::Instance().一局广告数量 = {{"生成混沌宝箱", 1}};
  b->开始战场(1010).Forget();
  EXPECT_TRUE(b->封印武器.empty());
  EXPECT_TRUE(b->学习的开局词条.empty());
  EXPECT_TRUE(User::Instance().一局广告数量.empty());
}

TEST_F(BattlefieldTest, ADragonRowThatCannotMoveSpawnsNothing) {
  战场管理* b = Battle();
  // Dragon 11 is the one level 1010 names. The row is changed before the start because the speed
  // is checked while the heads are being made.
  龙配置::Instance()->GetOneData(11)->龙移速 = 0;
  eng::LogCapture log;
  b->开始战场(1010).Forget();
  EXPECT_TRUE(b->all龙头.empty());
  EXPECT_TRUE(log.ContainsSubstring("龙移速必须大于0: 11"));
}

TEST_F(BattlefieldTest, AMissingLevelStopsBeforeTheHud) {
  战场管理* b = Battle();
  eng::LogCapture log;
  b->开始战场(424242).Forget();
  EXPECT_EQ(hud->started, 0);
  EXPECT_TRUE(b->all龙头.empty());
  EXPECT_TRUE(log.ContainsSubstring("424242"));
}

TEST_F(BattlefieldTest, TheTestKindSkipsTheHudAndStartsAtOnce) {
  战场管理* b = Battle(战场类型::测试);
  EXPECT_EQ(hud->opened, 0);
  // This kind takes its dragons from the row set here. The 7 passed below ends up in CurLevel and
  // does not choose the level.
  b->Cur关卡Data = 关卡配置::Instance()->FindId(1020);
  b->开始战场(7).Forget();
  EXPECT_EQ(hud->started, 0);
  EXPECT_EQ(b->CurLevel, 7);
  EXPECT_EQ(b->all龙头.size(), b->Cur关卡Data->龙Ids.size());
}

TEST_F(BattlefieldTest, PerBattleCountersStartOverAndPlayTimeAdds) {
  战场管理* b = Battle();
  b->开始战场(1010).Forget();
  b->车厢击杀数量 = 7;
  b->累计广告加("顶级词条");
  b->累计广告加("顶级词条");
  b->累计广告加("保安技能冻结");
  b->累计广告加("保安技能击退");
  b->累计广告加("刷新词条");
  // Five uses of four kinds fill the slots: the two kinds used once each under 保安技能 share one, 1 +
  // 1 = 2.
  EXPECT_EQ(b->GameApp打点通关需要(), (std::vector<int>{0, 2, 2, 1}));
  Frames(60);
  EXPECT_NEAR(b->累计时长, 1, 1e-3f);
  b->开始游戏();
  EXPECT_EQ(b->车厢击杀数量, 0);
  EXPECT_FLOAT_EQ(b->累计时长, 0);
  EXPECT_TRUE(b->累计广告使用.empty());
  EXPECT_EQ(b->get进度().second, 0);
  b->车厢击杀数量 = 15;
  b->all车厢总数 = 40;
  // 15 * 100 / 40 is 37.5, and the fraction is dropped.
  EXPECT_EQ(b->get进度().second, 37);
  b->all车厢总数 = 0;
  EXPECT_EQ(b->get进度().second, 0) << "no carriages: no progress, not a division by zero";
}

TEST_F(BattlefieldTest, TheDamageRangeComesFromTheStartingWeaponRows) {
  // Weapon 1000 at level 0, plus its damage affixes learned as often as allowed.
  const auto [a, bHigh] = 战场管理::武器伤害区间(1000);
  // The low end is the plain attack of the level 0 row. Affixes can only raise the high end, and
  // an unknown weapon gives 0 to 0.
  EXPECT_EQ(a, 武器配置::Instance()->get武器Data(1000, 0).first->攻击);
  EXPECT_GE(bHigh, a);
  EXPECT_EQ(战场管理::武器伤害区间(4242), (std::pair<int, int>{0, 0}));
  战场管理* b = Battle();
  b->开始战场(1010).Forget();
  Frames(8);  // one weapon a frame
  EXPECT_GT(b->这次的伤害范围.second, 0);
  EXPECT_LE(b->这次的伤害范围.first, b->这次的伤害范围.second);
}

TEST_F(BattlefieldTest, ADungeonTwoHeadMovesOnlyByManualSteps) {
  战场管理* b = Battle(战场类型::副本2);
  b->开始战场(20000).Forget();
  ASSERT_EQ(b->all龙头.size(), 1u);
  龙头* h = b->all龙头[0];
  EXPECT_EQ(b->cur手动移动, b->龙先手出发);
  EXPECT_FALSE(b->主角.Get(b)->发射子弹);
  Frames(b->龙先手出发 + 5);
  EXPECT_EQ(b->cur手动移动, 0);
  // The HUD is resumed when a run of manual steps has ended: once after the opening move, and
  // again after the ordered one below.
  EXPECT_EQ(hud->resumed, 1);
  const float at = h->龙头Index;
  Frames(30);
  EXPECT_FLOAT_EQ(h->龙头Index, at) << "no order, no step";
  b->移动一次();
  Frames(b->龙每次移动 + 2);
  EXPECT_GT(h->龙头Index, at);
  EXPECT_EQ(hud->resumed, 2);
  // Past the hero's first-shot delay: it still fires only through the wheel.
  Frames(static_cast<int>(b->主角.Get(b)->延迟开枪 * 60) + 10);
  EXPECT_FALSE(b->主角.Get(b)->发射子弹);
}

TEST_F(BattlefieldTest, AHeadAtTheEndStopsAndStrikes) {
  std::vector<std::string> lines;
  战斗日志::监听([&lines](const std::string& l) { lines.push_back(l); });
  战场管理* b = Battle();
  b->开始战场(1010).Forget();
  龙头* h = b->all龙头[0];
  // Put the dragon near the end of its road.
  h->龙头Index = h->cur龙头Index = static_cast<float>(h->丧心病狂所有坐标.size()) - 40;
  Frames(120);
  EXPECT_FALSE(h->开始移动);
  EXPECT_GE(h->cur龙头Index, static_cast<float>(h->丧心病狂所有坐标.size()) - 2);
  bool struck = false;
  for (const auto& l : lines) struck = struck || l.find("\"type\":\"head_strike\"") != std::string::npos;
  EXPECT_TRUE(struck);
  EXPECT_LE(h->差多少单位到底(), 2);
  // The listener holds a reference to the local lines, so it must be stopped before they go out of
  // scope. The checks above are all EXPECTs, which do not leave the test early.
  战斗日志::停止();
}

}  // namespace

namespace {

int Guaranteed(const std::vector<std::shared_ptr<龙车厢Data>>& rows) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r->宝箱ID == "保底宝箱"; }));
}

}  // namespace

TEST_F(BattlefieldTest, GoldChestsTurnTheHeadsOwnRowsAndLeaveTheTableAsDesigned) {
  战场管理* b = Battle();
  const 关卡Data* row = 关卡配置::Instance()->FindId(1010);
  ASSERT_GT(row->金色宝箱数量(), 0) << "the fixture needs a level with gold chests";
  const int id = row->龙Ids.front();
  // Counted before the first battle, as the baseline for both checks in the loop.
  const int designed = Guaranteed(龙车厢配置::Instance()->Get龙配置(id));
  // Three starts in a row, because chests written into the shared table would pile up from battle
  // to battle, while a single start could hide it.
  for (int battle = 0; battle < 3; ++battle) {
    b->开始战场(1010).Forget();
    ASSERT_GE(b->all龙头.size(), row->龙Ids.size());
    // Counts back from the end to the first head of the newest start, whether or not earlier heads
    // are still listed: with three heads and one dragon per level it is index 2. The check above
    // keeps the unsigned subtraction from wrapping.
    const 龙头* head = b->all龙头[b->all龙头.size() - row->龙Ids.size()];
    EXPECT_EQ(Guaranteed(head->龙头配置), designed + row->金色宝箱数量()) << "battle " << battle;
    EXPECT_EQ(Guaranteed(龙车厢配置::Instance()->Get龙配置(id)), designed) << "battle " << battle;
  }
}
