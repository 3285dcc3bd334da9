/*
 * Checks how a bullet flies, hits, splits, bounces and goes back to the pool, in a battle with one
 * weapon and a dragon of carriages. Many tests park the bullet and call its trigger handlers by
 * hand, so the test alone picks the contacts and their order. Damage is read back from the
 * carriages' hit points, and the end of a bullet from whether it is pooled. Periods in seconds are
 * checked by counting frames of 1/60 s. The pool reuses objects, so a pointer to an ended bullet
 * may later stand for a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/weapon/子弹调度.h"
#include "core/window_manager/Window管理器.h"
#include "battle/战场坐标.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/util/Random.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/TrailRenderer.h"
#include "tests/battle/weapon/support/WeaponTest.h"

namespace {

using test::WeaponTest;

// A bullet that counts the contacts of mode 1 that did not hit.
class 计数子弹 : public 子弹 {
  ENG_COMPONENT(计数子弹)

 public:
  int 没打中 = 0;
  void 子弹触发但冷却没打中(小怪列车*) override { ++没打中; }
};

class BulletTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    weapon = Weapon();
    head = Dragon({100, 100, 100, 100});
  }
  // A bullet of the weapon far from every collider, standing still, so the
  // test alone decides its contacts.
  子弹* Still(子弹::子弹攻击模式 mode, int pierce = 0) {
    // (-8, -11) lies inside the box of |x| <= 9 and |y| <= 12 that bullets live in, so at zero
    // speed the bullet outlasts the frames a test runs. Attack 10 makes hits easy to count: 100,
    // 90, 80.
    子弹* b = Shot(*weapon, {-8, -11});
    b->速度 = 0;
    b->攻击模式 = mode;
    b->穿透 = pierce;
    b->攻击 = 10;
    return b;
  }
  车厢* Car(size_t k) { return head->龙龙车厢.at(k); }
  int Hp(size_t k) { return Car(k)->cur生命; }

  std::unique_ptr<Base武器> weapon;
  龙头* head = nullptr;
};

// Each value is first moved away from its start value, so a reset left out of Init would show. The
// speed comes back as the 12 of 基础速度, and 暴击伤害 as 0.5 instead of 0.
TEST_F(BulletTest, InitStartsAFreshFlight) {
  子弹* b = Shot(*weapon);
  const std::string first = b->唯一ID;
  b->速度 = 3;
  b->穿透 = 5;
  b->分裂数量 = 2;
  b->反弹次数 = 4;
  b->暴击 = 0.7f;
  b->暴击伤害 = 2;
  b->基类触发分裂 = true;
  b->累计射程 = 50;
  b->碰撞冷却.加("a");
  b->直接屏蔽.加("b");
  b->多重攻击冷却.设("c", 1);
  b->单发攻击多次攻击计数.设("d", 1);
  b->transform().set_localRotation(30);
  b->transform().set_localScale({2, 2});
  b->基础速度 = 12;
  b->Init();
  EXPECT_FLOAT_EQ(b->速度, 12);
  EXPECT_EQ(b->穿透, 0);
  EXPECT_EQ(b->分裂数量, 0);
  EXPECT_EQ(b->反弹次数, 0);
  EXPECT_FLOAT_EQ(b->暴击, 0);
  EXPECT_FLOAT_EQ(b->暴击伤害, 0.5f);
  EXPECT_FALSE(b->基类触发分裂);
  EXPECT_FLOAT_EQ(b->累计射程, 0);
  EXPECT_TRUE(b->碰撞冷却.空());
  EXPECT_TRUE(b->直接屏蔽.空());
  EXPECT_TRUE(b->多重攻击冷却.空());
  EXPECT_TRUE(b->单发攻击多次攻击计数.空());
  EXPECT_FLOAT_EQ(b->transform().localRotation(), 0);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 1);
  EXPECT_NE(b->唯一ID, first);
  EXPECT_FALSE(b->唯一ID.empty());
}

TEST_F(BulletTest, FliesAlongItsUpAxisInScaledTime) {
  子弹* b = Shot(*weapon, {-8, -11});
  b->速度 = 10;
  b->transform().set_localRotation(-90);  // up axis toward +x
  const eng::Vec2 start = b->transform().localPosition();
  Frames(3);
  EXPECT_NEAR(b->transform().localPosition().x - start.x, 30, 1e-3);
  EXPECT_NEAR(b->transform().localPosition().y - start.y, 0, 1e-3);
  EXPECT_NEAR(b->累计射程, 30, 1e-3);
  ctx().time().set_timeScale(0);
  Frames(3);
  EXPECT_NEAR(b->累计射程, 30, 1e-3) << "a paused game moves no bullet";
}

// The limits themselves count as inside: x = 9 lives and 9.01 dies, while (-9, 12) touches two
// limits at once and lives. Zero speed keeps the bullet on the tested spot during the frame.
TEST_F(BulletTest, LivesInsideTheBoxAndDiesJustPastIt) {
  struct Case {
    eng::Vec2 at;
    bool dies;
  } cases[] = {{{9, 0}, false}, {{9.01f, 0}, true}, {{-9, 12}, false}, {{-9.01f, 0}, true}, {{0, -12.01f}, true},
               {{0, 12.01f}, true}};
  for (const Case& c : cases) {
    子弹* b = Shot(*weapon, c.at);
    b->速度 = 0;
    Frames(1);
    EXPECT_EQ(Pooled(b), c.dies) << c.at.x << "," << c.at.y;
    if (!Pooled(b)) b->销毁();
  }
}

// Pierce 0 ends the bullet on the first carriage and pierce 2 on the third, so the loop stops
// before carriage 3. Damage carries over between the passes (carriage 0 goes 100, 90, 80), so each
// step compares with the life read just before it.
TEST_F(BulletTest, AModeZeroBulletIsUsedUpAfterMoreCarriagesThanItsPierce) {
  for (int pierce : {0, 2}) {
    子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁, pierce);
    int hits = 0;
    for (size_t k = 0; k < 4 && !Pooled(b); ++k) {
      const int before = Hp(k);
      b->OnTriggerEnter2D(Area(Car(k), 0));
      // A second segment of a carriage already hit takes nothing more.
      if (!Pooled(b)) b->OnTriggerEnter2D(Area(Car(k), 1));
      hits += Hp(k) < before;
      EXPECT_EQ(before - Hp(k), Hp(k) < before ? 10 : 0);
    }
    EXPECT_EQ(hits, pierce + 1);
    EXPECT_TRUE(Pooled(b));
  }
}

TEST_F(BulletTest, ABlowOnADeadCarriageChangesNothing) {
  子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁, 0);
  Car(0)->cur生命 = 0;
  // A marker in the block list. A real hit on another carriage lifts such a block, as the split
  // test shows, so finding the marker again proves that the blow on the dead carriage did not
  // count.
  b->直接屏蔽.加("别的");
  const int damage = weapon->累计伤害;
  b->OnTriggerEnter2D(Area(Car(0)));
  b->子弹打中我(Car(0)->All小怪[0], Car(0));
  EXPECT_EQ(Car(0)->cur生命, 0);
  EXPECT_EQ(weapon->累计伤害, damage);
  EXPECT_FALSE(Pooled(b)) << "a dead carriage does not use the bullet up";
  EXPECT_TRUE(b->直接屏蔽.包含("别的"));
  EXPECT_TRUE(b->碰撞冷却.空());
  // The next live carriage is hit as usual.
  b->OnTriggerEnter2D(Area(Car(1)));
  EXPECT_EQ(Hp(1), 90);
  EXPECT_TRUE(Pooled(b));
}

TEST_F(BulletTest, CritsAddToTheWeaponsDamageWithoutTheEffectsAddition) {
  struct Case {
    float chance;
    int minCrits, maxCrits;
  } cases[] = {{0, 0, 0}, {1, 99, 100}};
  for (const Case& c : cases) {
    子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁);
    b->暴击 = c.chance;
    b->攻击 = 100;
    int crits = 0;
    for (int i = 0; i < 100; ++i) crits += b->get最终伤害().second;
    EXPECT_GE(crits, c.minCrits);
    EXPECT_LE(crits, c.maxCrits);
    b->销毁();
  }
  子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁);
  b->攻击 = 100;
  b->暴击 = 1.5f;  // above every roll
  EXPECT_EQ(b->get最终伤害(), std::make_pair(150, true));
  // Life is raised to 1000 so that the crit of 100 + 50 % = 150 does not kill the carriage and its
  // full size can be read.
  Car(0)->cur生命 = Car(0)->生命 = 1000;
  weapon->累计伤害 = 0;
  b->子弹打中我(Car(0)->All小怪[0], Car(0));
  EXPECT_EQ(Car(0)->cur生命, 850);
  EXPECT_EQ(weapon->累计伤害, 150);
  ASSERT_FALSE(numbers->shown.empty());
  EXPECT_TRUE(numbers->shown.back().crit);
}

// The split bullet takes neither pierce nor damage from its parent, which has pierce 5 and attack
// 10. Its angle stays within the parent's 20 degrees plus or minus the offset of 10.
TEST_F(BulletTest, ASplitBulletPiercesEverythingAndSparesItsOriginUntilItHitsAnother) {
  子弹* parent = Still(子弹::子弹攻击模式::单次攻击_一次销毁, 5);
  parent->transform().set_localRotation(20);
  parent->分裂角度偏移 = 10;
  子弹* b = parent->执行分裂<子弹>(test::k基础子弹, Car(0)->All小怪[0], Car(0));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->穿透, 99999);
  EXPECT_EQ(b->分裂数量, 0);
  EXPECT_TRUE(b->基类触发分裂);
  EXPECT_EQ(b->我的武器, weapon.get());
  EXPECT_NEAR(b->transform().localRotation(), 20, 10.001);
  const eng::Vec2 seg = Car(0)->All小怪[0]->transform().position();
  EXPECT_NEAR(b->transform().position().x, seg.x, 1e-4);
  EXPECT_NEAR(b->transform().position().y, seg.y, 1e-4);
  b->速度 = 0;
  b->transform().set_position({-8, -11});
  b->OnTriggerEnter2D(Area(Car(0)));
  EXPECT_EQ(Hp(0), 100) << "the carriage it came from";
  b->OnTriggerEnter2D(Area(Car(1)));
  EXPECT_EQ(Hp(1), 100 - weapon->攻击力) << "its damage is the weapon's";
  // With the contact table emptied, only the block on the origin could still stop the next touch.
  b->碰撞冷却.清空();
  b->OnTriggerEnter2D(Area(Car(0)));
  EXPECT_LT(Hp(0), 100) << "after another hit the origin is fair game";
  EXPECT_FALSE(Pooled(b));
}

// The flag turns true only when all three bullets are out: with a delay it is still false after
// the first one. A further call after that adds nothing. The count before the split already
// includes b.
TEST_F(BulletTest, ABulletSplitsOnceIntoItsSplitCountWithOrWithoutDelay) {
  weapon->基础速度 = 0;  // the split bullets stay where they start
  for (float delay : {0.f, 0.5f}) {
    子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁, 5);
    b->分裂数量 = 3;
    const size_t before = 子弹调度::当前().数量();
    b->子弹触发分裂<子弹>(test::k基础子弹, Car(0)->All小怪[0], Car(0), delay);
    if (delay > 0) {
      EXPECT_EQ(子弹调度::当前().数量(), before + 1) << "the first comes at once";
      EXPECT_FALSE(b->基类触发分裂);
      // 100 frames are about 1.67 s, enough for the two remaining bullets even if each waits its
      // own 0.5 s.
      Frames(100);
    }
    EXPECT_EQ(子弹调度::当前().数量(), before + 3);
    EXPECT_TRUE(b->基类触发分裂);
    b->子弹触发分裂<子弹>(test::k基础子弹, Car(0)->All小怪[0], Car(0), delay);
    Frames(1);
    EXPECT_EQ(子弹调度::当前().数量(), before + 3) << "a bullet splits once";
    for (子弹* x : 子弹调度::当前().全部())
      if (x->基类触发分裂 && x != b) x->销毁();
  }
}

// Only a touch that starts from no contact at all hits. The number of touched segments runs 1
// (hit, 90), 2 (refused), 1, 2 (refused), 1, 0, 1 (hit, 80). The bounce empties the count while a
// segment is still touched, so the next touch starts from zero and leaves 70.
TEST_F(BulletTest, AModeOneBulletHitsACarriageOncePerContinuousContact) {
  eng::GameObject* layer = weapon->子弹层级->gameObject();
  // Built by hand to get the counting type, so the weapon has to be set here too. Init must run
  // before the fields are written, because it resets the speed.
  auto* b = eng::GameObject::Create("计数", layer)->AddComponent<计数子弹>();
  b->我的武器 = weapon.get();
  b->Init();
  b->攻击模式 = 子弹::子弹攻击模式::单次攻击_多次攻击;
  b->攻击 = 10;
  b->速度 = 0;
  b->transform().set_position({-8, -11});
  b->OnTriggerEnter2D(Area(Car(0), 0));
  b->OnTriggerEnter2D(Area(Car(0), 1));
  EXPECT_EQ(Hp(0), 90);
  EXPECT_EQ(b->没打中, 1);
  b->OnTriggerExit2D(Area(Car(0), 0));
  b->OnTriggerEnter2D(Area(Car(0), 0));
  EXPECT_EQ(Hp(0), 90) << "still touching the other segment";
  b->OnTriggerExit2D(Area(Car(0), 0));
  b->OnTriggerExit2D(Area(Car(0), 1));
  b->OnTriggerEnter2D(Area(Car(0), 1));
  EXPECT_EQ(Hp(0), 80) << "left completely, then touched again";
  // A bounce forgets the contacts.
  b->反弹次数 = 1;
  EXPECT_TRUE(b->修改反弹());
  b->OnTriggerEnter2D(Area(Car(0), 0));
  EXPECT_EQ(Hp(0), 70);
}

TEST_F(BulletTest, RepeatedHitsKeepTheirPeriodWhereTheModeSays) {
  // Mode 2: the bullet's own period, in scaled time.
  子弹* b = Still(子弹::子弹攻击模式::多重攻击);
  auto stay = [&](子弹* x, size_t car, int frames) {
    for (int i = 0; i < frames; ++i) {
      x->OnTriggerStay2D(Area(Car(car)));
      Frames(1);
    }
  };
  stay(b, 0, 1);
  EXPECT_EQ(Hp(0), 90) << "at once";
  // These bring the contacts to 30, the last one 29/60 s after the first and so just short of the
  // 0.5 s period. The 31st falls on 30/60 s; the call after this makes 32 to allow for rounding.
  stay(b, 0, 29);
  EXPECT_EQ(Hp(0), 90);
  stay(b, 0, 2);
  EXPECT_EQ(Hp(0), 80) << "again after 攻击间隔 (0.5 s)";
  ctx().time().set_timeScale(0);
  stay(b, 0, 60);
  EXPECT_EQ(Hp(0), 80) << "a paused game makes no hits";
  ctx().time().set_timeScale(1);
  b->销毁();

  // Mode 3: two bullets on one carriage share the carriage's period.
  子弹* c1 = Still(子弹::子弹攻击模式::车厢多重攻击);
  子弹* c2 = Still(子弹::子弹攻击模式::车厢多重攻击);
  auto both = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      // c1 touches first in each frame and starts the carriage's period, so c2 is refused: the two
      // together take 10 per period, not 20.
      c1->OnTriggerStay2D(Area(Car(1)));
      c2->OnTriggerStay2D(Area(Car(1)));
      Frames(1);
    }
  };
  both(29);
  EXPECT_EQ(Hp(1), 90);
  both(3);
  EXPECT_EQ(Hp(1), 80);

  // Mode 4: the weapon's period, run down by the weapon's tick.
  子弹* w1 = Still(子弹::子弹攻击模式::多重攻击父级限制);
  子弹* w2 = Still(子弹::子弹攻击模式::多重攻击父级限制);
  w1->OnTriggerStay2D(Area(Car(2)));
  w2->OnTriggerStay2D(Area(Car(2)));
  EXPECT_EQ(Hp(2), 90);
  // The shared period runs down in this call; 31 ticks of 1/60 s go just past 0.5 s.
  for (int i = 0; i < 31; ++i) {
    weapon->发射子弹();
    Frames(1);
  }
  // The order is swapped, so the hit goes to whichever bullet touches first once the period is
  // over.
  w2->OnTriggerStay2D(Area(Car(2)));
  w1->OnTriggerStay2D(Area(Car(2)));
  EXPECT_EQ(Hp(2), 80);
  EXPECT_EQ(weapon->多重攻击冷却.数量(), 1u);
}

// A period table past the size it scans goes through its index, which is
// rebuilt as the weapon's tick drops run-down entries: every carriage of a
// crowd, its contact begun on a different frame, is hit at the same moments
// of its contact as a carriage alone.
TEST_F(BulletTest, EachCarriageOfACrowdKeepsItsOwnPeriodInTheSharedTables) {
  constexpr size_t kCars = 20;
  // With a period of 0.5 s, 70 frames have room for hits at about 0, 30 and 60, hence the demand
  // for at least three below.
  constexpr int kContact = 70;  // frames of contact per carriage
  const auto modes = {子弹::子弹攻击模式::多重攻击, 子弹::子弹攻击模式::多重攻击父级限制};
  for (const auto mode : modes) {
    const std::string step = "mode " + std::to_string(static_cast<int>(mode));
    head = Dragon(std::vector<int>(kCars, 1000));
    子弹* b = Still(mode);
    // The frames (counted from its contact's first) on which carriage k
    // lost life, for contacts starting at start(k) (negative: no contact).
    auto run = [&](auto start) {
      std::vector<std::vector<int>> hits(kCars);
      std::vector<int> hp(kCars);
      for (size_t k = 0; k < kCars; ++k) hp[k] = Hp(k);
      // 130 frames in all. With a gap of 3 the last carriage starts at 57 and ends before 127.
      // Contacts that start at 0 leave 60 idle frames, so their periods run out before the next
      // run begins.
      for (int f = 0; f < 3 * static_cast<int>(kCars) + kContact; ++f) {
        for (size_t k = 0; k < kCars; ++k)
          if (start(k) >= 0 && f >= start(k) && f < start(k) + kContact) b->OnTriggerStay2D(Area(Car(k)));
        for (size_t k = 0; k < kCars; ++k)
          if (Hp(k) != hp[k]) {
            // Stored relative to the start of contact: with a gap of 3, carriage 5 starts at 15,
            // so a hit on frame 45 is stored as 30 and compares directly with the carriage alone.
            hits[k].push_back(f - start(k));
            hp[k] = Hp(k);
          }
        weapon->发射子弹();
        Frames(1);
      }
      return hits;
    };
    const std::vector<int> alone = run([](size_t k) { return k == 0 ? 0 : -1; })[0];
    ASSERT_GE(alone.size(), 3u) << step;
    EXPECT_EQ(alone.front(), 0) << step;
    // A crowd with every carriage at once, then one by one three frames apart
    // (the tables grow past their scan as others run down).
    for (const int gap : {0, 3}) {
      const auto crowd = run([&](size_t k) { return gap * static_cast<int>(k); });
      for (size_t k = 0; k < kCars; ++k)
        EXPECT_EQ(crowd[k], alone) << step << " gap " << gap << " carriage " << k;
    }
    b->销毁();
  }
}

TEST_F(BulletTest, BouncesSpendTheCountAndRenewTheIdentity) {
  子弹* b = Still(子弹::子弹攻击模式::单次攻击_多次攻击);
  b->反弹次数 = 2;
  std::set<std::string> ids{b->唯一ID};
  b->单发攻击多次攻击计数.设("x", 1);
  EXPECT_TRUE(b->修改反弹());
  EXPECT_TRUE(b->单发攻击多次攻击计数.空());
  ids.insert(b->唯一ID);
  EXPECT_TRUE(b->修改反弹());
  ids.insert(b->唯一ID);
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_FALSE(b->修改反弹());
  EXPECT_TRUE(Pooled(b));
}

TEST_F(BulletTest, DestroyRunsOnceAndLaterContactsAreIgnored) {
  子弹* b = Still(子弹::子弹攻击模式::多重攻击);
  int calls = 0;
  // The former callback is copied and called from the wrapper, so its own work still runs while
  // the calls are counted.
  auto old = b->子弹基类销毁回调;
  b->子弹基类销毁回调 = [&calls, old](子弹* x) {
    ++calls;
    if (old) old(x);
  };
  b->多重攻击冷却.设("k", 1);
  b->销毁();
  b->销毁();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(b->多重攻击冷却.空());
  b->OnTriggerStay2D(Area(Car(0)));
  b->OnTriggerEnter2D(Area(Car(0)));
  EXPECT_EQ(Hp(0), 100);
  EXPECT_EQ(weapon->Get流落在外(), 0);
}

// 0.5 s is 30 frames, so the bullet is checked alive at 28 and gone by 32. Standing still inside
// the box rules out the box as the cause.
TEST_F(BulletTest, ALongLifeEndsWithAnError) {
  eng::LogCapture log;
  子弹* b = Shot(*weapon, {-8, -11});
  b->速度 = 0;
  b->我需要最长时间销毁 = true;
  b->最长销毁时间 = 0.5f;
  Frames(28);
  EXPECT_FALSE(Pooled(b));
  Frames(4);
  EXPECT_TRUE(Pooled(b));
  EXPECT_TRUE(log.Contains("由最长时间删除！！！！！！！"));
}

// Pierce counts differently here than on carriages: a bullet of pierce 1 ends on the hero, though
// it would pass through one carriage. Two enemy bullets of 10 take 100 down to 80, and the hero's
// own take nothing.
TEST_F(BulletTest, AnEnemyBulletHitsTheHeroAndPassesWithPierceAboveOne) {
  hero->cur生命 = hero->总血量 = 100;
  auto* box = hero->gameObject()->AddComponent<eng::BoxCollider2D>();
  box->isTrigger = true;
  for (int pierce : {2, 1}) {
    子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁, pierce);
    b->主角子弹 = false;
    b->OnTriggerEnter2D(box);
    EXPECT_EQ(Pooled(b), pierce == 1);
    // Hero bullets never hit the hero.
    子弹* own = Still(子弹::子弹攻击模式::单次攻击_一次销毁, pierce);
    own->主角子弹 = true;  // the pool may hand back the enemy bullet's object
    own->OnTriggerEnter2D(box);
    EXPECT_FALSE(Pooled(own));
    own->销毁();
  }
  EXPECT_FLOAT_EQ(hero->cur生命, 80);
}

TEST_F(BulletTest, AFlyingBulletMeetsACarriageThroughTheTriggerStep) {
  // The first segment of the first carriage has its hit area on.
  车厢* car = Car(0);
  小怪列车* seg = nullptr;
  // The physics step does not meet an inactive hit area, so the target has to be a segment whose
  // area is active.
  for (size_t k = 0; k < car->All小怪.size() && !seg; ++k)
    if (Area(car, k)->gameObject()->activeInHierarchy()) seg = car->All小怪[k];
  ASSERT_NE(seg, nullptr);
  子弹* b = Shot(*weapon);
  const eng::Vec2 at = 战场坐标::位置(seg->gameObject());
  // Starting 60 units below at 10 per frame, the bullet gets there within 6 of the 10 frames run.
  战场坐标::放置(b->gameObject(), at + eng::Vec2{0, -60});
  b->速度 = 10;
  b->攻击 = 7;
  Frames(10);
  EXPECT_EQ(car->cur生命, 93);
  EXPECT_TRUE(Pooled(b));
  EXPECT_EQ(weapon->累计伤害, 7);
}

TEST_F(BulletTest, TheBattlefieldRunsBulletsInTheOrderTheyCameIntoPlay) {
  子弹* a = Shot(*weapon, {-8, -11});
  子弹* b = Shot(*weapon, {-8, -11});
  子弹* c = Shot(*weapon, {-8, -11});
  auto order = [] {
    std::vector<子弹*> v;
    for (子弹* x : 子弹调度::当前().全部())
      if (!x->已经销毁) v.push_back(x);
    return v;
  };
  EXPECT_EQ(order(), (std::vector<子弹*>{a, b, c}));
  b->销毁();
  // The reused object is placed by its new start, so it comes after c although it is the old b.
  子弹* d = Shot(*weapon, {-8, -11});
  EXPECT_EQ(d, b) << "the pool hands the same bullet out again";
  Frames(1);
  EXPECT_EQ(order(), (std::vector<子弹*>{a, c, d}));
}

// The hit that uses the bullet up starts the end animation instead of pooling it, and the bullet
// can still hit meanwhile. 0.8 s is 48 frames: b is still playing after 30, and c is there after
// 40 and gone after 55.
TEST_F(BulletTest, AUsedUpBulletWithAnEndAnimationEndsWhenItHasPlayed) {
  子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁, 0);
  eng::GameObject* look = eng::GameObject::Create("骨骼", b->gameObject());
  auto* anim = look->AddComponent<eng::SkeletonAnimation>();
  anim->skeletonDataAsset = eng::SkeletonDataAsset::Load("示例");
  anim->Initialize(true);
  b->骨骼动画.Set(anim);
  b->当前动画名字 = "die";  // 0.8 s
  b->OnTriggerEnter2D(Area(Car(0)));
  EXPECT_EQ(Hp(0), 90);
  EXPECT_TRUE(b->开始处理播放结束动画了);
  Frames(30);
  EXPECT_FALSE(Pooled(b)) << "still playing, still hitting";
  b->OnTriggerEnter2D(Area(Car(1)));
  EXPECT_EQ(Hp(1), 90);
  EXPECT_TRUE(Pooled(b)) << "used up again during the end animation: at once";

  子弹* c = Still(子弹::子弹攻击模式::单次攻击_一次销毁, 0);
  look = eng::GameObject::Create("骨骼", c->gameObject());
  anim = look->AddComponent<eng::SkeletonAnimation>();
  anim->skeletonDataAsset = eng::SkeletonDataAsset::Load("示例");
  anim->Initialize(true);
  c->骨骼动画.Set(anim);
  c->当前动画名字 = "die";
  c->OnTriggerEnter2D(Area(Car(2)));
  Frames(40);
  EXPECT_FALSE(Pooled(c));
  Frames(15);
  EXPECT_TRUE(Pooled(c)) << "gone once the 0.8 s animation played through";
  EXPECT_FALSE(c->开始处理播放结束动画了);
}

TEST_F(BulletTest, EndingThroughTheAnimationWithoutOneIsImmediate) {
  子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁);
  b->有骨骼动画时销毁();
  EXPECT_TRUE(Pooled(b));
}

TEST_F(BulletTest, TheElementCounterOfSecondaryDamage) {
  子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁);
  // 9 is none of the expected results -1, 0 and 1, so the 0 below proves that k is written.
  int k = 9;
  weapon->属性 = 属性::普;
  // The fraction is cut off, not rounded: 55.9 becomes 55.
  EXPECT_EQ(b->检查属性克制(55.9f, Car(0), k), 55);
  EXPECT_EQ(k, 0);
  weapon->属性 = 属性::木;  // counters the dragons' earth
  hero->属性攻击力加成 = {{属性::木, 100}};
  EXPECT_EQ(b->检查属性克制(100, Car(0), k), 120);
  EXPECT_EQ(k, 1);
  weapon->属性 = 属性::水;  // countered by earth: 30 %, or a miss
  hero->属性攻击力加成.clear();
  int misses = 0;
  // The outcome is random, so the accepted range of 21 to 119 misses in 200 calls is wide enough
  // that chance alone hardly fails the test.
  for (int i = 0; i < 200; ++i) {
    const int d = b->检查属性克制(100, Car(0), k);
    EXPECT_TRUE(d == 0 || d == 30) << d;
    misses += d == 0;
  }
  EXPECT_EQ(k, -1);
  EXPECT_GT(misses, 20);
  EXPECT_LT(misses, 120);
}

TEST_F(BulletTest, TheHitFlashGoesBackToThePoolAfterItsTime) {
  子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁);
  小怪列车* seg = Car(0)->All小怪[0];
  // Forget lets the flash run on its own while the test moves the frames. 0.5 s is 30 of them, so
  // it is out after 20 and back after 35.
  b->播放受击光效(seg, "特效/Hit", 0.5f).Forget();
  ResourceHelp* pool = ResourceHelp::Instance();
  EXPECT_EQ(pool->在外数量("特效/Hit"), 1);
  Frames(20);
  EXPECT_EQ(pool->在外数量("特效/Hit"), 1);
  Frames(15);
  EXPECT_EQ(pool->在外数量("特效/Hit"), 0);
  ASSERT_EQ(pool->加载缓存["特效/Hit"].size(), 1u);
  EXPECT_FALSE(pool->加载缓存["特效/Hit"][0]->activeSelf());
}

TEST_F(BulletTest, TheTrailFollowsTheBulletsSizeAndSkipsOneFrameOnReuse) {
  子弹* b = Still(子弹::子弹攻击模式::单次攻击_一次销毁);
  auto* trail = b->gameObject()->AddComponent<eng::TrailRenderer>();
  trail->startWidth = 0.2f;
  trail->time = 0.4f;
  b->拖尾.Set(trail);
  EXPECT_FLOAT_EQ(b->Get拖尾大小(), 0.2f);
  // 50 adds half, so 0.2 becomes 0.3. Applying it again to the current width would give 0.45.
  weapon->词条效果[词条枚举::真气体积] = 50;
  weapon->简单处理子弹词条(b);
  EXPECT_FLOAT_EQ(trail->startWidth, 0.3f);
  weapon->简单处理子弹词条(b);
  EXPECT_FLOAT_EQ(trail->startWidth, 0.3f) << "from the cached size, not the last width";
  // The trail's time drops to 0 at once and is 0.4 again within two frames, so no streak is drawn
  // across the jump to a new start.
  b->延迟Show拖尾().Forget();
  EXPECT_FLOAT_EQ(trail->time, 0);
  Frames(2);
  EXPECT_FLOAT_EQ(trail->time, 0.4f);
  // Going back to the pool puts the bullet at the hero and clears the trail.
  b->销毁();
  EXPECT_NEAR(b->transform().position().x, hero->transform().position().x, 1e-4);
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
