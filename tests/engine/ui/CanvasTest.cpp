/*
 * Builds small interfaces from canvases, pictures, text, masks and groups, and checks how they are
 * laid out, ordered, clipped and drawn. Tests of geometry and order collect a draw list straight
 * from the UI system and inspect it. Tests of the finished picture run frames and then read pixels
 * or the render system's last draw list. The expected numbers follow from a 720 by 1280 screen
 * with its centre at (360, 640), except where a test sets its own size. Draw list corners have y
 * growing downwards, while world and canvas coordinates have it growing upwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/Sprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using eng::Vec2;
using uitest::ExpectNear;

class CanvasTest : public uitest::UiTest {
 protected:
  // Draw items of the interface in draw order, as (kind, colour alpha, first corner).
  struct Drawn {
    eng::DrawList::Item::Kind kind;
    eng::Color color;
    // Which corner this is depends on the kind: a quad's corner 0 is its lower left, a text's is
    // the top left of its box, and a mesh gives its first vertex.
    Vec2 corner;
  };
  // Clears the list first, so a test can pass the same one again and count only the new items. The
  // list stays filled afterwards, and tests read texture, corners or indices from it that Drawn
  // leaves out. Collecting with true also prepares the interface, so no frame has to run first.
  static std::vector<Drawn> Draw(eng::DrawList& list) {
    list.Clear();
    eng::UiSystem::Get().Collect(list, true);
    std::vector<Drawn> out;
    for (const auto& item : list.Sorted()) {
      // An item's index counts within the array of its own kind, so the kind must pick the array
      // before the index means anything.
      switch (item.kind) {
        case eng::DrawList::Item::Kind::Quad:
          out.push_back({item.kind, list.quads()[item.index].color, list.quads()[item.index].corners[0]});
          break;
        case eng::DrawList::Item::Kind::Mesh:
          // A mesh has a colour for each vertex; the first stands for the whole here. The at()
          // calls throw on an empty mesh instead of reading past its end.
          out.push_back({item.kind, list.meshes()[item.index].colors.at(0), list.meshes()[item.index].positions.at(0)});
          break;
        case eng::DrawList::Item::Kind::Text:
          out.push_back({item.kind, list.texts()[item.index].color, list.texts()[item.index].boxTopLeft});
          break;
      }
    }
    return out;
  }
};

TEST_F(CanvasTest, ScalerFitsTheReferenceResolutionToTheScreen) {
  // Both axes give the same scale here, 540 / 1080 = 960 / 1920 = 0.5, so the first checks hold
  // whatever the match value does.
  eng::Screen::SetSize({540, 960});
  auto* g = eng::GameObject::Create("Canvas");
  auto* canvas = g->AddComponent<eng::Canvas>();
  auto* scaler = g->AddComponent<eng::CanvasScaler>();
  scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 1;
  eng::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // The root's rectangle is in canvas units, the screen size divided by the scale: 540 / 0.5 =
  // 1080 and 960 / 0.5 = 1920. Its world corners below are in pixels again.
  EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vec2{1080, 1920}));
  auto corners = canvas->rectTransform()->GetWorldCorners();
  ExpectNear(corners[0], {0, 0}, 0.01f, "the root covers the screen");
  ExpectNear(corners[2], {540, 960});

  // A wider screen with match 1 follows the height.
  eng::Screen::SetSize({1080, 960});
  // The scale and the root's size are worked out by the canvas update, so one is forced after a
  // change of screen or match and before the values are read.
  eng::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // The height gives 960 / 1920 = 0.5, and the width takes what is left over: 1080 / 0.5 = 2160
  // units, twice the reference.
  EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vec2{2160, 1920}));
  scaler->matchWidthOrHeight = 0;
  eng::Canvas::ForceUpdateCanvases();
  // With match 0 the width alone decides: 1080 / 1080 = 1.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);

  // Canvas units ↔ screen: 100 canvas units right of the centre are 100 × scale pixels.
  ExpectNear(eng::RectTransformUtility::CanvasToScreenPoint(*canvas, {100, 0}), {640, 480});
  // The way back must undo the way there. The centre of the 1080 by 960 screen is (540, 480) and
  // the scale is 1 by now, so 640 - 540 = 100 units.
  ExpectNear(eng::RectTransformUtility::ScreenToCanvasPoint(*canvas, {640, 480}), {100, 0});
}

TEST_F(CanvasTest, LayerRootsAreNumberedAndStretched) {
  auto* canvas = MakeCanvas();
  auto layers = eng::CanvasLayers::Create(*canvas, 3);
  ASSERT_EQ(layers.size(), 3u);
  // Layers are named by their index from zero, so the third of three is "2".
  EXPECT_EQ(layers[2]->name(), "2");
  EXPECT_EQ(eng::CanvasLayers::Find(*canvas, 1), layers[1]);
  auto* rt = layers[1]->GetComponent<eng::RectTransform>();
  // A layer takes the full size of its canvas, so elements anchored in it behave as if they were
  // placed on the canvas itself.
  EXPECT_EQ(rt->rect().size(), (Vec2{720, 1280}));
  auto again = eng::CanvasLayers::Create(*canvas, 4);
  EXPECT_EQ(again[0], layers[0]) << "existing layers are kept";
  // Asking for four with three present adds one. Making them all anew would leave seven children.
  EXPECT_EQ(canvas->gameObject()->childCount(), 4);
}

TEST_F(CanvasTest, DrawOrderFollowsSortingOrderThenHierarchy) {
  // The canvas that must end on top is made first, so the order of creation cannot produce the
  // expected result by chance.
  auto* top = MakeCanvas("Top", 5);
  auto* bottom = MakeCanvas("Bottom", 0);
  auto* a = MakeElement<eng::Image>("A", top->gameObject(), {10, 10});
  auto* b = MakeElement<eng::Image>("B", bottom->gameObject(), {10, 10});
  auto* b2 = MakeElement<eng::Image>("B2", bottom->gameObject(), {10, 10});
  // BChild is made after B2 but has to be drawn before it: the walk finishes B's whole subtree
  // before it goes on to the next sibling.
  auto* bChild = MakeElement<eng::Image>("BChild", b->gameObject(), {10, 10});
  a->set_color({1, 0, 0, 1});
  b->set_color({0, 1, 0, 1});
  bChild->set_color({0, 0, 1, 1});
  b2->set_color({1, 1, 0, 1});
  eng::DrawList list;
  auto drawn = Draw(list);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].color, b->color());
  EXPECT_EQ(drawn[1].color, bChild->color()) << "children draw over their parent";
  EXPECT_EQ(drawn[2].color, b2->color()) << "later siblings draw over earlier ones";
  EXPECT_EQ(drawn[3].color, a->color()) << "the higher sorting order is on top";
  for (const auto& item : list.Sorted()) EXPECT_GE(item.sort.layer, eng::kInterfaceLayerBase) << "over the world";

  // A nested canvas with its own sorting goes over the higher root canvas.
  auto* inner = eng::GameObject::Create("Inner", b2->gameObject());
  auto* innerCanvas = inner->AddComponent<eng::Canvas>();
  innerCanvas->overrideSorting = true;
  innerCanvas->sortingOrder = 9;
  auto* over = MakeElement<eng::Image>("Over", inner, {10, 10});
  over->set_color({1, 1, 1, 1});
  drawn = Draw(list);
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn.back().color, over->color());
}

// Root canvases come in tree order, the active scene's before the
// persistent one's, whatever order they were made or enabled in: here more
// of them than a sort handles by insertion alone, some moved to the
// persistent scene, some reordered among their siblings, some below a plain
// object, one object with two canvases (one tree).
TEST_F(CanvasTest, RootCanvasesComeInTreeOrderScenesFirst) {
  std::vector<eng::Canvas*> made;
  // The names carry the index, so a failure message below tells which canvas stands in the wrong
  // place.
  for (int i = 0; i < 30; ++i) made.push_back(MakeCanvas("C" + std::to_string(i)));
  auto* holder = eng::GameObject::Create("Holder");
  auto* held = eng::GameObject::Create("Held", holder);
  held->AddComponent<eng::Canvas>();
  // A second canvas on the same object must not add a second entry, so this line leaves the
  // expected count unchanged.
  made[7]->gameObject()->AddComponent<eng::Canvas>();
  // Moves the eight canvases 0, 4, 8 up to 28 to the persistent scene. The 22 others and the one
  // below Holder stay behind and have to come first.
  for (int i = 0; i < 30; i += 4) ctx().scenes().DontDestroyOnLoad(made[i]->gameObject());
  // The canvases 29, 13 and 9 changed below are no multiples of 4, so these changes act among the
  // objects that stayed in the active scene.
  made[29]->gameObject()->SetAsFirstSibling();
  made[13]->gameObject()->SetSiblingIndex(3);
  holder->SetSiblingIndex(5);
  // Off and on again makes this canvas the last one enabled while its place in the tree stays the
  // same, so a list kept in order of enabling would fail.
  made[9]->set_enabled(false);
  made[9]->set_enabled(true);
  // The same order found by walking the scenes' trees depth first.
  std::vector<eng::Canvas*> expected;
  // Goes no deeper once it meets a root canvas, so one tree gives one entry. CanvasOn answers with
  // a single canvas for an object, which also counts the object with two only once.
  std::function<void(eng::GameObject*)> visit = [&](eng::GameObject* g) {
    if (eng::Canvas* c = eng::UiSystem::Get().CanvasOn(g); c && c->isRootCanvas()) {
      expected.push_back(c);
      return;
    }
    for (const auto& child : g->children()) visit(child.get());
  };
  // The order of the loaded scenes carries over into the expected list. An entry may be null and
  // is passed over.
  for (eng::Scene* scene : ctx().scenes().loadedScenes())
    if (scene)
      for (const auto& root : scene->roots()) visit(root.get());
  // 30 canvases made in the loop and the one on Held give 31. The check also guards the walk
  // itself, since an empty expectation would prove little.
  ASSERT_EQ(expected.size(), 31u);
  // The second pass asks again with nothing changed in between, so an answer that is kept or
  // sorted in place has to stay the same.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<eng::Canvas*> got = eng::UiSystem::Get().RootCanvases();
    ASSERT_EQ(got.size(), expected.size()) << "pass " << pass;
    // Objects are compared, not canvases, because either canvas of the object that carries two
    // would be a right answer.
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i]->gameObject(), expected[i]->gameObject())
          << "pass " << pass << ", place " << i << ": " << got[i]->gameObject()->name() << " for "
          << expected[i]->gameObject()->name();
  }
}

TEST_F(CanvasTest, CanvasGroupAlphaMultipliesEveryElementBelow) {
  auto* canvas = MakeCanvas();
  auto* panel = MakeRect("Panel", canvas->gameObject(), {300, 300});
  auto* outer = panel->gameObject()->AddComponent<eng::CanvasGroup>();
  auto* row = MakeRect("Row", panel->gameObject(), {300, 100});
  auto* inner = row->gameObject()->AddComponent<eng::CanvasGroup>();
  auto* icon = MakeElement<eng::Image>("Icon", row->gameObject(), {50, 50});
  icon->set_color({1, 1, 1, 0.8f});
  outer->set_alpha(0.5f);
  inner->set_alpha(0.5f);
  // The picture's own alpha and both groups multiply: 0.8 × 0.5 × 0.5 = 0.2.
  EXPECT_NEAR(eng::UiQuery::AlphaOf(icon->gameObject()), 0.2f, 1e-5f);
  eng::DrawList list;
  auto drawn = Draw(list);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].color.a, 0.2f, 1e-5f) << "drawn with the combined alpha";

  // The inner group still counts but cuts off what lies above it, so the outer 0.5 drops out: 0.8
  // × 0.5 = 0.4.
  inner->ignoreParentGroups = true;
  EXPECT_NEAR(eng::UiQuery::AlphaOf(icon->gameObject()), 0.4f, 1e-5f);
  outer->set_alpha(0);
  // The inner group has to listen to its parents again, or the outer zero would not reach the icon
  // and it would still be drawn at 0.4.
  inner->ignoreParentGroups = false;
  drawn = Draw(list);
  EXPECT_TRUE(drawn.empty()) << "fully transparent elements are not submitted";
  outer->set_alpha(7);
  EXPECT_EQ(outer->alpha(), 1.f) << "alpha is kept within 0..1";
}

TEST_F(CanvasTest, ElementsArePlacedInScreenPixelsWithYDown) {
  auto* canvas = MakeCanvas();
  auto* img = MakeElement<eng::Image>("Img", canvas->gameObject(), {100, 50});
  img->rectTransform()->SetAnchorPreset(eng::AnchorPreset::BottomLeft, true, true);
  eng::DrawList list;
  Draw(list);
  ASSERT_EQ(list.quads().size(), 1u);
  // Corners run from the lower left over the upper left and upper right to the lower right. The
  // top edge of a picture 50 high at the bottom lies at 1280 - 50 = 1230.
  const auto& q = list.quads()[0];
  ExpectNear(q.corners[0], {0, 1280}, 0.01f, "lower-left at the screen's bottom");
  ExpectNear(q.corners[1], {0, 1230});
  ExpectNear(q.corners[2], {100, 1230});
  ExpectNear(q.corners[3], {100, 1280});
}

TEST_F(CanvasTest, APictureFollowsItsObjectsRectangleWhenItIsReplaced) {
  auto* canvas = MakeCanvas();
  auto* img = MakeElement<eng::Image>("Img", canvas->gameObject(), {100, 50});
  // The pointer is kept to compare addresses: the picture must go on answering with this same
  // component until it is destroyed.
  eng::RectTransform* first = img->rectTransform();
  // Objects made and destroyed elsewhere leave the answer as it was.
  eng::DestroyImmediate(eng::GameObject::Create("Other", canvas->gameObject()));
  EXPECT_EQ(img->rectTransform(), first);
  // Only the rectangle component goes; the object and its picture live on. The picture must answer
  // null from here on, not hand out a pointer to the destroyed one.
  eng::Context::Current().DestroyNow(first);
  EXPECT_EQ(img->rectTransform(), nullptr) << "the rectangle went";
  // The picture is not told about the new rectangle; it has to find it on its object by itself.
  auto* second = img->gameObject()->AddComponent<eng::RectTransform>();
  second->SetAnchorPreset(eng::AnchorPreset::BottomLeft, true, true);
  second->set_sizeDelta({40, 20});
  EXPECT_EQ(img->rectTransform(), second);
  eng::DrawList list;
  Draw(list);
  ASSERT_EQ(list.quads().size(), 1u);
  // Corner 2 is the upper right: 40 wide from the left edge, and 1280 - 20 = 1260 down.
  ExpectNear(list.quads()[0].corners[2], {40, 1260}, 0.01f, "drawn in the new rectangle");
}

TEST_F(CanvasTest, SpritesGiveTextureAndCoordinates) {
  auto* canvas = MakeCanvas();
  const eng::Sprite* s = eng::Sprites::RegisterPlaceholder("测试图", {1, 0, 0, 1}, {64, 32});
  ASSERT_NE(s, nullptr);
  // The element starts at 10 by 10, so the 64 by 32 read below can only come from the sprite's own
  // size.
  auto* img = MakeElement<eng::Image>("Img", canvas->gameObject(), {10, 10});
  img->set_sprite("测试图");
  EXPECT_EQ(img->spriteKey(), "测试图");
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vec2{64, 32}));
  eng::DrawList list;
  Draw(list);
  ASSERT_EQ(list.quads().size(), 1u);
  EXPECT_EQ(list.quads()[0].texture, s->texture);

  // The capture has to exist before the unknown key is set, since the message is logged during
  // that call.
  eng::LogCapture log;
  img->set_sprite("没有这张图");
  // An unknown key drops the earlier sprite instead of keeping it, and the key appears in the log
  // so the missing picture can be traced.
  EXPECT_EQ(img->sprite(), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("没有这张图"));
}

TEST_F(CanvasTest, MasksClipWhatLiesBelowThem) {
  auto* canvas = MakeCanvas();
  auto* view = MakeRect("View", canvas->gameObject(), {200, 200});  // x 260..460, y 540..740
  view->gameObject()->AddComponent<eng::RectMask2D>();
  auto* img = MakeElement<eng::Image>("Img", view->gameObject(), {200, 200}, {100, 0});  // x 360..560
  // Its centre lies at 360 + 300 = 660, so it spans x 635..685 and starts beyond the mask's right
  // edge at 460.
  auto* outside = MakeElement<eng::Image>("Outside", view->gameObject(), {50, 50}, {300, 0});
  (void)outside;
  (void)img;
  eng::DrawList list;
  Draw(list);
  // A picture cut by the mask is submitted as a mesh instead of a quad, and the one wholly outside
  // gives neither.
  EXPECT_TRUE(list.quads().empty());
  ASSERT_EQ(list.meshes().size(), 1u) << "the element out of view is not drawn";
  const auto& m = list.meshes()[0];
  float area = 0, minX = 1e9f, maxX = -1e9f;
  // Adds up the triangles as half the cross product of two edges. The absolute value makes the
  // winding irrelevant, and the test on i + 2 keeps to whole triangles without subtracting from an
  // unsigned size.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec2 p0 = m.positions[m.indices[i]], p1 = m.positions[m.indices[i + 1]], p2 = m.positions[m.indices[i + 2]];
    area += std::fabs(Vec2::Cross(p1 - p0, p2 - p0)) * 0.5f;
  }
  for (Vec2 p : m.positions) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  EXPECT_NEAR(area, 100 * 200, 0.5f) << "only the half inside the mask";
  EXPECT_NEAR(minX, 360, 0.01f);
  EXPECT_NEAR(maxX, 460, 0.01f);
  ASSERT_EQ(m.uvs.size(), m.positions.size());
  float maxU = 0;
  for (Vec2 uv : m.uvs) maxU = std::max(maxU, uv.x);
  // The picture is 200 wide and is cut after 100, so the right edge of the remaining part samples
  // at 100 / 200 = 0.5. A value of 1 would mean the whole texture squeezed into half the space.
  EXPECT_NEAR(maxU, 0.5f, 1e-4f) << "texture coordinates are cut with the geometry";
}

TEST_F(CanvasTest, TextIsSubmittedInItsBox) {
  auto* canvas = MakeCanvas();
  auto* text = MakeElement<eng::Text>("Label", canvas->gameObject(), {200, 60});
  text->set_text("确定");
  text->fontSize = 30;
  text->alignment = eng::TextAlign::MiddleCenter;
  text->outline = true;
  eng::DrawList list;
  Draw(list);
  ASSERT_EQ(list.texts().size(), 1u);
  const auto& t = list.texts()[0];
  EXPECT_EQ(t.text, "确定");
  EXPECT_FLOAT_EQ(t.fontSize, 30);
  // A box of 200 by 60 centred on (360, 640) starts at 360 - 100 = 260 and 640 - 30 = 610. The
  // alignment travels with the item and does not shift the box.
  ExpectNear(t.boxTopLeft, {260, 610});
  ExpectNear(t.boxSize, {200, 60});
  EXPECT_TRUE(t.outline);
  EXPECT_EQ(t.align, eng::TextAlign::MiddleCenter);
}

TEST_F(CanvasTest, AnImagesMaterialTintsGlowsAndGreysWhatItDraws) {
  auto* canvas = MakeCanvas();
  // Covers the whole screen, so the pixel in the middle that is read below belongs to this picture
  // alone.
  auto* back = MakeElement<eng::Image>("Back", canvas->gameObject(), {720, 1280});
  auto& rs = ctx().Service<eng::RenderSystem>();
  struct Case {
    const char* what;
    std::function<void(eng::Material&)> set;
    eng::Color want;
  };
  // A tint multiplies: (0.5, 0.5, 1) by red leaves (0.5, 0, 0). A glow moves the colour towards
  // the glow colour by its strength, so half way to white turns 0.5 into 0.75. Full grey leaves
  // three equal channels.
  const Case cases[] = {
      {"plain", [](eng::Material&) {}, {0.5f, 0.5f, 1, 1}},
      {"tint", [](eng::Material& m) { m.set_color({1, 0, 0, 1}); }, {0.5f, 0, 0, 1}},
      {"glow", [](eng::Material& m) { m.SetFloat("_Glow", 0.5f); }, {0.75f, 0.75f, 1, 1}},
      {"glow colour",
       [](eng::Material& m) {
         m.SetFloat("_Glow", 1);
         // At strength 1 the glow colour replaces the picture's own, which is why blue falls from
         // 1 to 0 here. Merely adding yellow would have left it at 1.
         m.SetColor("_GlowColor", {1, 1, 0, 1});
       },
       {1, 1, 0, 1}},
      {"grey", [](eng::Material& m) { m.SetFloat("_Grey", 1); }, {0.46f, 0.46f, 0.46f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    back->set_color({0.5f, 0.5f, 1, 1});
    // A new material for each case keeps the settings of one from leaking into the next.
    auto m = eng::Material::Create(c.what);
    c.set(*m);
    back->set_material(m);
    // ReadPixel shows what the last frame drew, so a frame has to run after the material is set.
    Frames(1);
    const eng::Color px = rs.ReadPixel(360, 640);
    EXPECT_NEAR(px.r, c.want.r, 0.02f);
    EXPECT_NEAR(px.g, c.want.g, 0.02f);
    EXPECT_NEAR(px.b, c.want.b, 0.02f);
  }
  // No material: the plain look again.
  back->set_material(nullptr);
  Frames(1);
  // The last case left the picture grey with blue near 0.46, so a blue of 1 shows that the
  // material has really let go.
  EXPECT_NEAR(rs.ReadPixel(360, 640).b, 1.f, 0.02f);
}

TEST_F(CanvasTest, TheRenderSystemDrawsTheInterfaceOverTheWorld) {
  auto* canvas = MakeCanvas();
  auto* back = MakeElement<eng::Image>("Back", canvas->gameObject(), {720, 1280});
  back->set_color({1, 0, 0, 1});
  auto* corner = MakeElement<eng::Image>("Corner", canvas->gameObject(), {100, 100});
  corner->rectTransform()->SetAnchorPreset(eng::AnchorPreset::TopLeft, true, true);
  corner->set_color({0, 0, 1, 1});
  Frames(1);
  auto& rs = ctx().Service<eng::RenderSystem>();
  EXPECT_EQ(rs.lastDrawList().quads().size(), 2u);
  eng::Color mid = rs.ReadPixel(360, 640);
  EXPECT_GT(mid.r, 0.9f);
  EXPECT_LT(mid.b, 0.1f);
  // The pixel (10, 10) lies within the 100 by 100 picture in the top left corner, where both
  // pictures overlap.
  eng::Color topLeft = rs.ReadPixel(10, 10);
  EXPECT_GT(topLeft.b, 0.9f) << "the later sibling on top, at the top-left in SDL pixels";
  canvas->gameObject()->SetActive(false);
  // The last draw list belongs to the last frame, so it empties only after another one has run.
  Frames(1);
  EXPECT_EQ(rs.lastDrawList().size(), 0u);
}

// With the pass off the canvas stays on but nothing is laid out in the
// frame nor drawn; on again, the next frame draws it all.
TEST_F(CanvasTest, AnInterfacePassSwitchedOffDrawsNothingUntilItIsOnAgain) {
  auto& rs = ctx().Service<eng::RenderSystem>();
  auto& ui = eng::UiSystem::Get();
  auto* canvas = MakeCanvas();
  auto* back = MakeElement<eng::Image>("Back", canvas->gameObject(), {720, 1280});
  back->set_color({1, 0, 0, 1});
  Frames(1);
  ASSERT_EQ(rs.lastDrawList().quads().size(), 1u);
  ui.set_passEnabled(false);
  // Taken after the pass is switched off, so any pass that still ran in the two frames below would
  // show as a higher number.
  const uint64_t pass = ui.pass();
  // Made while the pass is off: it must not be drawn yet, but it must not be lost either.
  MakeElement<eng::Image>("Later", canvas->gameObject(), {100, 100});
  Frames(2);
  EXPECT_EQ(ui.pass(), pass) << "no pass ran";
  EXPECT_EQ(rs.lastDrawList().size(), 0u);
  eng::DrawList asked;
  ui.Collect(asked, true);
  EXPECT_EQ(asked.size(), 0u) << "not even when asked to prepare";
  EXPECT_TRUE(canvas->isActiveAndEnabled()) << "the canvas stays on";
  ui.set_passEnabled(true);
  Frames(1);
  EXPECT_GT(ui.pass(), pass);
  EXPECT_EQ(rs.lastDrawList().quads().size(), 2u) << "the picture made meanwhile too";
}

TEST_F(CanvasTest, PicturesReachTheFrameInHierarchyOrderWhateverOrderTheyTurnedOnIn) {
  auto& rs = ctx().Service<eng::RenderSystem>();
  auto* canvas = MakeCanvas();
  // The count is taken with the canvas present but before any picture, so the comparison below
  // concerns the pictures alone.
  const size_t listed = rs.drawableCount();
  auto* under = MakeElement<eng::Image>("Under", canvas->gameObject(), {720, 1280});
  under->set_color({1, 0, 0, 1});
  auto* over = MakeElement<eng::Image>("Over", canvas->gameObject(), {720, 1280});
  over->set_color({0, 0, 1, 1});
  EXPECT_EQ(rs.drawableCount(), listed) << "the interface pass lists its pictures, not the render system";
  // The lower sibling turns on last: it still draws first.
  over->set_enabled(false);
  under->set_enabled(false);
  over->set_enabled(true);
  under->set_enabled(true);
  Frames(1);
  // A reference to the render system's own list, so it is read before the next frame runs.
  const auto& list = rs.lastDrawList();
  auto order = list.Sorted();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(list.quads()[order[0].index].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(list.quads()[order[1].index].color, (eng::Color{0, 0, 1, 1}));
  EXPECT_GT(rs.ReadPixel(360, 640).b, 0.9f);
  // Off and on again, a picture is drawn again.
  over->gameObject()->SetActive(false);
  Frames(1);
  // With the upper picture gone, the red one beneath shows through in the same pixel.
  EXPECT_GT(rs.ReadPixel(360, 640).r, 0.9f);
  over->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_GT(rs.ReadPixel(360, 640).b, 0.9f);
}

}  // namespace

namespace {

// Adds nothing to its base; it only gives the camera test a suite name of its own.
class CameraCanvasTest : public CanvasTest {};

TEST_F(CameraCanvasTest, ACameraCanvasLiesInTheWorldInFrontOfItsCamera) {
  auto* camObj = eng::GameObject::Create("Main Camera");
  camObj->set_tag("MainCamera");
  auto* cam = camObj->AddComponent<eng::Camera>();
  // The size is half the visible height in world units: 1280 / (2 × 6.4) = 100.
  cam->orthographicSize = 6.4f;  // 100 pixels a unit on the 1280 high screen
  camObj->transform().set_position({1, 2});
  auto* canvas = MakeCanvas("Battle", 3);
  // Mode and camera are both set before the forced update, which then places the canvas in front
  // of that camera.
  canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
  canvas->set_worldCamera(cam);
  eng::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(canvas->eventCamera(), cam);
  auto* img = MakeElement<eng::Image>("Target", canvas->gameObject(), {100, 100}, {100, 0});
  auto corners = img->rectTransform()->GetWorldCorners();
  // The camera at (1, 2) is the canvas centre. 100 pixels to the right is one unit, so the
  // picture's centre is (2, 2), and its half size of 50 pixels gives 1.5 and 2.5.
  ExpectNear(corners[0], {1.5f, 1.5f}, 1e-4f, "world units");
  ExpectNear(corners[2], {2.5f, 2.5f}, 1e-4f);
  ExpectNear(eng::UiQuery::ScreenCenterOf(img->gameObject()), {460, 640}, 0.01f);
  Vec2 local;
  ASSERT_TRUE(eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(img->rectTransform(), {420, 660}, cam, local));
  // The picture's centre is at (460, 640) on the screen, so the point lies 420 - 460 = -40 across
  // and 660 - 640 = 20 up. Screen points have y growing upwards here.
  ExpectNear(local, {-40, 20}, 0.01f);

  eng::DrawList list;
  Draw(list);
  ASSERT_EQ(list.quads().size(), 1u);
  // The same lower left corner in the draw list's downward y: 460 - 50 = 410 and 640 + 50 = 690.
  ExpectNear(list.quads()[0].corners[0], {410, 690}, 0.01f, "SDL pixels");
  // The canvas's order of 3 is used as the layer directly, without the interface base that screen
  // canvases are raised by.
  EXPECT_EQ(list.quads()[0].sort.layer, 3) << "sorted among the world's layers";

  auto* button = img->gameObject()->AddComponent<eng::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  test::UiDriver::Click("Battle/Target");
  EXPECT_EQ(clicks, 1);
  // Asked directly here, without the event system, to show that the raycaster itself converts
  // screen points through the camera.
  auto* raycaster = canvas->gameObject()->AddComponent<eng::GraphicRaycaster>();
  std::vector<eng::RaycastResult> hits;
  raycaster->Raycast(Vec2{460, 640}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.Get(), img->gameObject());
}

}  // namespace

namespace {

// An object that ever carried a canvas keeps the mark, whether the canvas
// was added, copied with a clone or destroyed since; one that never did
// has none, so a sweep trusting the mark never misses a canvas.
TEST_F(CanvasTest, AnObjectKeepsItsCanvasMark) {
  // The marks are a set of bits, and the parentheses are needed because != binds tighter than &.
  const auto marked = [](const eng::GameObject* g) { return (g->holderMarks() & eng::Component::kHoldsCanvas) != 0; };
  eng::GameObject* plain = eng::GameObject::Create("plain");
  plain->AddComponent<eng::RectTransform>();
  plain->AddComponent<eng::Image>();
  EXPECT_FALSE(marked(plain));
  eng::GameObject* holder = eng::GameObject::Create("holder");
  eng::Canvas* canvas = holder->AddComponent<eng::Canvas>();
  EXPECT_TRUE(marked(holder));
  eng::GameObject* clone = eng::GameObject::Instantiate(*holder);
  EXPECT_TRUE(marked(clone));
  eng::Destroy(canvas);
  // Destroy takes effect later than the call, so a frame has to run before the canvas is really
  // gone and the mark can be checked without it.
  eng::Context::Current().RunFrame();
  EXPECT_EQ(holder->GetComponent<eng::Canvas>(), nullptr);
  EXPECT_TRUE(marked(holder));
}

}  // namespace
