/*
 * Checks the life of particles: how many are emitted, how long they last, how playing and stopping
 * act on them and where they fly. Tests configure an effect, start it, step frames of 1/60 s and
 * then compare the particle count and the quads in the draw list. The backend paints nothing but
 * the list is still filled, and the camera gives the effect a view to be drawn in.
 */
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

class ParticleEffectTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ctx().Service<eng::RenderSystem>().UseNoDraw();
    eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
  }
  static eng::ParticleEffect* Make(bool playOnAwake = true) {
    auto* g = eng::GameObject::Create("fx");
    auto* fx = g->AddComponent<eng::ParticleEffect>();
    fx->playOnAwake = playOnAwake;
    return fx;
  }
  static int QuadsDrawn() { return static_cast<int>(ctx().Service<eng::RenderSystem>().lastDrawList().quads().size()); }
};

TEST_F(ParticleEffectTest, CountNeverExceedsMaxParticles) {
  struct Case {
    float rate;
    int burst;
    int max;
    int frames;
    int expected;
  } cases[] = {
      {1000, 0, 10, 30, 10},  // emission capped
      {0, 50, 10, 1, 10},     // burst capped
      {60, 0, 500, 30, 30},   // under the cap: one a frame at 60 per second
      {0, 0, 10, 30, 0},
  };
  for (const auto& c : cases) {
    eng::Context::Reset();
    // The reset drops the backend choice and the camera along with the old context, so both are
    // set up again.
    SetUp();
    eng::ParticleEffect* fx = Make(false);
    fx->emissionRate = c.rate;
    fx->burstCount = c.burst;
    fx->maxParticles = c.max;
    // Far longer than the 30 frames of the longest case, so no particle dies and the count shows
    // emission alone.
    fx->lifetime = 10;
    fx->Play();
    Frames(c.frames);
    SCOPED_TRACE(testing::Message() << "rate " << c.rate << " burst " << c.burst << " max " << c.max);
    EXPECT_EQ(fx->particleCount(), c.expected);
    EXPECT_EQ(QuadsDrawn(), c.expected) << "one quad per live particle";
  }
}

TEST_F(ParticleEffectTest, ParticlesLiveTheirLifetimeInScaledTime) {
  eng::ParticleEffect* fx = Make(false);
  fx->emissionRate = 0;
  fx->burstCount = 5;
  fx->lifetime = 0.5f;
  fx->Play();
  ctx().time().set_timeScale(0);
  // 120 frames would be 2 s, four times the lifetime, if particles aged in real time.
  Frames(120);
  EXPECT_EQ(fx->particleCount(), 5) << "paused: nobody ages";
  ctx().time().set_timeScale(1);
  // 29 frames are 0.483 s and the two after them make 0.517 s, so the lifetime of 0.5 s ends
  // between the checks with room for rounding.
  Frames(29);
  EXPECT_EQ(fx->particleCount(), 5);
  Frames(2);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_TRUE(fx->isPlaying()) << "a looping effect keeps playing";
}

TEST_F(ParticleEffectTest, PlayStopClearAndDuration) {
  eng::ParticleEffect* fx = Make(true);
  fx->emissionRate = 60;
  fx->lifetime = 1;
  Frames(10);
  EXPECT_TRUE(fx->isPlaying()) << "plays on awake";
  EXPECT_GT(fx->particleCount(), 0);
  fx->Stop();
  EXPECT_FALSE(fx->isPlaying());
  int alive = fx->particleCount();
  Frames(1);
  // The oldest particle is about 0.18 s old with a lifetime of 1 s, so none can expire in this
  // frame.
  EXPECT_EQ(fx->particleCount(), alive) << "stopping only ends emission";
  fx->Clear();
  EXPECT_EQ(fx->particleCount(), 0);

  fx->looping = false;
  fx->duration = 0.25f;
  fx->lifetime = 0.25f;
  fx->Play();
  // 16 frames are 0.267 s, past the duration of 0.25 s, while the particles emitted last still
  // have most of their lifetime left.
  Frames(16);
  EXPECT_FALSE(fx->isEmitting());
  EXPECT_TRUE(fx->isPlaying()) << "its particles are still alive";
  // 36 frames in all are 0.6 s, more than duration and lifetime together.
  Frames(20);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleEffectTest, ParticlesFlyAlongUpAndFall) {
  auto* fx = Make(false);
  fx->gameObject()->transform().set_rotation(-90);  // up points to +x
  // Without spread the flight has a single direction, so the landing point can be worked out.
  fx->spreadAngle = 0;
  fx->startSpeed = 2;
  fx->gravity = {0, -10};
  fx->emissionRate = 0;
  fx->burstCount = 1;
  fx->lifetime = 5;
  fx->Play();
  // After 0.5 s x is 2 * 0.5 = 1, and y is about -10 * 0.5 * 0.5 / 2 = -1.25.
  Frames(30);
  const auto& q = ctx().Service<eng::RenderSystem>().lastDrawList().quads();
  ASSERT_EQ(q.size(), 1u);
  // Opposite corners, so their middle is the particle's centre however the quad is turned.
  eng::Vec2 centre = (q[0].corners[0] + q[0].corners[2]) * 0.5f;
  auto* cam = eng::Camera::main();
  // The draw list has y down and the camera expects y up, hence the flip.
  eng::Vec2 world = cam->ScreenToWorldPoint({centre.x, cam->screenSize().y - centre.y});
  EXPECT_NEAR(world.x, 1.f, 0.05f);
  EXPECT_LT(world.y, -1.f) << "gravity pulled it down";
}

}  // namespace
