/*
 * Checks how a camera maps between world units, screen pixels with y up and draw list pixels with
 * y down, as its size, position, rotation and the screen size change. The last test checks which
 * camera main() answers as cameras are disabled, deactivated and destroyed. Cameras come from
 * MakeCamera, each on its own object.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

class CameraTest : public test::EngineTest {
 protected:
  // The rotation is in degrees, and the default size of 6.4 gives 100 pixels per unit on a screen
  // 1280 high.
  eng::Camera* MakeCamera(eng::Vec2 pos = {}, float rotation = 0, float size = 6.4f, const char* tag = nullptr) {
    auto* g = eng::GameObject::Create("cam");
    if (tag) g->set_tag(tag);
    g->transform().set_position(pos);
    g->transform().set_rotation(rotation);
    auto* c = g->AddComponent<eng::Camera>();
    c->orthographicSize = size;
    return c;
  }
};

void ExpectNear(eng::Vec2 a, eng::Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
  auto* cam = MakeCamera();
  EXPECT_EQ(cam->screenSize(), eng::Vec2(720, 1280)) << "headless default";
  // 1280 pixels / (2 * 6.4 units) = 100.
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 100.f);
  ExpectNear(cam->viewSize(), {7.2f, 12.8f});
  ExpectNear(cam->WorldToScreenPoint({0, 6.4f}), {360, 1280});
  ExpectNear(cam->ScreenToWorldPoint({0, 0}), {-3.6f, -6.4f});
  ExpectNear(cam->WorldToDrawPoint({0, 6.4f}), {360, 0});  // draw lists have y down
  cam->orthographicSize = 5.f;
  // The width follows from the height and the screen's shape, here 5.625 units.
  ExpectNear(cam->viewSize(), {10.f * 720.f / 1280.f, 10.f});
  ctx().Service<eng::RenderSystem>().SetScreenSize({1080, 1920});
  // 1920 / (2 * 5) = 192.
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 192.f) << "the view height follows the screen height";
  ExpectNear(cam->WorldToScreenPoint({0, 5}), {540, 1920});
}

TEST_F(CameraTest, WorldScreenRoundTrip) {
  struct Case {
    eng::Vec2 camPos;
    float rotation;
    float size;
  } cases[] = {{{0, 0}, 0, 6.4f}, {{3, -2}, 0, 5.494f}, {{-1, 4}, 30, 6.f}, {{0, 0}, -90, 2.f}};
  const eng::Vec2 points[] = {{0, 0}, {1.5f, -2.25f}, {-7, 11}, {100, 0.01f}};
  for (const Case& c : cases) {
    // A new context for each case, so cameras don't pile up. Pointers from the case before must
    // not be used after this.
    eng::Context::Reset();
    auto* cam = MakeCamera(c.camPos, c.rotation, c.size);
    for (eng::Vec2 p : points) {
      SCOPED_TRACE(testing::Message() << "camera " << c.camPos.x << "," << c.camPos.y << " rot " << c.rotation
                                      << " point " << p.x << "," << p.y);
      ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
    }
    // The camera's position is the screen centre.
    ExpectNear(cam->WorldToScreenPoint(c.camPos), {360, 640});
  }
}

TEST_F(CameraTest, TurnedCameraShowsTheWorldTurnedBack) {
  auto* cam = MakeCamera({0, 0}, 90);
  // The camera's up is world -x, so a point to the world's left is up on screen.
  ExpectNear(cam->WorldToScreenPoint({-1, 0}), {360, 740});
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  EXPECT_EQ(eng::Camera::main(), nullptr);
  auto* a = MakeCamera();
  auto* b = MakeCamera({}, 0, 6.4f, "MainCamera");
  EXPECT_EQ(eng::Camera::main(), b);
  b->set_enabled(false);
  // A disabled camera is passed over even with the tag, so the untagged one takes its place.
  EXPECT_EQ(eng::Camera::main(), a);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(eng::Camera::main(), nullptr);
  // Enabled again so that only the destruction can explain its absence below.
  b->set_enabled(true);
  eng::Destroy(b->gameObject());
  // Destruction takes effect as the frame runs, not inside the call.
  Frames(1);
  EXPECT_EQ(eng::Camera::main(), nullptr);
  // The first camera's object still exists but is inactive, so the list leaves it out.
  EXPECT_EQ(eng::Camera::allCameras().size(), 0u);
}

}  // namespace
