#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::AnchorPreset;
using eng::Vec2;
using uitest::ExpectNear;

class RectTransformTest : public uitest::UiTest {
 protected:
  // A 400 × 200 panel in the middle of the 720 × 1280 screen: x 160..560, y 540..740.
  eng::RectTransform* Panel() {
    auto* canvas = MakeCanvas();
    return MakeRect("Panel", canvas->gameObject(), {400, 200});
  }
};

struct PresetCase {
  AnchorPreset preset;
  const char* name;
  float x0, y0, x1, y1;  // expected world rectangle of a 100 × 50 child
};

TEST_F(RectTransformTest, PresetsPlaceTheElementAndCornersComeLowerLeftFirst) {
  auto* panel = Panel();
  const PresetCase cases[] = {
      {AnchorPreset::TopLeft, "TopLeft", 160, 690, 260, 740},
      {AnchorPreset::TopCenter, "TopCenter", 310, 690, 410, 740},
      {AnchorPreset::TopRight, "TopRight", 460, 690, 560, 740},
      {AnchorPreset::MiddleLeft, "MiddleLeft", 160, 615, 260, 665},
      {AnchorPreset::MiddleCenter, "MiddleCenter", 310, 615, 410, 665},
      {AnchorPreset::MiddleRight, "MiddleRight", 460, 615, 560, 665},
      {AnchorPreset::BottomLeft, "BottomLeft", 160, 540, 260, 590},
      {AnchorPreset::BottomCenter, "BottomCenter", 310, 540, 410, 590},
      {AnchorPreset::BottomRight, "BottomRight", 460, 540, 560, 590},
      {AnchorPreset::VertStretchLeft, "VertStretchLeft", 160, 540, 260, 740},
      {AnchorPreset::VertStretchCenter, "VertStretchCenter", 310, 540, 410, 740},
      {AnchorPreset::VertStretchRight, "VertStretchRight", 460, 540, 560, 740},
      {AnchorPreset::HorStretchTop, "HorStretchTop", 160, 690, 560, 740},
      {AnchorPreset::HorStretchMiddle, "HorStretchMiddle", 160, 615, 560, 665},
      {AnchorPreset::HorStretchBottom, "HorStretchBottom", 160, 540, 560, 590},
      {AnchorPreset::StretchAll, "StretchAll", 160, 540, 560, 740},
  };
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* child = MakeRect(c.name, panel->gameObject(), {100, 50}, {33, -17});
    child->SetAnchorPreset(c.preset, true, true);
    auto corners = child->GetWorldCorners();
    ExpectNear(corners[0], {c.x0, c.y0}, 0.01f, "lower-left");
    ExpectNear(corners[1], {c.x0, c.y1}, 0.01f, "upper-left");
    ExpectNear(corners[2], {c.x1, c.y1}, 0.01f, "upper-right");
    ExpectNear(corners[3], {c.x1, c.y0}, 0.01f, "lower-right");
  }
}

TEST_F(RectTransformTest, AnchorsFollowTheParentWhenItResizes) {
  auto* panel = Panel();
  auto* stretched = MakeRect("Stretched", panel->gameObject(), {});
  stretched->SetAnchorPreset(AnchorPreset::StretchAll, true, true);
  stretched->set_offsetMin({10, 20});
  stretched->set_offsetMax({-30, -40});
  auto* corner = MakeRect("Corner", panel->gameObject(), {40, 40});
  corner->SetAnchorPreset(AnchorPreset::TopRight, true, true);
  ExpectNear(stretched->GetWorldCorners()[0], {170, 560});
  ExpectNear(stretched->GetWorldCorners()[2], {530, 700});
  EXPECT_EQ(stretched->rect().size(), (Vec2{360, 140}));

  panel->set_sizeDelta({600, 400});  // now x 60..660, y 440..840
  ExpectNear(stretched->GetWorldCorners()[0], {70, 460}, 0.01f, "stretch keeps its insets");
  ExpectNear(stretched->GetWorldCorners()[2], {630, 800});
  ExpectNear(corner->GetWorldCorners()[2], {660, 840}, 0.01f, "a corner anchor moves with the corner");
  EXPECT_EQ(corner->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(RectTransformTest, ChangingAnchorsWithoutPositionKeepsTheRectangleInPlace) {
  auto* panel = Panel();
  auto* child = MakeRect("Child", panel->gameObject(), {100, 50}, {30, 20});
  auto before = child->GetWorldCorners();
  child->SetAnchorPreset(AnchorPreset::StretchAll);
  auto after = child->GetWorldCorners();
  for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i]);
  EXPECT_EQ(child->anchorMin(), (Vec2{0, 0}));
  EXPECT_EQ(child->anchorMax(), (Vec2{1, 1}));
  ExpectNear(child->sizeDelta(), {-300, -150}, 0.01f, "size relative to the stretched anchors");
}

TEST_F(RectTransformTest, WritingTheTransformMovesTheAnchoredPosition) {
  auto* panel = Panel();
  auto* child = MakeRect("Child", panel->gameObject(), {100, 50});
  child->SetAnchorPreset(AnchorPreset::BottomLeft, true, true);
  // The panel's local origin is its centre: its bottom-left is (-200, -100).
  child->transform().set_localPosition({-150, -60});
  EXPECT_EQ(child->anchoredPosition(), (Vec2{50, 40}));
  panel->set_sizeDelta({600, 200});
  ExpectNear(child->GetWorldCorners()[0], {60 + 50, 540 + 40}, 0.01f, "kept relative to its anchor");
}

TEST_F(RectTransformTest, ScaleAndRotationApplyAroundThePivot) {
  auto* panel = Panel();
  auto* child = MakeRect("Child", panel->gameObject(), {100, 50});
  child->set_pivot({0, 0});  // pivot at the centre of the panel: (360, 640)
  child->set_localScale({2, 2});
  auto c = child->GetWorldCorners();
  ExpectNear(c[0], {360, 640});
  ExpectNear(c[2], {560, 740});
  child->set_localScale({1, 1});
  child->transform().set_localRotation(90);
  c = child->GetWorldCorners();
  ExpectNear(c[0], {360, 640}, 0.01f, "the pivot stays");
  ExpectNear(c[3], {360, 740}, 0.01f, "the local x axis now points up");
  EXPECT_EQ(child->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(RectTransformTest, CopiesKeepTheirPlaceUnderANewParent) {
  auto* panel = Panel();
  auto* child = MakeRect("Child", panel->gameObject(), {100, 50}, {0, 0});
  child->SetAnchorPreset(AnchorPreset::TopLeft, true, true);
  auto* other = MakeRect("Other", panel->gameObject(), {200, 100}, {0, 0});
  auto* copy = eng::GameObject::Instantiate(*child->gameObject(), other->gameObject());
  auto* rt = copy->GetComponent<eng::RectTransform>();
  ASSERT_NE(rt, nullptr);
  // Top-left of "Other" (x 260..460, y 590..690).
  ExpectNear(rt->GetWorldCorners()[1], {260, 690});
}

}  // namespace
