/*
 * Brings bullets into contact with the arena's edges and checks what becomes of them, then checks
 * a zone that counts who stands in it. Most edge tests build a motionless bullet with a chosen
 * rule, heading and bounce count, and hand its collider straight to an edge's trigger handler. The
 * outcome is read from the bullet itself: its heading, its remaining bounces and whether it went
 * back to the pool. One edge test and the zone tests run frames instead, so there the engine's own
 * stepping brings about the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/weapon/指定边界.h"
#include "battle/weapon/碰撞层.h"
#include "battle/weapon/确保范围里有人.h"
#include "battle/weapon/边界.h"
#include "battle/战场坐标.h"
#include "engine/physics/Collider2D.h"
#include "tests/battle/weapon/support/WeaponTest.h"

namespace {

using test::WeaponTest;

// A bullet class that the ring battlefield's edges end.
class 环形子弹 : public 子弹 {
  ENG_COMPONENT(环形子弹)

 public:
  bool 环形边界销毁() const override { return true; }
};

// What a zone collects in the zone tests.
class 来人 : public eng::Component {
  ENG_COMPONENT(来人)
};

class EdgeTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    weapon = Weapon();
    for (const auto& e : battle->All边界) edges.push_back(e.Get(battle));
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can index edges 0 to 3
    // unchecked.
    ASSERT_EQ(edges.size(), 4u);
  }
  边界* Edge(边界类型 side) {
    for (边界* e : edges)
      if (e->Type == side) return e;
    return nullptr;
  }
  // Speed 0 leaves the bullet where it was placed, so only the handler a test calls can turn or
  // end it. Headings are in degrees, 0 pointing up and positive values turning left.
  子弹* Bullet(触发边界 rule, float heading = 0, int bounces = 0) {
    子弹* b = Shot(*weapon, {-8, -11});
    b->速度 = 0;
    b->触发边界 = rule;
    b->反弹次数 = bounces;
    b->transform().set_localRotation(heading);
    return b;
  }
  static eng::Collider2D* Col(子弹* b) { return b->GetComponent<eng::Collider2D>(); }
  static float Heading(子弹* b) {
    float a = std::fmod(b->transform().localRotation(), 360.f);
    // fmod keeps the sign of its input, so a turn of -90 stays -90 and becomes 270 here;
    // comparisons can then expect values from 0 up to 360.
    if (a < 0) a += 360;
    return a;
  }

  std::unique_ptr<Base武器> weapon;
  std::vector<边界*> edges;
};

TEST_F(EdgeTest, TheSceneFramesTheArenaWithFourSidesInOrder) {
  EXPECT_EQ(edges[0]->Type, 边界类型::上);
  EXPECT_EQ(edges[1]->Type, 边界类型::下);
  EXPECT_EQ(edges[2]->Type, 边界类型::左);
  EXPECT_EQ(edges[3]->Type, 边界类型::右);
  EXPECT_EQ(edges[0]->对面.Get(edges[0]), edges[1]);
  EXPECT_EQ(edges[2]->对面.Get(edges[2]), edges[3]);
}

TEST_F(EdgeTest, ReflectionMirrorsTheDirectionAtTheSide) {
  const float h = std::sqrt(0.5f);
  // The result has unit length whatever the input's: {0, -3} at the bottom gives {0, 1}. All
  // mirrors nothing and only normalises, {2, 0} to {1, 0}. A zero or nearly zero direction gives
  // zero.
  struct Case {
    eng::Vec2 in;
    边界类型 side;
    eng::Vec2 out;
  } cases[] = {{{0, 1}, 边界类型::上, {0, -1}},   {{h, h}, 边界类型::右, {-h, h}},  {{0, -3}, 边界类型::下, {0, 1}},
               {{-1, 0}, 边界类型::左, {1, 0}},   {{2, 0}, 边界类型::All, {1, 0}}, {{0, 0}, 边界类型::上, {0, 0}},
               {{0.000001f, 0}, 边界类型::上, {0, 0}}};
  for (const Case& c : cases) {
    const eng::Vec2 r = 边界::CalculateReflection(c.in, c.side);
    EXPECT_NEAR(r.x, c.out.x, 1e-5) << c.in.x << "," << c.in.y;
    EXPECT_NEAR(r.y, c.out.y, 1e-5) << c.in.x << "," << c.in.y;
  }
}

TEST_F(EdgeTest, ABulletBouncesOffTheTopAndTheRightAndSpendsItsBounces) {
  子弹* up = Bullet(触发边界::反弹, 0, 1);
  Edge(边界类型::上)->OnTriggerEnter2D(Col(up));
  EXPECT_NEAR(Heading(up), 180, 1e-3) << "straight down";
  EXPECT_EQ(up->反弹次数, 0);
  Edge(边界类型::下)->OnTriggerEnter2D(Col(up));
  EXPECT_TRUE(Pooled(up)) << "no bounce left at the second edge";

  子弹* diagonal = Bullet(触发边界::反弹, -45, 3);  // up and to the right
  // Heading -45 is the direction (h, h) of the reflection test; the right side flips x to (-h, h),
  // which is heading 45.
  Edge(边界类型::右)->OnTriggerEnter2D(Col(diagonal));
  EXPECT_NEAR(Heading(diagonal), 45, 1e-3) << "up and to the left";
  EXPECT_FALSE(Pooled(diagonal));

  子弹* none = Bullet(触发边界::反弹, 0, 0);
  Edge(边界类型::上)->OnTriggerEnter2D(Col(none));
  EXPECT_TRUE(Pooled(none));
}

TEST_F(EdgeTest, TurningBackReversesExactlyAndCountsBounces) {
  子弹* b = Bullet(触发边界::原路返回, 30, 1);
  Edge(边界类型::左)->OnTriggerEnter2D(Col(b));
  // 30 + 180 = 210. Mirroring at the left side would have given 330, so the angle tells the two
  // rules apart.
  EXPECT_NEAR(Heading(b), 210, 1e-3);
  Edge(边界类型::右)->OnTriggerEnter2D(Col(b));
  EXPECT_TRUE(Pooled(b));
}

TEST_F(EdgeTest, TheRuleAndTheMaskDecide) {
  struct Case {
    触发边界 rule;
    边界类型 mask;
    边界类型 side;
    bool destroyed;
  } cases[] = {{触发边界::销毁, 边界类型::All, 边界类型::左, true},
               {触发边界::忽视, 边界类型::All, 边界类型::左, false},
               {触发边界::特殊逻辑, 边界类型::All, 边界类型::下, true},
               {触发边界::销毁, 边界类型::上, 边界类型::左, false},
               {触发边界::销毁, 边界类型::上, 边界类型::右, false},
               {触发边界::销毁, 边界类型::上, 边界类型::下, false},
               {触发边界::销毁, 边界类型::上, 边界类型::上, true},
               {触发边界::销毁, 边界类型::左 | 边界类型::右, 边界类型::右, true}};
  // A bullet reacts only to sides in its mask: with the mask set to the top alone, the destroy
  // rule does nothing at the other three sides.
  for (const Case& c : cases) {
    子弹* b = Bullet(c.rule);
    b->反应边界类型 = c.mask;
    Edge(c.side)->OnTriggerEnter2D(Col(b));
    EXPECT_EQ(Pooled(b), c.destroyed) << static_cast<int>(c.rule) << " " << static_cast<int>(c.mask) << " "
                                      << static_cast<int>(c.side);
    if (!Pooled(b)) b->销毁();
  }
  // Objects off the bullet layers are ignored.
  子弹* other = Bullet(触发边界::销毁);
  // The rule and mask would end this bullet at the top edge, so its layer alone accounts for its
  // survival.
  other->gameObject()->set_layer(0);
  Edge(边界类型::上)->OnTriggerEnter2D(Col(other));
  EXPECT_FALSE(Pooled(other));
}

TEST_F(EdgeTest, OnTheRingBattlefieldOnlyTheBulletsThatAskForItEndAtAnEdge) {
  battle->Type = 战场类型::环形;
  子弹* plain = Bullet(触发边界::销毁);
  Edge(边界类型::上)->OnTriggerEnter2D(Col(plain));
  EXPECT_FALSE(Pooled(plain));
  eng::GameObject* g = eng::GameObject::Create("环", plain->gameObject()->parent());
  // The object is built by hand, so it needs a bullet layer for the edge to consider it at all.
  g->set_layer(碰撞层::主角子弹);
  auto* box = g->AddComponent<eng::BoxCollider2D>();
  auto* ring = g->AddComponent<环形子弹>();
  ring->触发边界 = 触发边界::销毁;
  Edge(边界类型::上)->OnTriggerEnter2D(box);
  EXPECT_TRUE(ring->已经销毁);
  battle->Type = 战场类型::以下克上;
}

TEST_F(EdgeTest, AListingEdgeRemovesTheBulletsOfItsWeaponsWhateverTheirRule) {
  eng::GameObject* g = eng::GameObject::Create("指定");
  auto* only = g->AddComponent<指定边界>();
  子弹* b = Bullet(触发边界::忽视);
  only->OnTriggerEnter2D(Col(b));
  EXPECT_FALSE(Pooled(b)) << "an empty list removes nothing";
  // The list has to name the bullet's own weapon: the basketball alone leaves it flying, and
  // adding the pistol removes it despite its ignore rule.
  only->拦截 = {武器枚举::篮球};
  only->OnTriggerEnter2D(Col(b));
  EXPECT_FALSE(Pooled(b));
  only->拦截 = {武器枚举::篮球, 武器枚举::手枪};
  only->OnTriggerEnter2D(Col(b));
  EXPECT_TRUE(Pooled(b));
}

TEST_F(EdgeTest, ABulletFlyingOutEndsAtTheTopEdgeThroughTheTriggerStep) {
  子弹* b = Shot(*weapon);
  战场坐标::放置(b->gameObject(), {0, 600});
  b->速度 = 10;
  Frames(8);
  EXPECT_TRUE(Pooled(b));
  // Being pooled alone would not show what ended the flight; the short distance travelled does.
  EXPECT_LT(b->累计射程, 120) << "it ended at the edge, not at the box";
}

class ZoneTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ctx().time().set_fixedDeltaTime(1.f / 60.f);
  }
  确保范围里有人<来人>* Zone() {
    eng::GameObject* g = eng::GameObject::Create("区域");
    auto* box = g->AddComponent<eng::BoxCollider2D>();
    box->isTrigger = true;
    // The box reaches 1 unit to each side of its centre. Someone at x 0.5, half a unit wide, spans
    // 0.25 to 0.75 and is inside; someone at {5, 5} is well outside.
    box->size = {2, 2};
    return g->AddComponent<确保范围里有人<来人>>();
  }
  来人* Someone(eng::Vec2 at) {
    eng::GameObject* g = eng::GameObject::Create("人");
    g->transform().set_position(at);
    g->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
    return g->AddComponent<来人>();
  }
};

TEST_F(ZoneTest, CountsWhoStandsInTheAreaOverOneFrame) {
  auto* zone = Zone();
  // -1 marks a count that has not finished, which a plain 0 could not be told from.
  int got = -1;
  // The coroutine reads its captures through this lambda object while suspended, so the lambda
  // needs a name that outlives the frames run below.
  auto count = [&]() -> eng::Task<> { got = co_await zone->后方多少人(); };
  count().Forget();
  Frames(2);
  EXPECT_EQ(got, 0) << "an empty area";
  Someone({0.5f, 0});
  Someone({-0.5f, 0});
  Someone({5, 5});
  Frames(2);
  got = -1;
  count().Forget();
  Frames(2);
  EXPECT_EQ(got, 2);
}

TEST_F(ZoneTest, ASecondRequestWhileOneRunsIsIgnoredAndTheCallbackAlwaysRuns) {
  auto* zone = Zone();
  int calls = 0;
  std::vector<来人*> seen;
  zone->如果真有人这样处理([&calls] { ++calls; });
  // The first request is still running, so this one is dropped together with its callback: calls
  // ends at 1, not 2.
  zone->如果真有人这样处理([&calls] { ++calls; });
  Frames(10);
  EXPECT_EQ(calls, 1) << "once, and also with nobody there";
  来人* p = Someone({0.2f, 0});
  Frames(2);
  zone->处理检查到的人 = [&seen](来人* x) {
    // The handler can be given null, so only real people are recorded.
    if (x) seen.push_back(x);
  };
  seen.clear();
  zone->如果真有人这样处理([&calls] { ++calls; });
  Frames(10);
  EXPECT_EQ(calls, 2);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), p);
  // The flag is down again once a check ends, which lets a later request start.
  EXPECT_FALSE(zone->检查中);
}

}  // namespace
