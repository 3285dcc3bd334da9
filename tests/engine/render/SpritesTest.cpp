/*
 * Checks sprites from their key to the drawn quad: keys are looked up among shipped placeholders,
 * image files and a placeholder list in a data folder, and sprites are then shown through a
 * SpriteRenderer and a camera. TexturePixel looks at a sprite's picture alone by drawing it
 * without a camera. It leaves the offscreen screen resized to that sprite, so the tests that check
 * quad corners in pixels do not call it; their numbers rest on a screen whose middle is (360,
 * 640).
 */
#include "engine/render/Sprites.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

class SpritesTest : public test::EngineTest {
 protected:
  static eng::RenderSystem& rs() { return ctx().Service<eng::RenderSystem>(); }
  // Pixel of a sprite's texture (texture coordinates in pixels, top left origin).
  static test::Px TexturePixel(const eng::Sprite* s, int x, int y) {
    // With a screen as large as the sprite, one texture pixel covers one screen pixel, and x, y
    // mean the same place in both.
    rs().UseOffscreen(s->size);
    // Covers (0, 0) to the sprite's size in screen pixels. Camera, pivot and world scale play no
    // part, so what is read back is the picture itself.
    class Show : public eng::Drawable {
      ENG_COMPONENT(Show)
     public:
      const eng::Sprite* sprite = nullptr;
      void CollectDraw(eng::DrawList& out, const eng::Camera*) override {
        eng::DrawQuad q;
        q.corners[0] = {0, sprite->size.y};
        q.corners[1] = {0, 0};
        q.corners[2] = {sprite->size.x, 0};
        q.corners[3] = {sprite->size.x, sprite->size.y};
        q.texture = sprite->texture;
        out.Add(q);
      }
    };
    auto* g = eng::GameObject::Create("show");
    g->AddComponent<Show>()->sprite = s;
    // Transparent parts of the picture show this black, which is what the rounded-corner check
    // reads as red 0.
    rs().set_clearColor(eng::Color::Black());
    // The picture is read after the quad is gone: this frame must draw it.
    rs().RequestDraw();
    Frames(1);
    // Removed before the next call, whose picture would otherwise hold this quad as well.
    eng::DestroyImmediate(g);
    return test::Bytes(rs().ReadPixel(x, y));
  }
};

TEST_F(SpritesTest, ShippedPlaceholdersResolve) {
  const eng::Sprite* chest = eng::Sprites::Get("宝箱");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->key, "宝箱");
  EXPECT_EQ(chest->size, eng::Vec2(96, 96));
  EXPECT_EQ(eng::Sprites::Get("宝箱"), chest) << "one sprite per key";
  EXPECT_TRUE(eng::Sprites::Exists("龙头"));
  // Centre in the chest colour (#D9A441), the edge darker, the corner of a
  // rounded shape transparent.
  test::Px centre = TexturePixel(chest, 48, 30);
  // 0xD9 is 217, so red may lie between 197 and 237; the edge below must be darker than the centre
  // by more than 40.
  EXPECT_NEAR(centre.r, 0xD9, 20);
  EXPECT_NEAR(centre.g, 0xA4, 20);
  test::Px edge = TexturePixel(chest, 48, 1);
  EXPECT_LT(edge.r, centre.r - 40);
  EXPECT_EQ(TexturePixel(chest, 0, 0).r, 0) << "rounded corner shows the background";
}

TEST_F(SpritesTest, UnknownKeysWarnAndGiveNull) {
  // Created before the lookups, so that their warnings fall within its lifetime.
  eng::LogCapture log;
  EXPECT_EQ(eng::Sprites::Get("没有这张图"), nullptr);
  EXPECT_TRUE(log.Contains("找不到图片: 没有这张图"));
  EXPECT_FALSE(eng::Sprites::Exists("没有这张图"));
  EXPECT_EQ(eng::Sprites::Get("../etc/passwd"), nullptr) << "paths stay inside the data folder";
}

