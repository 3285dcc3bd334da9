/*
 * Builds small scenes of circles and boxes and checks which colliders the point, circle, box and
 * ray queries return. Scenes come from the shared fixture, a frame is run so that a physics step
 * has seen them, and results are then mostly compared by object name. Expected hits rest on
 * distances worked out by hand, often with a near miss beside a hit. Two of the tests also change
 * global query settings midway, so the order of their checks matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using eng::Collider2D;
using eng::GameObject;
using eng::Physics2D;
using eng::Vec2;

class PhysicsQueryTest : public physics_test::PhysicsTest {
 protected:
  // Keeps the order of the query's result, so comparing with a NameList checks order as well as
  // membership.
  static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (Collider2D* c : cs) out.push_back(c->gameObject()->name());
    return out;
  }
  // A miss becomes "-", so a failed expectation prints text and no null pointer is followed.
  static std::string Name(const Collider2D* c) { return c ? c->gameObject()->name() : "-"; }
};

using NameList = std::vector<std::string>;

TEST_F(PhysicsQueryTest, OverlapQueriesFollowShapesLayersAndTriggers) {
  // Turned by 45 degrees, the 2 by 2 box reaches sqrt(2), about 1.414, along each axis and holds
  // the points with |x| + |y| up to that. (0.9, 0.9) adds up to 1.8 and is outside.
  Box("diamond", {0, 0}, {2, 2}, 45, true, 0);
  Circle("solid", {3, 0}, 0.5f, false, 1);
  Circle("ignored", {3.2f, 0}, 0.5f, true, 2);  // the Ignore Raycast layer
  Box("wide", {0, -3}, {10, 1}, 0, true, 4);
  Frames(1);

  EXPECT_EQ(Name(Physics2D::OverlapPoint({0, 1.3f})), "diamond");
  EXPECT_EQ(Name(Physics2D::OverlapPoint({0.9f, 0.9f})), "-") << "inside the bounds, outside the diamond";
  EXPECT_EQ(Name(Physics2D::OverlapPoint({3.2f, 0})), "solid") << "layer 2 is left out by default";
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({3.2f, 0}, Physics2D::AllLayers)), (NameList{"solid", "ignored"}));
  // The flank lies (3 - 1.414) / 1.414, about 1.12, from this centre: radius 1.05 misses it and
  // 1.5 reaches it. The top of "wide" at y = -2.5 is 1.0 away, so both radii find it.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, -1.5f}, 1.05f)), (NameList{"wide"}))
      << "the circle passes the diamond's flank";
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, -1.5f}, 1.5f)), (NameList{"diamond", "wide"}));
  EXPECT_EQ(Name(Physics2D::OverlapCircle({3, 0}, 0.1f, 1 << 0)), "-") << "masked out";
  // Upright, the box starts at x = 1.4 and just catches the diamond's tip at 1.414. Turned by 90
  // degrees it spans x from 0 to 3 and passes the solid circle's left edge at 2.5.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.5f, 0}, {0.2f, 3}, 0)), (NameList{"diamond"}));
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.5f, 0}, {0.2f, 3}, 90)), (NameList{"diamond", "solid"}))
      << "turned flat, the box reaches the solid circle";
  EXPECT_EQ(Name(Physics2D::OverlapBox({0, -3}, {1, 1}, 0)), "wide");

  // "solid" is the one collider here that is not a trigger, so the origin, covered by the diamond
  // alone, now gives null.
  Physics2D::set_queriesHitTriggers(false);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({3.2f, 0}, Physics2D::AllLayers)), (NameList{"solid"}));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsQueryTest, RaycastReportsNearestFirst) {
  // Created far to near, so creation order is not the answer.
  Circle("far", {9, 0}, 1, true, 0);
  Box("turned", {5, 0}, {2, 2}, 45, false, 3);
  Box("near", {2, 0}, {1, 4}, 0, true, 0);
  Circle("off", {5, 3}, 0.5f, true, 0);
  Frames(1);

  // The direction has length 2, yet distances are expected in world units: the left face of "near"
  // is at 2 - 0.5 = 1.5. "off" ends at y = 2.5, above the ray.
  auto all = Physics2D::RaycastAll({0, 0}, {2, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(Name(all[0].collider), "near");
  EXPECT_EQ(Name(all[1].collider), "turned");
  EXPECT_EQ(Name(all[2].collider), "far");
  EXPECT_NEAR(all[0].distance, 1.5f, 1e-4f);
  EXPECT_NEAR(all[1].distance, 5 - std::sqrt(2.f), 1e-4f) << "the diamond's tip";
  EXPECT_NEAR(all[2].point.x, 8, 1e-4f);
  EXPECT_NEAR(all[2].normal.x, -1, 1e-4f);

  auto first = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(first);
  EXPECT_EQ(Name(first.collider), "near");
  EXPECT_EQ(Name(Physics2D::Raycast({0, 0}, {1, 0}, INFINITY, 1 << 3).collider), "turned");
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f)) << "short of the first box";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "no direction, no hit";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

  // The origin lies within "near", which spans y from -2 to 2, so the hit is expected at distance
  // 0.
  auto inside = Physics2D::Raycast({2, 1.8f}, {1, 0});
  EXPECT_EQ(Name(inside.collider), "near");
  EXPECT_EQ(inside.distance, 0.f);
  // From here on a collider that holds the origin is skipped, and the ray goes on to whatever lies
  // behind it.
  Physics2D::set_queriesStartInColliders(false);
  EXPECT_EQ(Name(Physics2D::Raycast({2, 1.8f}, {1, 0}).collider), "-") << "y = 1.8 passes above the others";
  EXPECT_EQ(Name(Physics2D::Raycast({2, 0}, {1, 0}).collider), "turned");
}

TEST_F(PhysicsQueryTest, QueriesSeeTheLastStepUntilSynced) {
  GameObject* g = Circle("mover", {0, 0}, 0.5f);
  EXPECT_EQ(Name(Physics2D::OverlapPoint({0, 0})), "mover") << "a new collider is seen where it is at once";
  g->transform().set_localPosition({5, 0});
  EXPECT_EQ(Name(Physics2D::OverlapPoint({5, 0})), "mover") << "still new: taken where it is now";
  Frames(1);
  // No frame runs after this move, so the queries below must still find the circle at x = 5. The
  // ray from -9 meets its edge at 4.5, a distance of 13.5; at the new place it would be 3.5.
  g->transform().set_localPosition({-5, 0});
  EXPECT_EQ(Name(Physics2D::OverlapPoint({5, 0})), "mover") << "where the last step put it";
  EXPECT_EQ(Name(Physics2D::Raycast({-9, 0}, {1, 0}).collider), "mover");
  EXPECT_NEAR(Physics2D::Raycast({-9, 0}, {1, 0}).distance, 13.5f, 1e-4f);
  Physics2D::SyncTransforms();
  EXPECT_EQ(Name(Physics2D::OverlapPoint({-5, 0})), "mover");
  EXPECT_EQ(Name(Physics2D::OverlapPoint({5, 0})), "-");

  // With this on, the next query must pick up the move without a call to SyncTransforms.
  Physics2D::set_autoSyncTransforms(true);
  g->transform().set_localPosition({2, 2});
  EXPECT_EQ(Name(Physics2D::OverlapPoint({2, 2})), "mover");

  g->GetComponent<Collider2D>()->set_enabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr) << "a disabled collider is gone from queries at once";
  eng::DestroyImmediate(g);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr);
  EXPECT_FALSE(Physics2D::Raycast({-9, 2}, {1, 0}));
}

TEST_F(PhysicsQueryTest, ShapesFollowTheTransformHierarchy) {
  struct Case {
    const char* name;
    Vec2 parentScale;
    float parentRotation;
    Vec2 pos;
    float rotation;
    Vec2 scale;
    bool box;
    Vec2 size;  // a circle's radius in x
    Vec2 offset;
    std::vector<Vec2> inside, outside;
  };
  // In the first row the offset (1, 0) turns to (0, 1), which puts the centre at (2, 1): (2, 1.45)
  // is inside the 0.5 radius and (2, 0.45) is not. In the last row the parent carries (1, 0) to
  // (0, 2) and makes the box 1 wide and 2 tall.
  const Case cases[] = {
      {"offset turns with the object", {1, 1}, 0, {2, 0}, 90, {1, 1}, false, {0.5f, 0}, {1, 0},
       {{2, 1.45f}, {2.45f, 1}}, {{3, 0}, {2, 0.45f}}},
      {"radius by the larger scale axis", {1, 1}, 0, {0, 0}, 0, {-3, 1}, false, {0.5f, 0}, {}, {{1.45f, 0}, {0, -1.45f}},
       {{1.55f, 0}}},
      {"turned child of a stretched parent", {2, 1}, 0, {0, 0}, 90, {1, 1}, true, {1, 1}, {},
       {{0.95f, 0}, {0, 0.45f}}, {{1.05f, 0}, {0, 0.55f}}},
      {"mirrored and turned", {1, 1}, 0, {0, 0}, 30, {-1, 1}, true, {2, 1}, {0.5f, 0},
       {{0.346f, 0.2f}, {-1.2f, -0.7f}}, {{-0.733f, 0.27f}, {0.6f, 0.35f}}},
      {"inside a turned, scaled parent", {2, 2}, 90, {1, 0}, 0, {1, 1}, true, {1, 0.5f}, {},
       {{-0.45f, 2.9f}, {0.45f, 1.1f}}, {{0, 0}, {0.55f, 2}}},
  };
  for (const Case& c : cases) {
    // Each case needs an empty world, as a shape left from the previous one could answer the world
    // queries below.
    FreshWorld();
    GameObject* parent = GameObject::Create("parent");
    parent->transform().set_localScale(c.parentScale);
    parent->transform().set_localRotation(c.parentRotation);
    GameObject* g = c.box ? Box("shape", c.pos, c.size, c.rotation, true, 0, parent)
                          : Circle("shape", c.pos, c.size.x, true, 0, parent);
    // Circle() takes no rotation, so it is set here for both kinds of shape, before the frame that
    // steps them.
    g->transform().set_localRotation(c.rotation);
    g->transform().set_localScale(c.scale);
    auto* col = g->GetComponent<Collider2D>();
    col->offset = c.offset;
    Frames(1);
    for (Vec2 p : c.inside) {
      EXPECT_TRUE(col->OverlapPoint(p)) << c.name << " (" << p.x << ", " << p.y << ")";
      EXPECT_EQ(Physics2D::OverlapPoint(p), col) << c.name << ": the stepped shape agrees";
    }
    for (Vec2 p : c.outside) {
      EXPECT_FALSE(col->OverlapPoint(p)) << c.name << " (" << p.x << ", " << p.y << ")";
      EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr) << c.name << ": the stepped shape agrees";
    }
  }
}

}  // namespace
