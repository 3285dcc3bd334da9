/*
 * Checks which areas report meeting each other, and how edges count in the rectangle and pivot
 * tests. Areas are 100 × 100 images with a RectOverlap component, and areas of the same group
 * meet. The drag test plays a finger through UiDriver: DragFollow moves the token, and the areas
 * then report entering and leaving through their events. The last test calls the geometric helpers
 * directly, without groups or events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectOverlap.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using eng::RectOverlap;
using eng::Vec2;
using test::UiDriver;

// Follows the finger while dragged, as drag-to-slot tokens do.
class DragFollow : public eng::Component, public eng::IBeginDragHandler, public eng::IDragHandler, public eng::IEndDragHandler {
 public:
  Vec2 start;
  // Remembers the place to return to; OnEndDrag puts the token back there wherever it was dropped.
  void OnBeginDrag(eng::PointerEventData&) override { start = GetComponent<eng::RectTransform>()->anchoredPosition(); }
  void OnDrag(eng::PointerEventData& e) override {
    auto* rt = GetComponent<eng::RectTransform>();
    rt->set_anchoredPosition(rt->anchoredPosition() + e.delta);
  }
  void OnEndDrag(eng::PointerEventData&) override { GetComponent<eng::RectTransform>()->set_anchoredPosition(start); }
};

class OverlapTest : public uitest::UiTest {
 protected:
  // Areas made without a group argument share the default one and so can meet; passing another
  // keeps an area apart.
  RectOverlap* Area(const std::string& name, Vec2 pos, const std::string& group = "合成子弹") {
    auto* img = MakeElement<eng::Image>(name, canvas_->gameObject(), {100, 100}, pos);
    auto* o = img->gameObject()->AddComponent<RectOverlap>();
    o->group = group;
    return o;
  }
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = MakeCanvas();
  }
  eng::Canvas* canvas_ = nullptr;
};

TEST_F(OverlapTest, DraggedTokenReportsTheSlotsItMovesOver) {
  RectOverlap* slotA = Area("SlotA", {-200, 300});
  Area("SlotB", {0, 300});
  Area("Other", {-100, 300}, "别的");
  RectOverlap* token = Area("Token", {-200, 0});
  token->gameObject()->AddComponent<DragFollow>();
  std::vector<std::string> log;
  // The listeners hold references to locals of the test, and the log keeps enters and exits in one
  // list so that their order can be checked.
  token->onEnter.AddListener([&](RectOverlap* o) { log.push_back("enter " + o->gameObject()->name()); });
  token->onExit.AddListener([&](RectOverlap* o) { log.push_back("exit " + o->gameObject()->name()); });
  int slotAEnters = 0;
  slotA->onEnter.AddListener([&](RectOverlap*) { ++slotAEnters; });

  Vec2 c = UiDriver::ScreenCenter("Token");
  UiDriver::Press(c);
  // Moved up by 150 the token reaches y 200, while the slot starts at 250. At 260 its top is at
  // 310 and the two overlap.
  UiDriver::MoveTo(c + Vec2{0, 150});
  EXPECT_TRUE(log.empty()) << "not yet over the slot (rows 300 apart, 100 high)";
  UiDriver::MoveTo(c + Vec2{0, 260});
  EXPECT_EQ(log, (std::vector<std::string>{"enter SlotA"}));
  EXPECT_EQ(slotAEnters, 1) << "the slot notices the token too";
  EXPECT_EQ(token->overlapping(), (std::vector<RectOverlap*>{slotA}));
  // The token goes from one slot to the other in a single move, and the exit must be reported
  // before the enter.
  UiDriver::MoveTo(c + Vec2{200, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"enter SlotA", "exit SlotA", "enter SlotB"}))
      << "other groups never meet; rectangles that only touch do not overlap";
  UiDriver::Release();
  UiDriver::Step();
  EXPECT_EQ(log.back(), "exit SlotB") << "back at its start after the drag";
}

TEST_F(OverlapTest, DisablingAnAreaEndsItsContacts) {
  RectOverlap* slot = Area("Slot", {0, 0});
  RectOverlap* token = Area("Token", {30, 30});
  int exits = 0;
  token->onExit.AddListener([&](RectOverlap*) { ++exits; });
  UiDriver::Step();
  ASSERT_EQ(token->overlapping().size(), 1u);
  slot->gameObject()->SetActive(false);
  // No step comes in between: switching the slot off must end the contact at once, and the other
  // side must hear of it.
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(token->overlapping().empty());
}

TEST_F(OverlapTest, PivotAndRectangleTestsCountEdgesAsTheGameExpects) {
  auto* area = MakeRect("Area", canvas_->gameObject(), {100, 100});  // x 310..410, y 590..690
  auto* point = MakeRect("Point", canvas_->gameObject(), {10, 10}, {-50, -50});
  // The pivot lands on (310, 590). Counting the lower-left edges but not the upper-right ones
  // means a point on the border of two neighbours belongs to just one.
  EXPECT_TRUE(RectOverlap::PivotInside(*point, *area)) << "the lower-left edge counts as inside";
  point->set_anchoredPosition({50, 0});
  EXPECT_FALSE(RectOverlap::PivotInside(*point, *area)) << "the right edge does not";
  point->set_anchoredPosition({0, 50});
  EXPECT_FALSE(RectOverlap::PivotInside(*point, *area)) << "nor the top edge";

  auto* touching = MakeRect("Touching", canvas_->gameObject(), {100, 100}, {100, 0});
  EXPECT_FALSE(RectOverlap::RectsOverlap(*area, *touching));
  // Lies wholly within the area, so no edges cross; a test that looked for crossing edges would
  // miss it.
  auto* inner = MakeRect("Inner", canvas_->gameObject(), {20, 20}, {10, 10});
  EXPECT_TRUE(RectOverlap::RectsOverlap(*area, *inner));
  EXPECT_TRUE(eng::RectTransformUtility::RectangleContainsScreenPoint(area, {310, 590}));
  EXPECT_FALSE(eng::RectTransformUtility::RectangleContainsScreenPoint(area, {410, 640}));
  Vec2 local;
  ASSERT_TRUE(eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, {320, 600}, nullptr, local));
  // Local points are measured from the pivot at (360, 640): 320 - 360 = -40 and 600 - 640 = -40.
  EXPECT_EQ(local, (Vec2{-40, -40}));
}

}  // namespace
