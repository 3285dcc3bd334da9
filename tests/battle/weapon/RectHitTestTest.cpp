#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/weapon/子弹距离判断管理.h"
#include "battle/战场坐标.h"
#include "core/common/Common.h"
#include "engine/core/Context.h"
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

  // Puts the carriage's segments at these arena points, in turn.
  static void PlaceEach(车厢* c, const std::vector<eng::Vec2>& at) {
    for (size_t k = 0; k < c->All小怪.size() && k < at.size(); ++k) 战场坐标::放置(c->All小怪[k]->gameObject(), at[k]);
  }

  using Found = std::vector<std::pair<eng::RectTransform*, 车厢*>>;
  // Every rectangle of every carriage tested one by one: the answers to match.
  Found Every(eng::RectTransform* tran, bool reversed) const {
    Found out;
    const double y = 战场坐标::位置(tran->gameObject()).y;
    const double band = 子弹距离判断管理::k高度带;
    for (龙头* h : battle->all龙头) {
      bool hit = false;
      for (车厢* c : h->龙龙车厢)
        for (eng::RectTransform* r : c->检测范围) {
          const double ry = 战场坐标::位置(r->gameObject()).y;
          if (!(y > ry - band && y < ry + band)) continue;
          hit = reversed ? Common::是否在Image范围内(*r, *tran) : Common::是否在Image范围内(*tran, *r);
          if (hit) {
            out.emplace_back(r, c);
            break;
          }
        }
      if (hit) break;
    }
    return out;
  }
  // The manager's answer for the bullet.
  Found Got(矩形子弹* b, bool reversed) {
    Found got;
    manager->判断一次(b->矩形(), reversed, [&got](eng::RectTransform* r, 车厢* c) { got.emplace_back(r, c); });
    return got;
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

// Trains their heads laid out across the arena's heights. A test passes
// over the carriages far from its band without reading their segments, and
// reports exactly what testing every rectangle reports, in its order: right
// after the placement, a frame later with the heads held still, and with a
// segment moved by hand into the band since.
TEST_F(RectHitTestTest, CarriagesFarFromTheBandArePassedOverWithTheSameAnswers) {
  std::vector<std::shared_ptr<龙车厢Data>> rows;
  for (int k = 0; k < 12; ++k) rows.push_back(test::CarRow(1000000));
  eng::GameObject* roads = battle->路径节点.Get(battle);
  龙头* zigzag = test::LaidOutHead(
      battle, rows, 10, 2,
      Path({{{-300, -600}}, {{300, -300}}, {{-300, 0}}, {{300, 300}}, {{-300, 600}, 路径事件::全终点}}, roads));
  龙头* falling = test::LaidOutHead(
      battle, rows, 10, 2, Path({{{350, 650}}, {{-350, 100}}, {{350, -450}}, {{0, -700}, 路径事件::全终点}}, roads));
  ASSERT_GT(zigzag->all列车s.size(), 100u);
  zigzag->开始移动 = falling->开始移动 = false;
  Frames(1);
  zigzag->更新坐标();
  falling->更新坐标();
  ASSERT_TRUE(zigzag->列车块.当前(zigzag->all列车s, eng::Context::Current().time().frameCount()));

  const auto every = [this](eng::RectTransform* tran, bool reversed) { return Every(tran, reversed); };
  const auto compare = [&](const char* when) {
    const uint64_t passedBefore = manager->略过车厢();
    size_t found = 0;
    for (bool reversed : {false, true})
      for (eng::Vec2 size : {eng::Vec2{6, 6}, eng::Vec2{160, 90}, eng::Vec2{2000, 420}})
        for (float x : {-260.f, -20.f, 240.f})
          for (float y = -720.f; y <= 720.f; y += 45.f) {
            矩形子弹* b = Bullet({x, y}, size, reversed);
            Found got;
            manager->判断一次(b->矩形(), reversed, [&got](eng::RectTransform* r, 车厢* c) { got.emplace_back(r, c); });
            const Found want = every(b->矩形(), reversed);
            EXPECT_EQ(got, want) << when << ": at " << x << "," << y << " size " << size.x << (reversed ? " reversed" : "");
            found += want.size();
            b->gameObject()->SetActive(false);
          }
    EXPECT_GT(found, 20u) << when << ": the cases meet carriages";
    EXPECT_GT(manager->略过车厢() - passedBefore, 1000u) << when << ": far carriages are passed over";
  };
  compare("placed this frame");
  // At the band's edge: a carriage whose nearest picture lies just inside
  // it is tested (a rectangle tall enough to hold it), just outside not.
  size_t edges = 0;
  for (size_t j = 0; j < zigzag->龙龙车厢.size(); j += 3) {
    车厢* c = zigzag->龙龙车厢[j];
    float nearest = 1e9f;
    for (eng::RectTransform* r : c->检测范围) nearest = std::min(nearest, 战场坐标::位置(r->gameObject()).y);
    const float below = nearest - static_cast<float>(子弹距离判断管理::k高度带);
    if (std::fabs(below) < 160) continue;  // the fixture's dragon (at 0) would answer first
    for (float off : {0.05f, -0.05f}) {
      矩形子弹* b = Bullet({0, below + off}, {2000, 420}, true);
      Found got;
      manager->判断一次(b->矩形(), true, [&got](eng::RectTransform* r, 车厢* k) { got.emplace_back(r, k); });
      const Found want = every(b->矩形(), true);
      EXPECT_EQ(got, want) << "carriage " << j << " off " << off;
      const bool tested = std::any_of(want.begin(), want.end(), [c](const auto& f) { return f.second == c; });
      EXPECT_EQ(tested, off > 0) << "carriage " << j << " off " << off;
      edges += tested;
      b->gameObject()->SetActive(false);
    }
  }
  EXPECT_GT(edges, 3u);
  Frames(1);
  compare("held still a frame");
  // One carriage's segment moved by hand since: its run no longer holds.
  车厢* moved = zigzag->龙龙车厢.at(3);
  战场坐标::放置(moved->All小怪.at(4)->gameObject(), {-20, 700});
  compare("a segment moved by hand");
  EXPECT_FALSE(every(Bullet({-20, 700}, {6, 6}, false)->矩形(), false).empty()) << "the moved segment is found";
}

// A callback may move the bullet: what the tests after it read of the
// bullet is read again, so a carriage far from where it was is tested
// where it is now.
TEST_F(RectHitTestTest, ABulletMovedByACallbackIsTestedWhereItIsNow) {
  for (bool reversed : {false, true}) {
    矩形子弹* b = Bullet({-200, 0}, reversed ? eng::Vec2{60, 60} : eng::Vec2{4, 4}, reversed);
    std::vector<车厢*> got;
    manager->判断一次(b->矩形(), reversed, [&got, b](eng::RectTransform*, 车厢* c) {
      got.push_back(c);
      战场坐标::放置(b->gameObject(), {200, 0});
    });
    EXPECT_EQ(got, (std::vector<车厢*>{first->龙龙车厢[0], first->龙龙车厢[2]})) << (reversed ? "reversed" : "");
    b->gameObject()->SetActive(false);
  }
}

// A rectangle inside the band but certainly far from the bullet takes no
// exact test and counts as the miss that test would answer, so a later
// dragon is looked at exactly when the last test of the former missed.
// After a hit on the first carriage, a later one inside the band though far
// in x (all of it, half of it, or two pictures just inside its edge) makes
// the second dragon count; one outside the band leaves the hit standing.
TEST_F(RectHitTestTest, RectanglesFarInXCountAsMissesForTheNextDragon) {
  龙头* second = Dragon({100});
  Place(second->龙龙车厢[0], {-200, 20});
  车厢* const* cars = first->龙龙车厢.data();
  const eng::Vec2 out{0, 400}, in{0, 0};
  struct Case {
    const char* name;
    std::vector<eng::Vec2> middle, last;
    bool secondCounts;
  } cases[] = {
      {"both outside the band", {out, out, out, out}, {{200, 400}, {200, 400}, {200, 400}, {200, 400}}, false},
      {"the middle one inside, far", {in, in, in, in}, {{200, 400}, {200, 400}, {200, 400}, {200, 400}}, true},
      {"half the middle one inside", {in, out, in, out}, {{200, 400}, {200, 400}, {200, 400}, {200, 400}}, true},
      {"its last pictures just inside the edge", {out, out, {0, 154.9f}, {0, 154.9f}},
       {{200, 400}, {200, 400}, {200, 400}, {200, 400}}, true},
      {"just outside the edge", {{0, 155.3f}, {0, 155.3f}, {0, 155.3f}, {0, 155.3f}},
       {{200, 400}, {200, 400}, {200, 400}, {200, 400}}, false},
      {"only the last one inside, far", {out, out, out, out}, {{200, 0}, {200, 0}, {200, 0}, {200, 0}}, true},
      {"far, then the last one hit again", {in, in, in, in}, {{-200, 5}, {-200, 5}, {-200, 5}, {-200, 5}}, false},
  };
  for (const Case& c : cases)
    for (bool reversed : {false, true}) {
      PlaceEach(cars[1], c.middle);
      PlaceEach(cars[2], c.last);
      矩形子弹* b = Bullet({-200, 0}, reversed ? eng::Vec2{60, 60} : eng::Vec2{4, 4}, reversed);
      const uint64_t passed = manager->略过矩形();
      const Found got = Got(b, reversed);
      const Found want = Every(b->矩形(), reversed);
      EXPECT_EQ(got, want) << c.name << (reversed ? " reversed" : "");
      std::vector<车厢*> hit;
      for (const auto& f : got) hit.push_back(f.second);
      const bool again = c.last[0].x < 0;
      std::vector<车厢*> expected{cars[0]};
      if (again) expected.push_back(cars[2]);
      if (c.secondCounts) expected.push_back(second->龙龙车厢[0]);
      EXPECT_EQ(hit, expected) << c.name << (reversed ? " reversed" : "");
      // Every picture inside the band but far from the bullet was passed over.
      const bool farInBand = c.middle[0].y < 155 || c.middle[2].y < 155 || (!again && c.last[0].y < 155);
      EXPECT_EQ(manager->略过矩形() > passed, farInBand) << c.name << (reversed ? " reversed" : "");
      b->gameObject()->SetActive(false);
    }
}

// Pictures turned, scaled, mirrored, off-centre and resized, some inside
// the band of a bullet and some outside: bullets just inside and just
// outside every picture's corners and edges (or, reversed, rectangles turned
// or not with every picture just inside or outside their corners and edges)
// get what testing every rectangle gets, in its order, while most pictures
// are passed over as far from them.
TEST_F(RectHitTestTest, PicturesFarFromTheBulletAreNotTestedWithTheSameAnswers) {
  龙头* second = Dragon({100});
  PlaceEach(second->龙龙车厢[0], {{-200, 20}, {-140, 60}, {-90, -30}, {60, 300}});
  车厢* const* cars = first->龙龙车厢.data();
  PlaceEach(cars[0], {{-230, -40}, {-200, 0}, {-170, 40}, {-200, 120}});
  PlaceEach(cars[1], {{-20, -200}, {10, -100}, {40, 100}, {0, 200}});
  PlaceEach(cars[2], {{150, 0}, {200, 0}, {250, 10}, {300, -20}});
  const auto picture = [](车厢* c, size_t k) { return c->检测范围.at(k); };
  const auto segment = [](车厢* c, size_t k) -> eng::Transform& { return c->All小怪.at(k)->transform(); };
  picture(cars[0], 0)->set_pivot({0.1f, 0.9f});
  picture(cars[0], 0)->set_sizeDelta({80, 30});
  segment(cars[0], 1).set_localScale({1.3f, 0.6f});
  segment(cars[0], 2).set_localScale({-1, 1.2f});
  picture(cars[0], 3)->transform().set_localRotation(35);
  segment(cars[1], 0).set_localRotation(50);
  picture(cars[1], 0)->transform().set_localScale({1.5f, 0.8f});
  picture(cars[1], 1)->set_sizeDelta({20, 90});
  picture(cars[1], 1)->transform().set_localRotation(-20);
  segment(cars[2], 2).set_localScale({1.25f, 1.25f});
  picture(cars[2], 2)->transform().set_localRotation(45);
  picture(second->龙龙车厢[0], 1)->set_pivot({1, 0});

  std::vector<eng::RectTransform*> pictures;
  for (龙头* h : battle->all龙头)
    for (车厢* c : h->龙龙车厢)
      for (eng::RectTransform* r : c->检测范围) pictures.push_back(r);
  const uint64_t passedBefore = manager->略过矩形();
  size_t found = 0, cases = 0;
  const auto check = [&](矩形子弹* b, bool reversed, const char* what, size_t k) {
    const Found got = Got(b, reversed);
    const Found want = Every(b->矩形(), reversed);
    EXPECT_EQ(got, want) << what << " near picture " << k << (reversed ? " reversed" : "");
    found += want.size();
    ++cases;
    b->gameObject()->SetActive(false);
  };
  for (size_t k = 0; k < pictures.size(); ++k) {
    eng::RectTransform* r = pictures[k];
    const eng::Vec2 at = 战场坐标::位置(r->gameObject());
    // Not reversed: the bullet's position near the picture's corners and
    // the middles of its edges, in the arena.
    const std::array<eng::Vec2, 4> corners = r->GetWorldCorners();
    for (int n = 0; n < 4; ++n) {
      const eng::Vec2 corner = 战场坐标::世界到战场(r->gameObject(), corners[static_cast<size_t>(n)]);
      const eng::Vec2 next = 战场坐标::世界到战场(r->gameObject(), corners[static_cast<size_t>((n + 1) % 4)]);
      for (eng::Vec2 target : {corner, (corner + next) * 0.5f})
        for (float f : {0.97f, 0.995f, 1.005f, 1.03f}) check(Bullet(at + (target - at) * f, {2, 2}, false), false, "point", k);
    }
    // Reversed: a rectangle, turned or not, off-centre or not, with the
    // picture's position near its corners and the middles of its edges.
    for (float turn : {0.f, 30.f})
      for (eng::Vec2 pivot : {eng::Vec2{0.5f, 0.5f}, eng::Vec2{0.2f, 0.8f}})
        for (eng::Vec2 local : {eng::Vec2{0.97f, 0.97f}, eng::Vec2{1.03f, 0.97f}, eng::Vec2{0.97f, 1.03f},
                                eng::Vec2{0.5f, -0.03f}, eng::Vec2{0.5f, 0.03f}, eng::Vec2{-0.03f, 0.5f}}) {
          const eng::Vec2 size{120, 60};
          矩形子弹* b = Bullet({0, 0}, size, true);
          b->矩形()->set_pivot(pivot);
          b->transform().set_localRotation(turn);
          // The picture at `local` of the rectangle (0 to 1 across it).
          const eng::Vec2 off = eng::Vec2::Scale(local - pivot, size).Rotated(turn);
          战场坐标::放置(b->gameObject(), at - off);
          check(b, true, "rectangle", k);
        }
  }
  EXPECT_GT(found, cases / 4) << "the cases meet pictures";
  EXPECT_GT(manager->略过矩形() - passedBefore, 5 * cases) << "far pictures are passed over";
}

}  // namespace
