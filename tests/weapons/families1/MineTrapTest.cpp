/*
 * Checks the mine weapon from its affixes to the end of a mine: the volley is laid one mine at a
 * time, each mine is thrown, rests and then ends by time or by touching a carriage. Set陷阱 starts
 * the throw, and the ways a mine can end differ in whether they leave a big explosion. Mines are
 * pooled, so several tests check that what one flight started does not reach the next. Explosions
 * and thunder strikes are counted by object name among the weapon's bullets that are still out.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/window_manager/Window管理器.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families1/副本地雷陷阱.h"
#include "weapons/families1/地雷爆炸.h"
#include "weapons/families1/地雷陷阱.h"
#include "weapons/families1/地雷陷阱分类子弹.h"
#include "weapons/families1/地雷陷阱子弹.h"

namespace {

class MineTrapTest : public test::StrikeFamilyTest {
 protected:
  // Skips empty entries and bullets already returned to the pool, so the count covers only objects
  // in use at this moment.
  static int Named(Base武器* w, const std::string& path) {
    int n = 0;
    for (const auto& r : w->基类流落在外)
      if (r && !r->已经销毁 && r->gameObject()->name() == path) ++n;
    return n;
  }
};

TEST_F(MineTrapTest, TheMineAffixesChangeWhatTheySay) {
  auto* w = Weapon<地雷陷阱>(19000, false);
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->呆多久, 3);
  EXPECT_FLOAT_EQ(w->雷电速度, 12);
  struct Case {
    int id;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {1900000, [&] { return w->固定一次发射数量 == 3; }},
      {1900002, [&] { return w->呆多久 == 4.f; }},
      {1900006, [&] { return w->地雷雷电 && w->雷霆数量 == 3; }},
      {1900008, [&] { return w->弹射次数 == 2; }},
      {1900009, [&] { return w->地雷爆炸 && w->地雷爆炸攻击力 == 1.5f; }},
      {1900010, [&] { return w->大量分裂; }},
  };
  // The affixes pile up on one weapon, so each condition reads only fields that the other rows
  // leave alone.
  for (const Case& c : cases) {
    w->添加词条(Row(c.id));
    EXPECT_TRUE(c.holds()) << c.id;
  }
  // The factor applies to the weapon's own damage and the product is cut down to a whole number,
  // so the cast here must match.
  EXPECT_EQ(w->Get地雷爆炸攻击(), static_cast<int>(w->攻击力 * 1.5f));
  w->词条效果[词条枚举::真气伤害] = 50;
  // Thunder damage starts from 参数1 of the weapon's row instead of its main damage. The 50 set
  // above is a percentage, hence the factor 1.5.
  EXPECT_EQ(w->Get雷霆之力攻击(), static_cast<int>(w->MyData()->参数1 * 1.5f));
  // A range bonus stretches the mine area; each call sets it afresh.
  w->武器攻击距离(0.5f);
  // Adding up would give 2.0 and multiplying 2.25. The scale has to stay at 1 + 0.5 = 1.5.
  w->武器攻击距离(0.5f);
  EXPECT_FLOAT_EQ(w->地雷层级->transform().localScale().y, 1.5f);
  w->武器攻击距离(0);
}

TEST_F(MineTrapTest, AVolleyLaysItsMinesOneAfterAnotherAndTheCooldownStartsAfterIt) {
  auto* w = Weapon<地雷陷阱>(19000);
  w->固定一次发射数量 = 3;
  Frames(1);
  // This flag is true while the volley is still being laid and drops once the last mine is out.
  // Only then does the cooldown run.
  EXPECT_TRUE(w->开始冷却);
  EXPECT_EQ(Live<地雷陷阱子弹>(w).size(), 1u);
  Frames(Sec(0.2f) + 1);
  EXPECT_EQ(Live<地雷陷阱子弹>(w).size(), 2u);
  Frames(Sec(0.4f) + 2);
  EXPECT_EQ(Live<地雷陷阱子弹>(w).size(), 3u);
  EXPECT_FALSE(w->开始冷却);
  Frames(Sec(w->冷却()) + 2);
  const std::vector<long> f = ShotFrames();
  // One entry for each volley, not for each mine: three mines were laid but only two volleys have
  // begun.
  ASSERT_EQ(f.size(), 2u);
  // Each mine is thrown a frame after it is made, then 0.2 s pass.
  EXPECT_NEAR(f[1] - f[0], Sec(0.6f) + 3 + Sec(w->冷却()), 2);
}

TEST_F(MineTrapTest, AThrownMineRestsThenGoesWithOneBigExplosion) {
  auto* w = Weapon<地雷陷阱>(19000, false);
  w->添加词条(Row(1900009));
  w->呆多久 = 1;
  地雷陷阱子弹* m = w->发射一把剑();
  ASSERT_NE(m, nullptr);
  const eng::Vec2 target = hero->transform().position() + eng::Vec2{1, 3};
  m->Set陷阱(target);
  // 速度 is used as the length of the throw in seconds, so the mine has landed after that time plus
  // two spare frames.
  Frames(Sec(m->速度) + 2);
  EXPECT_NEAR(m->transform().position().x, target.x, 1e-3);
  EXPECT_NEAR(m->transform().position().y, target.y, 1e-3);
  EXPECT_FALSE(m->已经销毁);
  Frames(Sec(1) + 2);
  EXPECT_TRUE(m->已经销毁);
  EXPECT_EQ(Named(w, "武器/天雷/地雷爆炸"), 1);
  // The mine has already ended, so this second request must not add another explosion.
  m->销毁();
  EXPECT_EQ(Named(w, "武器/天雷/地雷爆炸"), 1) << "one big explosion, however the mine ends";
}

// The safety timer returns the mine through the base; its throw must end
// with it, or the throw's end would later destroy the pooled mine's next
// flight (or explode a mine that is no longer there).
TEST_F(MineTrapTest, TheSafetyTimerEndsTheThrowSoTheReusedMineIsNotEndedEarly) {
  auto* w = Weapon<地雷陷阱>(19000, false);
  w->添加词条(Row(1900009));
  // With no rest time the safety timer runs out after half a second, well inside the two-second
  // throw set below.
  w->呆多久 = 0;
  地雷陷阱子弹* a = w->发射一把剑();
  ASSERT_NE(a, nullptr);
  a->速度 = 2;  // a throw longer than the safety's half second
  a->Set陷阱(hero->transform().position() + eng::Vec2{0, 4});
  Frames(Sec(0.5f) + 2);
  ASSERT_TRUE(a->已经销毁) << "the safety timer returned it";
  EXPECT_FALSE(a->ani) << "its throw ended with it";
  EXPECT_EQ(Named(w, "武器/天雷/地雷爆炸"), 0) << "the safety timer never explodes";
  w->呆多久 = 5;
  地雷陷阱子弹* b = w->发射一把剑();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b, a) << "the pool hands the same mine out again";
  b->Set陷阱(hero->transform().position() + eng::Vec2{0, 2});
  // The old throw had 1.5 s left when the mine was handed out again, so 2.5 s covers the moment at
  // which it would have ended.
  Frames(Sec(2.5f));
  EXPECT_FALSE(b->已经销毁) << "the old throw's end did not reach the new flight";
  EXPECT_EQ(Named(w, "武器/天雷/地雷爆炸"), 0);
}

TEST_F(MineTrapTest, ACarriageSetsTheMineOffOnceThroughTheTriggerStep) {
  龙头* head = Dragon({100000, 100000});
  车厢* car = head->龙龙车厢.at(0);
  小怪列车* seg = nullptr;
  // Keeps the last segment whose area is active. A mine laid on an inactive one would have nothing
  // to trigger it.
  for (小怪列车* s : car->All小怪)
    if (eng::GameObject* a = s->范围.Get(s); a && a->activeInHierarchy()) seg = s;
  ASSERT_NE(seg, nullptr);
  auto* w = Weapon<地雷陷阱>(19000, false);
  w->添加词条(Row(1900009));
  w->添加词条(Row(1900006));
  w->呆多久 = 5;
  地雷陷阱子弹* m = w->发射一把剑();
  m->transform().set_position(seg->transform().position());
  const int hp = car->cur生命;
  Frames(2);
  EXPECT_LT(car->cur生命, hp);
  EXPECT_TRUE(m->已经销毁) << "used up at its first carriage";
  EXPECT_EQ(Named(w, "武器/天雷/地雷爆炸"), 1);
  // Keyed by the id of each flight: a strike that stays for several frames counts once, and a
  // pooled object used again counts as new.
  std::set<std::string> strikes;
  std::vector<long> at;
  for (int i = 0; i < Sec(0.5f); ++i) {
    for (const auto& r : w->基类流落在外)
      if (r && !r->已经销毁 && r->gameObject()->name() == "武器/天雷/地雷雷霆" && strikes.insert(r->唯一ID).second)
        at.push_back(i);
    Frames(1);
  }
  ASSERT_EQ(strikes.size(), 3u) << "three thunder strikes";
  // The first fell with the hit, two frames before the watch began.
  EXPECT_NEAR(at[1] - at[0], Sec(0.1f) - 2, 1);
  // Both of these strikes fall inside the watch, so the full 0.1 s shows between them.
  EXPECT_NEAR(at[2] - at[1], Sec(0.1f), 1);
}

TEST_F(MineTrapTest, SplitBulletsCarryTheBouncesAndTheThunderSpeed) {
  龙头* head = Dragon({100000});
  车厢* car = head->龙龙车厢.at(0);
  auto* w = Weapon<地雷陷阱>(19000, false);
  w->添加词条(Row(1900008));
  地雷陷阱子弹* m = w->发射一把剑();
  // The cast makes the call find the split template of the bullet base class instead of a member
  // of the mine class.
  子弹* child = static_cast<子弹*>(m)->执行分裂<地雷陷阱分类子弹>(w->Get反射子弹路径(), car->All小怪.at(0), car);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->反弹次数, 2);
  EXPECT_FLOAT_EQ(child->速度, w->雷电速度);
  EXPECT_EQ(child->攻击, w->Get雷霆之力攻击());
  EXPECT_GE(child->穿透, 99999);
}

TEST_F(MineTrapTest, TheDungeonMinePlaysItsExplosionAndNeverMakesABigOne) {
  auto* w = Weapon<副本地雷陷阱>(54, false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Get子弹路径(), "武器/天雷/副本地雷陷阱");
  // The big explosion is switched on by hand, so its absence at the end comes from the mine itself
  // and not from a missing affix.
  w->地雷爆炸 = true;
  w->地雷爆炸攻击力 = 1;
  地雷陷阱子弹* m = w->发射一把剑();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->副本子弹);
  m->销毁();
  EXPECT_FALSE(m->已经销毁) << "\"bao_zha\" plays first";
  Frames(Sec(0.4f) + 3);
  EXPECT_TRUE(m->已经销毁);
  EXPECT_EQ(Named(w, "武器/天雷/地雷爆炸"), 0);
}

}  // namespace
