/*
 * Checks how layout groups and size fitters place and size their children, by reading the
 * resulting rectangles. A test builds a box under the fixture's canvas, adds a group or fitter,
 * fills in children, and then runs layout either at once through LayoutRebuilder or by letting a
 * frame pass. Setting a field on a group moves nothing by itself in these tests; the expected
 * places are read after one of those two runs. Positions are measured from the screen's top-left
 * corner with y growing down, so they can be compared directly with paddings and spacings.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::RectTransform;
using eng::Vec2;
using uitest::ExpectNear;

class LayoutTest : public uitest::UiTest {
 protected:
  // The base SetUp has to run first, since the canvas is made with its helpers; Container in turn
  // needs canvas_.
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = MakeCanvas();
  }
  // A container with its top-left at canvas point (0, 0) of the screen's top-left corner.
  RectTransform* Container(Vec2 size) {
    auto* rt = MakeRect("Box", canvas_->gameObject(), size);
    // With both flags set the preset also takes over pivot and position, so the box lands in the
    // corner and grows right and down when resized. Without them the box would stay where MakeRect
    // put it.
    rt->SetAnchorPreset(eng::AnchorPreset::TopLeft, true, true);
    return rt;
  }
  std::vector<RectTransform*> Children(RectTransform* parent, int n, Vec2 size) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i) out.push_back(MakeRect("c" + std::to_string(i), parent->gameObject(), size));
    return out;
  }
  // Top-left corner of a child in screen points relative to the screen's top-left, y growing down.
  static Vec2 TopLeft(RectTransform* rt) {
    // Corner 1 is the upper-left one. World y grows up on a screen 1280 high, so a corner at y
    // 1250 is returned as 30.
    auto c = rt->GetWorldCorners();
    return {c[1].x, 1280 - c[1].y};
  }
  eng::Canvas* canvas_ = nullptr;
  // Owns the sprites that images refer to by plain pointer. Holding them by unique_ptr keeps their
  // addresses fixed while the vector grows, and as a fixture member it outlives the test body.
  std::vector<std::unique_ptr<eng::Sprite>> sprites_;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenInARowWithPaddingAndSpacing) {
  auto* box = Container({500, 100});
  auto* group = box->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
  // The order is left, right, top, bottom: the first child starts at x 10, and the preferred width
  // ends with the 20 on the right.
  group->padding = {10, 20, 5, 5};
  group->spacing = 8;
  // With control and expansion off the children keep their own 50 × 40. Each next x is 50 + 8
  // further on: 10, 68, 126. The inner height is 100 - 5 - 5 = 90, so centring puts the top at 5 +
  // (90 - 40) / 2 = 30.
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->childAlignment = eng::TextAnchor::MiddleLeft;
  auto kids = Children(box, 3, {50, 40});
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  ExpectNear(TopLeft(kids[0]), {10, 30});
  ExpectNear(TopLeft(kids[1]), {68, 30});
  ExpectNear(TopLeft(kids[2]), {126, 30});
  EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 50 * 3 + 8 * 2 + 20);

  // Controlled and expanded: the children share the inner width.
  group->childControlWidth = true;
  group->childForceExpandWidth = true;
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  // 500 less the padding of 30 and two gaps of 8 leaves 454, or about 151.33 for each of three
  // children.
  float each = (500 - 30 - 16) / 3.f;
  EXPECT_NEAR(kids[0]->rect().width, each, 0.01f);
  ExpectNear(TopLeft(kids[2]), {10 + 2 * (each + 8), 30});

  // An ignored child keeps its place and is skipped.
  kids[1]->gameObject()->AddComponent<eng::LayoutElement>()->set_ignoreLayout(true);
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  // Leaving a child out also removes its gap: one gap of 8 remains, and (500 - 30 - 8) / 2 = 231.
  EXPECT_NEAR(kids[0]->rect().width, (500 - 30 - 8) / 2.f, 0.01f);
}

TEST_F(LayoutTest, VerticalGroupStacksByPreferredSizesAndAlignsToTheBottom) {
  auto* box = Container({200, 400});
  auto* group = box->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
  group->spacing = 10;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->childAlignment = eng::TextAnchor::LowerCenter;
  // The children are made 10 × 10 so that the sizes checked below can come only from their
  // LayoutElements.
  auto kids = Children(box, 2, {10, 10});
  auto* e0 = kids[0]->gameObject()->AddComponent<eng::LayoutElement>();
  e0->set_preferredHeight(60);
  e0->set_preferredWidth(80);
  auto* e1 = kids[1]->gameObject()->AddComponent<eng::LayoutElement>();
  e1->set_preferredHeight(90);
  e1->set_preferredWidth(120);
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_EQ(kids[0]->rect().size(), (Vec2{80, 60}));
  // Total 160 at the bottom of 400: the first starts 240 down, centred horizontally.
  ExpectNear(TopLeft(kids[0]), {60, 240});
  // The second child starts below the first and the gap, 240 + 60 + 10 = 310, and is centred on
  // its own width: (200 - 120) / 2 = 40.
  ExpectNear(TopLeft(kids[1]), {40, 310});
  EXPECT_FLOAT_EQ(eng::LayoutUtility::GetPreferredHeight(box), 160);
}

struct GridCase {
  const char* name;
  eng::GridLayoutGroup::Corner corner;
  eng::GridLayoutGroup::Axis axis;
  eng::GridLayoutGroup::Constraint constraint;
  // Written to constraintCount in each case; the Flexible ones pass 3, which is also the number of
  // columns that fits.
  int count;
  // Top-left corners in child order, in the coordinates of TopLeft.
  Vec2 expected[5];
};

TEST_F(LayoutTest, GridPlacesCellsFromItsStartCorner) {
  using G = eng::GridLayoutGroup;
  auto* box = Container({340, 300});
  auto* grid = box->gameObject()->AddComponent<G>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->padding = {5, 5, 7, 7};
  // The 1 × 1 size must not survive: the grid gives each child cellSize, as the loop checks. The
  // start corner changes the order inside the block of cells but not where the block sits. Three
  // columns take 320 of the inner 330, and from the upper right the first cell is still at 225,
  // not 235.
  auto kids = Children(box, 5, {1, 1});
  // 340 wide fits three columns: x 5, 115, 225; rows at y 7, 77.
  const GridCase cases[] = {
      {"upper left, rows", G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::Flexible, 3,
       {{5, 7}, {115, 7}, {225, 7}, {5, 77}, {115, 77}}},
      {"upper right, rows", G::Corner::UpperRight, G::Axis::Horizontal, G::Constraint::Flexible, 3,
       {{225, 7}, {115, 7}, {5, 7}, {225, 77}, {115, 77}}},
      {"lower left, rows", G::Corner::LowerLeft, G::Axis::Horizontal, G::Constraint::Flexible, 3,
       {{5, 77}, {115, 77}, {225, 77}, {5, 7}, {115, 7}}},
      {"two columns", G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2,
       {{5, 7}, {115, 7}, {5, 77}, {115, 77}, {5, 147}}},
      {"columns first", G::Corner::UpperLeft, G::Axis::Vertical, G::Constraint::FixedRowCount, 2,
       {{5, 7}, {5, 77}, {115, 7}, {115, 77}, {225, 7}}},
  };
  // Both the grid and its children are reused, so each case sets all four fields and each rebuild
  // must move cells away from the places of the case before.
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    for (int i = 0; i < 5; ++i) {
      ExpectNear(TopLeft(kids[i]), c.expected[i], 0.01f, "cell " + std::to_string(i));
      EXPECT_EQ(kids[i]->rect().size(), grid->cellSize);
    }
  }
  // Five children in two columns make three rows, so the height is 7 + 150 + 40 + 7 = 204 and the
  // width 5 + 200 + 10 + 5 = 220. The box's own 340 × 300 plays no part.
  grid->constraint = G::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  EXPECT_FLOAT_EQ(eng::LayoutUtility::GetPreferredHeight(box), 7 + 3 * 50 + 2 * 20 + 7);
  EXPECT_FLOAT_EQ(eng::LayoutUtility::GetPreferredWidth(box), 5 + 2 * 100 + 10 + 5);
}

TEST_F(LayoutTest, ContentSizeFitterSizesATextToWhatItNeeds) {
  auto* text = MakeElement<eng::Text>("Label", canvas_->gameObject(), {100, 30});
  text->fontSize = 28;
  text->set_text("一段需要换行的很长的说明文字");
  auto* fitter = text->gameObject()->AddComponent<eng::ContentSizeFitter>();
  fitter->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(text->rectTransform());
  // Measured with the label's width of 100 as the wrapping limit, so the fitted height has to come
  // from the wrapped text.
  Vec2 wrapped = eng::Fonts::MeasureText(text->text(), 28, 100);
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, wrapped.y);
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, 100) << "the unfitted axis is left alone";
  EXPECT_GT(wrapped.y, eng::Fonts::LineHeight(28) * 1.5f) << "the text really wraps";

  // Width must be settled before height. Were the height taken while the label was still 100 wide,
  // it would stay at the wrapped value instead of dropping to the single line.
  fitter->horizontalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  Frames(1);  // the frame's pass does the same as the forced rebuild
  Vec2 single = eng::Fonts::MeasureText(text->text(), 28);
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, single.x);
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, single.y);
  EXPECT_FLOAT_EQ(eng::LayoutUtility::GetPreferredWidth(text->rectTransform()), single.x);
}

TEST_F(LayoutTest, FitterOnAGroupWrapsItsChildren) {
  auto* box = Container({10, 10});
  auto* group = box->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
  group->padding = {4, 4, 4, 4};
  group->spacing = 2;
  auto* fitter = box->gameObject()->AddComponent<eng::ContentSizeFitter>();
  fitter->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  fitter->horizontalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  // The images are made 1 × 1 and the box 10 × 10, so the sizes must come from the sprites, which
  // are 30, 40 and 50 wide.
  for (int i = 0; i < 3; ++i) {
    auto* img = MakeElement<eng::Image>("i" + std::to_string(i), box->gameObject(), {1, 1});
    sprites_.push_back(std::make_unique<eng::Sprite>());
    eng::Sprite* s = sprites_.back().get();
    s->size = {30.f + 10 * i, 20};
    img->set_sprite(s);
  }
  Frames(1);
  // Across a vertical group the widest child counts, 50 plus padding, giving 58; along it the
  // heights and gaps add up to 72.
  EXPECT_EQ(box->rect().size(), (Vec2{4 + 50 + 4, 4 + 3 * 20 + 2 * 2 + 4}));
}

// The frame's pass visits only the objects holding a group or a fitter, in
// tree order: a parent's group sizes a row before the row's own group
// shares that size out, whichever of the two was switched on first.
TEST_F(LayoutTest, FramePassRunsGroupsInTreeOrderAndOnlyLiveOnes) {
  auto* box = Container({300, 200});
  auto* row = MakeRect("row", box->gameObject(), {10, 10});
  // The row's group is added before the box's group on purpose. If groups ran in that order, the
  // row would share out its old width of 10, and its children would end up 5 wide instead of 150.
  auto* inner = row->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
  auto kids = Children(row, 2, {5, 5});
  // Pictures that lay nothing out, around and inside the laid-out ones.
  MakeElement<eng::Image>("picture", canvas_->gameObject(), {7, 7});
  MakeElement<eng::Image>("inside", kids[1]->gameObject(), {7, 7});
  box->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
  Frames(1);
  EXPECT_NEAR(row->rect().width, 300, 0.01f);
  EXPECT_NEAR(kids[0]->rect().width, 150, 0.01f) << "the row placed its children before it was sized";
  EXPECT_NEAR(kids[1]->rect().width, 150, 0.01f);

  // A switched-off group places nothing; switched on again, it does.
  inner->set_enabled(false);
  // The box's group still runs and narrows the row to 200, while the children keep the 150 from
  // before because their own group is off.
  box->set_sizeDelta({200, 200});
  Frames(1);
  EXPECT_NEAR(row->rect().width, 200, 0.01f);
  EXPECT_NEAR(kids[0]->rect().width, 150, 0.01f);
  inner->set_enabled(true);
  Frames(1);
  EXPECT_NEAR(kids[0]->rect().width, 100, 0.01f);

  // Nor does one under a hidden object, until it shows again.
  box->gameObject()->SetActive(false);
  box->set_sizeDelta({100, 200});
  Frames(1);
  box->gameObject()->SetActive(true);
  // Read before another frame passes: the hidden frame left the row at 200, and showing the box
  // does not lay it out on the spot.
  EXPECT_NEAR(row->rect().width, 200, 0.01f);
  Frames(1);
  EXPECT_NEAR(row->rect().width, 100, 0.01f);
  EXPECT_NEAR(kids[1]->rect().width, 50, 0.01f);
}

}  // namespace
