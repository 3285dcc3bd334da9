/*
 * Takes bullets straight from a dragon's skill weapons and checks how they fly, mark their target,
 * get shot down and hurt the hero. A test stands a dragon still, builds a weapon on it with
 * SkillOf, creates a bullet without waiting for a cooldown and steps the battle with Frames.
 * Straight bullets are checked through the marker held in 预警Obj. Homing bullets carry a 移动车厢, and
 * that carriage's hit points decide when the bullet is shot down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/dragon/龙头.h"
#include "battle/enemy/小怪跟踪子弹.h"
#include "battle/enemy/移动车厢.h"
#include "battle/enemy/龙主动触发武器.h"
#include "battle/enemy/龙直线子弹.h"
#include "battle/enemy/龙跟踪.h"
#include "battle/enemy/龙跟踪多个.h"
#include "engine/core/GameObject.h"
#include "tests/battle/weapon/support/WeaponTest.h"

namespace {

using test::CarRow;

class EnemyBulletTest : public test::WeaponTest {
 protected:
  // A skill weapon of a standing dragon (its bullets come from its layer).
  template <class T>
  std::unique_ptr<T> SkillOf(龙头* h, 武器枚举 id) {
    auto w = std::make_unique<T>();
    w->Init龙的子弹(h, static_cast<int>(id));
    return w;
  }
  龙头* StillDragon() {
    龙头* h = test::LaidOutHead(battle, {CarRow(500)}, 2, 2, Line(3000));
    // The train is held still so that the heights and distances a test sets up do not shift while
    // frames run.
    h->开始移动 = false;
    return h;
  }
  // A straight bullet shown at `at`, aimed at the hero, its marker shown.
  龙直线子弹* Straight(Base武器& w, eng::Vec2 at, bool follow) {
    auto* b = w.创建并初始化子弹<龙直线子弹>("武器/龙/龙直线子弹", false);
    if (!b) return nullptr;
    // The position comes before 朝向目标2, because the aim is taken from where the bullet stands.
    b->transform().set_position(at);
    b->时刻更新 = follow;
    b->预警Obj.Set(龙主动触发武器::取预警(true));
    b->朝向目标2();
    b->预警();
    return b;
  }
};

TEST_F(EnemyBulletTest, AStraightBulletHidesItsMarkerInTheFrameItPassesTheHerosHeight) {
  龙头* h = StillDragon();
  auto w = SkillOf<龙主动触发武器>(h, 武器枚举::龙直线);
  const eng::Vec2 hero_at = hero->transform().position();
  // 300 units (3 arena units) above the hero, straight down.
  龙直线子弹* b = Straight(*w, {hero_at.x, hero_at.y + 3}, false);
  ASSERT_NE(b, nullptr);
  eng::GameObject* m = b->预警Obj.Get(b);
  ASSERT_NE(m, nullptr);
  m->transform().set_position(hero_at);
  // Keep it clear of the hero's area so it flies on past the height.
  hero->gameObject()->SetActive(false);
  int frames = 0;
  float last_y = b->transform().position().y;
  // The limit of 600 frames, ten seconds, turns a marker that stays visible into a failed
  // assertion instead of an endless loop.
  while (m->activeSelf() && frames < 600) {
    // Read before the step, so after the loop last_y belongs to the frame before the marker
    // vanished and the bullet's position to the frame in which it did.
    last_y = b->transform().position().y;
    Frames(1);
    ++frames;
  }
  ASSERT_LT(frames, 600);
  EXPECT_GE(last_y, hero_at.y) << "still above the height the frame before";
  EXPECT_LT(b->transform().position().y, hero_at.y) << "hidden in the frame it passed";
}

TEST_F(EnemyBulletTest, AFollowingMarkerStaysOnTheCrossingOfTheLineElseWhereItWasPut) {
  龙头* h = StillDragon();
  auto w = SkillOf<龙主动触发武器>(h, 武器枚举::龙直线);
  const eng::Vec2 hero_at = hero->transform().position();
  hero->gameObject()->SetActive(false);
  for (bool follow : {true, false}) {
    SCOPED_TRACE(follow);
    龙直线子弹* b = Straight(*w, {hero_at.x - 2, hero_at.y + 6}, follow);
    ASSERT_NE(b, nullptr);
    // Without an offset the line runs through the hero itself, which makes the hero's position the
    // expected crossing.
    b->偏移 = 0;
    eng::GameObject* m = b->预警Obj.Get(b);
    // The marker is moved away by hand: a following one has to come back from (5, 5) within ten
    // frames, the other has to stay there.
    m->transform().set_position({5, 5});
    for (int k = 0; k < 10; ++k) Frames(1);
    if (follow) {
      // The aim line crosses the hero's height at the hero.
      EXPECT_NEAR(m->transform().position().x, hero_at.x, 0.05f);
      EXPECT_NEAR(m->transform().position().y, hero_at.y, 0.05f);
    } else {
      EXPECT_NEAR(m->transform().position().x, 5, 1e-4);
      EXPECT_NEAR(m->transform().position().y, 5, 1e-4);
    }
    // Ended by hand, so the next pass does not run with this bullet still in flight.
    b->销毁();
  }
}

TEST_F(EnemyBulletTest, AWaveBulletOfADragonWithoutCarriagesEndsAtOnce) {
  龙头* h = StillDragon();
  auto w = SkillOf<龙跟踪多个>(h, 武器枚举::龙跟踪多个);
  // The carriages go before the bullet is made, since the check comes right after creation with no
  // frame between.
  h->龙龙车厢.clear();
  auto* b = w->创建并初始化子弹<小怪跟踪子弹>("武器/龙/龙跟踪多个子弹", false);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->已经销毁);
}

TEST_F(EnemyBulletTest, AHomingBulletShotDownGoesWithItsMarker) {
  龙头* h = StillDragon();
  auto w = SkillOf<龙跟踪>(h, 武器枚举::龙跟踪);
  auto* b = w->创建并初始化子弹<小怪跟踪子弹>("武器/小怪子弹/跟踪子弹", false);
  ASSERT_NE(b, nullptr);
  b->transform().set_position({0, 8});
  eng::GameObject* m = 龙主动触发武器::取预警(false);
  ASSERT_NE(m, nullptr);
  b->预警Obj.Set(m);
  移动车厢* car = b->车厢.Get(b);
  ASSERT_NE(car, nullptr);
  const int hp = car->cur生命;
  ASSERT_GT(hp, 0);
  // The hit equals the carriage's hit points exactly, so reaching zero is enough to end the bullet
  // that carries it.
  car->受伤(nullptr, hp, false, false, false, 0);
  EXPECT_TRUE(b->已经销毁);
  EXPECT_EQ(b->预警Obj.Get(b), nullptr);
  EXPECT_FALSE(m->activeSelf()) << "the marker went back to the pool";
}

TEST_F(EnemyBulletTest, AReusedHomingBulletStartsWithItsTemplatesHitPoints) {
  龙头* h = StillDragon();
  auto w = SkillOf<龙跟踪>(h, 武器枚举::龙跟踪);
  auto* b = w->创建并初始化子弹<小怪跟踪子弹>("武器/小怪子弹/跟踪子弹", false);
  ASSERT_NE(b, nullptr);
  移动车厢* car = b->车厢.Get(b);
  const int whole = car->cur生命;
  // Leaves the pooled bullet with a carriage at zero hit points, the state that its next use has
  // to undo.
  car->受伤(nullptr, whole, false, false, false, 0);
  ASSERT_TRUE(b->已经销毁);
  auto* again = w->创建并初始化子弹<小怪跟踪子弹>("武器/小怪子弹/跟踪子弹", false);
  // Getting the same pointer is what gives the next check its meaning: a newly built bullet would
  // have full hit points anyway.
  ASSERT_EQ(again, b) << "the pool hands the same bullet back";
  EXPECT_EQ(again->车厢.Get(again)->cur生命, whole);
  again->transform().set_position({0, 2});  // inside the arena's edges
  Frames(1);
  EXPECT_FALSE(again->已经销毁) << "it flies instead of ending on its first frame";
}

TEST_F(EnemyBulletTest, AnEnemyBulletHurtsTheHeroByItsDamage) {
  龙头* h = StillDragon();
  auto w = SkillOf<龙跟踪>(h, 武器枚举::龙跟踪);
  auto* b = w->创建并初始化子弹<小怪跟踪子弹>("武器/小怪子弹/跟踪子弹", false);
  ASSERT_NE(b, nullptr);
  b->攻击 = 7;
  hero->Set生命值(100);
  // Called directly, so the result does not depend on the bullet reaching the hero: 100 - 7 = 93.
  b->子弹打中我(hero);
  EXPECT_FLOAT_EQ(hero->cur生命, 93);
}

TEST_F(EnemyBulletTest, AHeroBulletMeetsTheCarriedCarriageInTheTriggerStep) {
  struct Case {
    int damage;
    bool shotDown;
  } cases[] = {{5, false}, {1000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    龙头* h = StillDragon();
    auto w = SkillOf<龙跟踪>(h, 武器枚举::龙跟踪);
    auto* b = w->创建并初始化子弹<小怪跟踪子弹>("武器/小怪子弹/跟踪子弹", false);
    ASSERT_NE(b, nullptr);
    b->transform().set_position({0, 3});
    b->速度 = 0;  // it only turns: the hero's bullet comes to it
    b->预警Obj.Set(龙主动触发武器::取预警(false));
    移动车厢* car = b->车厢.Get(b);
    const int whole = car->cur生命;
    // Guards the table against the template: the carriage must have more than 5 hit points and at
    // most 1000, or a case would no longer test what its flag says.
    ASSERT_EQ(whole > c.damage, !c.shotDown);
    auto gun = Weapon();
    // The shot starts 0.4 arena units below the homing bullet, which has no speed of its own, so
    // the shot has to cover the gap.
    子弹* shot = Shot(*gun, {0, 2.6f});
    ASSERT_NE(shot, nullptr);
    shot->攻击 = c.damage;
    // Stops as soon as the shot is used up or switched off, and after half a second at the latest.
    for (int k = 0; k < 30 && shot->gameObject()->activeSelf() && !shot->已经销毁; ++k) Frames(1);
    if (c.shotDown) {
      EXPECT_TRUE(b->已经销毁);
      EXPECT_EQ(b->预警Obj.Get(b), nullptr) << "its marker went back";
    } else {
      EXPECT_FALSE(b->已经销毁);
      EXPECT_EQ(car->cur生命, whole - c.damage);
    }
    EXPECT_TRUE(shot->已经销毁) << "used up on the carriage";
    // The bullet that survived the small hit is ended before its weapon goes out of scope with
    // this pass.
    if (!b->已经销毁) b->销毁();
  }
}

}  // namespace
