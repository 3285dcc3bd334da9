/*
 * Operates toggles, toggle groups and sliders both from code and through simulated presses, and
 * checks their state, what they show and which change events they send. Each test builds its
 * controls on the canvas made in SetUp. Listeners write the events into local lists, so a test can
 * tell a silent change from a notified one. Clicks go by element path or screen position and reach
 * the controls as real input would.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using eng::Vec2;
using test::UiDriver;

class ControlsTest : public uitest::UiTest {
 protected:
  // The base has to be set up first, since the canvas is made with its help.
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = MakeCanvas();
  }
  // The background carries the toggle and is what gets pressed. The mark is a child on top of it
  // that only shows the state, so it is no raycast target. The group may be null for a toggle that
  // stands alone.
  eng::Toggle* MakeToggle(const std::string& name, eng::GameObject* parent, Vec2 pos, eng::ToggleGroup* group) {
    auto* bg = MakeElement<eng::Image>(name, parent, {100, 60}, pos);
    auto* t = bg->gameObject()->AddComponent<eng::Toggle>();
    auto* mark = MakeElement<eng::Image>("Checkmark", bg->gameObject(), {40, 40});
    mark->raycastTarget = false;
    t->set_graphic(mark);
    t->set_group(group);
    return t;
  }
  eng::Canvas* canvas_ = nullptr;
};

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
  auto* row = MakeRect("Tabs", canvas_->gameObject(), {600, 100});
  auto* group = row->gameObject()->AddComponent<eng::ToggleGroup>();
  std::vector<eng::Toggle*> tabs;
  // Sized before the listeners are added, because they index into it. They take i by value, as the
  // loop variable is gone when they run.
  std::vector<std::vector<bool>> seen(3);
  for (int i = 0; i < 3; ++i) {
    // The centres are at -200, 0 and 200 with a width of 100, so the tabs do not overlap and a
    // click meets just one.
    tabs.push_back(MakeToggle("Tab" + std::to_string(i), row->gameObject(), {-200.f + 200 * i, 0}, group));
    tabs[i]->onValueChanged.AddListener([&seen, i](bool on) { seen[i].push_back(on); });
  }
  UiDriver::Step();  // the group's start turns the first one on
  EXPECT_TRUE(tabs[0]->isOn());
  EXPECT_EQ(UiDriver::Alpha("Tabs/Tab0/Checkmark"), 1.f) << "the mark shows while on";
  EXPECT_EQ(UiDriver::Alpha("Tabs/Tab1/Checkmark"), 0.f);

  UiDriver::Click("Tabs/Tab2");
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[2]->isOn());
  EXPECT_EQ(group->ActiveToggles(), (std::vector<eng::Toggle*>{tabs[2]}));
  EXPECT_EQ(seen[0].back(), false);
  EXPECT_EQ(seen[2].back(), true);

  UiDriver::Click("Tabs/Tab2");
  EXPECT_TRUE(tabs[2]->isOn()) << "the one that is on cannot be switched off";

  // Lifts the rule checked just above, so the same click now switches the last one off and leaves
  // none on.
  group->allowSwitchOff = true;
  UiDriver::Click("Tabs/Tab2");
  EXPECT_FALSE(group->AnyTogglesOn());

  tabs[1]->set_isOn(true);
  tabs[0]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(tabs[1]->isOn()) << "setting from code follows the group too";
  // Counted after the two changes above, so that only an event from SetAllTogglesOff could raise
  // it.
  size_t before = seen[1].size();
  group->SetAllTogglesOff(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(seen[1].size(), before) << "without notification";
}

TEST_F(ControlsTest, ToggleWithoutGroupFlipsAndIgnoresClicksWhenNotInteractable) {
  auto* t = MakeToggle("Sound", canvas_->gameObject(), {}, nullptr);
  UiDriver::Click("Sound");
  EXPECT_TRUE(t->isOn());
  UiDriver::Click("Sound");
  EXPECT_FALSE(t->isOn());
  // The toggle is off at this point, so a click that got through would show as on.
  t->set_interactable(false);
  UiDriver::Click("Sound");
  EXPECT_FALSE(t->isOn());
}

TEST_F(ControlsTest, SliderClampsRoundsAndShowsItsValue) {
  auto* bg = MakeElement<eng::Image>("Bar", canvas_->gameObject(), {400, 40});
  auto* slider = bg->gameObject()->AddComponent<eng::Slider>();
  auto* area = MakeRect("Fill Area", bg->gameObject(), {});
  area->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
  auto* fill = MakeRect("Fill", area->gameObject(), {});
  // With no size of its own the fill is exactly as wide as the span between its anchors, so its
  // width follows the value.
  fill->set_sizeDelta({0, 0});
  slider->set_fillRect(fill);
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  slider->set_minValue(0);
  slider->set_maxValue(5);
  // Covers a plain value, both ends of 0..5, rounding down and up, and NaN, which falls back to 0
  // instead of being stored.
  struct Case {
    float in;
    bool whole;
    float value;
  } cases[] = {{2.5f, false, 2.5f}, {-3, false, 0}, {9, false, 5}, {2.4f, true, 2}, {2.6f, true, 3}, {NAN, false, 0}};
  for (const Case& c : cases) {
    // Set before the value, so that the value is judged by this case's own rounding.
    slider->set_wholeNumbers(c.whole);
    slider->set_value(c.in);
    EXPECT_FLOAT_EQ(slider->value(), c.value) << c.in;
  }
  slider->set_wholeNumbers(false);
  slider->set_value(4);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.8f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f) << "the fill's right anchor follows";
  // 4 of 5 is 0.8, and 0.8 of the 400 wide bar is 320.
  EXPECT_NEAR(fill->rect().width, 320, 0.01f);

  changes.clear();
  slider->set_value(4);
  EXPECT_TRUE(changes.empty()) << "no change, no event";
  slider->set_maxValue(2);
  EXPECT_FLOAT_EQ(slider->value(), 2) << "a smaller range clamps the value";
  // Lowering the limit from 5 to 2 changes the value from 4 to 2, which counts as a change and
  // sends one event.
  EXPECT_EQ(changes, (std::vector<float>{2}));
  slider->SetValueWithoutNotify(1);
  EXPECT_EQ(changes.size(), 1u);

  // A filled image as the fill shows the value as its fill amount.
  auto* img = fill->gameObject()->AddComponent<eng::Image>();
  img->type = eng::Image::Type::Filled;
  slider->set_value(0.5f);
  // The range is 0..2 by now, so 0.5 gives 0.5 / 2 = 0.25.
  EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);

  // Pressing on the bar sets the value where it was pressed.
  Vec2 c = UiDriver::ScreenCenter("Bar");
  // The bar reaches 200 to either side of its centre, so 100 to the right is 300 / 400 = 0.75 of
  // its length.
  UiDriver::Press(c + Vec2{100, 0});  // three quarters along
  EXPECT_NEAR(slider->normalizedValue(), 0.75f, 0.01f);
  // 300 to the left is 100 beyond the bar's edge, yet the drag still belongs to the slider that
  // was pressed.
  UiDriver::MoveTo(c + Vec2{-300, 0});
  EXPECT_FLOAT_EQ(slider->value(), 0) << "dragging past the end stops at the end";
  UiDriver::Release();
}

}  // namespace
