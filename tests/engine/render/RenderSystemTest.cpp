#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Color;
using eng::RenderSystem;

class RenderSystemTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rs().UseOffscreen({200, 100});
    rs().set_clearColor(Color::Black());
  }
  static RenderSystem& rs() { return ctx().Service<RenderSystem>(); }

  static test::QuadDrawable* Quad(float x, float y, float w, float h, Color c, eng::SortKey key = {},
                                  eng::TextureId tex = 0) {
    auto* q = eng::GameObject::Create("quad")->AddComponent<test::QuadDrawable>();
    q->x = x, q->y = y, q->w = w, q->h = h;
    q->color = c;
    q->sort = key;
    q->texture = tex;
    return q;
  }

  // A texture of one colour, size n×n.
  static eng::TextureId SolidTexture(Color c, int n = 4) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    auto b = test::Bytes(c);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, b.r, b.g, b.b, b.a));
    eng::TextureId id = rs().RegisterTexture(s);
    SDL_FreeSurface(s);
    return id;
  }
};

// A red sprite seen by a camera lands where the camera puts it, in the saved
// picture as on the surface.
TEST_F(RenderSystemTest, ScreenshotShowsRedSpriteWhereTheCameraPutsIt) {
  auto* camObj = eng::GameObject::Create("cam");
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->orthographicSize = 0.5f;  // 100 px per unit on a 100 px high screen
  cam->backgroundColor = Color::FromBytes(0, 0, 40);
  const eng::Sprite* red = eng::Sprites::RegisterPlaceholder("红块", Color(1, 0, 0), {20, 20});
  ASSERT_NE(red, nullptr);
  auto* g = eng::GameObject::Create("sprite");
  g->transform().set_position({0.5f, 0.f});  // screen (150, 50) from the bottom left
  g->AddComponent<eng::SpriteRenderer>()->set_sprite(red);
  Frames(1);

  test::TempDir dir;
  ASSERT_TRUE(rs().SaveScreenshot(dir / "shot.png"));
  SDL_Surface* png = IMG_Load((dir / "shot.png").string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 200);
  EXPECT_EQ(png->h, 100);
  struct Case {
    int x, y;
    bool red;
  } cases[] = {{150, 50, true}, {145, 45, true}, {155, 55, true}, {50, 50, false}, {150, 20, false}, {170, 50, false}};
  for (const Case& c : cases) {
    test::Px p = test::SurfacePixel(png, c.x, c.y);
    test::Px live = test::Bytes(rs().ReadPixel(c.x, c.y));
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
    EXPECT_EQ(p.r, live.r);
    EXPECT_EQ(p.b, live.b);
    if (c.red) {
      EXPECT_GT(p.r, 200);
      EXPECT_LT(p.g, 40);
      EXPECT_LT(p.b, 40);
    } else {
      EXPECT_EQ(p.r, 0);
      EXPECT_EQ(p.b, 40) << "camera background";
    }
  }
  SDL_FreeSurface(png);
}

TEST_F(RenderSystemTest, ClearColourFillsTheScreenWithoutACamera) {
  rs().set_clearColor(Color::FromBytes(10, 200, 30));
  Frames(1);
  test::Px p = test::Bytes(rs().ReadPixel(5, 5));
  EXPECT_EQ(p.r, 10);
  EXPECT_EQ(p.g, 200);
  EXPECT_EQ(p.b, 30);
  EXPECT_EQ(test::Bytes(rs().ReadPixel(500, 5)).a, 0) << "outside the screen";
}

