/*
 * Checks how a minion is set up from its row: the weapon it gets, the look it shows, and when it
 * appears and starts to fire. A bare minion from Minion has no look to load and is ready when
 * SetUp returns. One from DressedMinion has two looks whose skeletons come through 美术资源接口, and its
 * weapon waits for them. SlowArt stretches that wait over several frames, so a second SetUp can
 * overtake the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/dragon/列车携带.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/enemy/小怪直线.h"
#include "battle/enemy/小怪脉冲.h"
#include "battle/enemy/小怪跟踪.h"
#include "battle/hero/小怪.h"
#include "config/misc_tables/小怪配置.h"
#include "config/neighbours/美术资源接口.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/Seam.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "tests/battle/weapon/support/WeaponTest.h"

namespace {

using test::CarRow;

// Art that arrives a few frames after it is asked for, as from a bundle.
struct SlowArt : 美术资源接口 {
  eng::Task<eng::SkeletonDataAsset> 加载骨骼(std::string bundle, std::string asset) override {
    // Counted before the wait, so a request overtaken by a later one is included.
    ++asked;
    (void)bundle;
    co_await eng::WaitFrames(3);
    co_return 内置骨骼(asset);
  }
  int asked = 0;
};

class MinionTest : public test::WeaponTest {
 protected:
  // The rider template's minion, with both looks and their loaders.
  小怪* DressedMinion() {
    龙头* h = test::LaidOutHead(battle, {CarRow(500)}, 2, 2, Line(3000));
    h->开始移动 = false;
    auto* rider = ResourceHelp::Instance()->F创建<列车携带>("小怪携带", battle->携带模版.Get(battle), h->gameObject(), false);
    小怪* m = rider->小怪.Get(rider);
    // Set before SetUp runs, because the minion's weapon takes its element from this carriage.
    m->所属车厢 = h->龙龙车厢.front();
    return m;
  }
  static 小怪Data Row(int id) {
    小怪Data row;
    row.Id = id;
    // A registered weapon name, so the tests of the look get one weapon whatever the id.
    row.武器名字 = "小怪跟踪";
    return row;
  }
  小怪* Minion() {
    龙头* h = test::LaidOutHead(battle, {CarRow(500)}, 2, 2, Line(3000));
    h->开始移动 = false;
    auto* m = eng::GameObject::Create("小怪", h->gameObject())->AddComponent<小怪>();
    m->所属车厢 = h->龙龙车厢.front();
    return m;
  }
};

TEST_F(MinionTest, TheRowsWeaponNameChoosesTheEnemyWeapon) {
  struct Case {
    std::string name;
    // An empty name and an unregistered one both fall back to weapon 10. The name 无 is different:
    // it leaves the minion without a weapon, though still shown and set to fire.
    int expected;  // 0: none
  } cases[] = {{"小怪脉冲", 20}, {"小怪直线", 30}, {"小怪跟踪", 10}, {"", 10}, {"不是武器", 10}, {"无", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    小怪* m = Minion();
    小怪Data row;
    row.Id = 2000;
    row.武器名字 = c.name;
    m->SetUp(&row);
    EXPECT_TRUE(m->gameObject()->activeSelf());
    EXPECT_TRUE(m->发射子弹);
    if (c.expected == 0) {
      EXPECT_TRUE(m->装备的武器.empty());
      EXPECT_TRUE(log.ContainsSubstring("没注册武器+无"));
      continue;
    }
    ASSERT_EQ(m->装备的武器.size(), 1u);
    Base武器* w = m->装备的武器.front();
    EXPECT_EQ(static_cast<int>(w->ID), c.expected);
    ASSERT_NE(w->myData, nullptr);
    EXPECT_EQ(w->myData->等级, 0);
    EXPECT_EQ(w->属性, m->所属车厢->Get属性()) << "the carriage's element";
  }
}

TEST_F(MinionTest, ASecondSetUpLeavesOneWeapon) {
  小怪* m = Minion();
  小怪Data row;
  row.Id = 1000;
  row.武器名字 = "小怪跟踪";
  m->SetUp(&row);
  m->SetUp(&row);
  EXPECT_EQ(m->装备的武器.size(), 1u);
  EXPECT_EQ(m->GetData()->Id, 1000);
}

TEST_F(MinionTest, AFiringMinionShootsOnItsOwnAndAFearStopsIt) {
  小怪* m = Minion();
  小怪Data row;
  row.Id = 1000;
  row.武器名字 = "小怪跟踪";
  m->SetUp(&row);
  Base武器* w = m->装备的武器.front();
  // Long enough for one full cooldown with two frames to spare; a cooldown of 3 s gives 182
  // frames.
  Frames(static_cast<int>(w->冷却() * 60) + 2);
  EXPECT_GE(w->Get流落在外(), 1) << "its weapon ticks every frame";
  m->is恐惧 = true;
  const float c = w->cur冷却;
  Frames(30);
  // Fear stops the tick itself, so the cooldown stands still for the half second rather than
  // filling up for a shot afterwards.
  EXPECT_FLOAT_EQ(w->cur冷却, c);
}

TEST_F(MinionTest, TheRowsKindLoadsAndShowsItsOwnLook) {
  struct Case {
    int id;
    bool first, second;
    const char* skeleton;  // "" keeps the look it had
  } cases[] = {{1000, true, false, "小怪1_SkeletonData"}, {2000, false, true, "小怪2_SkeletonData"}, {3000, false, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    eng::LogCapture log;
    小怪* m = DressedMinion();
    eng::SkeletonGraphic* one = m->小怪形象1.Get(m);
    eng::SkeletonGraphic* two = m->小怪形象2.Get(m);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // Read before SetUp, which may replace it; the case without a look of its own compares against
    // this.
    eng::SkeletonGraphic* before = m->骨骼动画.Get(m);
    const 小怪Data row = Row(c.id);
    m->SetUp(&row);
    EXPECT_EQ(one->gameObject()->activeSelf(), c.first);
    EXPECT_EQ(two->gameObject()->activeSelf(), c.second);
    eng::SkeletonGraphic* shown = m->骨骼动画.Get(m);
    if (*c.skeleton) {
      ASSERT_EQ(shown, c.first ? one : two);
      EXPECT_TRUE(shown->IsValid());
      EXPECT_EQ(shown->skeletonDataAsset.name(), c.skeleton);
    } else {
      EXPECT_EQ(shown, before);
    }
    EXPECT_EQ(m->装备的武器.size(), 1u);
    EXPECT_TRUE(m->gameObject()->activeSelf());
    for (const auto& [level, l] : log.Entries()) EXPECT_NE(level, eng::LogLevel::Error) << l;
  }
}

TEST_F(MinionTest, AMinionWaitsHiddenForItsLookAndTheLatestSetUpWins) {
  auto art = std::make_unique<SlowArt>();
  // The plain pointer is taken before the move, since the seam owns the object afterwards and the
  // test still needs its count.
  SlowArt* slow = art.get();
  auto reg = eng::Seam<美术资源接口>::Install(std::move(art));
  小怪* m = DressedMinion();
  const 小怪Data first = Row(1000);
  m->SetUp(&first);
  EXPECT_FALSE(m->gameObject()->activeSelf());
  EXPECT_FALSE(m->发射子弹);
  EXPECT_TRUE(m->装备的武器.empty()) << "no weapon before its look";
  // One of the three frames has passed, so the first load is still pending when the second SetUp
  // comes.
  Frames(1);
  小怪Data second = Row(2000);
  second.武器名字 = "小怪直线";
  m->SetUp(&second);
  // The first load ends at about frame 3 and the second at frame 4, counted from the first SetUp.
  // Six more frames let both finish, so a late effect of the first would show.
  Frames(6);
  EXPECT_EQ(slow->asked, 2);
  EXPECT_TRUE(m->gameObject()->activeSelf());
  EXPECT_TRUE(m->发射子弹);
  EXPECT_EQ(m->GetData()->Id, 2000);
  // Both loads ran to their end, but the overtaken one must not add its own weapon.
  ASSERT_EQ(m->装备的武器.size(), 1u);
  EXPECT_EQ(m->装备的武器.front()->ID, 武器枚举::小怪直线);
  EXPECT_FALSE(m->小怪形象1.Get(m)->gameObject()->activeSelf());
  EXPECT_TRUE(m->小怪形象2.Get(m)->gameObject()->activeSelf());
  EXPECT_EQ(m->骨骼动画.Get(m), m->小怪形象2.Get(m));
}

}  // namespace
