/*
 * Tests a field that lies on the battlefield and slows carriages, stops minions and dragon heads
 * from firing, bans rage and cuts attack. Effects come by two routes: a touch acts on a carriage
 * and its minion, while the field's own tick looks for heads inside it and lifts bans from
 * whatever has left. Most tests call both routes by hand and move the field between calls; others
 * step whole frames to cover the cooldown, the field's life and the trigger step. Bans are held
 * per field, so overlapping fields and a weapon that leaves play both need care when they are
 * lifted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/buff/Buff减攻击.h"
#include "battle/buff/Buff减狂暴.h"
#include "battle/buff/Buff禁止开枪.h"
#include "battle/buff/减速buff.h"
#include "battle/dragon/列车携带.h"
#include "battle/hero/小怪.h"
#include "battle/weapon/武器工厂.h"
#include "core/window_manager/Window管理器.h"
#include "engine/ui/Image.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families1/安魂法阵.h"
#include "weapons/families1/安魂法阵子弹.h"

namespace {

// Effects are looked up by these strings, so they must match the names the field gives them, or
// the lookups would find nothing.
constexpr const char* k减速 = "安魂法阵减速";
constexpr const char* k减攻击 = "安魂阵减攻击";
constexpr const char* k禁止开枪 = "安魂阵禁止开枪";
constexpr const char* k禁止狂暴 = "安魂阵禁止狂暴";

class RequiemTest : public test::StrikeFamilyTest {
 protected:
  // A dragon whose first carriage carries a minion.
  龙头* MinionDragon() { return Dragon({100000, 100000}, 4, {"小怪1000", ""}); }
  // Returns null when the carriage has no carrying segment or that segment carries nothing, so
  // tests check the result before relying on it.
  static 小怪* Rider(车厢* car) {
    小怪列车* seat = car->携带车();
    return seat && seat->列车携带 ? seat->列车携带->小怪.Get(seat->列车携带) : nullptr;
  }
  static eng::Vec2 HeadAt(龙头* h) { return h->龙头形象.Get(h)->transform().position(); }
  // Puts the field over the head, or far from every dragon.
  static void Over(安魂法阵子弹* f, eng::Vec2 at) { f->transform().set_position(at); }
  static void Away(安魂法阵子弹* f) { f->transform().set_position({0, -30}); }
  // Counts only entries that are present and switched on. An effect that has ended but still sits
  // in the list is therefore not taken for a running one.
  static int Active(const std::vector<std::shared_ptr<BaseBuff>>& list) {
    int n = 0;
    for (const auto& e : list) n += e && e->激活;
    return n;
  }
};

TEST_F(RequiemTest, TheAffixesChangeWhatTheySay) {
  auto* w = Weapon<安魂法阵>(31000, false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->子弹攻击范围, -1);
  EXPECT_FLOAT_EQ(w->呆多久, w->MyData()->参数2 / 100.f);
  const int attack = w->攻击力;
  struct Case {
    int id;
    std::function<bool()> holds;
  };
  // All rows go onto one weapon in this order and build on each other: the slow chance goes from
  // 0.3 to 0.5 to 0.8 and the slow time from 2 to 3. Moving a case changes what the later ones
  // should see. The chances that come from adding floats are compared with a small tolerance.
  const Case cases[] = {
      {3100000, [&] { return w->时间 == 2.f && w->减速概率 == 0.3f; }},
      {3100001, [&] { return w->攻击力 == attack + 10; }},
      {3100002, [&] { return w->呆多久 == 5.f; }},
      {3100004, [&] { return std::abs(w->减速概率 - 0.5f) < 1e-5f; }},
      {3100006, [&] { return w->时间 == 3.f; }},
      {3100007, [&] { return std::abs(w->减速概率 - 0.8f) < 1e-5f; }},
      {3100008, [&] { return w->攻速降低; }},
      {3100009, [&] { return w->攻击降低 && w->攻击降低幅度 == 30 && w->攻击降低时间 == 3.f; }},
      {3100010, [&] { return w->禁止攻击; }},
  };
  for (const Case& c : cases) {
    w->添加词条(Row(c.id));
    EXPECT_TRUE(c.holds()) << c.id;
  }
}

TEST_F(RequiemTest, OneFieldAtTheLayerCentreAndTheNextAFullCooldownAfterItEnds) {
  auto* w = Weapon<安魂法阵>(31000);
  // A short life keeps the test brief; it is set before the first frame so that the field takes it
  // over when it is laid.
  w->呆多久 = 1;
  Frames(2);
  auto fields = Live<安魂法阵子弹>(w);
  ASSERT_EQ(fields.size(), 1u);
  安魂法阵子弹* f = fields[0];
  EXPECT_EQ(f->gameObject()->parent(), M1::Window管理器::Instance()->GetLayer(-1)->gameObject());
  EXPECT_FLOAT_EQ(f->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(f->transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(f->呆多久, 1);
  EXPECT_EQ(f->专属, w);
  // While it lives the cooldown stays where it was.
  Frames(Sec(0.5f));
  // The counter stands at zero as long as the field lies there, so the distance between two fields
  // is the field's life plus a full cooldown, as checked at the end.
  EXPECT_FLOAT_EQ(w->cur冷却, 0);
  EXPECT_EQ(Live<安魂法阵子弹>(w).size(), 1u);
  Frames(Sec(0.5f) + 2);
  EXPECT_TRUE(Live<安魂法阵子弹>(w).empty());
  Frames(Sec(w->冷却()) + 2);
  const auto f2 = ShotFrames();
  ASSERT_EQ(f2.size(), 2u);
  EXPECT_NEAR(f2[1] - f2[0], Sec(1) + Sec(w->冷却()), 3);
}

TEST_F(RequiemTest, ATouchSlowsByTheFieldsDamageOnlyWhileTheDragonHoldsNoSlow) {
  struct Case {
    float chance;
    int attack;
    bool guard;
    bool slowed;
  };
  // The attack is read as a percentage: 20 slows by 0.2 and 35 by 0.35. The guarded case also
  // lasts longer, by the field's 减速保护时间, and a chance of 0 leaves no slow.
  const Case cases[] = {{1, 20, false, true}, {1, 35, true, true}, {0, 20, false, false}};
  for (const Case& c : cases) {
    hero->移除全部武器();
    龙头* head = Dragon({100000, 100000});
    auto* w = Weapon<安魂法阵>(31000, false);
    w->时间 = 2;
    w->减速概率 = c.chance;
    auto* f = w->发射一把剑();
    ASSERT_NE(f, nullptr);
    f->攻击 = c.attack;
    f->减速保护 = c.guard;
    车厢* car = head->龙龙车厢.at(0);
    const int hp = car->cur生命;
    f->子弹打中我(car->All小怪.at(0), car);
    EXPECT_EQ(car->cur生命, hp) << "a field deals no damage by default";
    auto slows = car->检查Buff<减速buff>();
    ASSERT_EQ(slows.size(), c.slowed ? 1u : 0u) << c.chance;
    if (!c.slowed) continue;
    EXPECT_FLOAT_EQ(slows[0]->减速幅度, c.attack / 100.f);
    EXPECT_FLOAT_EQ(slows[0]->持续几秒, c.guard ? 2 + f->减速保护时间 : 2);
    // No second slow on any carriage of the dragon while the first lasts.
    车厢* other = head->龙龙车厢.at(1);
    // Another carriage is touched first, then the same one again, because the limit of one slow
    // counts for the whole dragon and not per carriage.
    f->子弹打中我(other->All小怪.at(0), other);
    f->子弹打中我(car->All小怪.at(0), car);
    EXPECT_EQ(head->检查Buff(k减速).size(), 1u);
    f->销毁();
  }
}

TEST_F(RequiemTest, AMinionGetsOneBanPerFieldAndFiresAgainWhenItsCarriageLeaves) {
  龙头* head = MinionDragon();
  车厢* car = head->龙龙车厢.at(0);
  小怪* m = Rider(car);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->gameObject()->activeInHierarchy());
  auto* w = Weapon<安魂法阵>(31000, false);
  w->添加词条(Row(3100009));
  w->添加词条(Row(3100010));
  auto* f = w->发射一把剑();
  // Placed on the segment's figure, since the tick further down decides by position whether the
  // carriage is still inside.
  Over(f, car->All小怪.at(0)->动画形象.Get(car->All小怪.at(0))->transform().position());
  // Switched on explicitly so that the ban has something to take away.
  m->发射子弹 = true;
  // Two segments of the same carriage are touched; the record is kept by carriage, so the second
  // touch must not add another ban.
  f->子弹打中我(car->All小怪.at(0), car);
  f->子弹打中我(car->All小怪.at(1), car);
  EXPECT_EQ(m->收到的Buff.检查Buff(k禁止开枪).size(), 1u) << "one ban per field, not per touch";
  EXPECT_FALSE(m->发射子弹);
  EXPECT_EQ(m->收到的Buff.检查Buff(k减攻击).size(), 1u);
  ASSERT_EQ(f->专属Buff禁止开枪.size(), 1u);
  f->子弹运行();
  EXPECT_EQ(f->专属Buff禁止开枪.size(), 1u) << "still inside";
  Away(f);
  // Moving the field changes nothing yet; the tick notices that the carriage is outside and lifts
  // the ban.
  f->子弹运行();
  EXPECT_TRUE(f->专属Buff禁止开枪.empty());
  EXPECT_TRUE(m->发射子弹) << "lifted in the frame it left";
  EXPECT_TRUE(m->收到的Buff.检查Buff(k禁止开枪).empty());
}

TEST_F(RequiemTest, HeadsInsideLoseFireRageAndAttackAndGetThemBackWhenTheyLeave) {
  龙头* head = Dragon({100000});
  auto* w = Weapon<安魂法阵>(31000, false);
  for (int id : {3100008, 3100009, 3100010}) w->添加词条(Row(id));
  auto* f = w->发射一把剑();
  // The second round shows that leaving clears the field's record completely, so a head that comes
  // back is banned afresh.
  for (int round = 0; round < 2; ++round) {
    Over(f, HeadAt(head));
    f->子弹运行();
    EXPECT_FALSE(head->发射子弹) << round;
    EXPECT_TRUE(head->禁止狂暴) << round;
    EXPECT_EQ(Active(head->检查Buff自己(k禁止开枪)), 1) << round;
    EXPECT_EQ(Active(head->检查Buff自己(k禁止狂暴)), 1) << round;
    EXPECT_EQ(f->龙头Buff减攻击Buff.size(), 1u) << round;
    f->子弹运行();
    EXPECT_EQ(Active(head->检查Buff自己(k禁止开枪)), 1) << "never twice";
    Away(f);
    f->子弹运行();
    EXPECT_TRUE(head->发射子弹) << "lifted in the same frame";
    EXPECT_FALSE(head->禁止狂暴);
    EXPECT_TRUE(f->龙头禁止开枪Buff.empty());
    EXPECT_TRUE(f->龙头Buff减攻击Buff.empty()) << "forgotten";
    // The field drops its own record of the attack cut, but the effect stays on the head until its
    // time is up, unlike the two bans, which end at once.
    EXPECT_EQ(Active(head->检查Buff自己(k减攻击)), 1) << "the cut runs out its own life";
    // Removes the cut that is still running, which would otherwise be counted again in the second
    // round.
    head->清除所有buff();
  }
}

TEST_F(RequiemTest, ABanAnotherFieldStillHoldsEndsWithoutUndoingIt) {
  龙头* head = MinionDragon();
  车厢* car = head->龙龙车厢.at(0);
  小怪* m = Rider(car);
  auto* w = Weapon<安魂法阵>(31000, false);
  w->添加词条(Row(3100010));
  auto* a = w->发射一把剑();
  auto* b = w->发射一把剑();
  ASSERT_NE(a, b);
  // Each field gets a touch for the minion and a tick for the head, so both targets end up held
  // twice.
  for (auto* f : {a, b}) {
    Over(f, HeadAt(head));
    f->子弹打中我(car->All小怪.at(0), car);
    f->子弹运行();
  }
  EXPECT_EQ(m->收到的Buff.检查Buff(k禁止开枪).size(), 2u) << "one per field";
  // With two fields holding the same carriage, the weapon must not yet allow the ban to be taken
  // back.
  EXPECT_FALSE(w->允许回收禁枪(car->唯一ID));
  // Ending the first field removes its own effect, but firing stays off until the last holder is
  // gone; destroying the second one gives it back to minion and head.
  a->销毁();
  EXPECT_FALSE(m->发射子弹) << "the other field still holds the minion";
  EXPECT_FALSE(head->发射子弹) << "and the head";
  EXPECT_EQ(m->收到的Buff.检查Buff(k禁止开枪).size(), 1u);
  b->销毁();
  EXPECT_TRUE(m->发射子弹);
  EXPECT_TRUE(head->发射子弹);
}

TEST_F(RequiemTest, AFieldEndsWithItsLifeAndLiftsEveryBanItHolds) {
  龙头* head = MinionDragon();
  车厢* car = head->龙龙车厢.at(0);
  小怪* m = Rider(car);
  auto* w = Weapon<安魂法阵>(31000, false);
  for (int id : {3100008, 3100010}) w->添加词条(Row(id));
  auto* f = w->发射一把剑();
  // Shortened on the field itself after launch; 0.5 seconds is 30 frames, and a few more are
  // stepped below to pass the end.
  f->呆多久 = 0.5f;
  Over(f, HeadAt(head));
  f->子弹打中我(car->All小怪.at(0), car);
  Frames(2);
  EXPECT_FALSE(head->发射子弹);
  EXPECT_FALSE(m->发射子弹);
  Frames(Sec(0.5f) + 2);
  EXPECT_TRUE(f->已经销毁);
  EXPECT_TRUE(head->发射子弹);
  EXPECT_FALSE(head->禁止狂暴);
  EXPECT_TRUE(m->发射子弹);
  EXPECT_TRUE(f->专属Buff禁止开枪.empty());
}

// A field that outlives its weapon (sealed, disarmed, the weapon gone) goes
// back to the pool at once, lifts its bans and hurts nothing more.
TEST_F(RequiemTest, AFieldThatOutlivesItsWeaponGoesBackAndStopsHurting) {
  enum class How { 封印, 限时封印, 解除, 销毁武器 };
  for (How how : {How::封印, How::限时封印, How::解除, How::销毁武器}) {
    hero->移除全部武器();
    龙头* head = Dragon({100000});
    车厢* car = head->龙龙车厢.at(0);
    std::unique_ptr<Base武器> own;
    安魂法阵* w = nullptr;
    // This case has to delete the weapon in mid-battle, so the test owns it and sets it up itself
    // instead of using the fixture's helper.
    if (how == How::销毁武器) {
      own = 武器工厂::创建(31000);
      w = dynamic_cast<安魂法阵*>(own.get());
      w->Init(hero, 31000);
    } else {
      w = Weapon<安魂法阵>(31000, false);
    }
    w->添加词条(Row(3100010));
    auto* f = w->发射一把剑();
    // Fields deal no damage by default, which would let the life check below pass for the wrong
    // reason, so damage is switched on.
    f->攻击无伤害 = false;
    // Long enough that the field cannot end by its own age during the test.
    f->呆多久 = 100;
    Over(f, HeadAt(head));
    f->子弹运行();
    ASSERT_FALSE(head->发射子弹);
    switch (how) {
      case How::封印:
        battle->封印武器[w] = -1;
        break;
      case How::限时封印:
        battle->封印武器[w] = 3;
        break;
      case How::解除:
        w->解除武器();
        break;
      case How::销毁武器:
        // From here on the weapon pointer dangles, and the lines after the switch use just the
        // field, the carriage and the head.
        own.reset();
        break;
    }
    const int hp = car->cur生命;
    // Struck before any frame has run: the field has not been recycled yet and must already refuse
    // to hurt.
    f->子弹打中我(car->All小怪.at(0), car);
    EXPECT_EQ(car->cur生命, hp) << static_cast<int>(how);
    Frames(1);
    EXPECT_TRUE(f->已经销毁) << static_cast<int>(how);
    EXPECT_TRUE(head->发射子弹) << static_cast<int>(how);
    // Seals live in the battle and not in the weapon, so they are cleared before the next round.
    battle->封印武器.clear();
  }
}

TEST_F(RequiemTest, ALaidFieldTouchesTheCarriagesUnderItThroughTheTriggerStep) {
  龙头* head = MinionDragon();
  车厢* car = head->龙龙车厢.at(0);
  auto* w = Weapon<安魂法阵>(31000, false);
  w->时间 = 2;
  w->减速概率 = 1;
  w->添加词条(Row(3100010));
  auto* f = w->发射一把剑();
  f->呆多久 = 10;
  // Nothing here calls the hit method directly; the stepped frames have to find the overlap and
  // report it.
  Over(f, car->All小怪.at(0)->transform().position());
  Frames(3);
  EXPECT_EQ(head->检查Buff(k减速).size(), 1u);
  EXPECT_EQ(f->专属Buff禁止开枪.count(car->唯一ID), 1u);
}

}  // namespace
