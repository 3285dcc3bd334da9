/*
 * Checks when a dragon's skills fire and what they then launch. One group of tests puts Trigger
 * entries on a still dragon and hits it through 实际扣血, which rolls them; the log listener counts
 * each fired skill in the field skills. The other group equips a skill directly through Skill and
 * follows its weapon frame by frame, from the hidden bullets of the warning to the launch. A skill
 * weapon stays in 装备的武器 and is reused, so its cooldown and its bullets still out affect the next
 * run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/enemy/小怪跟踪子弹.h"
#include "battle/enemy/小角度跟踪子弹.h"
#include "config/level_tables/关卡配置.h"
#include "battle/enemy/移动车厢.h"
#include "battle/enemy/龙召唤子弹.h"
#include "battle/enemy/龙小角度跟踪.h"
#include "battle/enemy/龙散射.h"
#include "battle/enemy/龙流星群.h"
#include "battle/enemy/龙狂暴加速.h"
#include "battle/enemy/龙直线.h"
#include "battle/enemy/龙直线子弹.h"
#include "battle/enemy/龙跟踪.h"
#include "battle/enemy/龙跟踪多个.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/window_manager/Window管理器.h"
#include "engine/log/Log.h"
#include "tests/battle/weapon/support/WeaponTest.h"

namespace {

using test::CarRow;

constexpr const char* k直线 = "武器/龙/龙直线子弹";
constexpr const char* k散射 = "武器/龙/龙散射子弹";
constexpr const char* k多个 = "武器/龙/龙跟踪多个子弹";

// A trigger of one skill row: weapon, window (min, max] in percent, chance
// and the distance limit.
龙技能随机参数 Trigger(武器枚举 w, int min, int max, int chance = 10000, int limit = 0, std::string res = k直线) {
  auto row = std::make_shared<龙技能Data>();
  row->武器名 = w;
  row->触发血量min = min;
  row->触发血量 = max;
  row->触发概率 = chance;
  row->攻击限制 = limit;
  row->技能资源 = std::move(res);
  龙技能随机参数 t;
  t.Set武器(row);
  // The chance is written again after Set武器, so the trigger carries the requested value. Tests
  // that expect a skill to fire rely on the default of 10000.
  t.触发概率 = chance;
  return t;
}

class DragonSkillTest : public test::WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    战斗日志::监听([this](const std::string& l) {
      if (l.find("\"type\":\"skill\"") != std::string::npos) ++skills;
    });
  }
  void TearDown() override {
    // The listener captured this fixture, so it is stopped before the rest of the fixture is torn
    // down.
    战斗日志::停止();
    WeaponTest::TearDown();
  }
  // A standing dragon of 1000 hit points on a long road.
  龙头* StillDragon() {
    龙头* h = test::LaidOutHead(battle, {CarRow(500), CarRow(500)}, 2, 2, Line(3000));
    h->开始移动 = false;
    return h;
  }
  // Equips and runs a skill without any roll. The newest weapon is taken from the back of the
  // list, which fits because callers pass a fresh dragon; the result is null if nothing was
  // equipped or the weapon is not a T.
  template <class T>
  T* Skill(龙头* h, 武器枚举 id, const std::string& res) {
    h->装备武器并执行(id, res);
    return h->装备的武器.empty() ? nullptr : dynamic_cast<T*>(h->装备的武器.back());
  }
  // The weapon's list can hold references that are empty or point to bullets marked 已经销毁; both are
  // passed over, so the result counts living bullets of type T.
  template <class T>
  static std::vector<T*> Live(Base武器& w) {
    std::vector<T*> out;
    for (const auto& r : w.基类流落在外)
      if (auto* b = dynamic_cast<T*>(r.Get()); b && !b->已经销毁) out.push_back(b);
    return out;
  }
  // Time runs at 60 frames a second. Rounding up and adding a frame makes sure a timer of exactly
  // s has run out: 3 seconds take 181 frames.
  void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60.f)) + 1); }
  int skills = 0;
};

TEST_F(DragonSkillTest, ASkillFiresOnlyInsideItsWindowOfLostHitPoints) {
  struct Case {
    int lost;  // of 1000, after the hit
    bool fires;
  } cases[] = {{150, false}, {200, false}, {210, true}, {500, true}, {510, false}, {900, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lost);
    龙头* h = StillDragon();
    h->技能参数 = {Trigger(武器枚举::龙狂暴加速, 20, 50)};
    skills = 0;
    // The hit of 10 comes on top, so the window is tested on the state after it: for 210 lost, 800
    // drops to 790, which is 21 percent lost. The lower bound is excluded and the upper included,
    // so 200 stays quiet and 500 fires.
    h->Cur血量 = 1000 - c.lost + 10;
    h->实际扣血(10, nullptr);
    EXPECT_EQ(skills, c.fires ? 1 : 0);
  }
  // Several hits inside the window fire several times.
  龙头* h = StillDragon();
  h->技能参数 = {Trigger(武器枚举::龙狂暴加速, 20, 50)};
  skills = 0;
  h->Cur血量 = 700;
  h->实际扣血(10, nullptr);
  h->实际扣血(10, nullptr);
  EXPECT_EQ(skills, 2);
}

TEST_F(DragonSkillTest, ASkillStaysQuietWithinItsLimitOfTheEnd) {
  龙头* h = StillDragon();
  h->技能参数 = {Trigger(武器枚举::龙狂暴加速, 0, 100, 10000, 30)};
  const float size = static_cast<float>(h->丧心病狂所有坐标.size());
  h->龙头已到底 = true;
  struct Case {
    float left;
    bool fires;
  } cases[] = {{10, false}, {30, false}, {31, true}, {200, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // The distance left is the path's sample count minus the display index. The limit itself is
    // still quiet: with a limit of 30, 30 left does not fire and 31 does.
    h->cur龙头Index = size - c.left;
    ASSERT_EQ(h->差多少单位到底(), static_cast<int>(c.left));
    for (Base武器* w : h->装备的武器) w->cur冷却 = 0;
    skills = 0;
    h->Cur血量 = 900;
    h->实际扣血(10, nullptr);
    EXPECT_EQ(skills, c.fires ? 1 : 0);
  }
}

TEST_F(DragonSkillTest, TheTotalMagicBanBlocksEveryRollEvenTheTestSwitch) {
  auto ban = std::make_shared<武器词条Data>();
  ban->Id = 999901;
  ban->词条类型 = "龙彻底禁魔";
  battle->学习的开局词条.push_back(ban);
  // With the forcing switch on and both windows spanning 0 to 100, the ban is what must keep these
  // rolls quiet.
  battle->测试必定触发技能 = true;
  龙头* h = StillDragon();
  h->技能参数 = {Trigger(武器枚举::龙狂暴加速, 0, 100), Trigger(武器枚举::龙直线, 0, 100)};
  for (int k = 0; k < 5; ++k) h->实际扣血(10, nullptr);
  EXPECT_EQ(skills, 0);
  EXPECT_TRUE(h->装备的武器.empty());
}

TEST_F(DragonSkillTest, ASecondFiringReusesTheSkillWeaponAndACooldownIgnoresIt) {
  龙头* h = StillDragon();
  h->技能参数 = {Trigger(武器枚举::龙狂暴加速, 0, 100)};
  h->实际扣血(10, nullptr);
  ASSERT_EQ(h->装备的武器.size(), 1u);
  Base武器* first = h->装备的武器.front();
  auto* rage = dynamic_cast<龙狂暴加速*>(first);
  ASSERT_NE(rage, nullptr);
  EXPECT_FLOAT_EQ(rage->加速效果, 0.6f);
  EXPECT_FLOAT_EQ(rage->加速时间, 3.f);
  bool sped = false;
  for (const auto& e : h->龙头速度计算) sped = sped || e.t1 == "龙技能狂暴加速";
  EXPECT_TRUE(sped);
  const float cooling = rage->cur冷却;
  EXPECT_FLOAT_EQ(cooling, rage->冷却());
  // The log line marks a roll that fired, not a weapon that ran. So the count goes up to 2
  // although the weapon is still cooling down, and no second weapon is added.
  h->实际扣血(10, nullptr);
  ASSERT_EQ(h->装备的武器.size(), 1u);
  EXPECT_EQ(h->装备的武器.front(), first);
  EXPECT_EQ(skills, 2) << "both rolls fired";
  EXPECT_FLOAT_EQ(rage->cur冷却, cooling) << "the second run fell in the cooldown";
  // A banned rage is skipped.
  h->禁止狂暴 = true;
  h->实际扣血(10, nullptr);
  EXPECT_EQ(skills, 2);
}

TEST_F(DragonSkillTest, AnUnknownSkillIdIsLoggedAndNothingIsEquipped) {
  eng::LogCapture log;
  龙头* h = StillDragon();
  h->装备武器并执行(武器枚举::小怪直线, "");
  EXPECT_TRUE(h->装备的武器.empty());
  bool found = false;
  for (const auto& l : log.Lines()) found = found || l.find("没注册武器+小怪直线") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST_F(DragonSkillTest, AStaticHeadStopsForItsSkillAndMovesOnAtOnce) {
  龙头* h = StillDragon();
  ASSERT_FALSE(h->有动画形象());
  // StillDragon switches movement off, so it is turned on here to give the skill something to stop
  // and resume.
  h->开始移动 = true;
  auto* w = Skill<龙直线>(h, 武器枚举::龙直线, k直线);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(h->开始移动) << "no attack animation to wait for";
  EXPECT_GT(w->cur延迟, 0) << "the warning still runs";
}

TEST_F(DragonSkillTest, TheStraightSkillLaunchesAimedAtTheHeroAfterItsWarning) {
  龙头* h = StillDragon();
  auto* w = Skill<龙直线>(h, 武器枚举::龙直线, k直线);
  ASSERT_NE(w, nullptr);
  龙直线子弹* b = w->子弹1.Get();
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->gameObject()->activeSelf()) << "hidden during the warning";
  eng::GameObject* m = b->预警Obj.Get(b);
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->activeSelf());
  EXPECT_EQ(w->攻击力, static_cast<int>(std::trunc(battle->Cur关卡Data ? battle->Cur关卡Data->攻击力加倍(h->龙配置->子弹攻击)
                                                                          : static_cast<float>(h->龙配置->子弹攻击))));
  Seconds(w->延迟);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_TRUE(m->activeSelf());
  const eng::Vec2 hero_at = hero->transform().position();
  EXPECT_NEAR(m->transform().position().x, hero_at.x, 1e-3);
  EXPECT_NEAR(m->transform().position().y, hero_at.y, 1e-3);
  // Its up axis points at the hero.
  const eng::Vec2 to = hero_at - b->transform().position();
  const eng::Vec2 up = b->transform().up();
  // This is the cosine of the angle between the two directions, as up has length 1 and the other
  // vector is divided by its length. Above 0.99 means within about 8 degrees.
  EXPECT_GT((up.x * to.x + up.y * to.y) / std::hypot(to.x, to.y), 0.99f);
}

TEST_F(DragonSkillTest, TheMeteorShowerLaunchesAtOnceAndDropsItsCount) {
  龙头* h = StillDragon();
  auto* w = Skill<龙流星群>(h, 武器枚举::龙流星群, "");
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->cur延迟, 0);
  EXPECT_TRUE(w->发射剑阵);
  EXPECT_EQ(w->轩辕剑阵数量, 8);
  Frames(1);
  EXPECT_EQ(w->cur轩辕剑阵数量, 1) << "the first meteor falls at the first tick";
  // Eight meteors at 0.4 s each take 3.2 s, which is enough because the first one fell at once.
  Seconds(8 * 0.4f);
  EXPECT_EQ(w->cur轩辕剑阵数量, 8);
  EXPECT_FALSE(w->发射剑阵);
  // Adding 360 before the remainder turns -180 into 180, so either form of the half turn passes.
  for (auto* b : Live<龙直线子弹>(*w)) EXPECT_NEAR(std::fmod(b->transform().localRotation() + 360.f, 360.f), 180.f, 1e-3);
}

TEST_F(DragonSkillTest, TheSlowHomingSkillShowsOneBulletAndItsMarkerAtTheHero) {
  龙头* h = StillDragon();
  auto* w = Skill<龙小角度跟踪>(h, 武器枚举::龙小角度跟踪, "");
  ASSERT_NE(w, nullptr);
  auto* b = w->子弹1.Get();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Live<子弹>(*w).size(), 1u);
  Seconds(w->延迟);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  eng::GameObject* m = b->预警Obj.Get(b);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->activeSelf());
  EXPECT_NEAR(m->transform().position().y, hero->transform().position().y, 1e-3);
}

TEST_F(DragonSkillTest, TheHomingVolleyShowsItsBulletsTogether) {
  龙头* h = StillDragon();
  auto* w = Skill<龙跟踪>(h, 武器枚举::龙跟踪, "");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->子弹ss.size(), 1u);
  // The pointer is taken now because the launch empties 子弹ss, and the bullet is checked after
  // that.
  auto* b = w->子弹ss.front().Get();
  EXPECT_FALSE(b->gameObject()->activeSelf());
  Seconds(w->延迟);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_TRUE(w->子弹ss.empty());
}

TEST_F(DragonSkillTest, TheScatterPlacesThreeMarkersOnTheHerosHeightButOneInTheRing) {
  for (战场类型 kind : {战场类型::以下克上, 战场类型::环形}) {
    SCOPED_TRACE(static_cast<int>(kind));
    battle->Type = kind;
    龙头* h = StillDragon();
    auto* w = Skill<龙散射>(h, 武器枚举::龙散射, k散射);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->子弹s.size(), 3u);
    EXPECT_FLOAT_EQ(w->子弹s[1]->偏移, -w->角度偏移);
    EXPECT_FLOAT_EQ(w->子弹s[2]->偏移, w->角度偏移);
    Seconds(w->延迟);
    int shown = 0;
    for (auto* b : Live<龙直线子弹>(*w)) {
      eng::GameObject* m = b->预警Obj.Get(b);
      ASSERT_NE(m, nullptr);
      // Every bullet has a marker object in both battle types; in the ring two of the three stay
      // inactive, so just the active ones are counted.
      if (!m->activeSelf()) continue;
      ++shown;
      EXPECT_NEAR(m->transform().position().y, hero->transform().position().y, 0.05f);
    }
    EXPECT_EQ(shown, kind == 战场类型::环形 ? 1 : 3);
    // Ends this dragon's weapons before the next battle type gets a dragon of its own.
    h->回收武器();
  }
}

TEST_F(DragonSkillTest, SummonedWavesLeaveAQuarterSecondApartAndEndWithTheHero) {
  龙头* h = StillDragon();
  auto* w = Skill<龙跟踪多个>(h, 武器枚举::龙跟踪多个, k多个);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->这一波的发射.size(), 4u) << "four bullets, as the template's count";
  const int hp = static_cast<int>(std::trunc(h->攻击力()));
  for (auto& r : w->这一波的发射) {
    移动车厢* car = r->车厢.Get(r.Get());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->cur生命, hp) << "the dragon's attack as hit points";
  }
  // Fireballs leave 龙召唤用时 × 0.5 / 4 = 0.25 s apart.
  auto fireballs = [&] { return static_cast<int>(Live<龙召唤子弹>(*w).size()); };
  int launched = 0;
  std::vector<int> frames;
  for (int f = 0; f < 200 && launched < 4; ++f) {
    const int before = static_cast<int>(Live<龙召唤子弹>(*w).size());
    Frames(1);
    (void)before;
    int now = 0;
    for (const auto& r : w->基类流落在外)
      if (dynamic_cast<龙召唤子弹*>(r.Get())) ++now;
    // A frame is noted when the count passes its highest value so far. The waves are 0.25 s apart,
    // or 15 frames at 60 a second, and one frame of rounding is allowed.
    if (now > launched) {
      frames.push_back(f);
      launched = now;
    }
  }
  (void)fireballs;
  ASSERT_GE(frames.size(), 2u);
  for (size_t k = 1; k < frames.size(); ++k) EXPECT_NEAR(frames[k] - frames[k - 1], 15, 1);
  // A second run while the wave lives is refused.
  w->cur冷却 = 0;
  w->执行(k多个);
  EXPECT_FLOAT_EQ(w->cur冷却, 0);
  // The hero's death ends every bullet of the weapon.
  hero->主角死亡();
  EXPECT_EQ(w->Get流落在外(), 0);
}

TEST_F(DragonSkillTest, AWaveWhoseBulletsEndInTheirSetUpDoesNotBlockTheNext) {
  龙头* h = StillDragon();
  // A dragon with no carriage left: each homing bullet ends in its Init.
  std::vector<车厢*> cars = h->龙龙车厢;
  // The list is emptied before the skill runs, so its bullets end while being set up, and restored
  // afterwards so that the second wave finds carriages. Ended bullets must not count as out, or
  // they would make the weapon refuse that wave.
  h->龙龙车厢.clear();
  auto* w = Skill<龙跟踪多个>(h, 武器枚举::龙跟踪多个, k多个);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Get流落在外(), 0) << "an ended bullet is not out";
  h->龙龙车厢 = cars;
  Seconds(3);
  const int before = w->Get流落在外();
  w->cur冷却 = 0;
  w->执行(k多个);
  EXPECT_GT(w->cur冷却, 0) << "the next wave is not refused";
  EXPECT_GT(w->Get流落在外(), before);
}

}  // namespace