// Which of two overlapping quads ends on top.
TEST_F(RenderSystemTest, SortingByLayerThenOrderThenSubmission) {
  struct Case {
    eng::SortKey first, second;
    bool secondOnTop;
  } cases[] = {
      {{0, 0}, {0, 0}, true},   // equal keys: later submission on top
      {{0, 5}, {0, 1}, false},  // higher order on top
      {{1, -9}, {0, 9}, false},  // layer beats order
      {{-1, 0}, {0, -5}, true},
  };
  for (const Case& c : cases) {
    eng::Context::Reset();
    ctx().time().set_fixedFrameStep(1.f / 60.f);
    rs().UseOffscreen({50, 50});
    Quad(0, 0, 40, 40, Color(1, 0, 0), c.first);
    Quad(10, 10, 40, 40, Color(0, 0, 1), c.second);
    Frames(1);
    test::Px p = test::Bytes(rs().ReadPixel(20, 20));
    SCOPED_TRACE(testing::Message() << "first {" << c.first.layer << "," << c.first.order << "} second {"
                                    << c.second.layer << "," << c.second.order << "}");
    EXPECT_EQ(p.b == 255, c.secondOnTop);
    EXPECT_EQ(p.r == 255, !c.secondOnTop);
    auto order = rs().lastDrawList().Sorted();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[1].index == 1, c.secondOnTop);
  }
}

// The order is by key, submission order among equal keys, whether the
// items came in order (most frames), nearly so, or not at all.
TEST(DrawListTest, SortedIsByKeyThenSubmission) {
  std::vector<std::vector<eng::SortKey>> cases = {
      {{0, 1}, {0, 1}, {0, 2}, {1, -3}, {1, -3}, {1, 0}},  // in order, with ties
      {{0, 1}, {0, 2}, {0, 0}, {0, 2}, {1, 0}},            // one late item
      {{2, 0}, {2, 0}, {2, 0}},                            // all equal
      {{5, 5}, {5, 4}, {3, 9}, {-1, 0}},                   // reversed
      // Runs in order, each tying with the others: the earlier submission
      // goes first across runs as within one.
      {{0, 0}, {1, 0}, {2, 0}, {0, 0}, {1, 0}, {1, 0}, {3, 0}, {0, 0}, {2, 0}},
      {{9, 0}, {0, 5}, {0, 5}, {1, 0}, {0, 5}},  // the world's items after the interface's
  };
  // As many runs as the merge takes, and one more.
  for (int runs : {8, 9}) {
    std::vector<eng::SortKey> keys;
    for (int r = 0; r < runs; ++r)
      for (int k = 0; k < 3; ++k) keys.push_back({0, runs - r + k});
    cases.push_back(keys);
  }
  // Long enough that a sort's partitioning (not only its insertion runs)
  // meets the ties: three keys, mixed and descending.
  std::vector<eng::SortKey> many;
  for (int i = 0; i < 200; ++i) many.push_back({(i * 7) % 3, 0});
  cases.push_back(many);
  many.clear();
  for (int i = 200; i > 0; --i) many.push_back({i / 40, 0});
  cases.push_back(many);
  // One kept list sorted into again and again, as the frames do.
  std::vector<eng::DrawList::Item> kept(500);
  for (const auto& keys : cases) {
    eng::DrawList list;
    for (eng::SortKey k : keys) {
      eng::DrawQuad q;
      q.sort = k;
      list.Add(q);
    }
    std::vector<size_t> expected(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) expected[i] = i;
    // Insertion by hand: a later item goes after every one not above it.
    for (size_t i = 1; i < expected.size(); ++i)
      for (size_t j = i; j > 0 && keys[expected[j]] < keys[expected[j - 1]]; --j) std::swap(expected[j], expected[j - 1]);
    std::vector<size_t> got, gotKept;
    for (const auto& item : list.Sorted()) got.push_back(static_cast<size_t>(item.index));
    EXPECT_EQ(got, expected) << "first key {" << keys[0].layer << "," << keys[0].order << "}, " << keys.size();
    list.SortInto(kept);
    for (const auto& item : kept) gotKept.push_back(static_cast<size_t>(item.index));
    EXPECT_EQ(gotKept, expected) << "into a kept list, " << keys.size() << " items";
  }
}

