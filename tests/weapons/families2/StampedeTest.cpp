/*
 * Tests a weapon that sends herds of horses up from below the canvas. A horse passes, turns at or
 * ends on the battlefield's edges, and its hits on carriages can build up damage or spread fear.
 * One case lets the hero fire and watches the herd over many frames; the others ask the weapon for
 * single horses and call their edge and hit handlers directly. That keeps movement and collisions
 * out of the rules being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/buff/龙恐惧Buff.h"
#include "battle/dragon/列车携带.h"
#include "battle/dragon/小怪列车.h"
#include "battle/hero/小怪.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/weapon/边界.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "core/common/Common.h"
#include "engine/ui/Canvas.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families2/神兽万马奔腾.h"
#include "weapons/families2/神兽马儿.h"

namespace {

class StampedeTest : public test::FamilyTest {
 protected:
  神兽万马奔腾* Stampede() {
    auto* w = Weapon<神兽万马奔腾>(24000);
    EXPECT_NE(w, nullptr);
    return w;
  }
  龙头* Head(int cars = 3) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int i = 0; i < cars; ++i) rows.push_back(test::CarRow(1000000));
    return test::LaidOutHead(b, rows, 3);
  }
  // Hits are delivered through a segment together with its carriage; the front segment stands for
  // the whole carriage.
  static 小怪列车* Seg(龙头* h, int k) { return h->龙龙车厢[static_cast<size_t>(k)]->All小怪.front(); }
  边界* Edge(int i) { return b->All边界[static_cast<size_t>(i)].Get(b); }
  神兽马儿* Horse(神兽万马奔腾* w) {
    // The hero's own firing is turned off first, so the horse asked for here is not joined by a
    // herd.
    hero->发射子弹 = false;
    神兽马儿* h = w->触发轩辕剑阵发射一把剑();
    EXPECT_NE(h, nullptr);
    return h;
  }
};

TEST_F(StampedeTest, AHerdRisesFromBelowOneHorseAnIntervalApartThenWaitsForTheLastHorse) {
  神兽万马奔腾* w = Stampede();
  w->添加词条(Affix(2400000, 24000, 0, 30, 3));
  EXPECT_EQ(w->固定一次发射数量, 3);
  std::vector<神兽马儿*> herd;
  std::vector<eng::Vec2> starts;
  std::vector<float> tilts;
  int firstFrame = -1, lastFrame = -1;
  // Looking after every single frame catches a horse close to its starting place, before it has
  // moved far. At 60 frames a second 0.3 s is 18 frames, so the last of three horses appears about
  // 36 after the first.
  for (int f = 0; f < 120 && herd.size() < 3; ++f) {
    Frames(1);
    for (神兽马儿* h : Live<神兽马儿>(w))
      if (std::find(herd.begin(), herd.end(), h) == herd.end()) {
        herd.push_back(h);
        starts.push_back(h->transform().localPosition());
        tilts.push_back(h->transform().localRotation());
        if (firstFrame < 0) firstFrame = f;
        lastFrame = f;
      }
  }
  ASSERT_EQ(herd.size(), 3u);
  // One horse a template interval (0.3 s) apart.
  EXPECT_NEAR(lastFrame - firstFrame, 2 * 18, 2);
  EXPECT_EQ(w->轩辕剑阵发射中, 1);
  const eng::Vec2 r = w->GetCanvasScaler()->referenceResolution;
  for (size_t i = 0; i < herd.size(); ++i) {
    // The canvas has its origin in the centre, so half the reference size reaches its edges. The
    // start must lie within the width and below the bottom edge.
    EXPECT_LE(std::abs(starts[i].x), r.x / 2 + 1);
    EXPECT_LT(starts[i].y, -r.y / 2);
    const float t = tilts[i] > 180 ? tilts[i] - 360 : tilts[i];
    EXPECT_LE(std::abs(t), 20.01f);
  }
  // No new herd while a horse is out.
  Frames(90);
  EXPECT_EQ(w->轩辕剑阵发射中, 1);
  for (神兽马儿* h : herd) h->销毁();
  Frames(static_cast<int>(w->冷却() * 60) + 2);
  // The mark falls back to 0 only after the horses are gone and the time of a cooldown has passed.
  EXPECT_EQ(w->轩辕剑阵发射中, 0);
}

TEST_F(StampedeTest, EdgeRulesFollowTheAreaTheTurnAndTheChosenSide) {
  神兽万马奔腾* w = Stampede();
  struct Case {
    const char* what;
    bool inside, back;
    int edge;  // index in All边界: 0 top, 1 bottom, 2 left, 3 right
    bool destroyed;
  };
  const Case cases[] = {
      {"outside passes every edge", false, false, 0, false},
      {"outside passes every edge, turning or not", false, true, 0, false},
      {"inside without turning back: any edge destroys", true, false, 2, true},
      {"inside without turning back: the top too", true, false, 0, true},
      {"turning back: a side edge passes", true, true, 3, false},
      {"turning back: the top starts the turn", true, true, 0, false},
  };
  for (const Case& c : cases) {
    神兽马儿* h = Horse(w);
    h->进入范围 = c.inside;
    h->可回头 = c.back;
    // The handler's result says whether the edge ends the horse, so false covers both passing
    // through and starting to turn.
    EXPECT_EQ(h->特殊反弹处理(Edge(c.edge)), c.destroyed) << c.what;
    h->销毁();
  }
  // A turning horse ends only at its chosen side.
  神兽马儿* h = Horse(w);
  h->进入范围 = h->可回头 = true;
  const std::string id = h->唯一ID;
  // The first top edge does not end the horse but starts the turn: it picks a side, a point and a
  // speed, and takes a new id.
  EXPECT_FALSE(h->特殊反弹处理(Edge(0)));
  EXPECT_TRUE(h->开始掉头);
  EXPECT_NE(h->唯一ID, id);  // it may hit the same carriages again
  边界* side = h->刽子手.Get();
  // Either side may be chosen, so the checks below work from the one picked.
  ASSERT_TRUE(side == Edge(2) || side == Edge(3));
  const 边界* other = side == Edge(2) ? Edge(3) : Edge(2);
  EXPECT_EQ(h->掉头方向, side == Edge(3) ? 0 : 1);
  // Its point lies just beyond the chosen side.
  const auto corners = Common::Get四角坐标(*h->神兽9层级.Get());
  // Corner 2 lies on the right and corner 0 on the left, so being beyond the side means a larger x
  // on the right and a smaller one on the left.
  if (side == Edge(3)) {
    EXPECT_GE(h->随机坐标.x, corners[2].x);
  } else {
    EXPECT_LE(h->随机坐标.x, corners[0].x);
  }
  // The two speeds may be given in either order, hence the min and max.
  EXPECT_GE(h->cur掉头速度, std::min(h->掉头速度1, h->掉头速度2));
  EXPECT_LE(h->cur掉头速度, std::max(h->掉头速度1, h->掉头速度2));
  // Once turning, the bottom and the side not chosen let the horse through.
  EXPECT_FALSE(h->特殊反弹处理(Edge(1)));
  EXPECT_FALSE(h->特殊反弹处理(const_cast<边界*>(other)));
  EXPECT_TRUE(h->特殊反弹处理(side));
}

// Without layer 9 the turning horse takes the bullet layer's corners.
TEST_F(StampedeTest, WithoutLayerNineTheTurnUsesTheBulletLayer) {
  M1::CompLayer* nine = M1::Window管理器::Instance()->GetLayer(9);
  ASSERT_NE(nine, nullptr);
  eng::Destroy(nine->gameObject());
  // The layer must be gone before the horse is made, because the horse holds a reference to it.
  Frames(1);
  神兽万马奔腾* w = Stampede();
  神兽马儿* h = Horse(w);
  EXPECT_FALSE(h->神兽9层级);
  h->进入范围 = h->可回头 = true;
  EXPECT_FALSE(h->特殊反弹处理(Edge(0)));
  EXPECT_TRUE(h->开始掉头);
  const auto corners = Common::Get四角坐标(*h->子弹层级.Get());
  EXPECT_TRUE(h->随机坐标.x >= corners[2].x || h->随机坐标.x <= corners[0].x);
  // Corners 2 and 3 are the two on the right; the lower of them is the least height the point may
  // have.
  EXPECT_GE(h->随机坐标.y, std::min(corners[2].y, corners[3].y));
}

TEST_F(StampedeTest, StackingDamageGrowsWithEachCarriageStruck) {
  龙头* head = Head();
  神兽万马奔腾* w = Stampede();
  w->添加词条(Affix(2400008, 24000, 50));
  神兽马儿* h = Horse(w);
  h->初始伤害 = 100;
  for (int k = 0; k < 3; ++k) {
    h->子弹打中我(Seg(head, k), head->龙龙车厢[static_cast<size_t>(k)]);
    // The bonus counts the carriages struck before this one: with 50 percent and a base of 100 the
    // attack is 100, then 150, then 200. It is worked out from the base each time, so it does not
    // compound.
    EXPECT_EQ(h->攻击, static_cast<int>((0.5f * static_cast<float>(k) + 1) * 100)) << k;
  }
  EXPECT_EQ(h->伤害叠加层数, 3);
  EXPECT_TRUE(h->触碰目标);
}

TEST_F(StampedeTest, FearIsAddedOncePerHeadWhileOneIsActive) {
  龙头* head = Head();
  神兽万马奔腾* w = Stampede();
  w->添加词条(Affix(2400007, 24000, 100, 150));
  EXPECT_FLOAT_EQ(w->恐惧时间, 1.5f);
  神兽马儿* a = Horse(w);
  神兽马儿* c = Horse(w);
  // Two horses strike two different carriages, yet the fear sits on their common head, so the
  // second finds it active and adds none.
  a->子弹打中我(Seg(head, 0), head->龙龙车厢[0]);
  c->子弹打中我(Seg(head, 1), head->龙龙车厢[1]);
  const auto fears = head->检查Buff<龙恐惧Buff>();
  ASSERT_EQ(fears.size(), 1u);
  EXPECT_FLOAT_EQ(fears[0]->恐惧时间, 1.5f);
  EXPECT_EQ(fears[0]->buff名, "万马奔腾的恐惧");
}

TEST_F(StampedeTest, FearReachesTheActiveRidersOfTheHitCarriageOnce) {
  龙头* head = test::LaidOutHead(b, {test::CarRow(1000000, "小怪1000")}, 3);
  车厢* car = head->龙龙车厢[0];
  std::vector<::小怪*> riders;
  for (小怪列车* s : car->All小怪)
    if (s->是否有携带() && s->列车携带)
      if (::小怪* m = s->列车携带->小怪.Get(s->列车携带)) riders.push_back(m);
  // Without riders the loop below would check nothing and still pass.
  ASSERT_FALSE(riders.empty());
  神兽万马奔腾* w = Stampede();
  w->添加词条(Affix(2400007, 24000, 100, 150));
  // Each hit comes from a new horse, so one horse's memory of what it has struck cannot be the
  // reason why the fear comes once.
  Horse(w)->子弹打中我(car->All小怪.front(), car);
  Horse(w)->子弹打中我(car->All小怪.front(), car);
  int active = 0;
  for (::小怪* m : riders) {
    // Riders that are not active are passed over; the count after the loop makes sure that at
    // least one was checked.
    if (!m->gameObject()->activeInHierarchy()) continue;
    ++active;
    EXPECT_EQ(m->检查Buff<龙恐惧Buff>().size(), 1u);
  }
  EXPECT_GT(active, 0);
}

}  // namespace
