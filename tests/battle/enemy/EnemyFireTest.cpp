/*
 * Checks the weapons a minion fires from its carriage, and the weapon a dragon's head gets for
 * itself. SetUp builds one standing dragon and a minion whose row is made by hand; the weapons are
 * set up on that minion and take their damage share and cooldown from the row. Tests either start
 * a volley directly or step weapon and battle together through Tick, then look for bullets in the
 * weapon's 基类流落在外 list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/enemy/小怪直线.h"
#include "battle/enemy/小怪脉冲.h"
#include "battle/enemy/小怪脉冲子弹.h"
#include "battle/enemy/小怪跟踪.h"
#include "battle/enemy/龙头武器.h"
#include "battle/enemy/龙直线子弹.h"
#include "battle/hero/小怪.h"
#include "config/dragon_tables/龙配置.h"
#include "config/misc_tables/小怪配置.h"
#include "engine/core/GameObject.h"
#include "tests/battle/weapon/support/WeaponTest.h"

namespace {

using test::CarRow;

class EnemyFireTest : public test::WeaponTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: the battle used just below comes from it.
    WeaponTest::SetUp();
    head = test::LaidOutHead(battle, {CarRow(500)}, 2, 2, Line(3000));
    head->开始移动 = false;
    eng::GameObject* g = eng::GameObject::Create("小怪", head->gameObject());
    g->transform().set_position({1, 2});
    minion = g->AddComponent<小怪>();
    minion->所属车厢 = head->龙龙车厢.front();
    // Built here rather than read from the tables, so that the share of 0.25 and the attack speed
    // of 3 are fixed numbers for the checks.
    row = std::make_shared<小怪Data>();
    row->Id = 3000;
    row->龙攻击百分比 = 0.25f;
    row->攻击速度 = 3;
    minion->curData = row;
    minion->发射子弹 = false;  // the tests tick the weapons themselves
  }
  template <class T>
  std::unique_ptr<T> Weapon(int id) {
    auto w = std::make_unique<T>();
    w->Init敌人子弹(minion, id);
    return w;
  }
  // Frames with the weapon ticked once in each.
  static void Tick(Base武器& w, int frames) {
    for (int k = 0; k < frames; ++k) {
      // The weapon is ticked before the frame, so it sees the bullets as the previous frame left
      // them.
      w.发射子弹();
      Frames(1);
    }
  }
  template <class T>
  static int LiveOf(Base武器& w) {
    int n = 0;
    // The cast gives null for an empty reference or another bullet type, and && then stops before
    // 已经销毁 is read. A match adds 1, anything else 0.
    for (const auto& r : w.基类流落在外) n += dynamic_cast<T*>(r.Get()) && !r->已经销毁;
    return n;
  }

  龙头* head = nullptr;
  小怪* minion = nullptr;
  std::shared_ptr<小怪Data> row;
};

TEST_F(EnemyFireTest, AStraightShotDealsTheRowsShareOfTheDragonsAttackWithItsMarkerOnTheHero) {
  auto w = Weapon<小怪直线>(30);
  EXPECT_FLOAT_EQ(w->基础射程, 99999);
  // Without a delay the volley makes its bullet before Forget returns, which is why it can be
  // counted with no frame in between.
  minion->动画延迟 = 0;
  小怪直线::开局2把剑(w.get(), std::make_shared<char>(0), 1).Forget();
  ASSERT_EQ(LiveOf<龙直线子弹>(*w), 1);
  auto* b = dynamic_cast<龙直线子弹*>(w->基类流落在外.front().Get());
  EXPECT_EQ(b->攻击, static_cast<int>(std::trunc(0.25f * head->攻击力())));
  eng::GameObject* m = b->预警Obj.Get(b);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->activeSelf()) << "shown in the bullet's frame";
  EXPECT_NEAR(m->transform().position().y, hero->transform().position().y, 1e-3);
  EXPECT_NEAR(m->transform().position().x, hero->transform().position().x, 1e-3);
}

TEST_F(EnemyFireTest, TheDamageShareIsTruncated) {
  // 0.25 of an attack of 30 is 7.
  head->龙配置->攻击力 = 30;
  auto w = Weapon<小怪直线>(30);
  minion->动画延迟 = 0;
  小怪直线::开局2把剑(w.get(), std::make_shared<char>(0), 1).Forget();
  ASSERT_EQ(LiveOf<龙直线子弹>(*w), 1);
  auto* b = dynamic_cast<龙直线子弹*>(w->基类流落在外.front().Get());
  EXPECT_EQ(b->攻击, static_cast<int>(std::trunc(0.25f * head->攻击力())));
  // The row's attack may not be the whole of 攻击力(), so the literal 7 is checked just when the
  // total really is 30: 0.25 × 30 = 7.5, cut to 7 and not rounded to 8.
  if (std::fabs(head->攻击力() - 30.f) < 1e-4f) {
    EXPECT_EQ(b->攻击, 7);
  }
}

TEST_F(EnemyFireTest, AStraightVolleySwitchedOffDuringTheDelayMakesNoBullet) {
  auto w = Weapon<小怪直线>(30);
  minion->动画延迟 = 0.5f;
  小怪直线::开局2把剑(w.get(), std::make_shared<char>(0), 1).Forget();
  // The volley is still waiting out its half second here. The 60 frames that follow last a full
  // second, well past the point where it would have fired.
  w->武器状态 = false;
  Frames(60);
  EXPECT_EQ(LiveOf<龙直线子弹>(*w), 0);
}

TEST_F(EnemyFireTest, APulseWeaponWaitsForItsBeamBeforeCountingAgain) {
  auto w = Weapon<小怪脉冲>(20);
  // The cooldown counts up from 0 to 冷却(); starting it full makes the first tick fire.
  w->cur冷却 = w->冷却();
  Tick(*w, 1);
  ASSERT_EQ(LiveOf<小怪脉冲子弹>(*w), 1);
  auto* beam = dynamic_cast<小怪脉冲子弹*>(w->基类流落在外.front().Get());
  EXPECT_FLOAT_EQ(w->Self冷却, 3) << "the row's attack speed is its cooldown";
  EXPECT_EQ(beam->攻击, static_cast<int>(std::trunc(0.25f * head->攻击力())));
  const float life = beam->持续时间;
  // While the beam lives the cooldown does not count.
  Tick(*w, static_cast<int>(life * 60) - 5);
  EXPECT_FLOAT_EQ(w->cur冷却, 0);
  EXPECT_EQ(LiveOf<小怪脉冲子弹>(*w), 1);
  // About life × 60 - 4 frames have run so far. Ten more cross the beam's end and leave roughly
  // six for the cooldown, about 0.1 s, which is under the bound of 0.2.
  Tick(*w, 10);
  EXPECT_EQ(LiveOf<小怪脉冲子弹>(*w), 0) << "the beam ended after its life";
  EXPECT_GT(w->cur冷却, 0);
  EXPECT_LT(w->cur冷却, 0.2f) << "counting only since the beam ended";
}

TEST_F(EnemyFireTest, AHomingWeaponRestartsItsCooldownAsEachBulletLeaves) {
  auto w = Weapon<小怪跟踪>(10);
  w->固定一次发射数量 = 2;
  w->cur冷却 = w->冷却();
  Tick(*w, 1);
  EXPECT_EQ(w->Get流落在外(), 1);
  EXPECT_LT(w->cur冷却, 0.05f) << "restarted by the first bullet";
  Tick(*w, 30);
  EXPECT_EQ(w->Get流落在外(), 2);
  // Half a second has passed since the first bullet. Had that one alone restarted the cooldown, it
  // would read about 0.5 and break the bound of 0.35.
  EXPECT_LT(w->cur冷却, 0.05f + 0.3f) << "restarted again by the second";
}

TEST_F(EnemyFireTest, EverySetUpGivesTheHeadAFreshWeaponOfItsOwnThatNeverFires) {
  const 龙Data* row = 龙配置::Instance()->GetOneData(11);
  ASSERT_NE(row, nullptr);
  head->SetUp(*row, 0);
  // Holding a shared pointer keeps the first weapon alive, so the second cannot be given the same
  // address and the comparison below is meaningful.
  std::shared_ptr<龙头武器> first = head->武器;
  ASSERT_NE(first, nullptr);
  for (Base武器* w : head->装备的武器) EXPECT_NE(w, first.get()) << "not one of its skills";
  head->SetUp(*row, 0);
  ASSERT_NE(head->武器, nullptr);
  EXPECT_NE(head->武器, first) << "the next dragon's head weapon is new";
  Frames(120);
  EXPECT_EQ(head->武器->Get流落在外(), 0);
}

}  // namespace
