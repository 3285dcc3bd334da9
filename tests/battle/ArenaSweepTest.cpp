#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/战场坐标.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/core/support/CoreTest.h"

namespace {

class ArenaSweepTest : public test::CoreTest {
 protected:
  static eng::GameObject* Node(const std::string& name, eng::GameObject* parent, eng::Vec2 at, float turn = 0,
                               eng::Vec2 scale = {1, 1}) {
    eng::GameObject* g = eng::GameObject::Create(name, parent);
    g->transform().set_localPosition(at);
    g->transform().set_localRotation(turn);
    g->transform().set_localScale(scale);
    return g;
  }
  // Pictures on segments on a node, as a dragon's are: picture k under
  // segment k, every segment under the node.
  static std::vector<eng::GameObject*> Train(const std::string& name, eng::GameObject* node, int n) {
    std::vector<eng::GameObject*> out;
    for (int k = 0; k < n; ++k) {
      eng::GameObject* seg = Node(name + std::to_string(k), node, {13.f * static_cast<float>(k), -7.f}, 0, {-1, 1});
      out.push_back(Node("形象", seg, {0.5f, 1.25f}));
    }
    return out;
  }

  // A battle canvas turned, scaled and moved; a disabled canvas inside it;
  // a world without a canvas beside it, one of whose pictures carries a
  // canvas of its own.
  void SetUp() override {
    test::CoreTest::SetUp();
    eng::GameObject* stage = Node("stage", nullptr, {3, -2}, 10, {2, 2});
    eng::GameObject* battle = Node("battle", stage, {40, 25}, 30, {0.5f, 0.75f});
    battle->AddComponent<eng::Canvas>();
    eng::GameObject* node = Node("龙节点", battle, {-100, 60}, 0, {1.5f, 1.5f});
    eng::GameObject* off = Node("off", battle, {9, 9}, -20);
    off->AddComponent<eng::Canvas>()->set_enabled(false);
    eng::GameObject* offNode = Node("龙节点2", off, {5, 5});
    eng::GameObject* bare = Node("bare", nullptr, {-50, 70}, 45, {3, 1});
    a = Train("a", node, 4);
    b = Train("b", offNode, 3);
    c = Train("c", bare, 3);
    own = c[1];
    own->transform().set_localRotation(15);
    own->AddComponent<eng::Canvas>();
  }

  std::vector<eng::GameObject*> a, b, c;
  eng::GameObject* own = nullptr;
};

// One sweep answers for every object what the single lookup answers, to
// the bit, whichever group came before it (a picture's own canvas, one
// under a disabled canvas, one with none above it).
TEST_F(ArenaSweepTest, ASweepPlacesEveryObjectAsTheSingleLookup) {
  const std::vector<eng::GameObject*> order = {a[0], a[1], b[0], a[2], c[0], c[1], c[2], b[1], a[3],
                                               b[2], c[1], a[0], a[0]->parent(), a[0]->parent()->parent(), nullptr};
  战场位置扫描 sweep;
  for (size_t k = 0; k < order.size(); ++k) {
    const eng::Vec2 want = 战场坐标::位置(order[k]);
    const eng::Vec2 got = sweep.位置(order[k]);
    EXPECT_EQ(got.x, want.x) << k;
    EXPECT_EQ(got.y, want.y) << k;
    // With the world position it came from, Transform::position's own.
    eng::Vec2 world;
    const eng::Vec2 both = sweep.位置(order[k], world);
    const eng::Vec2 wantWorld = order[k] ? order[k]->transform().position() : eng::Vec2{};
    EXPECT_EQ(both.x, want.x) << k;
    EXPECT_EQ(both.y, want.y) << k;
    EXPECT_EQ(world.x, wantWorld.x) << k;
    EXPECT_EQ(world.y, wantWorld.y) << k;
  }
  // The picture with a canvas of its own stands at its canvas's origin.
  EXPECT_NEAR(sweep.位置(c[1]).x, 0.f, 1e-3f);
  EXPECT_NEAR(sweep.位置(c[1]).y, 0.f, 1e-3f);
  EXPECT_GT(std::abs(sweep.位置(c[0]).x), 1.f);
}

// A canvas added in the middle of a sweep is seen by the objects after it.
TEST_F(ArenaSweepTest, ACanvasAddedDuringASweepIsSeen) {
  战场位置扫描 sweep;
  const eng::Vec2 before = sweep.位置(c[2]);
  EXPECT_EQ(before.x, 战场坐标::位置(c[2]).x);
  c[2]->parent()->parent()->AddComponent<eng::Canvas>();
  const eng::Vec2 want = 战场坐标::位置(c[2]);
  ASSERT_NE(want.x, before.x);
  const eng::Vec2 got = sweep.位置(c[2]);
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
}

// The canvas, one above it or the node under it moved in the middle of a
// sweep (no object made or destroyed): the objects after it are placed
// against where it is now, to the bit.
TEST_F(ArenaSweepTest, ACanvasMovedDuringASweepIsSeen) {
  战场位置扫描 sweep;
  eng::GameObject* canvas = a[0]->parent()->parent()->parent();
  const eng::Vec2 before = sweep.位置(a[1]);
  EXPECT_EQ(before.x, 战场坐标::位置(a[1]).x);
  for (eng::GameObject* moved : {canvas, canvas->parent(), a[0]->parent()->parent()}) {
    moved->transform().set_localPosition(moved->transform().localPosition() + eng::Vec2{17, -9});
    moved->transform().set_localRotation(moved->transform().localRotation() + 5);
    const eng::Vec2 want = 战场坐标::位置(a[1]);
    const eng::Vec2 got = sweep.位置(a[1]);
    EXPECT_EQ(got.x, want.x) << moved->name();
    EXPECT_EQ(got.y, want.y) << moved->name();
  }
  EXPECT_NE(sweep.位置(a[1]).x, before.x);
}

// The placer puts pieces under many parents of one node where the single
// placement puts them, the picture with its own canvas included.
TEST_F(ArenaSweepTest, ThePlacerPutsPiecesAsTheSinglePlacement) {
  struct Case {
    eng::GameObject* g;
    eng::Vec2 at;
  };
  const std::vector<Case> cases = {{a[0], {10, 20}}, {a[1], {-30, 5}}, {b[0], {7, -8}},  {a[2], {0, 0}},
                                   {c[0], {1, 2}},   {c[1], {3, 4}},   {c[2], {-5, 6}}, {a[3], {100, -200}}};
  std::vector<eng::Vec2> want;
  for (const Case& k : cases) {
    const eng::Vec2 was = k.g->transform().localPosition();
    战场坐标::放置(k.g, k.at);
    want.push_back(k.g->transform().localPosition());
    k.g->transform().set_localPosition(was);
  }
  战场放置器 placer;
  for (size_t k = 0; k < cases.size(); ++k) {
    placer.放(cases[k].g, cases[k].at);
    EXPECT_EQ(cases[k].g->transform().localPosition().x, want[k].x) << k;
    EXPECT_EQ(cases[k].g->transform().localPosition().y, want[k].y) << k;
  }
}

}  // namespace