TEST_F(SpritesTest, PngFilesAndPlaceholderListFromTheDataFolder) {
  test::TempDir data;
  // Makes the parent folder sprites as well, where the placeholder list is written further down.
  std::filesystem::create_directories(data / "sprites/UI");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  ASSERT_EQ(IMG_SavePNG(s, (data / "sprites/UI/蓝.png").string().c_str()), 0);
  SDL_FreeSurface(s);
  // The stream is a temporary, destroyed at the end of this statement, so the list is flushed and
  // closed before a lookup can read it.
  std::ofstream(data / "sprites/placeholders.json") << R"({
    "好": {"color": "#00FF00", "size": [40, 10], "shape": "rect", "pivot": [0, 0], "pixelsPerUnit": 10},
    "坏": {"color": "#00FF00", "size": [0, 10]},
    "怪": {"shape": "triangle"}
  })";
  eng::Resources::SetDataDir(data.path());

  // The key is the path below sprites without its extension: UI/蓝 finds sprites/UI/蓝.png.
  const eng::Sprite* blue = eng::Sprites::Get("UI/蓝");
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->size, eng::Vec2(30, 20));
  EXPECT_EQ(TexturePixel(blue, 15, 10).b, 255);

  const eng::Sprite* good = eng::Sprites::Get("好");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->pivot, eng::Vec2(0, 0));
  // 40×10 pixels at 10 pixels per unit make 4×1 world units.
  EXPECT_EQ(good->worldSize(), eng::Vec2(4, 1));
  eng::LogCapture log;
  // One has a width of 0, the other a shape called triangle. Both are refused by name, while the
  // good entry in the same list still loads.
  EXPECT_EQ(eng::Sprites::Get("坏"), nullptr);
  EXPECT_EQ(eng::Sprites::Get("怪"), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("占位图 坏 无效"));
  EXPECT_TRUE(log.ContainsSubstring("占位图 怪 无效"));
}

TEST_F(SpritesTest, RegisteringAgainRedrawsInPlace) {
  const eng::Sprite* a = eng::Sprites::RegisterPlaceholder("按钮", eng::Color(1, 0, 0), {20, 20}, "",
                                                           eng::PlaceholderShape::Rect);
  // Counted once the first picture exists, so a second one that replaces it must leave the number
  // unchanged.
  size_t textures = rs().textureCount();
  const eng::Sprite* b = eng::Sprites::RegisterPlaceholder("按钮", eng::Color(0, 1, 0), {30, 20});
  EXPECT_EQ(a, b) << "pointers held by renderers stay valid";
  EXPECT_EQ(b->size, eng::Vec2(30, 20));
  EXPECT_EQ(rs().textureCount(), textures) << "the old picture was freed";
  EXPECT_GT(TexturePixel(b, 15, 10).g, 200);
}

TEST_F(SpritesTest, SpriteRendererFromATemplate) {
  std::string error;
  auto tmpl = eng::Resources::BuildTemplate(eng::Json::parse(R"({
    "name": "宝箱物体", "position": [1, 0],
    "components": [{"type": "SpriteRenderer", "fields": {
      "sprite": "宝箱", "color": "#FF000080", "flipX": true, "sortingLayer": 2, "sortingOrder": 7, "size": [2, 1]}}]
  })"), error);
  ASSERT_TRUE(tmpl) << error;
  eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
  eng::GameObject* g = eng::GameObject::Instantiate(*tmpl);
  auto* sr = g->GetComponent<eng::SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_EQ(sr->sprite(), eng::Sprites::Get("宝箱"));
  EXPECT_EQ(sr->sortingOrder(), 7);
  Frames(1);
  const auto& quads = rs().lastDrawList().quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].sort.layer, 2);
  // Hex 80 is 128, so the alpha is 128 / 255, about 0.502.
  EXPECT_NEAR(quads[0].color.a, 128 / 255.f, 1e-4f);
  // Corner 0 is on the left; a u of 1 there puts the picture's right edge on the left.
  EXPECT_EQ(quads[0].uv[0].x, 1.f) << "flipped";
  // 2×1 world units at 100 px per unit, centred one unit right of the middle.
  EXPECT_NEAR(quads[0].corners[0].x, 360 + 100 - 100, 0.01f);
  EXPECT_NEAR(quads[0].corners[2].x, 360 + 100 + 100, 0.01f);
  // One unit high is 100 px, half of it above the middle at 640, so the top edge is at 590.
  EXPECT_NEAR(quads[0].corners[1].y, 640 - 50, 0.01f);

  eng::Json bad = eng::Json::parse(
      R"({"name":"x","components":[{"type":"SpriteRenderer","fields":{"color":"#nothex"}}]})");
  // A colour that cannot be read fails the whole template, and the message has to name the field.
  EXPECT_FALSE(eng::Resources::BuildTemplate(bad, error));
  EXPECT_NE(error.find("color"), std::string::npos) << error;
}

TEST_F(SpritesTest, SpriteFollowsItsTransform) {
  eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
  const eng::Sprite* s = eng::Sprites::RegisterPlaceholder("块", eng::Color::White(), {100, 50});
  auto* g = eng::GameObject::Create("g");
  g->AddComponent<eng::SpriteRenderer>()->set_sprite(s);
  g->transform().set_rotation(90);
  g->transform().set_localScale({2, 1});
  Frames(1);
  const auto& q = rs().lastDrawList().quads()[0];
  // Lower-left corner (-1, -0.25) after scale, turned 90° ccw: (0.25, -1) → screen (385, 740).
  EXPECT_NEAR(q.corners[0].x, 385, 0.01f);
  EXPECT_NEAR(q.corners[0].y, 740, 0.01f);
}

}  // namespace
