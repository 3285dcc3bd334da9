#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/weapon/子弹距离判断管理.h"
#include "battle/战场坐标.h"
#include "core/window_manager/Window管理器.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/weapon/support/WeaponTest.h"

namespace {

using test::WeaponTest;

// A bullet that records the matches the rectangle test reports to it.
class 矩形子弹 : public 子弹 {
  ENG_COMPONENT(矩形子弹)

 public:
  std::vector<车厢*> 命中;
  void 距离触发命中(eng::RectTransform*, 车厢* 车) override { 命中.push_back(车); }
};

class RectHitTestTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    weapon = Weapon();
    manager = 子弹距离判断管理::GetInstance();
    ASSERT_NE(manager, nullptr);
    first = Dragon({100, 100, 100});
    // Carriages 200 arena units apart in x, on one height.
    for (size_t k = 0; k < first->龙龙车厢.size(); ++k) Place(first->龙龙车厢[k], {-200.f + 200.f * static_cast<float>(k), 0});
  }
  // Puts every segment of the carriage at the arena point.
  static void Place(车厢* c, eng::Vec2 at) {
    for (小怪列车* s : c->All小怪) 战场坐标::放置(s->gameObject(), at);
  }
  矩形子弹* Bullet(eng::Vec2 at, eng::Vec2 size = {10, 10}, bool reversed = false) {
    eng::GameObject* g = eng::GameObject::Create("矩形子弹", weapon->子弹层级->gameObject());
    g->AddComponent<eng::RectTransform>()->set_sizeDelta(size);
    auto* b = g->AddComponent<矩形子弹>();
    b->我的武器 = weapon.get();
    b->Init();
    b->距离判断相反判断 = reversed;
    战场坐标::放置(g, at);
    return b;
  }
  std::vector<车厢*> Once(eng::Vec2 at, eng::Vec2 size, bool reversed) {
    矩形子弹* b = Bullet(at, size, reversed);
    std::vector<车厢*> out;
    manager->判断一次(b->矩形(), reversed, [&out](eng::RectTransform*, 车厢* c) { out.push_back(c); });
    b->gameObject()->SetActive(false);
    return out;
  }

  std::unique_ptr<Base武器> weapon;
  子弹距离判断管理* manager = nullptr;
  龙头* first = nullptr;
};

TEST_F(RectHitTestTest, TheSweepPurgesEveryFrameAndKeepsItsTestCap) {
  std::vector<矩形子弹*> bullets;
  for (int i = 0; i < 101; ++i) {
    bullets.push_back(Bullet({-200, 0}));
    manager->注册(bullets.back());
  }
  manager->每帧();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(bullets[static_cast<size_t>(i)]->命中.size(), 1u) << i;
  EXPECT_TRUE(bullets[100]->命中.empty()) << "past the cap";

  // An inactive bullet among the first hundred and a second registration
  // of another both go at the next sweep, however long the list.
  bullets[4]->gameObject()->SetActive(false);
  manager->注册(bullets[0]);
  manager->注册(bullets[0]);
  manager->每帧();
  EXPECT_EQ(manager->距离判断子弹.size(), 100u);
  EXPECT_EQ(bullets[0]->命中.size(), 2u) << "tested once a frame however often registered";
  EXPECT_EQ(bullets[100]->命中.size(), 1u) << "moved up within the cap";
  EXPECT_EQ(bullets[4]->命中.size(), 1u);
}

TEST_F(RectHitTestTest, ABulletReRegisteredOnReuseIsTestedOncePerFrame) {
  矩形子弹* b = Bullet({-200, 0});
  for (int flight = 0; flight < 5; ++flight) {
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    b->Init();
    manager->注册(b);
  }
  manager->每帧();
  EXPECT_EQ(b->命中.size(), 1u);
  EXPECT_EQ(manager->距离判断子弹.size(), 1u);
}

TEST_F(RectHitTestTest, ABulletRegisteredWhileInactiveIsDroppedByTheNextSweep) {
  矩形子弹* b = Bullet({-200, 0});
  b->gameObject()->SetActive(false);
  manager->注册(b);
  manager->每帧();
  EXPECT_TRUE(manager->距离判断子弹.empty());
  EXPECT_TRUE(b->命中.empty());
}

TEST_F(RectHitTestTest, TheHeightBandKeepsFarRectanglesOut) {
  // A reversed test with a rectangle large enough to hold every carriage.
  struct Case {
    float dy;
    size_t matches;
  } cases[] = {{0, 3}, {150, 3}, {-155, 3}, {155.1f, 0}, {-156, 0}, {400, 0}};
  for (const Case& c : cases) EXPECT_EQ(Once({0, c.dy}, {2000, 2000}, true).size(), c.matches) << c.dy;
}

TEST_F(RectHitTestTest, EveryMatchingCarriageOfADragonIsReportedInTrainOrder) {
  const std::vector<车厢*> got = Once({-100, 0}, {500, 100}, true);
  EXPECT_EQ(got, (std::vector<车厢*>{first->龙龙车厢[0], first->龙龙车厢[1]}));
  // Not reversed: the bullet's position inside a segment's rectangle.
  EXPECT_EQ(Once({200, 5}, {4, 4}, false), (std::vector<车厢*>{first->龙龙车厢[2]}));
}

TEST_F(RectHitTestTest, ALaterDragonIsTestedOnlyWhenTheLastTestOfTheFormerMissed) {
  龙头* second = Dragon({100});
  Place(second->龙龙车厢[0], {-200, 20});
  // The first dragon's last carriage (x 200) is in the band but missed.
  EXPECT_EQ(Once({-200, 0}, {4, 4}, false), (std::vector<车厢*>{first->龙龙车厢[0], second->龙龙车厢[0]}));
  // Its last overlap test hit: the second dragon is not looked at.
  Place(first->龙龙车厢[2], {-200, 0});
  EXPECT_EQ(Once({-200, 0}, {4, 4}, false), (std::vector<车厢*>{first->龙龙车厢[0], first->龙龙车厢[2]}));
}

TEST_F(RectHitTestTest, APointJustInsideTheLowerLeftMatchesAndJustPastTheUpperRightDoesNot) {
  eng::RectTransform* r = first->龙龙车厢[0]->检测范围.at(0);
  const eng::Vec2 at = 战场坐标::位置(r->gameObject());
  const eng::Rect box = r->rect();
  const eng::Vec2 lo = at + box.min(), hi = at + box.max();
  struct Case {
    eng::Vec2 at;
    bool inside;
  } cases[] = {{{lo.x + 0.01f, lo.y + 0.01f}, true}, {{lo.x + 0.01f, at.y}, true}, {{at.x, lo.y + 0.01f}, true},
               {{hi.x + 0.01f, at.y}, false}, {{at.x, hi.y + 0.01f}, false}, {{lo.x - 0.5f, at.y}, false}};
  for (const Case& c : cases) EXPECT_EQ(!Once(c.at, {2, 2}, false).empty(), c.inside) << c.at.x << "," << c.at.y;
}

}  // namespace
