/*
 * Drives a boss health bar that splits one pool of health into several bars and shows them on
 * three stacked layers. Set进度 fixes the split and the starting health, and 动态更新进度 then moves the
 * health towards a target over the following frames. When a bar empties or a new one is added,
 * layers may change size for 0.5 s while the health waits. The tests read the split from curValue,
 * the look from the layers, and the emptied bars from a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/widgets/Boss血条.h"

namespace {

const std::vector<eng::Color> kColours = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}};

class Boss血条Test : public test::UiKitTest {
 protected:
  // Three layers of 300, 280 and 260 wide, a count text, `colours` colours.
  Boss血条* Make(size_t colours = 3) {
    eng::RectTransform* root = Element({0, 0}, {300, 40});
    auto* bar = root->gameObject()->AddComponent<Boss血条>();
    const float widths[3] = {300, 280, 260};
    // The 尺寸 rects keep the rest size of each layer apart from the layer itself, whose own width
    // changes during an animation.
    场景引用<eng::RectTransform>* rests[3] = {&bar->rect1, &bar->rect2, &bar->rect3};
    场景引用<eng::Slider>* layers[3] = {&bar->进度条Slider1, &bar->进度条Slider2, &bar->进度条Slider3};
    // Counting down makes layer 1 the last sibling created. A second Make in one test overwrites
    // sliders_ and text_, so the helpers below then read the newer bar.
    for (int i = 2; i >= 0; --i) {
      rests[i]->Set(test::MakeRect("尺寸" + std::to_string(i + 1), root->gameObject(), {widths[i], 40}));
      eng::RectTransform* layer = test::MakeRect("层" + std::to_string(i + 1), root->gameObject(), {widths[i], 40});
      auto* s = layer->gameObject()->AddComponent<eng::Slider>();
      eng::RectTransform* fill = test::MakeRect("Fill", layer->gameObject(), {widths[i], 40});
      fill->gameObject()->AddComponent<eng::Image>();
      s->set_fillRect(fill);
      layers[i]->Set(s);
      sliders_[i] = s;
    }
    text_ = test::MakeRect("剩余", root->gameObject(), {80, 40})->gameObject()->AddComponent<eng::Text>();
    bar->text还剩多少管血.Set(text_);
    // Takes the first colours of kColours, so the argument must not exceed 5, the length of that
    // list.
    bar->各条血条颜色.assign(kColours.begin(), kColours.begin() + static_cast<long>(colours));
    bar->完成一次扣血回调 = [this](int below) { told_.push_back(below); };
    return bar;
  }
  // Layers are numbered from 1 to 3 here, while sliders_ starts at 0.
  eng::Slider* Layer(int n) const { return sliders_[n - 1]; }
  bool Shown(int n) const { return Layer(n)->gameObject()->activeSelf(); }
  eng::Color Colour(int n) const { return Layer(n)->fillRect()->gameObject()->GetComponent<eng::Image>()->color(); }
  float Width(int n) const { return Layer(n)->gameObject()->GetComponent<eng::RectTransform>()->sizeDelta().x; }

  eng::Slider* sliders_[3] = {};
  eng::Text* text_ = nullptr;
  std::vector<int> told_;
};

TEST_F(Boss血条Test, AFullPoolIsSplitIntoEqualBarsAndABottomBarWithTheRemainder) {
  Boss血条* bar = Make();
  bar->Set进度(1000, 1000, 3);
  // 1000 / 3 rounds down to 333, and the bottom bar takes the rest: 1000 - 2 * 333 = 334. 血管详情
  // lists the bars below the one in play, bottom first.
  EXPECT_EQ(bar->一管多少血, 333);
  EXPECT_EQ(bar->最后一管多少血, 334);
  EXPECT_EQ(bar->curValue.血管详情, (std::vector<int64_t>{334, 333}));
  EXPECT_FLOAT_EQ(bar->curValue.当前一管血, 333.f);
  EXPECT_TRUE(Shown(1) && Shown(2) && Shown(3));
  EXPECT_FLOAT_EQ(Layer(1)->value(), 1.f);
  EXPECT_EQ(Colour(1), kColours[2]);
  EXPECT_EQ(Colour(2), kColours[1]);
  EXPECT_EQ(Colour(3), kColours[0]);
  EXPECT_EQ(text_->text(), "x3");
  EXPECT_FALSE(text_->gameObject()->activeSelf());
  Seconds(0.5f);
  Frames(1);
  EXPECT_TRUE(text_->gameObject()->activeSelf()) << "the count shows after the 0.5 s change";
}

TEST_F(Boss血条Test, SplitsOfSmallerHealths) {
  Boss血条* bar = Make();
  bar->Set进度(1000, 1000, 3);
  struct Row {
    int64_t health;
    std::vector<int64_t> below;
    float inPlay;
  };
  // An exact boundary counts as a full bar in play, not as an empty one above it: 667 is 334 below
  // and 333 in play, while 668 adds a full 333 below and leaves 1 in play.
  for (const Row& r : std::vector<Row>{{1000, {334, 333}, 333}, {668, {334, 333}, 1}, {667, {334}, 333},
                                       {335, {334}, 1}, {334, {}, 334}, {0, {}, 0}}) {
    Boss血条::多血管 set;
    bar->分析血管(r.health, set);
    EXPECT_EQ(set.血管详情, r.below) << r.health;
    EXPECT_FLOAT_EQ(set.当前一管血, r.inPlay) << r.health;
  }
}

TEST_F(Boss血条Test, DrainingToZeroTellsEachEmptiedBarAndPausesOnlyWhenALayerGrows) {
  Boss血条* bar = Make();
  bar->Set进度(1000, 1000, 3);
  bar->每秒更进速度 = 600;  // six full bars a second
  bar->动态更新进度(0);
  std::vector<int> 换管帧;
  int frame = 0;
  int last = bar->curValue.下面几管();
  int pausedFrames = 0;
  // Steps one frame at a time to tell a change of bar from a pause, which is a frame where the
  // health stands still while 动画中 is set. The limit of 240 frames, 4 s, ends the loop if the
  // callbacks never come.
  for (; frame < 240 && !(told_.size() == 3); ++frame) {
    const float before = bar->curValue.当前一管血;
    Frames(1);
    if (bar->curValue.下面几管() != last) {
      last = bar->curValue.下面几管();
      换管帧.push_back(frame);
    } else if (bar->curValue.当前一管血 == before && bar->动画中) {
      ++pausedFrames;
    }
  }
  // The callback gets the number of bars still below the emptied one, so three bars give 2, 1 and
  // 0.
  EXPECT_EQ(told_, (std::vector<int>{2, 1, 0}));
  ASSERT_EQ(换管帧.size(), 2u);
  EXPECT_NEAR(pausedFrames, 30, 2) << "0.5 s while layer 2 grows, none for the bottom bar";
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_FLOAT_EQ(Layer(3)->value(), 0.f);
  EXPECT_EQ(text_->text(), "x1");
}

TEST_F(Boss血条Test, TheNextBarSlidesUpFromTheLayerBelow) {
  Boss血条* bar = Make();
  bar->Set进度(1000, 1000, 3);
  // Lets the 0.5 s opening change finish first, so that the widths read later belong to the change
  // of bar.
  Seconds(0.6f);
  // If 600 is six bars a second, 6000 is sixty, or one bar a frame at 60 frames a second, so two
  // frames are enough to empty the bar in play.
  bar->每秒更进速度 = 6000;
  bar->动态更新进度(600);
  Frames(2);
  ASSERT_EQ(bar->curValue.下面几管(), 1);
  EXPECT_TRUE(bar->动画中);
  EXPECT_FALSE(Shown(1));
  EXPECT_GT(Width(2), 260.f);
  EXPECT_LT(Width(2), 280.f) << "growing from layer 3's size";
  EXPECT_EQ(text_->text(), "x2");
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(Width(2), 280.f);
  EXPECT_FALSE(bar->动画中);
  Frames(2);
  EXPECT_FLOAT_EQ(bar->curValue.当前一管血, 266.f) << "600 − 334 in the bar in play";
}

TEST_F(Boss血条Test, ANegativeTargetIsZero) {
  Boss血条* bar = Make();
  bar->Set进度(300, 900, 3);
  bar->每秒更进速度 = 1000;
  bar->动态更新进度(-50);
  Seconds(1.f);
  EXPECT_FLOAT_EQ(bar->curValue.当前一管血, 0.f);
  EXPECT_EQ(told_, std::vector<int>{0});
}

TEST_F(Boss血条Test, FillingAddsBarsUpToTheTarget) {
  Boss血条* bar = Make();
  bar->Set进度(100, 1000, 3);
  EXPECT_EQ(bar->curValue.下面几管(), 0);
  EXPECT_FALSE(Shown(2));
  bar->每秒更进速度 = 1200;
  bar->动态更新进度(1000);
  Seconds(2.f);
  EXPECT_EQ(bar->curValue.血管详情, (std::vector<int64_t>{334, 333}));
  EXPECT_FLOAT_EQ(bar->curValue.当前一管血, 333.f);
  EXPECT_TRUE(Shown(1));
  EXPECT_EQ(Colour(1), kColours[2]);
  EXPECT_EQ(text_->text(), "x3");
}

TEST_F(Boss血条Test, FillingWithManyBarsBelowShrinksTheLayersAStepDown) {
  Boss血条* bar = Make(5);
  bar->Set进度(700, 1000, 5);  // bars of 200: 200, 200, 200 below, 100 in play
  ASSERT_EQ(bar->curValue.下面几管(), 3);
  Seconds(0.6f);
  bar->每秒更进速度 = 6000;
  bar->动态更新进度(1000);
  Frames(3);
  ASSERT_EQ(bar->curValue.下面几管(), 4);
  EXPECT_TRUE(bar->动画中);
  // A fourth bar below has just been added, so the old top bar moves down a layer. Once the widths
  // are back at rest, the colours have moved up by one, from 3, 2, 1 to 4, 3, 2.
  EXPECT_LT(Width(1), 300.f) << "layer 1 shrinks to layer 2's size";
  Seconds(0.55f);
  EXPECT_FALSE(bar->动画中);
  EXPECT_FLOAT_EQ(Width(1), 300.f) << "rest sizes again";
  EXPECT_EQ(Colour(1), kColours[4]);
  EXPECT_EQ(Colour(2), kColours[3]);
  EXPECT_EQ(Colour(3), kColours[2]);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(bar->curValue.当前一管血, 200.f);
}

TEST_F(Boss血条Test, LayerColoursFollowTheBarsTheyShow) {
  Boss血条* bar = Make(5);
  bar->Set进度(1000, 1000, 5);
  struct Row {
    int64_t health;
    std::vector<int> colours;  // layers 1, 2, 3
  };
  // Layer 1 takes the colour indexed by the number of bars below, but no lower than 2. With bars
  // of 200, 700 has three below and gives 3, 2, 1; 100 has none below and still gives 2, 1, 0,
  // which keeps colour 0 for the bottom bar on layer 3.
  for (const Row& r : std::vector<Row>{{1000, {4, 3, 2}}, {700, {3, 2, 1}}, {500, {2, 1, 0}}, {100, {2, 1, 0}}}) {
    Boss血条::多血管 set;
    bar->分析血管(r.health, set);
    const auto c = bar->三管血颜色(set);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c[static_cast<size_t>(i)], kColours[static_cast<size_t>(r.colours[i])]) << r.health;
  }
}

TEST_F(Boss血条Test, TheBarCountIsCutToTheColoursAndATooSmallPoolIsReported) {
  Boss血条* bar = Make(3);
  bar->Set进度(900, 900, 5);
  EXPECT_EQ(bar->血条数, 3);
  EXPECT_EQ(bar->一管多少血, 300);

  eng::LogCapture log;
  Boss血条* small = Make(3);
  // Two health over three bars leaves a whole-number share of 0 for a bar, which is logged; the
  // frames after it run the component in that state.
  small->Set进度(2, 2, 3);
  EXPECT_TRUE(log.Contains("血管未初始化"));
  Frames(5);

  Boss血条* none = Make(0);
  none->Set进度(50, 100, 3);
  EXPECT_EQ(none->血条数, 1) << "no colours still leaves one bar";
  EXPECT_EQ(none->一管多少血, 100);
}

}  // namespace
