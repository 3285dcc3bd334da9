/*
 * Drives 轩辕剑 through the frames of a test battle and checks the swords it has out. Some tests let
 * the weapon fire by itself and count its live bullets. Others switch the hero's firing off,
 * launch one sword by hand and call its hit method directly, so that a single hit can be judged
 * alone. The formation bullets are of the pistol's class, which is why they are looked up as 手枪子弹
 * and not as 轩辕剑子弹.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/log/Log.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families1/手枪子弹.h"
#include "weapons/families2/轩辕剑.h"
#include "weapons/families2/轩辕剑子弹.h"

namespace {

class XuanyuanSwordTest : public test::FamilyTest {
 protected:
  // Only an EXPECT fits here, since ASSERT macros return void and this method returns a pointer. A
  // missing weapon is reported, but the null still reaches the caller.
  轩辕剑* Sword() {
    auto* w = Weapon<轩辕剑>(2000);
    EXPECT_NE(w, nullptr);
    return w;
  }
  龙头* Head(int cars = 2) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int i = 0; i < cars; ++i) rows.push_back(test::CarRow(1000000));
    return test::LaidOutHead(b, rows, 3);
  }
  static 小怪列车* Seg(龙头* h, int k) { return h->龙龙车厢[static_cast<size_t>(k)]->All小怪.front(); }
};

// The tutorial's rescue teaches the flying sword and two of its first
// affix: the factory builds the sword for the hero, which throws its swords.
TEST_F(XuanyuanSwordTest, TheRescueLessonBuildsTheSwordForTheHeroAndItFlies) {
  Head();
  eng::LogCapture log;
  b->学习轩辕剑(2);
  EXPECT_FALSE(log.ContainsSubstring("没注册武器"));
  轩辕剑* sword = nullptr;
  for (Base武器* w : hero->装备的武器)
    if (auto* s = dynamic_cast<轩辕剑*>(w)) sword = s;
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(static_cast<int>(sword->ID), 2000);
  EXPECT_EQ(sword->主人, hero);
  EXPECT_TRUE(sword->武器状态);
  EXPECT_EQ(b->学习词条次数[200001], 2);
  hero->发射子弹 = true;
  Frames(2);
  auto swords = Live<轩辕剑子弹>(sword);
  ASSERT_FALSE(swords.empty());
  const eng::Vec2 at = swords[0]->transform().position();
  Frames(10);
  EXPECT_GT((swords[0]->transform().position() - at).Length(), 0.f);
}

TEST_F(XuanyuanSwordTest, AVolleyThrowsItsSwordsApartAndTheNextWaitsUntilAllAreGone) {
  Head();
  轩辕剑* w = Sword();
  // Two swords make the spacing visible: one after the first frame, the second only after 轩辕剑发射间隔.
  w->固定一次发射数量 = 2;
  EXPECT_FLOAT_EQ(w->轩辕剑飞行时间, static_cast<float>(w->MyData()->参数2) / 100.f);
  Frames(1);
  ASSERT_EQ(Live<轩辕剑子弹>(w).size(), 1u);
  轩辕剑子弹* first = Live<轩辕剑子弹>(w).front();
  EXPECT_FLOAT_EQ(first->冷却时间, w->轩辕剑飞行时间);
  EXPECT_EQ(first->穿透, 999999);
  // Seconds become frames at 60 a second. The cast cuts fractions off, so one extra frame makes
  // sure the interval has passed: 0.22 s gives 13 + 1.
  Frames(static_cast<int>(w->轩辕剑发射间隔 * 60) + 1);
  EXPECT_EQ(Live<轩辕剑子弹>(w).size(), 2u);
  // While one is out no cooldown runs: no third sword.
  Frames(60);
  EXPECT_LE(Live<轩辕剑子弹>(w).size(), 2u);
  // Each ends after its flight time (or at the arena's bounds).
  Frames(static_cast<int>(w->轩辕剑飞行时间 * 60));
  EXPECT_TRUE(first->已经销毁);
}

TEST_F(XuanyuanSwordTest, ASwordDropsItsTargetOnlyWhenItStrikesTheTargetsCarriage) {
  龙头* h = Head();
  轩辕剑* w = Sword();
  hero->发射子弹 = false;
  轩辕剑子弹* s = w->发射一把剑();
  ASSERT_NE(s, nullptr);
  s->目标 = Seg(h, 0);
  // 2 is neither of the values a new choice may give (0 or 1), so a change of this field can't go
  // unnoticed.
  s->转弯相反 = 2;
  s->子弹打中我(Seg(h, 1), h->龙龙车厢[1]);
  EXPECT_EQ(s->目标.Get(), Seg(h, 0));
  EXPECT_EQ(s->转弯相反, 2);
  // Set away from zero so that the reset on the target's own carriage shows.
  s->cur转弯时间 = 0.4f;
  s->子弹打中我(Seg(h, 0), h->龙龙车厢[0]);
  EXPECT_EQ(s->目标.Get(), nullptr);
  EXPECT_FLOAT_EQ(s->cur转弯时间, 0);
  EXPECT_TRUE(s->转弯相反 == 0 || s->转弯相反 == 1);
  // Its next frame finds a new target.
  Frames(1);
  EXPECT_NE(s->目标.Get(), nullptr);
}

TEST_F(XuanyuanSwordTest, TheFormationReleasesHerdsFromBelowTheScreenOnItsOwnCooldown) {
  轩辕剑* w = Sword();
  w->固定一次发射数量 = 0;
  w->词条效果[词条枚举::真气体积] = 50;
  // The 1200 must arrive as speed 12, in hundredths, and the last 3 is the size of the herd
  // awaited below.
  w->添加词条(Affix(200009, 2000, 1200, 300, 3));
  EXPECT_TRUE(w->轩辕剑阵);
  EXPECT_FLOAT_EQ(w->轩辕剑阵速度, 12);
  EXPECT_FLOAT_EQ(w->cur轩辕剑阵冷却, 2.9f);
  std::vector<手枪子弹*> herd;
  std::vector<float> startY;
  // Collects swords in order of appearance and notes the height of each on the frame it is first
  // seen, because it rises from then on. It stops at three or after 60 frames, so a missing herd
  // fails the size check instead of looping on.
  for (int i = 0; i < 60 && herd.size() < 3; ++i) {
    Frames(1);
    for (手枪子弹* s : Live<手枪子弹>(w))
      if (std::find(herd.begin(), herd.end(), s) == herd.end()) {
        herd.push_back(s);
        startY.push_back(s->transform().localPosition().y);
      }
  }
  ASSERT_EQ(herd.size(), 3u);
  EXPECT_EQ(w->轩辕剑阵发射中, 1);
  // Half the canvas height below the centre is the lower screen edge, the limit for the starting
  // heights.
  const float h = w->GetCanvasScaler()->referenceResolution.y;
  for (手枪子弹* s : herd) {
    // The 50 put into 真气体积 is a percentage on top of full size: 1 + 50 / 100 = 1.5.
    EXPECT_FLOAT_EQ(s->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(s->速度, 12);
    EXPECT_EQ(s->穿透, 99999);
    EXPECT_EQ(s->我的武器, w);
    EXPECT_EQ(s->手枪, nullptr);
  }
  // Each rose from below the screen (seen on its first frame).
  for (float y : startY) EXPECT_LT(y, -h / 2);
  const int p1 = w->MyData()->参数1;
  // The product is cut to an integer, not rounded: 33 attack at 150 percent would give 49.
  EXPECT_EQ(herd[0]->攻击, static_cast<int>(static_cast<float>(w->攻击力) * static_cast<float>(p1) / 100.f));
  // The next herd after the formation cooldown.
  EXPECT_EQ(w->cur轩辕剑阵数量, 3);
  Frames(static_cast<int>(0.1f * 60) + 2);
  EXPECT_EQ(w->轩辕剑阵发射中, 0);
}

// A formation sword is a pistol bullet with no pistol: it flies, splits
// into copies of its own template and hits.
TEST_F(XuanyuanSwordTest, AFormationSwordFliesSplitsAndHitsWithoutAPistol) {
  龙头* h = Head();
  轩辕剑* w = Sword();
  hero->发射子弹 = false;
  w->添加词条(Affix(200009, 2000, 1200, 300, 3));
  手枪子弹* s = w->触发轩辕剑阵发射一把剑();
  ASSERT_NE(s, nullptr);
  const eng::Vec2 at = s->transform().position();
  Frames(3);
  EXPECT_GT(s->transform().position().y, at.y);
  s->分裂数量 = 2;
  车厢* car = h->龙龙车厢[0];
  const int before = car->cur生命;
  // The capture must begin before the hit, since the split loads the copies during that call.
  eng::LogCapture log;
  s->子弹打中我(Seg(h, 0), car);
  EXPECT_LT(car->cur生命, before);
  // Copies are told by their object name, which must equal the formation's template path. The
  // sword that struck is left out of the count.
  int copies = 0;
  for (手枪子弹* c : Live<手枪子弹>(w))
    if (c != s && c->gameObject()->name() == 轩辕剑::Get子弹路径轩辕剑阵()) ++copies;
  EXPECT_EQ(copies, 2);
  EXPECT_FALSE(log.ContainsSubstring("错误的子弹加载"));
}

}  // namespace
