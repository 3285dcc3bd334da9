/*
 * Tests how a dragon's train is assembled, moved, hit and cleared away. Some tests build a bare
 * head with TemplateHead and draw pieces by hand: Get小怪列车 gives the next segment or the tail, and
 * the test appends it to all列车s before asking again. Others start level 1010, let frames run and
 * compare the pieces with the head's path samples in 丧心病狂所有坐标. The shared battle also holds state
 * the heads depend on, such as the row cursor and the lookup 缓存列车.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/战场坐标.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "battle/weapon/子弹.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"

namespace {

void ExpectNear(eng::Vec2 a, eng::Vec2 b, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

std::shared_ptr<龙车厢Data> Row(int id, std::string chest = "") {
  auto r = std::make_shared<龙车厢Data>();
  r->Id = id;
  r->龙ID = 11;
  r->生命值 = 100;
  r->宝箱ID = std::move(chest);
  return r;
}

class TrainTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battle = Battle();
  }
  // A head of dragon 11 from the scene's template, with these rows.
  龙头* TemplateHead(std::vector<std::shared_ptr<龙车厢Data>> rows, int capacity) {
    龙头* h = ResourceHelp::Instance()->F创建<龙头>("龙头", battle->base车头.Get(battle), battle->龙节点(0), false);
    h->龙配置 = 龙配置::Instance()->GetOneData(11)->手动Copy();
    h->龙配置->小怪容量 = capacity;
    h->龙头配置 = std::move(rows);
    h->龙Id = 11;
    // The row cursor lives in the battle under the dragon id, not in the head, so it is rewound
    // here; a second head of dragon 11 then starts at its first row again.
    battle->cur车厢数据index[11] = 0;
    return h;
  }
  战场管理* battle = nullptr;
};

TEST_F(TrainTest, LeadingSegmentsThenOneCarriagePerRowThenTheTail) {
  龙头* head = TemplateHead({Row(1), Row(2, "初级宝箱"), Row(3)}, 2);
  std::vector<小怪列车*> got;
  // Nine is three leading segments plus three rows of two. The build still counts as unfinished
  // after them; the tenth call, below, returns the tail and sets 全部生成.
  for (int k = 0; k < 9; ++k) {
    小怪列车* s = battle->Get小怪列车(head, 0, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(dynamic_cast<龙尾*>(s), nullptr);
    EXPECT_EQ(s->列车编号, k + 1);
    head->all列车s.push_back(s);
    got.push_back(s);
  }
  // Three leading segments without a carriage, then two per carriage.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(got[static_cast<size_t>(k)]->车厢归属, nullptr);
  ASSERT_EQ(head->龙龙车厢.size(), 3u);
  for (int c = 0; c < 3; ++c) {
    车厢* car = head->龙龙车厢[static_cast<size_t>(c)];
    EXPECT_EQ(car->Index, c + 1);
    EXPECT_EQ(car->gameObject()->name(), std::to_string(c + 1));
    EXPECT_EQ(car->curData->Id, c + 1);
    ASSERT_EQ(car->All小怪.size(), 2u);
    // The carriages begin at pieces 3, 5 and 7: three leading pieces are skipped, then two are
    // used per carriage.
    EXPECT_EQ(car->All小怪[0], got[static_cast<size_t>(3 + 2 * c)]);
    EXPECT_EQ(car->龙头老大, head);
    EXPECT_FALSE(car->唯一ID.empty());
  }
  EXPECT_EQ(battle->cur生成多少个箱子, 1);
  EXPECT_FALSE(head->全部生成);
  小怪列车* end = battle->Get小怪列车(head, 0, false);
  EXPECT_NE(dynamic_cast<龙尾*>(end), nullptr);
  EXPECT_TRUE(head->全部生成);
  EXPECT_EQ(battle->缓存列车.size(), 6u) << "carriage segments, found by their hit areas";
}

TEST_F(TrainTest, HitAreasAndTheRiderPlaceFollowTheCapacity) {
  struct Case {
    int capacity, maxHits;
    std::vector<bool> areas;
    int rider;  // segment position, -1 none
  };
  // The number of active areas is the smaller of capacity and maxHits. Ten places with 5 hits use
  // every second place from 1 on, nine places every second one from 0 on. The rider place equals
  // (capacity - 1) / 2 rounded down: 10 and 9 give 4, 4 gives 1, 1 gives 0.
  const Case cases[] = {
      {10, 5, {false, true, false, true, false, true, false, true, false, true}, 4},
      {9, 5, {true, false, true, false, true, false, true, false, true}, 4},
      {4, 4, {true, true, true, true}, 1},
      {1, 5, {true}, 0},
  };
  for (const Case& c : cases) {
    龙头* head = TemplateHead({Row(1)}, c.capacity);
    head->龙头携带列车 = 0;
    车厢* car = battle->创建车厢(head, 0, "车厢", battle->龙节点(0));
    car->Max碰撞 = c.maxHits;
    car->携带(Row(1));
    int rider = -1;
    for (int k = 0; k < c.capacity; ++k) {
      auto* seg = ResourceHelp::Instance()->F创建<小怪列车>("小怪列车", battle->列车模版.Get(battle), car->gameObject(), false);
      car->Add小怪(seg);
      // Asked after every Add小怪, since the answer depends on how many segments are already in:
      // with capacity 10 it comes due at k = 4, on the fifth segment.
      if (auto [due, who] = car->可携带信息(true); due) {
        EXPECT_EQ(who, seg) << "named right after it was added";
        rider = k;
      }
    }
    for (int k = 0; k < c.capacity; ++k)
      EXPECT_EQ(car->All小怪[static_cast<size_t>(k)]->范围.Get(car->All小怪[static_cast<size_t>(k)])->activeSelf(),
                c.areas[static_cast<size_t>(k)])
          << c.capacity << " segment " << k;
    EXPECT_EQ(rider, c.rider) << c.capacity;
    EXPECT_EQ(car->检测范围.size(), static_cast<size_t>(c.capacity));
  }
}

// Without places, 携带 logs a message and leaves 平均分配 empty; the capture has to exist before that
// call to see it.
TEST_F(TrainTest, ACarriageOfNoPlacesGetsNoHitAreas) {
  龙头* head = TemplateHead({Row(1)}, 0);
  车厢* car = battle->创建车厢(head, 0, "车厢", battle->龙节点(0));
  EXPECT_EQ(car->容量, 0);
  eng::LogCapture log;
  car->携带(Row(1));
  EXPECT_TRUE(car->平均分配.empty());
  EXPECT_TRUE(log.ContainsSubstring("车厢容量必须大于0"));
}

// The sign of the x scale follows the side of the piece ahead: 10 against 20 gives -1, 30 against
// 20 gives 1. The middle call lies 0.0005 beyond the piece ahead, which would flip the sign to 1
// but for the 0.001 margin.
TEST_F(TrainTest, ASegmentLevelWithThePieceAheadKeepsItsMirroring) {
  auto* seg = ResourceHelp::Instance()->F创建<小怪列车>("小怪列车", battle->列车模版.Get(battle), battle->龙节点(0), false);
  seg->列车跟上({10, 0}, 0, {20, 0});
  EXPECT_EQ(seg->transform().localScale(), (eng::Vec2{-1, 1}));
  seg->列车跟上({20.0005f, 5}, 0, {20, 0});
  EXPECT_EQ(seg->transform().localScale(), (eng::Vec2{-1, 1})) << "within 0.001: unchanged";
  seg->列车跟上({30, 0}, 0, {20, 0});
  EXPECT_EQ(seg->transform().localScale(), (eng::Vec2{1, 1}));
  ExpectNear(战场坐标::位置(seg->gameObject()), {30, 0});
}

// Index is the target and curIndex the displayed value. One 更新坐标 lowers curIndex by at most 10 or
// raises it by at most 1.5 and stops at the target: 104 goes to 100, not 94, and 99 goes to 100,
// not 100.5.
TEST_F(TrainTest, SegmentDisplaysFallBackTenAndCatchUpOneAndAHalfSteps) {
  龙头* head = Head(Line(1000), 1, battle->龙节点(0));
  auto* a = ResourceHelp::Instance()->F创建<小怪列车>("小怪列车", battle->列车模版.Get(battle), battle->龙节点(0), false);
  head->all列车s.push_back(a);
  a->Index = 100;
  a->curIndex = 150;
  head->更新坐标();
  EXPECT_FLOAT_EQ(a->curIndex, 140);
  a->curIndex = 104;
  head->更新坐标();
  EXPECT_FLOAT_EQ(a->curIndex, 100);
  a->curIndex = 90;
  head->更新坐标();
  EXPECT_NEAR(a->curIndex, 91.5f, 1e-4f);
  a->curIndex = 99;
  head->更新坐标();
  EXPECT_FLOAT_EQ(a->curIndex, 100);
  // A segment before the start of the path sits on sample 0.
  a->Index = a->curIndex = -30;
  head->更新坐标();
  ExpectNear(战场坐标::位置(a->gameObject()), head->丧心病狂所有坐标[0].Pos);
}

TEST_F(TrainTest, ALevelsDragonsCrawlWithTheirTrainsBehindThem) {
  auto hud = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
  battle->开始战场(1010).Forget();
  ASSERT_EQ(battle->all龙头.size(), 1u);
  龙头* head = battle->all龙头[0];
  Frames(900);
  ASSERT_GT(head->all列车s.size(), 10u);
  const int spacing = head->列车隔几帧;
  EXPECT_EQ(spacing, 20);
  const int h = static_cast<int>(std::trunc(head->龙头Index));
  for (size_t c = 0; c < head->all列车s.size(); ++c) {
    小怪列车* s = head->all列车s[c];
    // Targets count back from the head's truncated index: with the head at 500 and spacing 20, the
    // first segments aim at 480, 460 and 440.
    EXPECT_FLOAT_EQ(s->Index, static_cast<float>(h - static_cast<int>(c + 1) * spacing));
    // The place on screen comes from the lagging curIndex, truncated and held at 0, not from the
    // target Index.
    const int k = std::max(0, static_cast<int>(std::trunc(s->curIndex)));
    ExpectNear(战场坐标::位置(s->gameObject()), head->丧心病狂所有坐标[static_cast<size_t>(k)].Pos, std::to_string(c));
    if (c > 0) {
      EXPECT_EQ(s->上辆车, head->all列车s[c - 1]);
    }
  }
  // The head's picture is on the sample before its display index.
  eng::Image* image = head->龙头形象.Get(head);
  // One is taken off before truncating, so a display index of 250.7 puts the picture on sample
  // 249.
  const int shown = static_cast<int>(std::trunc(head->cur龙头Index - 1));
  ExpectNear(战场坐标::位置(image->gameObject()), head->丧心病狂所有坐标[static_cast<size_t>(shown)].Pos);
}

TEST_F(TrainTest, ClearingTheHeadsHandsEveryPieceBackToThePool) {
  auto hud = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
  battle->开始战场(1010).Forget();
  // Long enough for the whole body and its tail to come out.
  龙头* head = battle->all龙头[0];
  while (!head->全部生成) Frames(60);
  Frames(60);
  ASSERT_NE(head->跟着龙尾, nullptr);
  ResourceHelp* pool = ResourceHelp::Instance();
  EXPECT_GT(pool->在外数量("小怪列车"), 0);
  // A finished train has two tails: the transparent one closes all列车s, and the visible one is held
  // in 跟着龙尾.
  EXPECT_EQ(pool->在外数量("龙尾"), 1);
  EXPECT_EQ(pool->在外数量("透明龙尾"), 1);
  // The visible tail sits where the transparent one is.
  auto* hidden = dynamic_cast<龙尾*>(head->all列车s.back());
  ASSERT_NE(hidden, nullptr);
  ExpectNear(head->跟着龙尾->transform().position(), hidden->transform().position());
  EXPECT_FLOAT_EQ(head->跟着龙尾->curIndex, hidden->curIndex);

  battle->龙头清除();
  for (const char* key : {"小怪列车", "车厢", "龙头", "龙尾", "透明龙尾", "path/第1章_1"})
    EXPECT_EQ(pool->在外数量(key), 0) << key;
  EXPECT_TRUE(battle->all龙头.empty());
  // The next start takes the same objects again.
  battle->开始战场(1010).Forget();
  EXPECT_EQ(pool->在外数量("龙头"), 1);
  EXPECT_EQ(pool->在外数量("path/第1章_1"), 1);
}

TEST_F(TrainTest, AHitColliderLeadsToItsSegmentThroughMoves) {
  龙头* head = TemplateHead({Row(1), Row(2)}, 2);
  std::vector<小怪列车*> segs;
  // Three leading segments and two rows of two make seven. The leading ones have no 车厢归属 and are
  // left out, so segs[0] and segs[1] both belong to the first carriage.
  for (int k = 0; k < 7; ++k) {
    小怪列车* s = battle->Get小怪列车(head, 0, false);
    ASSERT_NE(s, nullptr);
    head->all列车s.push_back(s);
    if (s->车厢归属) segs.push_back(s);
  }
  ASSERT_GE(segs.size(), 2u);
  小怪列车* a = segs[0];
  小怪列车* b = segs[1];
  eng::GameObject* area = a->范围.Get(a);
  ASSERT_NE(area, nullptr);
  // A collider of its own under the hit area: found through the parents.
  auto* probe = eng::GameObject::Create("probe", area);
  auto* c = probe->AddComponent<eng::CircleCollider2D>();
  auto* loose = eng::GameObject::Create("loose")->AddComponent<eng::CircleCollider2D>();
  struct Step {
    const char* what;
    std::function<void()> act;
    小怪列车* want;
  };
  // Once found, the battlefield keeps the answer for the object; without
  // it, a collider moved elsewhere is looked up again.
  const Step steps[] = {
      {"first lookup", [] {}, a},
      {"again", [] {}, a},
      {"moved, still known to the battlefield", [&] { probe->SetParent(b->gameObject()); }, a},
      {"moved under another segment", [&] { battle->缓存列车.erase(probe); }, b},
      {"out of every segment", [&] { probe->SetParent(nullptr); battle->缓存列车.erase(probe); }, nullptr},
      {"back under the first", [&] { probe->SetParent(area); }, a},
  };
  // The steps build on one another and must stay in order. After the move under b the kept answer
  // is still a; erasing the entry makes the next lookup search the parents and find b. A null
  // answer does not stick: the last step finds a again with no erase before it.
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(子弹::ChangeTo车厢(c), s.want) << s.what;
  }
  EXPECT_EQ(子弹::ChangeTo车厢(loose), nullptr);
  EXPECT_EQ(子弹::ChangeTo车厢(nullptr), nullptr);
  // A copy of the collider starts without the segment found for the original.
  const eng::CircleCollider2D copy(*c);
  EXPECT_EQ(copy.owner.Get(), nullptr);
  EXPECT_NE(c->owner.Get(), nullptr);
}

}  // namespace
