#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/common/Common.h"
#include "core/common/Image范围.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/common/CommonFixture.h"

namespace {

using commontest::ExpectNear;
using eng::Vec2;
using AT = Common::AnchorType;

class CommonUiTest : public commontest::CommonTest {
 protected:
  // A tiny element whose pivot sits on the screen point.
  eng::RectTransform* PointAt(Vec2 p) { return WorldRect("point", p.x - 1, p.y - 1, p.x + 1, p.y + 1); }

  // A canvas that casts for its own graphics, with images at the rectangles.
  eng::Canvas* CastingCanvas(const std::string& name, const std::vector<eng::Rect>& images) {
    eng::Canvas* c = MakeCanvas(name);
    c->gameObject()->AddComponent<eng::GraphicRaycaster>();
    for (const eng::Rect& r : images)
      MakeRect("image", c->gameObject(), r.size(), r.center() - Vec2{360, 640})->gameObject()->AddComponent<eng::Image>();
    return c;
  }

  static void PointerTo(Vec2 p) {
    eng::Input::InjectMouseMove(p);
    Frames(1);
  }

  // One walk of the area over `walked`'s points held to the single test on
  // their twins in `single`: the same answers and the same local positions
  // left behind. Returns how many points were inside.
  static int ExpectWalkAsSingle(const std::vector<eng::RectTransform*>& single,
                                const std::vector<eng::RectTransform*>& walked, const eng::RectTransform& area, int walk) {
    int inside = 0;
    {
      Image范围 range(area);
      for (size_t i = 0; i < single.size(); ++i) {
        const bool expected = Common::是否在Image范围内(*single[i], area);
        EXPECT_EQ(range.含(*walked[i]), expected) << "walk " << walk << " point " << i;
        inside += expected;
      }
    }
    for (size_t i = 0; i < single.size(); ++i) {
      const Vec2 a = single[i]->transform().localPosition(), b = walked[i]->transform().localPosition();
      EXPECT_EQ(a.x, b.x) << "walk " << walk << " point " << i;
      EXPECT_EQ(a.y, b.y) << "walk " << walk << " point " << i;
    }
    return inside;
  }
};

TEST_F(CommonUiTest, PivotInsideAnImageCountsItsMinimumEdgesOnly) {
  eng::RectTransform* image = WorldRect("image", 100, 100, 200, 200);
  struct Case {
    Vec2 p;
    bool inside;
    const char* what;
  };
  const Case cases[] = {
      {{150, 150}, true, "centre"},  {{100, 150}, true, "left edge"},  {{150, 100}, true, "bottom edge"},
      {{200, 150}, false, "right edge"}, {{150, 200}, false, "top edge"}, {{99, 150}, false, "outside"},
      {{100, 100}, true, "lower-left corner"},
  };
  for (const Case& c : cases) EXPECT_EQ(Common::是否在Image范围内(*PointAt(c.p), *image), c.inside) << c.what;
  ExpectNear(Common::ConvertImagePosToScreenPos(*image), {150, 150});
}

// Points deep under shared, turned and scaled layers, walked by one area
// while their placement is stale (moved through their Transforms, a layer
// resized): two identical trees, one walked by the single test and one by
// the area taken once, give the same answers and leave every point at the
// same place, to the bit, walk after walk.
TEST_F(CommonUiTest, AnAreaTakenOnceOverNestedStalePointsAnswersAndPlacesAsTheSingleTest) {
  struct Tree {
    eng::RectTransform* layer;
    std::vector<eng::RectTransform*> points;
  };
  auto build = [this](const std::string& name) {
    Tree t;
    eng::Canvas* c = MakeCanvas(name);
    eng::RectTransform* outer = MakeRect("outer", c->gameObject(), {500, 900}, {13.5f, -7.25f});
    outer->transform().set_localRotation(11.f);
    outer->transform().set_localScale({1.25f, 0.8f});
    t.layer = MakeRect("layer", outer->gameObject(), {300, 400}, {-20.f, 35.f});
    t.layer->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
    t.layer->set_sizeDelta({-40, -60});
    for (int car = 0; car < 6; ++car) {
      eng::RectTransform* carriage =
          MakeRect("car", t.layer->gameObject(), {40, 20}, {-150.f + 55.f * static_cast<float>(car), 90.f - 30.f * static_cast<float>(car)});
      carriage->transform().set_localRotation(17.f * static_cast<float>(car));
      for (int k = 0; k < 3; ++k)
        t.points.push_back(MakeRect("seg", carriage->gameObject(), {8, 8}, {9.f * static_cast<float>(k), -4.f}));
    }
    return t;
  };
  Tree single = build("single"), walked = build("walked");
  eng::RectTransform* area = WorldRect("area", 260, 520, 420, 760);
  area->transform().set_localRotation(-8.f);
  for (int walk = 0; walk < 4; ++walk) {
    // The same stale changes in both trees.
    for (Tree* t : {&single, &walked}) {
      for (size_t i = 0; i < t->points.size(); ++i) {
        eng::Transform& tr = t->points[i]->transform();
        tr.set_localPosition(tr.localPosition() + Vec2{7.3f * static_cast<float>(walk), -3.1f * static_cast<float>(i % 4)});
      }
      t->layer->set_sizeDelta({-40.f + 25.f * static_cast<float>(walk), -60.f});
    }
    const int inside = ExpectWalkAsSingle(single.points, walked.points, *area, walk);
    for (size_t i = 0; i < single.points.size(); ++i) {
      const Vec2 wa = single.points[i]->position(), wb = walked.points[i]->position();
      EXPECT_EQ(wa.x, wb.x) << "walk " << walk << " point " << i;
      EXPECT_EQ(wa.y, wb.y) << "walk " << walk << " point " << i;
    }
    EXPECT_GT(inside, 0) << "walk " << walk << ": some points lie inside";
    EXPECT_LT(inside, static_cast<int>(single.points.size())) << "walk " << walk;
  }
}

// Points on, just inside and just past an area's edges, far beyond it and
// inside it, each under its own turned, scaled (one mirrored) and anchored
// parent, near or far from the point, below a moved, turned and scaled
// layer; placed through their Transforms (stale until read), then shifted by
// tiny layer resizes. An area taken once, whose quick bound throws out points
// before the exact test, answers as the single test for every one and leaves
// the same placement behind.
TEST_F(CommonUiTest, AnAreaTakenOnceNeverThrowsOutAPointTheSingleTestTakesIn) {
  eng::RectTransform* area = WorldRect("area", 300, 500, 420, 700);
  area->transform().set_localRotation(23.f);
  area->transform().set_localScale({1.5f, 0.75f});
  (void)area->position();
  const eng::Transform::Matrix areaWorld = area->transform().WorldMatrix();
  // In the area's own rectangle, (-60, -100) to (60, 100); its minimum edges
  // count as inside, its maximum ones not.
  const Vec2 at[] = {{0, 0},          {-60, 10},        {60, -20},        {5, -100},        {5, 100},
                     {-60, -100},     {60, 100},        {-60.0001f, 10},  {-59.9999f, 10},  {59.9999f, -20},
                     {60.0001f, -20}, {-60.01f, 10},    {59.99f, -20},    {5, 99.99f},      {5, 100.01f},
                     {5, -100.01f},   {60.5f, 0},       {-61, 50},        {200, 0},         {-1000, 400},
                     {0, -350}};
  struct Parent {
    Vec2 from;  // the parent's world position, from the point's
    Vec2 scale;
    float turn;
    Vec2 anchor;  // anchors in the layer (away from its middle they follow its size)
  };
  const Parent parents[] = {
      {{0, 0}, {1, 1}, 0, {0.5f, 0.5f}},
      {{250, -40}, {3.5f, 2.8f}, 37, {0, 0}},
      {{-3, 2}, {0.2f, 0.16f}, -120, {1, 0.3f}},
      {{-90, 160}, {-2, 1.6f}, 75, {0.25f, 1}},
  };
  struct Tree {
    eng::RectTransform* layer;
    std::vector<eng::RectTransform*> points;
  };
  auto build = [&](const std::string& name) {
    Tree t;
    eng::Canvas* c = MakeCanvas(name);
    eng::RectTransform* outer = MakeRect("outer", c->gameObject(), {500, 900}, {-31.5f, 18.25f});
    outer->transform().set_localRotation(-14.f);
    outer->transform().set_localScale({0.9f, 1.35f});
    t.layer = MakeRect("layer", outer->gameObject(), {300, 400});
    t.layer->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
    t.layer->set_sizeDelta({-40, -60});
    for (Vec2 a : at)
      for (const Parent& p : parents) {
        eng::RectTransform* car = MakeRect("car", t.layer->gameObject(), {40, 20});
        car->set_anchorMin(p.anchor);
        car->set_anchorMax(p.anchor);
        car->transform().set_localRotation(p.turn);
        car->transform().set_localScale(p.scale);
        const Vec2 target = areaWorld.Apply(a);
        car->transform().set_position(target + p.from);
        eng::RectTransform* point = MakeRect("seg", car->gameObject(), {8, 8});
        point->transform().set_position(target);
        t.points.push_back(point);
      }
    return t;
  };
  Tree single = build("single"), walked = build("walked");
  for (int walk = 0; walk < 3; ++walk) {
    for (Tree* t : {&single, &walked})
      t->layer->set_sizeDelta({-40.f + 0.003f * static_cast<float>(walk), -60.f - 0.002f * static_cast<float>(walk)});
    const int inside = ExpectWalkAsSingle(single.points, walked.points, *area, walk);
    EXPECT_GT(inside, static_cast<int>(single.points.size()) / 4) << "walk " << walk;
    EXPECT_LT(inside, static_cast<int>(single.points.size()) * 3 / 4) << "walk " << walk;
  }
}

// Blocks of segments (children of one turned, scaled layer, each with its
// picture at its origin) boxed by their local positions: far off, straddling
// an edge, hugging a minimum (inside) or a maximum (outside) edge from either
// side, around the whole area. A box the area passes over holds no picture
// the single test takes in; a box that holds one is never passed over; the
// far ones are passed over; nothing is before the layer is placed in the walk.
TEST_F(CommonUiTest, AnAreaPassesOverOnlyBlocksWhosePointsTheSingleTestLeavesOut) {
  eng::RectTransform* area = WorldRect("area", 300, 500, 420, 700);
  area->transform().set_localRotation(23.f);
  area->transform().set_localScale({1.5f, 0.75f});
  (void)area->position();
  eng::Canvas* c = MakeCanvas("blocks");
  eng::RectTransform* outer = MakeRect("outer", c->gameObject(), {500, 900}, {-31.5f, 18.25f});
  outer->transform().set_localRotation(-14.f);
  outer->transform().set_localScale({0.9f, -1.35f});
  eng::RectTransform* layer = MakeRect("layer", outer->gameObject(), {300, 400});
  (void)layer->position();
  // From the area's own rectangle, (-60, -100) to (60, 100), to the layer's space.
  const eng::Transform::Matrix toLayer = layer->transform().WorldMatrix().Inverse() * area->transform().WorldMatrix();
  struct Box {
    Vec2 a, b;  // corners in the area's rectangle
    const char* what;
    bool far;
  };
  const Box boxes[] = {
      {{200, 0}, {260, 40}, "far right", true},
      {{-400, -900}, {-300, -700}, "far below left", true},
      {{-70, -10}, {-50, 10}, "straddling the left edge", false},
      {{-60, 0}, {-60, 0}, "on the left edge", false},
      {{60, 0}, {60, 0}, "on the right edge", false},
      {{60.001f, 5}, {60.001f, 5}, "a hair past the right edge", false},
      {{-60.001f, 5}, {-60.001f, 5}, "a hair before the left edge", false},
      {{5, 100}, {30, 100.5f}, "along the top edge", false},
      {{61, -120}, {90, 120}, "beside the right edge", false},
      {{-200, -300}, {200, 300}, "around the whole area", false},
  };
  std::vector<eng::RectTransform*> first;
  for (const Box& box : boxes) {
    const Vec2 p = toLayer.Apply(box.a), q = toLayer.Apply(box.b);
    const Vec2 lo{std::min(p.x, q.x), std::min(p.y, q.y)}, hi{std::max(p.x, q.x), std::max(p.y, q.y)};
    // The box's corners, middle and edge midpoints, each a segment with its picture.
    std::vector<eng::RectTransform*> pictures;
    for (float u : {0.f, 0.5f, 1.f})
      for (float v : {0.f, 0.5f, 1.f}) {
        eng::RectTransform* seg = MakeRect("seg", layer->gameObject(), {48, 48});
        seg->transform().set_localPosition({u == 1 ? hi.x : lo.x + u * (hi.x - lo.x), v == 1 ? hi.y : lo.y + v * (hi.y - lo.y)});
        pictures.push_back(MakeRect("pic", seg->gameObject(), {48, 48}));
      }
    Image范围 range(*area);
    EXPECT_FALSE(range.块外(*layer, lo, hi)) << box.what << ": the layer is not placed yet";
    int inside = 0;
    for (eng::RectTransform* pic : pictures) inside += range.含(*pic);
    const bool passed = range.块外(*layer, lo, hi);
    for (eng::RectTransform* pic : pictures) {
      const bool single = Common::是否在Image范围内(*pic, *area);
      EXPECT_FALSE(passed && single) << box.what << ": passed over a picture inside";
    }
    if (inside > 0) {
      EXPECT_FALSE(passed) << box.what;
    }
    EXPECT_EQ(passed, box.far) << box.what;
  }
  // Layers never walked beside the walked one: a centred one is passed over
  // through its placed parent, one anchored off its parent's centre is not
  // (its placement would move it), and neither when near.
  eng::RectTransform* centred = MakeRect("centred", outer->gameObject(), {300, 400});
  eng::RectTransform* skewed = MakeRect("skewed", outer->gameObject(), {300, 400});
  skewed->set_anchorMin({0, 0});
  skewed->set_anchorMax({0, 0});
  eng::RectTransform* seg = MakeRect("seg", layer->gameObject(), {48, 48});
  eng::RectTransform* pic = MakeRect("pic", seg->gameObject(), {48, 48});
  Image范围 range(*area);
  (void)range.含(*pic);
  const Vec2 far = toLayer.Apply({400, 0}), near = toLayer.Apply({0, 0});
  EXPECT_TRUE(range.块外(*centred, far, far));
  EXPECT_FALSE(range.块外(*skewed, far, far));
  EXPECT_FALSE(range.块外(*centred, near, near));
}

// One area tested against many points gives the single test's answer for
// each, on a plain, a turned and scaled, and a collapsed area (whose failed
// conversion tests (0, 0)).
TEST_F(CommonUiTest, AnAreaTakenOnceAnswersAsTheSingleTest) {
  eng::RectTransform* plain = WorldRect("plain", 100, 100, 200, 200);
  eng::RectTransform* turned = WorldRect("turned", 100, 100, 200, 200);
  turned->transform().set_localRotation(30.f);
  turned->transform().set_localScale({1.5f, 0.5f});
  eng::RectTransform* collapsed = WorldRect("collapsed", -50, -50, 50, 50);
  collapsed->transform().set_localScale({0, 0});
  const Vec2 points[] = {{150, 150}, {100, 150}, {150, 100}, {200, 150}, {150, 200}, {99, 150},
                         {100, 100}, {80, 160},  {215, 150}, {150, 175}, {0, 0},     {-400, 300}};
  for (eng::RectTransform* area : {plain, turned, collapsed}) {
    Image范围 range(*area);
    int inside = 0;
    for (Vec2 p : points) {
      eng::RectTransform* point = PointAt(p);
      const bool single = Common::是否在Image范围内(*point, *area);
      EXPECT_EQ(range.含(*point), single) << area->gameObject()->name() << " at " << p.x << ", " << p.y;
      inside += single;
    }
    if (area == collapsed) {
      EXPECT_EQ(inside, static_cast<int>(std::size(points))) << "every point reads as (0, 0), inside its rectangle";
    } else {
      EXPECT_GT(inside, 0) << area->gameObject()->name() << ": the table reaches inside";
      EXPECT_LT(inside, static_cast<int>(std::size(points))) << area->gameObject()->name();
    }
  }
}

TEST_F(CommonUiTest, OverlapIsStrict) {
  eng::RectTransform* box = WorldRect("box", 0, 0, 100, 100);
  struct Case {
    eng::Rect other;
    bool overlaps;
    const char* what;
  };
  const Case cases[] = {
      {{100, 0, 100, 100}, false, "sharing an edge"}, {{100, 100, 50, 50}, false, "touching a corner"},
      {{25, 25, 50, 50}, true, "inside"},              {{50, 50, 100, 100}, true, "partly over"},
      {{300, 300, 10, 10}, false, "apart"},
  };
  for (const Case& c : cases) {
    eng::RectTransform* o = WorldRect(c.what, c.other.xMin(), c.other.yMin(), c.other.xMax(), c.other.yMax());
    EXPECT_EQ(Common::判断图片有重叠(*box, *o), c.overlaps) << c.what;
    EXPECT_EQ(Common::判断图片有重叠(*o, *box), c.overlaps) << c.what;
  }
  const std::vector<Vec2> corners = Common::Get四角坐标(*box);
  ASSERT_EQ(corners.size(), 4u);
  ExpectNear(corners[0], {0, 0});
  ExpectNear(corners[1], {0, 100});
  ExpectNear(corners[2], {100, 100});
  ExpectNear(corners[3], {100, 0});
}

TEST_F(CommonUiTest, AnchorPresetsAndTheirReadBack) {
  struct Case {
    Vec2 startMin, startMax;
    AT type;
    AT read;
  };
  const Vec2 mid{0.5f, 0.5f}, zero{0, 0}, one{1, 1}, topLeft{0, 1};
  const Case cases[] = {
      {mid, mid, AT::TopCenter, AT::TopCenter},  {mid, mid, AT::TopLeft, AT::TopLeft},
      {zero, one, AT::MidCenter, AT::MidCenter}, {mid, mid, AT::FixFix, AT::FixFix},
      {zero, one, AT::TopRight, AT::FixFix},     {topLeft, topLeft, AT::BottomRight, AT::TopLeft},
      {one, one, AT::MidLeft, AT::MidCenter},
  };
  for (const Case& c : cases) {
    eng::RectTransform* r = WorldRect("r", 0, 0, 10, 10);
    r->set_anchorMin(c.startMin);
    r->set_anchorMax(c.startMax);
    Common::SetAnchors(*r, c.type);
    EXPECT_EQ(Common::检查锚点(*r), c.read) << static_cast<int>(c.type);
  }
}

TEST_F(CommonUiTest, PivotAtOnceAnchorsAFrameLater) {
  eng::RectTransform* r = WorldRect("面板", 0, 0, 10, 10);
  eng::LogCapture cap;
  auto t = Common::动态修改锚点(*r, AT::FixFix, {0, 1});
  EXPECT_EQ(r->pivot(), (Vec2{0, 1}));
  EXPECT_EQ(Common::检查锚点(*r), AT::MidCenter);
  Frames(1);
  EXPECT_TRUE(t.IsDone());
  EXPECT_EQ(Common::检查锚点(*r), AT::FixFix);
  EXPECT_TRUE(cap.ContainsSubstring("面板(")) << "the name, then the anchored position";

  eng::RectTransform* gone = WorldRect("gone", 0, 0, 10, 10);
  auto t2 = Common::动态修改锚点(*gone, AT::FixFix, {0, 0});
  eng::Destroy(gone->gameObject());
  Frames(2);
  EXPECT_TRUE(t2.IsDone()) << "an element destroyed meanwhile ends the step quietly";
}

TEST_F(CommonUiTest, OverlayAndPointerConversions) {
  auto* scaled = MakeCanvas("scaled");
  auto* scaler = scaled->gameObject()->AddComponent<eng::CanvasScaler>();
  scaler->referenceResolution = {1440, 2560};
  scaled->UpdateRootRect();
  ExpectNear(Common::世界坐标转屏幕坐标_overlay({100, 50}, *scaled), {200, 100});

  auto* cam = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
  cam->gameObject()->transform().set_position({3, 4});
  PointerTo({360, 640});
  ExpectNear(Common::鼠标点击屏幕世界坐标(*cam), {3, 4});
  ExpectNear(Common::鼠标点击屏幕世界坐标(*cam, -10), {3, 4});
}

TEST_F(CommonUiTest, PointerOverInterfaceGraphics) {
  EXPECT_FALSE(Common::点到Ui(0)) << "no raycaster in the scene";
  eng::Canvas* a = CastingCanvas("A", {{100, 100, 100, 100}});
  eng::Canvas* b = CastingCanvas("B", {{500, 500, 50, 50}});
  PointerTo({150, 150});
  EXPECT_TRUE(Common::点到Ui(0)) << "one graphic hit is more than 0";
  EXPECT_FALSE(Common::点到Ui(1));
  PointerTo({10, 10});
  EXPECT_FALSE(Common::点到Ui(0));

  // One hit on A, none on B: the shared list counts A's hit again after B's cast.
  PointerTo({150, 150});
  auto* ca = a->gameObject()->GetComponent<eng::GraphicRaycaster>();
  auto* cb = b->gameObject()->GetComponent<eng::GraphicRaycaster>();
  struct Case {
    std::vector<eng::GraphicRaycaster*> checks;
    int ref;
    bool hit;
  };
  const Case cases[] = {
      {{ca, cb}, 0, true}, {{ca, cb}, 1, true}, {{ca, cb}, 2, false},
      {{cb, ca}, 0, true}, {{cb, ca}, 1, false}, {{}, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Common::点到Ui(c.ref, c.checks), c.hit) << c.checks.size() << " casters, ref " << c.ref;
}

TEST_F(CommonUiTest, DragDeltasAfterThePressInCanvasUnits) {
  eng::Screen::SetSize({540, 960});
  eng::Canvas* canvas = MakeCanvas("scaled");
  auto* scaler = canvas->gameObject()->AddComponent<eng::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  Frames(1);
  ASSERT_EQ(canvas->rectTransform()->sizeDelta(), (Vec2{1080, 1920}));

  std::vector<Vec2> canvasDeltas, pixelDeltas;
  Vec2 lastA, lastB;
  auto step = [&] {
    Common::根据鼠标移动事件(lastA, [&](Vec2 d) { canvasDeltas.push_back(d); }, canvas);
    Common::根据鼠标移动事件(lastB, [&](Vec2 d) { pixelDeltas.push_back(d); }, nullptr);
  };
  eng::Input::InjectMouseButton(0, true, {100, 100});
  Frames(1);
  step();
  EXPECT_TRUE(canvasDeltas.empty()) << "nothing in the frame of the press";
  EXPECT_EQ(lastA, (Vec2{100, 100}));
  eng::Input::InjectMouseMove({110, 100});
  Frames(1);
  step();
  eng::Input::InjectMouseMove({110, 95});
  Frames(1);
  step();
  EXPECT_EQ(canvasDeltas, (std::vector<Vec2>{{20, 0}, {0, -10}}));
  EXPECT_EQ(pixelDeltas, (std::vector<Vec2>{{10, 0}, {0, -5}}));
  eng::Input::InjectMouseButton(0, false, {110, 95});
  Frames(1);
  step();
  eng::Input::InjectMouseMove({200, 200});
  Frames(1);
  step();
  EXPECT_EQ(pixelDeltas.size(), 2u) << "nothing while the button is up";
  Common::根据鼠标移动事件(lastB, nullptr, nullptr);
}

}  // namespace