TEST_F(RenderSystemTest, ConsecutiveItemsOfOneTextureShareADrawCall) {
  eng::TextureId a = SolidTexture(Color(1, 0, 0));
  eng::TextureId b = SolidTexture(Color(0, 1, 0));
  struct Case {
    const char* what;
    int count;
    bool alternate;  // a, b, a, b… in submission order
    bool sortByTexture;  // b items get a higher order, so they draw after all a items
    int expectedCalls;
  } cases[] = {
      {"one texture", 100, false, false, 1},
      {"alternating textures", 10, true, false, 10},
      {"alternating, sorted into two runs", 10, true, true, 2},
  };
  for (auto backend : {eng::RenderBackend::Offscreen, eng::RenderBackend::NoDraw}) {
    for (const Case& c : cases) {
      for (int i = 0; i < c.count; ++i) {
        bool useB = c.alternate && i % 2 == 1;
        Quad(static_cast<float>(i % 20) * 5, 10, 8, 8, Color::White(), {0, c.sortByTexture && useB ? 1 : 0},
             useB ? b : a);
      }
      if (backend == eng::RenderBackend::NoDraw) rs().UseNoDraw({200, 100});
      Frames(1);
      EXPECT_EQ(rs().lastFrameStats().drawCalls, c.expectedCalls)
          << c.what << (backend == eng::RenderBackend::NoDraw ? " (no draw)" : "");
      EXPECT_EQ(rs().lastFrameStats().items, c.count);
      // Start the next case from an empty scene with the same textures.
      for (eng::Scene* s : ctx().scenes().loadedScenes()) s->DestroyAll();
      rs().UseOffscreen({200, 100});
    }
  }
}

TEST_F(RenderSystemTest, OnlyLiveDrawablesAreCollected) {
  auto* q = Quad(0, 0, 10, 10, Color(1, 0, 0));
  EXPECT_EQ(q->enables, 1) << "subclasses still hear about enabling";
  Frames(1);
  EXPECT_EQ(rs().lastFrameStats().items, 1);
  q->set_enabled(false);
  Frames(1);
  EXPECT_EQ(rs().lastFrameStats().items, 0);
  q->set_enabled(true);
  EXPECT_EQ(q->enables, 2);
  q->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(rs().lastFrameStats().items, 0);
  q->gameObject()->SetActive(true);
  eng::Destroy(q->gameObject());
  Frames(1);  // destroyed at the end of the frame, before drawing
  EXPECT_EQ(rs().lastFrameStats().items, 0);
  EXPECT_EQ(rs().drawableCount(), 0u);
  Frames(1);
  EXPECT_EQ(rs().lastFrameStats().items, 0);
}

TEST_F(RenderSystemTest, ClonesDrawOnTheirOwnAndTemplatesNever) {
  auto* q = Quad(0, 0, 10, 10, Color(1, 0, 0));
  eng::GameObject::Instantiate(*q->gameObject());
  Frames(1);
  EXPECT_EQ(rs().lastFrameStats().items, 2);
  std::string error;
  auto tmpl = eng::Resources::BuildTemplate(
      eng::Json::parse(R"({"name":"t","components":[{"type":"SpriteRenderer","fields":{"sprite":"宝箱"}}]})"), error);
  ASSERT_TRUE(tmpl) << error;
  Frames(1);
  EXPECT_EQ(rs().lastFrameStats().items, 2) << "a detached template draws nothing";
}

