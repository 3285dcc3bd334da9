/*
 * Checks a weapon that drops fields on dragon segments, each field running a number of slashes and
 * dealing several ticks per contact. Volley tests let the hero fire and follow the timing through
 * live fields and shot lines. The others keep him from firing, create a field with 砍一刀 and feed it
 * contacts by hand, with attack and crit fixed where exact damage matters. Some state outlives a
 * single contact: the growth of the ticks is kept by the weapon, and the carriages a field has hit
 * are remembered until it ends and makes them bleed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "battle/buff/流血Buff.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families2/鬼切子弹.h"
#include "weapons/families2/鬼切爆炸.h"

namespace {

class GhostCutterTest : public test::StrikeFamilyTest {
 protected:
  鬼切爆炸* Cutter(bool firing = true) {
    auto* w = Weapon<鬼切爆炸>(21000, firing);
    EXPECT_NE(w, nullptr);
    // A neutral element: tick and bleed damages stay as dealt.
    w->属性 = 属性::普;
    return w;
  }
};

TEST_F(GhostCutterTest, TheAffixesChangeWhatTheySay) {
  auto* w = Cutter(false);
  struct Case {
    int id;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {2100000, [&] { return w->一刀砍几下 == 3 && w->一下扣几次 == 2 && w->固定一次发射数量 == 2; }},
      {2100003, [&] { return w->固定一次发射数量 == 3; }},
      {2100005, [&] { return w->流血 && w->流血次数 == 4 && w->流血频率 == 0.5f && w->流血伤害 == 0.3f; }},
      {2100006, [&] { return w->递增伤害 && w->递增伤害幅度 == 0.1f && w->递增伤害上限 == 5; }},
  };
  // The rows are added to the same weapon one after another, so the order counts: the volley of 3
  // expected from 2100003 builds on the 2 left by 2100000.
  for (const Case& c : cases) {
    w->添加词条(Row(c.id));
    EXPECT_TRUE(c.holds()) << c.id;
  }
}

TEST_F(GhostCutterTest, AVolleyDropsItsSicklesOnScreenSegmentsAndTheNextWaitsUntilTheyEnd) {
  龙头* head = Dragon({100000, 100000, 100000});
  auto* w = Cutter();
  w->添加词条(Row(2100000));
  w->Self冷却 = 2;
  // Fills the cooldown, so that the first volley comes at once.
  w->cur冷却 = w->冷却();
  const eng::RectTransform* layer = w->层级.Get();
  ASSERT_NE(layer, nullptr);
  // Collects the places a field may fall on before the weapon fires: segments whose picture lies
  // within the weapon's layer.
  std::vector<eng::Vec2> onScreen;
  for (小怪列车* seg : head->all列车s)
    if (eng::Image* look = seg->动画形象.Get(seg); look && Common::是否在Image范围内(*look->rectTransform(), *layer))
      onScreen.push_back(seg->transform().position());
  ASSERT_FALSE(onScreen.empty());
  Frames(2);
  auto fields = Live<鬼切子弹>(w);
  ASSERT_EQ(fields.size(), 2u);
  for (鬼切子弹* s : fields) {
    bool onOne = false;
    for (eng::Vec2 p : onScreen) onOne = onOne || (p - s->transform().position()).Length() < 1e-3f;
    EXPECT_TRUE(onOne);
    EXPECT_EQ(s->风镰几次, 3);
    EXPECT_EQ(s->攻击几次, 2);
  }
  ASSERT_EQ(shots.size(), 1u);
  // Three slashes of 0.5 s: the cooldown does not run meanwhile.
  Frames(Sec(1.4f));
  EXPECT_EQ(Live<鬼切子弹>(w).size(), 2u);
  EXPECT_EQ(shots.size(), 1u);
  Frames(Sec(0.2f));
  EXPECT_TRUE(Live<鬼切子弹>(w).empty());
  // The cooldown runs from the fields' end.
  Frames(Sec(1.8f));
  // About 3.4 s have passed. The fields ended near 1.5 s, so the second volley is due near 3.5 s;
  // a cooldown counted from the first shot would have brought it at 2 s.
  EXPECT_EQ(shots.size(), 1u);
  Frames(Sec(0.4f));
  EXPECT_EQ(shots.size(), 2u);
}

TEST_F(GhostCutterTest, EachSlashRunsFromOneEdgeToAnotherPastItsEndPoint) {
  Dragon({100000});
  auto* w = Cutter(false);
  w->一刀砍几下 = 6;
  鬼切子弹* s = w->砍一刀({0, 0}, 6);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->分配范围.size(), 4u);
  ASSERT_NE(s->风镰(), nullptr);
  // The edge each slash runs to (the first is chosen as the field starts),
  // each time it changes: a slash that kept its edge would merge two entries.
  std::vector<int> edges{s->last方位};
  // Six slashes of 0.5 s take 3 s, so 3.2 s sees the field through to its end.
  for (int f = 0; f < Sec(3.2f) && !s->已经销毁; ++f) {
    Frames(1);
    if (s->last方位 != edges.back()) edges.push_back(s->last方位);
  }
  EXPECT_EQ(edges.size(), 6u);
  EXPECT_TRUE(s->已经销毁);
  // Without its slashes (before the weapon's first affix) a field ends at once.
  鬼切子弹* none = w->砍一刀({0, 0}, 0);
  Frames(1);
  EXPECT_TRUE(none->已经销毁);
}

TEST_F(GhostCutterTest, AContactDealsItsTicksApartAndTheVolleysTicksGrowUpToTheCap) {
  龙头* head = Dragon({1000000});
  车厢* car = head->龙龙车厢.at(0);
  auto* w = Cutter(false);
  // 10% more per tick, for at most two steps.
  w->添加词条(Affix(2100006, 10, 0, 2));
  鬼切子弹* s = w->砍一刀({0, 0}, 3);
  s->攻击几次 = 5;
  s->攻击 = 100;
  s->暴击 = 0;
  const int before = car->cur生命;
  s->子弹打中我(car->All小怪.at(0), car);
  // The first tick lands with the contact itself; the other four follow one interval apart.
  EXPECT_EQ(before - car->cur生命, 100);
  Frames(Sec(s->攻击间隔) + 1);
  EXPECT_EQ(before - car->cur生命, 100 + 110);
  Frames(Sec(s->攻击间隔 * 3) + 1);
  // ×1, ×1.1, then ×1.2 at the cap.
  EXPECT_EQ(before - car->cur生命, 100 + 110 + 120 * 3);
  EXPECT_EQ(w->Cur递增层数, 2);
}

TEST_F(GhostCutterTest, AnEndingFieldMakesEachCarriageItHitBleedOnceAndABleedingOneBleedsLonger) {
  龙头* head = Dragon({1000000, 1000000});
  车厢* a = head->龙龙车厢.at(0);
  车厢* b = head->龙龙车厢.at(1);
  auto* w = Cutter(false);
  w->添加词条(Row(2100005));
  鬼切子弹* s = w->砍一刀({0, 0}, 3);
  // No ticks on contact, so just the record of the carriages hit is left to act on. The second
  // contact with the first carriage must not add another entry.
  s->攻击几次 = 0;
  s->攻击 = 100;
  s->子弹打中我(a->All小怪.at(0), a);
  s->子弹打中我(a->All小怪.at(1), a);
  s->子弹打中我(b->All小怪.at(0), b);
  EXPECT_EQ(s->打击车厢.size(), 2u);
  // Ending the field is what hands out the bleeding: 30 is 0.3 of its attack of 100.
  s->销毁();
  for (车厢* c : {a, b}) {
    auto bleeds = c->检查Buff<流血Buff>();
    ASSERT_EQ(bleeds.size(), 1u);
    EXPECT_EQ(bleeds[0]->buff名, "鬼切流血buff");
    EXPECT_EQ(bleeds[0]->伤害几次, 4);
    EXPECT_EQ(bleeds[0]->伤害, 30);
    EXPECT_FLOAT_EQ(bleeds[0]->间隔伤害, 0.5f);
  }
  鬼切子弹* t = w->砍一刀({0, 0}, 3);
  t->攻击几次 = 0;
  t->攻击 = 200;
  t->子弹打中我(a->All小怪.at(0), a);
  t->销毁();
  auto bleeds = a->检查Buff<流血Buff>();
  ASSERT_EQ(bleeds.size(), 1u);
  EXPECT_GE(bleeds[0]->伤害几次, 7);  // 4 + 4, less what already ticked
  // The stronger field replaces the damage of the running bleed, 0.3 of 200, while its ticks are
  // added to those left.
  EXPECT_EQ(bleeds[0]->伤害, 60);
  EXPECT_TRUE(bleeds[0]->开始中毒);
}

TEST_F(GhostCutterTest, WithNoTargetTheVolleyWaitsAndEndsWhenTheWeaponIsTakenOff) {
  auto* w = Cutter();
  w->添加词条(Row(2100000));
  Frames(Sec(1));
  EXPECT_TRUE(Live<鬼切子弹>(w).empty());
  // Taken off while waiting: a dragon that comes later gets no field from it.
  w->解除武器();
  Frames(Sec(0.2f));
  // The weapon is switched on again by hand, so that a leftover wait would not be held back merely
  // by this flag, while the hero stops firing so that no new volley can start. A field could then
  // only come from the old volley.
  w->武器状态 = true;
  hero->发射子弹 = false;
  Dragon({100000});
  Frames(Sec(0.5f));
  EXPECT_TRUE(Live<鬼切子弹>(w).empty());
  EXPECT_TRUE(shots.empty());
}

TEST_F(GhostCutterTest, TicksOfACarriageThatIsGoneAreSkipped) {
  龙头* head = Dragon({1000000});
  车厢* car = head->龙龙车厢.at(0);
  auto* w = Cutter(false);
  鬼切子弹* s = w->砍一刀({0, 0}, 3);
  s->攻击几次 = 3;
  s->攻击 = 100;
  s->子弹打中我(car->All小怪.at(0), car);
  const int after = car->cur生命;
  // A changed id stands for a carriage object that now serves as another carriage. The two ticks
  // still due belong to the old id and must not reach it.
  car->唯一ID = "reused";
  Frames(Sec(s->攻击间隔 * 3) + 1);
  EXPECT_EQ(car->cur生命, after);
}

}  // namespace
