/*
 * Checks how lines and trails turn world points into strip meshes in the render system's draw
 * list. Tests move objects with Mover, step the game with Frames and then read the points from the
 * component and the mesh from the last draw list. BuildStrip and the list's recycling of storage
 * are also tested directly, without a component. The offscreen screen and the camera's default
 * size make one world unit 100 pixels, which the expected widths rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StripMesh.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

// Moves its object by a fixed velocity every frame (scaled time).
class Mover : public eng::Component {
  ENG_COMPONENT(Mover)
 public:
  eng::Vec2 velocity;

 protected:
  void Update() override {
    transform().set_position(transform().position() + velocity * eng::Context::Current().time().deltaTime());
  }
};

class LineTrailTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rs().UseOffscreen({720, 1280});
    cam_ = eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
  }
  static eng::RenderSystem& rs() { return ctx().Service<eng::RenderSystem>(); }
  // Answers null for no mesh as well as for several, so a stray second mesh fails a test too. The
  // pointer leads into the draw list, so fetch it again after each Frames call.
  static const eng::DrawMesh* OnlyMesh() {
    const auto& meshes = rs().lastDrawList().meshes();
    return meshes.size() == 1 ? &meshes[0] : nullptr;
  }
  eng::Camera* cam_ = nullptr;
};

TEST_F(LineTrailTest, LineFollowsTwoMovingObjects) {
  auto* a = eng::GameObject::Create("a");
  a->transform().set_position({-1, 0});
  a->AddComponent<Mover>()->velocity = {0, 1.2f};
  auto* b = eng::GameObject::Create("b");
  b->transform().set_position({2, 1});
  b->AddComponent<Mover>()->velocity = {-0.6f, 0};
  auto* line = eng::GameObject::Create("line")->AddComponent<eng::LineRenderer>();
  // 0.2 units at 100 pixels per unit is the 20 pixels checked below.
  line->startWidth = line->endWidth = 0.2f;
  line->SetFollowTargets({a, b});
  ASSERT_EQ(line->positionCount(), 2);

  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    // Compared exactly: the line must read its targets after they have moved in the same frame, or
    // it would trail one step behind.
    ASSERT_EQ(line->GetPosition(0), a->transform().position());
    ASSERT_EQ(line->GetPosition(1), b->transform().position());
  }
  // 30 frames of 1/60 s at 1.2 units per second make 0.6.
  EXPECT_NEAR(line->GetPosition(0).y, 0.6f, 1e-3f) << "moved for half a second";
  // The drawn ribbon runs between the two objects on screen, 20 px wide.
  const eng::DrawMesh* m = OnlyMesh();
  ASSERT_NE(m, nullptr);
  // Two vertices for each point, one on either side of the line, so the middle of a pair is the
  // point itself.
  ASSERT_EQ(m->positions.size(), 4u);
  eng::Vec2 ea = cam_->WorldToDrawPoint(a->transform().position());
  eng::Vec2 eb = cam_->WorldToDrawPoint(b->transform().position());
  EXPECT_NEAR(eng::Vec2::Distance((m->positions[0] + m->positions[1]) * 0.5f, ea), 0, 0.01f);
  EXPECT_NEAR(eng::Vec2::Distance((m->positions[2] + m->positions[3]) * 0.5f, eb), 0, 0.01f);
  EXPECT_NEAR(eng::Vec2::Distance(m->positions[0], m->positions[1]), 20.f, 0.01f);

  // A destroyed end stays where it was last seen (it still moved in the
  // frame it was destroyed in).
  eng::Vec2 last = b->transform().position();
  eng::Destroy(b);
  Frames(1);
  eng::Vec2 seen = line->GetPosition(1);
  // One last step of 0.6 / 60 = 0.01 units to the left.
  EXPECT_NEAR(seen.x, last.x - 0.6f / 60.f, 1e-4f);
  Frames(3);
  EXPECT_EQ(line->GetPosition(1), seen);
  EXPECT_EQ(line->GetPosition(0), a->transform().position());
}

TEST_F(LineTrailTest, LineWidthAndColourRunFromStartToEnd) {
  auto* line = eng::GameObject::Create("line")->AddComponent<eng::LineRenderer>();
  line->SetPositions({{-2, 0}, {0, 0}, {2, 0}});
  // From 0.4 to 0 units over the line: 40 pixels at the start, 20 at the middle point and none at
  // the end.
  line->startWidth = 0.4f;
  line->endWidth = 0.f;
  line->startColor = eng::Color(1, 0, 0, 1);
  line->endColor = eng::Color(0, 0, 1, 0);
  Frames(1);
  const eng::DrawMesh* m = OnlyMesh();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->positions.size(), 6u);
  EXPECT_NEAR(eng::Vec2::Distance(m->positions[0], m->positions[1]), 40.f, 0.01f);
  EXPECT_NEAR(eng::Vec2::Distance(m->positions[2], m->positions[3]), 20.f, 0.01f);
  EXPECT_NEAR(eng::Vec2::Distance(m->positions[4], m->positions[5]), 0.f, 0.01f);
  EXPECT_EQ(m->colors[0], eng::Color(1, 0, 0, 1));
  // The middle point lies halfway, so each channel is the mean of both ends, alpha included.
  EXPECT_EQ(m->colors[2], eng::Color(0.5f, 0, 0.5f, 0.5f));
  EXPECT_EQ(m->colors[4], eng::Color(0, 0, 1, 0));
  // Drawn where it should be: the red start is left of the screen centre.
  test::Px p = test::Bytes(rs().ReadPixel(360 - 150, 640));
  // The pixel lies at world x -1.5, an eighth of the way from -2 to 2, where the blend is still
  // 0.875 red.
  EXPECT_GT(p.r, 150);
  line->set_positionCount(1);
  Frames(1);
  EXPECT_EQ(OnlyMesh(), nullptr) << "one point draws nothing";
  line->SetPosition(5, {1, 1});  // out of range: ignored
  EXPECT_EQ(line->GetPosition(5), eng::Vec2{});
}

// A line drawn every frame builds into the storage of the mesh the list
// gave back at its clear, and shows only this frame's shape: fewer points,
// no coordinates or texture left from what the storage held before.
TEST_F(LineTrailTest, LineReusesLastFramesMeshStorageWithOnlyItsOwnShape) {
  auto* line = eng::GameObject::Create("line")->AddComponent<eng::LineRenderer>();
  line->SetPositions({{-2, 0}, {0, 1}, {2, 0}});
  Frames(1);
  const eng::DrawMesh* m = OnlyMesh();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->positions.size(), 6u);
  // Kept only to compare addresses; the vector behind it is handed back and refilled.
  const eng::Vec2* storage = m->positions.data();
  line->SetPositions({{-1, 0}, {1, 0}});
  Frames(1);
  m = OnlyMesh();
  ASSERT_NE(m, nullptr);
  // Four vertices fit in the room made for six, so filling the recycled vector must not allocate
  // again.
  EXPECT_EQ(m->positions.data(), storage);
  // A reference strip with storage of its own, built in draw coordinates. The line's default width
  // comes to 10 pixels here.
  const eng::DrawMesh fresh = eng::BuildStrip({cam_->WorldToDrawPoint({-1, 0}), cam_->WorldToDrawPoint({1, 0})},
                                              {10.f, 10.f}, {eng::Color::White(), eng::Color::White()});
  ASSERT_EQ(m->positions.size(), fresh.positions.size());
  for (size_t i = 0; i < fresh.positions.size(); ++i)
    EXPECT_NEAR(eng::Vec2::Distance(m->positions[i], fresh.positions[i]), 0, 1e-3f) << i;
  EXPECT_EQ(m->indices, fresh.indices);
  EXPECT_EQ(m->colors, fresh.colors);
  EXPECT_TRUE(m->uvs.empty());

  // Storage given back by any drawable comes out empty and with the plain
  // defaults, whatever its mesh carried.
  eng::DrawList list;
  eng::DrawMesh textured;
  textured.positions = {{0, 0}, {1, 0}, {1, 1}};
  textured.uvs = textured.positions;
  textured.colors.assign(3, eng::Color(1, 0, 0, 1));
  textured.indices = {0, 1, 2};
  textured.color = eng::Color(0, 1, 0, 1);
  textured.texture = 7;
  textured.sort.order = 9;
  // Moving hands the vectors themselves to the list, so their storage is what Clear can later give
  // back.
  list.Add(std::move(textured));
  eng::DrawText label;
  label.text = "a label long enough to need its own storage";
  label.fontSize = 40;
  list.Add(std::move(label));
  list.Clear();
  const eng::DrawMesh again = list.TakeMesh();
  const eng::DrawMesh plain;
  EXPECT_TRUE(again.positions.empty() && again.uvs.empty() && again.colors.empty() && again.indices.empty());
  // A new mesh would have no capacity, so room for three shows that this is the textured mesh's
  // storage.
  EXPECT_GE(again.uvs.capacity(), 3u);
  EXPECT_EQ(again.color, plain.color);
  EXPECT_EQ(again.texture, plain.texture);
  EXPECT_EQ(again.sort.order, plain.sort.order);
  const eng::DrawText text = list.TakeText();
  EXPECT_TRUE(text.text.empty());
  // The label has 43 characters, more than a string holds inside itself, so this capacity can only
  // come from the recycled buffer.
  EXPECT_GE(text.text.capacity(), 40u);
  EXPECT_EQ(text.fontSize, eng::DrawText{}.fontSize);
  EXPECT_TRUE(list.TakeMesh().positions.capacity() == 0) << "one mesh was given back, and taken";
}

TEST_F(LineTrailTest, StripSurvivesDegenerateInput) {
  EXPECT_TRUE(eng::BuildStrip({}, {}, {}).indices.empty());
  // Points that coincide give no direction to lay a width across, so no triangles come out.
  EXPECT_TRUE(eng::BuildStrip({{1, 1}, {1, 1}, {1, 1}}, {2, 2, 2}, {}).indices.empty());
  // A sharp turn back keeps its corner within reach.
  auto m = eng::BuildStrip({{0, 0}, {100, 0}, {0, 1}}, {10, 10, 10}, {});
  ASSERT_EQ(m.positions.size(), 6u);
  // Both ends lie 50 pixels from the middle, which leaves the corner about 30 more. An unlimited
  // mitre at this turn would reach some 1000 pixels: 5 / sin(0.29 degrees).
  for (auto p : m.positions) EXPECT_LT(eng::Vec2::Distance(p, {50, 0}), 80.f);
  auto closed = eng::BuildStrip({{0, 0}, {10, 0}, {10, 10}}, {2, 2, 2}, {}, true);
  // Closing adds a segment from the last point to the first: three segments of two triangles, six
  // indices each.
  EXPECT_EQ(closed.indices.size(), 3u * 6u);
}

TEST_F(LineTrailTest, TrailDropsPointsThatFadeAndExpire) {
  auto* g = eng::GameObject::Create("bullet");
  auto* mover = g->AddComponent<Mover>();
  mover->velocity = {3, 0};
  auto* trail = g->AddComponent<eng::TrailRenderer>();
  trail->time = 0.5f;
  // The bullet covers 3 / 60 = 0.05 units a frame, just over this distance, so each frame can
  // leave a point. A larger value here would thin out the trail and break the counts below.
  trail->minVertexDistance = 0.04f;
  trail->startColor = trail->endColor = eng::Color(1, 1, 1, 1);
  Frames(20);
  // 20 frames are 0.33 s, within the trail's 0.5 s, so no point has expired yet.
  int n = trail->positionCount();
  EXPECT_GE(n, 15);
  for (int i = 1; i < n; ++i) EXPECT_GT(trail->GetPosition(i).x, trail->GetPosition(i - 1).x) << "oldest first";
  const eng::DrawMesh* m = OnlyMesh();
  ASSERT_NE(m, nullptr);
  // Both end colours are opaque white, so the difference in alpha comes from fading alone.
  EXPECT_LT(m->colors.front().a, m->colors.back().a) << "old points have faded";
  EXPECT_FLOAT_EQ(m->colors.back().a, 1.f);

  mover->velocity = {};
  Frames(31);  // more than the trail's time: every point has expired but the last one dropped
  EXPECT_LE(trail->positionCount(), 1);

  mover->velocity = {3, 0};
  Frames(10);
  EXPECT_GT(trail->positionCount(), 5);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  // The bullet keeps moving, so the trail stays empty only because it no longer emits.
  trail->emitting = false;
  Frames(10);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  trail->time = 0;  // pooled bullets hide their trail this way for a frame
  Frames(5);
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(LineTrailTest, TrailAgesInGameTime) {
  auto* g = eng::GameObject::Create("bullet");
  g->AddComponent<Mover>()->velocity = {3, 0};
  auto* trail = g->AddComponent<eng::TrailRenderer>();
  trail->time = 0.2f;
  // 10 frames are 0.17 s, short of the 0.2 s at which the first point would expire.
  Frames(10);
  int before = trail->positionCount();
  ASSERT_GT(before, 0);
  ctx().time().set_timeScale(0);
  // A second of frames is five times the trail's time, so ageing by real time would empty it.
  Frames(60);
  EXPECT_EQ(trail->positionCount(), before) << "paused: nothing moves, nothing expires";
}

TEST_F(LineTrailTest, TrailKeepsNoPointsWhereNoPictureIsEverMade) {
  auto* g = eng::GameObject::Create("bullet");
  g->AddComponent<Mover>()->velocity = {3, 0};
  auto* trail = g->AddComponent<eng::TrailRenderer>();
  trail->time = 0.5f;
  Frames(10);
  ASSERT_GT(trail->positionCount(), 5);
  rs().UseNoDraw();
  // Without the switch, the trail would still hold points here: 20 frames are 0.33 s of its 0.5 s.
  Frames(10);
  EXPECT_EQ(trail->positionCount(), 0) << "nothing to draw them: the points go";
  EXPECT_EQ(OnlyMesh(), nullptr);
  // Back on a backend that draws, the trail starts afresh from where it is.
  rs().UseOffscreen({720, 1280});
  Frames(10);
  EXPECT_GE(trail->positionCount(), 5);
  // The bullet had reached x = 0.5 before the switch and 1.0 when drawing came back, so an older
  // point would show here.
  EXPECT_GT(trail->GetPosition(0).x, 1.f) << "no point from before";
}

}  // namespace
