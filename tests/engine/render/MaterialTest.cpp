/*
 * Checks materials from their named values to what is drawn. Properties are set and copied on a
 * material alone, then DrawTint turns them and a time into a colour, and at last a sprite's quad
 * in the draw list shows that tint and the order its render queue gives. Registration by name,
 * with the log line for an unknown name, is tested apart.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "tests/support/EngineFixture.h"

namespace {

class MaterialTest : public test::EngineTest {};

TEST_F(MaterialTest, NamedProperties) {
  auto m = eng::Material::Create("扫光");
  EXPECT_FALSE(m->HasProperty("_EyeOpen"));
  EXPECT_FLOAT_EQ(m->GetFloat("_EyeOpen", 0.7f), 0.7f);
  m->SetFloat("_EyeOpen", 0.25f);
  EXPECT_TRUE(m->HasProperty("_EyeOpen"));
  EXPECT_FLOAT_EQ(m->GetFloat("_EyeOpen"), 0.25f);
  m->DeclareFloat("_UnscaledTimeBool", 1);
  m->DeclareFloat("_UnscaledTimeBool", 0);  // a declaration never overwrites
  // The value was declared as a float and is read back as an integer, still the first one given.
  EXPECT_EQ(m->GetInt("_UnscaledTimeBool"), 1);
  m->SetVector("_UvRect", {0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_EQ(m->GetVector("_UvRect"), (eng::Material::Vector4{0.1f, 0.2f, 0.3f, 0.4f}));
  m->SetColor("_Color", eng::Color(1, 0, 0));
  // The property _Color and color() are the same value.
  EXPECT_EQ(m->color(), eng::Color(1, 0, 0));

  auto copy = m->Copy();
  copy->SetFloat("_EyeOpen", 1);
  EXPECT_FLOAT_EQ(m->GetFloat("_EyeOpen"), 0.25f) << "a copy is independent";
  EXPECT_EQ(copy->color(), eng::Color(1, 0, 0));
}

TEST_F(MaterialTest, EffectsOnTheDrawnTint) {
  struct Case {
    const char* what;
    const char* property;
    float value;
    // The glow cases depend on this: with an offset of 1 the tint dims at 1.25 and again at 3.25,
    // one period of 2 s later.
    double time;
    // The factor on the colour channels. Eyes run from 0.35 closed to 1 open, so half open gives
    // 0.35 + 0.65 * 0.5 = 0.675.
    float brightness;
  } cases[] = {
      {"no effect", nullptr, 0, 0, 1.f},
      {"eyes open", "_EyeOpen", 1, 0, 1.f},
      {"eyes closed", "_EyeOpen", 0, 0, 0.35f},
      {"eyes half", "_EyeOpen", 0.5f, 0, 0.675f},
      {"unscaled time 0", "_UnscaledTime", 0, 0, 1.f},
      {"unscaled time, half a beat", "_UnscaledTime", 0.5f, 0, 0.85f},
      {"glow before its offset", "_GlowTimeOffset", 1.f, 0.9, 1.f},
      {"glow mid flash", "_GlowTimeOffset", 1.f, 1.25, 0.7f},
      {"glow after the flash", "_GlowTimeOffset", 1.f, 2.0, 1.f},
      {"glow next period", "_GlowTimeOffset", 1.f, 3.25, 0.7f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = eng::Material::Create();
    m->set_color(eng::Color(1, 0.5f, 0.2f, 0.8f));
    if (c.property) m->SetFloat(c.property, c.value);
    eng::Color t = m->DrawTint(c.time);
    EXPECT_NEAR(t.r, c.brightness, 1e-4f);
    // Green starts at 0.5, so this tells a scaled channel from one that was overwritten.
    EXPECT_NEAR(t.g, 0.5f * c.brightness, 1e-4f);
    EXPECT_FLOAT_EQ(t.a, 0.8f) << "effects never touch alpha";
  }
}

TEST_F(MaterialTest, RendererCopiesItsOwnAndQueueLiftsIt) {
  // Nothing is painted, but the draw list is still filled, and that is all this test reads.
  ctx().Service<eng::RenderSystem>().UseNoDraw();
  eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
  auto shared = eng::Material::Create("共享");
  auto* a = eng::GameObject::Create("a")->AddComponent<eng::SpriteRenderer>();
  auto* b = eng::GameObject::Create("b")->AddComponent<eng::SpriteRenderer>();
  // Must come before the second renderer asks for the same sprite by name.
  a->set_sprite(eng::Sprites::RegisterPlaceholder("方块", eng::Color::White(), {10, 10}));
  b->set_sprite("方块");
  a->set_sharedMaterial(shared);
  b->set_sharedMaterial(shared);
  // The first call swaps the shared material for a copy, so the write reaches this renderer alone.
  a->material()->SetFloat("_EyeOpen", 0);
  EXPECT_FALSE(shared->HasProperty("_EyeOpen")) << "material() made a's own copy";
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_NE(a->sharedMaterial(), shared);
  EXPECT_EQ(a->material(), a->sharedMaterial()) << "the copy is made once";

  // By layer alone b would be drawn last; the queue set below has to outrank that.
  b->set_sortingLayer(5);
  a->set_sortingLayer(0);
  a->material()->set_renderQueue(4000);
  Frames(1);
  auto order = ctx().Service<eng::RenderSystem>().lastDrawList().Sorted();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order.back().index, 0) << "queue 4000 draws a over every layer";
  const auto& quads = ctx().Service<eng::RenderSystem>().lastDrawList().quads();
  EXPECT_NEAR(quads[0].color.r, 0.35f, 1e-4f) << "closed eyes darken a";
  // b still draws with the shared material, which the write to the copy left alone.
  EXPECT_FLOAT_EQ(quads[1].color.r, 1.f);
}

TEST_F(MaterialTest, RegisteredByName) {
  auto m = eng::Material::Create("挖洞材质");
  eng::Materials::Register(m);
  EXPECT_EQ(eng::Materials::Get("挖洞材质"), m);
  // Must exist before the failing lookup, or its message would go uncaught.
  eng::LogCapture log;
  EXPECT_EQ(eng::Materials::Get("没有"), nullptr);
  EXPECT_TRUE(log.Contains("找不到材质: 没有"));
}

}  // namespace