TEST_F(RenderSystemTest, TexturesFromImageBytesAndRefusedInput) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  std::vector<uint8_t> png(4096);
  SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  ASSERT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
  png.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);

  eng::TextureId id = rs().LoadTextureFromMemory(png);
  ASSERT_GT(id, 0);
  EXPECT_EQ(rs().TextureSize(id), eng::Vec2(6, 3));
  Quad(0, 0, 30, 30, Color::White(), {}, id);
  Frames(1);
  EXPECT_EQ(test::Bytes(rs().ReadPixel(15, 15)).g, 255);

  eng::LogCapture log;
  std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  EXPECT_EQ(rs().LoadTextureFromMemory(junk), RenderSystem::kNoTexture);
  EXPECT_EQ(rs().LoadTextureFromMemory(nullptr, 0), RenderSystem::kNoTexture);
  EXPECT_EQ(rs().RegisterTexture(nullptr), RenderSystem::kNoTexture);
  SDL_Surface* huge = SDL_CreateRGBSurfaceWithFormat(0, RenderSystem::kMaxTextureSide + 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_EQ(rs().RegisterTexture(huge), RenderSystem::kNoTexture);
  SDL_FreeSurface(huge);
  EXPECT_FALSE(log.Entries().empty()) << "refusals are logged";
}

TEST_F(RenderSystemTest, TexturesSurviveABackendChange) {
  eng::TextureId id = SolidTexture(Color(0, 0, 1));
  Quad(0, 0, 30, 30, Color::White(), {}, id);
  Frames(1);
  EXPECT_EQ(test::Bytes(rs().ReadPixel(10, 10)).b, 255);
  rs().UseNoDraw({64, 64});
  Frames(1);
  EXPECT_EQ(rs().lastFrameStats().items, 1);
  EXPECT_FALSE(rs().SaveScreenshot(test::TempDir() / "none.png")) << "nothing to save without pixels";
  rs().UseOffscreen({64, 64});
  Frames(1);
  EXPECT_EQ(test::Bytes(rs().ReadPixel(10, 10)).b, 255) << "the texture was made again for the new renderer";
}

