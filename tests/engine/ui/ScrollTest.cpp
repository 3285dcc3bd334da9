/*
 * Drives the scroll view and the recycling list built on it through simulated drags, wheel turns
 * and direct setters, then checks where the content ends up. ScrollTest builds a canvas, a clipped
 * view and a taller content column, and RecyclingListTest adds a list, a hidden row template and a
 * data source to that same view. Input reaches the widgets through UiDriver, and tests step frames
 * where an effect needs time to show. The expected numbers follow from the fixture sizes, so
 * changing a size there means recomputing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using eng::ScrollRect;
using eng::Vec2;
using test::UiDriver;

// The content is 600 taller than the view, so its y runs from 0, showing the top, to 600, showing
// the bottom. Nearly every number in these tests rests on that range.
class ScrollTest : public uitest::UiTest {
 protected:
  // A 300 × 400 view in the middle of the screen holding a 300 × 1000 column.
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = MakeCanvas();
    auto* view = MakeElement<eng::Image>("View", canvas_->gameObject(), {300, 400});
    view->gameObject()->AddComponent<eng::RectMask2D>();
    scroll_ = view->gameObject()->AddComponent<ScrollRect>();
    content_ = MakeRect("Content", view->gameObject(), {0, 1000});
    content_->SetAnchorPreset(eng::AnchorPreset::HorStretchTop, true, true);
    scroll_->set_content(content_);
    // Vertical only, clamped and without inertia, a drag ends exactly where the pointer leaves the
    // content. Tests about springing or gliding switch on what they need.
    scroll_->horizontal = false;
    scroll_->movementType = ScrollRect::MovementType::Clamped;
    scroll_->inertia = false;
  }
  eng::Canvas* canvas_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  eng::RectTransform* content_ = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionAndContentPositionMatch) {
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.f) << "the top shows first";
  // The normalized value runs against the content's y: y = (1 - n) × 600, so 0.25 gives 0.75 × 600
  // = 450.
  struct Case {
    float normalized, contentY;
  } cases[] = {{0, 600}, {0.5f, 300}, {0.25f, 450}, {1, 0}};
  for (const Case& c : cases) {
    scroll_->set_verticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(content_->anchoredPosition().y, c.contentY, 0.01f) << c.normalized;
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), c.normalized, 1e-4f);
  }
  // The other direction: moving the content itself must show in the normalized value, here 1 - 150
  // / 600 = 0.75.
  content_->set_anchoredPosition({0, 150});
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.75f, 1e-4f);
  // Content that fits the view has nothing to scroll.
  content_->set_sizeDelta({0, 300});
  content_->set_anchoredPosition({0, 0});
  // With 300 of content in a view of 400 there is no range to divide by. The value expected then
  // is 0, although 1 stands for the top when there is something to scroll.
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.f);
}

TEST_F(ScrollTest, DraggingMovesTheContentWithinItsEdges) {
  std::vector<Vec2> reported;
  scroll_->onValueChanged.AddListener([&](Vec2 v) { reported.push_back(v); });
  Vec2 c = UiDriver::ScreenCenter("View");
  // The drag also goes 40 sideways, to show that the axis switched off in SetUp ignores it.
  UiDriver::DragScreen(c, c + Vec2{40, 200}, 4);
  EXPECT_NEAR(content_->anchoredPosition().y, 200, 0.01f) << "follows the finger up";
  EXPECT_NEAR(content_->anchoredPosition().x, 0, 0.01f) << "not horizontally";
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back().y, 1 - 200.f / 600, 1e-4f);
  // Starts from the 200 left by the drag above, so the pointer asks for 1100 and the content stops
  // at 600. The next drag asks for 600 - 900 = -300 and stops at 0.
  UiDriver::DragScreen(c, c + Vec2{0, 900}, 4);
  EXPECT_NEAR(content_->anchoredPosition().y, 600, 0.01f) << "clamped at the bottom edge";
  UiDriver::DragScreen(c, c - Vec2{0, 900}, 4);
  EXPECT_NEAR(content_->anchoredPosition().y, 0, 0.01f) << "and at the top edge";

  // Elastic: pulled past the edge, then springs back.
  scroll_->movementType = ScrollRect::MovementType::Elastic;
  // Press, move and release are separate calls here so that the position can be read while the
  // pointer is still held, before the spring acts.
  UiDriver::Press(c);
  UiDriver::MoveTo(c - Vec2{0, 100});
  EXPECT_LT(content_->anchoredPosition().y, -1) << "pulled past the top";
  EXPECT_GT(content_->anchoredPosition().y, -100) << "with resistance";
  UiDriver::Release();
  UiDriver::Step(60);
  EXPECT_NEAR(content_->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollTest, InertiaGlidesOnAfterTheFingerLifts) {
  scroll_->inertia = true;
  Vec2 c = UiDriver::ScreenCenter("View");
  UiDriver::DragScreen(c, c + Vec2{0, 150}, 3);
  float atRelease = content_->anchoredPosition().y;
  UiDriver::Step(10);
  float later = content_->anchoredPosition().y;
  EXPECT_GT(later, atRelease + 1) << "still moving up";
  // Long enough for the glide to die out. The comparison after five more steps is exact, so a
  // remaining creep of any size fails the test.
  UiDriver::Step(300);
  float rest = content_->anchoredPosition().y;
  UiDriver::Step(5);
  EXPECT_EQ(content_->anchoredPosition().y, rest) << "and comes to rest";
  // The movement type is still Clamped, so the glide may not carry the content past its bottom
  // edge.
  EXPECT_LE(rest, 600.f);
  scroll_->StopMovement();
  EXPECT_EQ(scroll_->velocity(), (Vec2{}));
}

TEST_F(ScrollTest, TheWheelScrolls) {
  // The pointer is placed over the view first, as the wheel acts on what lies under it. Two
  // notches down at a sensitivity of 30 move the content up by 2 × 30 = 60.
  eng::Input::InjectMouseMove(UiDriver::ScreenCenter("View"));
  scroll_->scrollSensitivity = 30;
  eng::Input::InjectScroll({0, -2});
  UiDriver::Step();
  EXPECT_NEAR(content_->anchoredPosition().y, 60, 0.01f) << "wheel down shows what lies below";
}

// A window grows its body from nothing as it opens. While the body, and
// the view with it, is scaled to 0 on either axis the list is filled and
// refilled; it still opens at its top.
TEST_F(ScrollTest, AListInsideAWindowGrowingFromNothingOpensAtItsTop) {
  auto* body = MakeRect("Body", canvas_->gameObject(), {400, 600});
  scroll_->gameObject()->SetParent(body->gameObject(), false);
  // Both axes collapsed, then each one alone, since a single zero scale is enough to flatten the
  // view.
  for (Vec2 from : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
    SCOPED_TRACE(testing::Message() << "scale " << from.x << "," << from.y);
    content_->set_anchoredPosition({0, 0});
    body->set_localScale(from);
    // Emptied and refilled while the scale is still 0, with frames run after each change, so the
    // scroll view updates in both states before the body starts to grow.
    content_->set_sizeDelta({0, 0});
    UiDriver::Step(2);
    content_->set_sizeDelta({0, 1000});
    UiDriver::Step(2);
    for (int k = 1; k <= 10; ++k) {
      // Goes evenly from the starting scale to full size: from (0, 1), k = 5 gives (0.5, 1), and k
      // = 10 gives (1, 1).
      body->set_localScale(from + (Vec2{1, 1} - from) * (k / 10.f));
      UiDriver::Step();
    }
    EXPECT_NEAR(content_->anchoredPosition().y, 0, 0.01f);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.f);
  }
  // Half grown, the list still clamps at its edges.
  body->set_localScale({0.5f, 0.5f});
  // 100 beyond the range. The limit stays 600 at half scale because it is measured in the
  // content's own units, not in screen units.
  content_->set_anchoredPosition({0, 700});
  UiDriver::Step();
  EXPECT_NEAR(content_->anchoredPosition().y, 600, 0.01f);
}

// ---- recycling list ----

class Row : public eng::ListCellView {
 public:
  ENG_COMPONENT(Row)
  int refreshed = 0;
  // Only counts the calls, so a test can tell that RefreshVisible reached the cell.
  void RefreshCellView() override { ++refreshed; }
};

// Supplies the list with rows copied from one template. The template has to be set before the list
// asks for cells, and must have a Text below it, which CellViewForIndex uses without a null check.
class Rows : public eng::IListViewDataSource {
 public:
  int count = 100;
  const Row* cellTemplate = nullptr;
  std::vector<int> asked;
  int NumberOfCells(eng::RecyclingListView&) override { return count; }
  // Every tenth row, 9, 19 and so on, is 150 high and the others 100, so offsets cannot be found
  // by multiplying an index by one height.
  float CellSize(eng::RecyclingListView&, int i) override { return i % 10 == 9 ? 150.f : 100.f; }
  eng::ListCellView* CellViewForIndex(eng::RecyclingListView& list, int i, int) override {
    asked.push_back(i);
    auto* row = static_cast<Row*>(list.GetCellView(*cellTemplate));
    // The cell may have served another index before, so its name and label are both set anew on
    // each request. The name also lets tests find a cell by its path.
    row->gameObject()->set_name("Cell " + std::to_string(i));
    row->gameObject()->GetComponentInChildren<eng::Text>()->set_text(std::to_string(i));
    return row;
  }
};

class RecyclingListTest : public ScrollTest {
 protected:
  void SetUp() override {
    ScrollTest::SetUp();
    list_ = scroll_->gameObject()->AddComponent<eng::RecyclingListView>();
    auto* tmpl = MakeElement<eng::Image>("RowTemplate", canvas_->gameObject(), {300, 100});
    tmpl->gameObject()->AddComponent<Row>();
    MakeElement<eng::Text>("Label", tmpl->gameObject(), {300, 100});
    // Inactive, the template does not appear as a row of its own beside the list.
    tmpl->gameObject()->SetActive(false);
    source_.cellTemplate = tmpl->GetComponent<Row>();
    // The list gets a pointer to a member of the fixture. Nothing is loaded here, so each test
    // calls ReloadData itself.
    list_->set_dataSource(&source_);
  }
  // Collects indices into a set, so tests do not depend on the order in which the list keeps its
  // active cells.
  std::set<int> Shown() const {
    std::set<int> out;
    for (auto* c : list_->activeCells()) out.insert(c->dataIndex);
    return out;
  }
  eng::RecyclingListView* list_ = nullptr;
  Rows source_;
};

TEST_F(RecyclingListTest, OnlyCellsInViewExistAndTheyAreReused) {
  list_->ReloadData();
  // Four rows of 100 fill the view of 400 exactly; row 4 starts right at the bottom edge and does
  // not count as visible.
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));
  // 9 short cells, one tall one, ten times: 9 × 100 + 150 per ten.
  EXPECT_NEAR(content_->rect().height, 10 * 1050, 0.01f);
  EXPECT_EQ(UiDriver::Text("View/Content/Cell 2"), "2");
  // Cell 2's top sits 200 below the view's top (y 840 on screen).
  auto* cell2 = list_->GetCellViewAtDataIndex(2);
  ASSERT_NE(cell2, nullptr);
  EXPECT_NEAR(cell2->GetComponent<eng::RectTransform>()->GetWorldCorners()[1].y, 840 - 200, 0.01f);

  int made = list_->cellObjectCount();
  // Moves 20 × 130 = 2600 in all, well inside the list. The step is no multiple of a row height,
  // so rows are mostly cut at the edges and a fifth one can be needed.
  for (int step = 0; step < 20; ++step) list_->set_scrollPosition(list_->scrollPosition() + 130);
  EXPECT_LE(list_->cellObjectCount(), made + 2) << "scrolling reuses cells instead of making new ones";
  EXPECT_LE(list_->activeCells().size(), 6u);
}

TEST_F(RecyclingListTest, JumpToIndexShowsThatIndexAtTheTop) {
  list_->ReloadData();
  list_->JumpToIndex(42);
  // Index 42 starts at 4 × 1050 + 2 × 100 = 4400.
  EXPECT_FLOAT_EQ(list_->scrollPosition(), 4400);
  EXPECT_EQ(list_->startDataIndex(), 42);
  EXPECT_EQ(Shown(), (std::set<int>{42, 43, 44, 45}));
  for (auto* c : list_->activeCells())
    EXPECT_EQ(c->gameObject()->GetComponentInChildren<eng::Text>()->text(), std::to_string(c->dataIndex)) << "filled for its index";
  auto* top = list_->GetCellViewAtDataIndex(42)->GetComponent<eng::RectTransform>();
  EXPECT_NEAR(top->GetWorldCorners()[1].y, 840, 0.01f) << "its top edge at the view's top";

  // Row 99 starts at 9 × 1050 + 900 = 10350, but the scroll range ends at 10500 - 400 = 10100, so
  // the jump stops there with the last row at the bottom.
  list_->JumpToIndex(99);
  EXPECT_FLOAT_EQ(list_->scrollPosition(), list_->scrollSize()) << "the end cannot scroll past the last cell";
  EXPECT_EQ(list_->endDataIndex(), 99);

  // Three rows take 300, less than the view, so reloading must also bring the position back from
  // the far end to 0.
  source_.count = 3;
  list_->ReloadData();
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2}));
  EXPECT_FLOAT_EQ(list_->scrollPosition(), 0);
  list_->RefreshVisible();
  for (auto* c : list_->activeCells()) EXPECT_GE(static_cast<Row*>(c)->refreshed, 1);
}

TEST_F(RecyclingListTest, DraggingTheListBringsNewCellsIn) {
  list_->ReloadData();
  Vec2 c = UiDriver::ScreenCenter("View");
  UiDriver::DragScreen(c, c + Vec2{0, 250}, 5);
  UiDriver::Step();
  EXPECT_NEAR(list_->scrollPosition(), 250, 0.01f);
  // The view now covers 250 to 650, which cuts row 2 (200 to 300) at the top and row 6 (600 to
  // 700) at the bottom; both still count as shown.
  EXPECT_EQ(Shown(), (std::set<int>{2, 3, 4, 5, 6}));
}

}  // namespace