// SDL's software rasteriser breaks on large textured triangles (it read
// outside the texture and crashed); such quads must still draw right.
TEST_F(RenderSystemTest, LargeTexturedQuadsDrawWhole) {
  rs().UseOffscreen({720, 1280});
  eng::TextureId big = SolidTexture(Color::FromBytes(40, 80, 120), 1280);
  struct Case {
    float x, y, w, h;
  } cases[] = {{0, 0, 720, 1280}, {-3000, -3000, 6720, 7280}, {100, 200, 500, 900}};
  for (const Case& c : cases) {
    auto* q = Quad(c.x, c.y, c.w, c.h, Color::White(), {}, big);
    Frames(1);
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    int wrong = 0;
    for (int y = 0; y < 1280; y += 16)
      for (int x = 0; x < 720; x += 16) {
        bool inside = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
        test::Px p = test::Bytes(rs().ReadPixel(x, y));
        if (inside && (p.r != 40 || p.g != 80 || p.b != 120)) ++wrong;
        if (!inside && p.b != 0) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(rs().lastFrameStats().drawCalls, 1);
    eng::DestroyImmediate(q->gameObject());
  }
}

// SDL's dummy video driver gives a window without a display.
TEST_F(RenderSystemTest, WindowBackendDrawsIntoTheWindow) {
  eng::Window window;
  std::string why;
  if (!window.Open("test", 320, 240, why)) GTEST_SKIP() << "no window: " << why;
  eng::TextureId tex = SolidTexture(Color(0, 1, 0));
  rs().UseWindow(window);
  EXPECT_EQ(rs().backend(), eng::RenderBackend::Window);
  EXPECT_EQ(rs().screenSize(), eng::Vec2(static_cast<float>(window.width()), static_cast<float>(window.height())));
  Quad(0, 0, 50, 50, Color::White(), {}, tex);
  Frames(1);
  EXPECT_EQ(test::Bytes(rs().ReadPixel(25, 25)).g, 255) << "the texture was made for the window's renderer";
  test::TempDir dir;
  EXPECT_TRUE(rs().SaveScreenshot(dir / "window.png"));
  SDL_Surface* png = IMG_Load((dir / "window.png").string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(test::SurfacePixel(png, 25, 25).g, 255);
  EXPECT_EQ(test::SurfacePixel(png, 100, 100).g, 0);
  SDL_FreeSurface(png);
  rs().Present();
  // Closing the window first: its textures are dropped before its renderer
  // goes, and drawing carries on offscreen.
  window.Close();
  EXPECT_EQ(rs().backend(), eng::RenderBackend::Offscreen);
  Frames(1);
  EXPECT_EQ(test::Bytes(rs().ReadPixel(25, 25)).g, 255);
}

TEST_F(RenderSystemTest, BadMeshesAreSkippedNotDrawn) {
  class Meshes : public eng::Drawable {
    ENG_COMPONENT(Meshes)
   public:
    void CollectDraw(eng::DrawList& out, const eng::Camera*) override {
      eng::DrawMesh good;
      good.positions = {{0, 0}, {40, 0}, {0, 40}};
      good.indices = {0, 1, 2};
      good.color = Color(1, 0, 0);
      out.Add(good);
      eng::DrawMesh outOfRange = good;
      outOfRange.indices = {0, 1, 7};
      out.Add(outOfRange);
      eng::DrawMesh ragged = good;
      ragged.indices = {0, 1};
      out.Add(ragged);
      eng::DrawMesh badColours = good;
      badColours.colors = {Color::White()};
      out.Add(badColours);
    }
  };
  eng::GameObject::Create("m")->AddComponent<Meshes>();
  Frames(1);
  EXPECT_EQ(rs().lastFrameStats().items, 4);
  EXPECT_EQ(rs().lastFrameStats().drawn, 1);
  EXPECT_EQ(test::Bytes(rs().ReadPixel(5, 5)).r, 255);
}

// The offscreen picture is drawn only when a frame asks for it or when it
// is read; reading it shows the state the last frame left.
TEST_F(RenderSystemTest, OffscreenDrawsOnlyTheFramesAskedForOrRead) {
  auto* q = Quad(0, 0, 200, 100, Color(1, 0, 0));
  Frames(10);
  EXPECT_EQ(rs().framesDrawn(), 0);
  EXPECT_TRUE(rs().pictureStale());

  EXPECT_EQ(test::Bytes(rs().ReadPixel(5, 5)).r, 255) << "reading draws the stale picture";
  EXPECT_EQ(rs().framesDrawn(), 1);
  EXPECT_EQ(rs().lastFrameStats().drawn, 1);
  EXPECT_EQ(rs().lastDrawList().size(), 1u);
  EXPECT_EQ(rs().framesDrawn(), 1) << "a picture up to date is not drawn again";

  q->color = Color(0, 1, 0);
  EXPECT_EQ(test::Bytes(rs().ReadPixel(5, 5)).r, 255) << "no frame ran since: the picture of the last one";
  Frames(1);
  EXPECT_EQ(test::Bytes(rs().ReadPixel(5, 5)).g, 255);
  EXPECT_EQ(rs().framesDrawn(), 2);

  struct Case {
    bool request, everyFrame;
    int frames;
    int64_t drawn;
    bool staleAfter;
  } cases[] = {{false, false, 3, 0, true}, {true, false, 3, 1, true}, {true, false, 1, 1, false},
               {false, true, 4, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.request) + std::to_string(c.everyFrame) + std::to_string(c.frames));
    rs().set_drawEveryFrame(c.everyFrame);
    if (c.request) rs().RequestDraw();
    int64_t before = rs().framesDrawn();
    Frames(c.frames);
    EXPECT_EQ(rs().framesDrawn() - before, c.drawn);
    EXPECT_EQ(rs().pictureStale(), c.staleAfter);
    rs().ReadPixel(0, 0);
  }
}

// Collecting only: the no-draw backend collects every frame and never
// rasterises.
TEST_F(RenderSystemTest, NoDrawCollectsEveryFrameWithoutDrawing) {
  rs().UseNoDraw({200, 100});
  Quad(0, 0, 10, 10, Color::White());
  Frames(3);
  EXPECT_FALSE(rs().pictureStale());
  EXPECT_EQ(rs().lastFrameStats().items, 1);
  EXPECT_EQ(rs().framesDrawn(), 0);
}

}  // namespace
