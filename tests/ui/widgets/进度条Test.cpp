/*
 * Checks three progress bars that share a pattern: a value and a total are drawn as a filled
 * slider or image plus a text, either at once or eased over frames. Set进度 draws immediately, while
 * 动态更新进度 stores a target that later frames approach. The level bar adds a layer on top, turning
 * absolute experience into a value within the current level. Listeners hear whole numbers when a
 * value is drawn, and the level-up callback relies on that path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/ui/support/UiKitTest.h"
#include "core/widgets/F进度条.h"
#include "ui/widgets/经验值条.h"
#include "ui/widgets/进度条.h"

namespace {

class 进度条Test : public test::UiKitTest {
 protected:
  // A bar object with a slider, a filled image and a text as parts.
  template <class Bar>
  Bar* Make() {
    // Slider and image are both attached where the bar has fields for them, so a test can see
    // which one was drawn and that the other stayed put. The fixture pointers refer to the latest
    // bar only.
    eng::RectTransform* root = Element({0, 0}, {400, 40});
    auto* bar = root->gameObject()->AddComponent<Bar>();
    slider_ = test::MakeRect("Slider", root->gameObject(), {400, 40})->gameObject()->AddComponent<eng::Slider>();
    image_ = test::MakeRect("Fill", root->gameObject(), {400, 40})->gameObject()->AddComponent<eng::Image>();
    image_->type = eng::Image::Type::Filled;
    image_->set_fillAmount(0.f);
    text_ = test::MakeRect("Text", root->gameObject(), {400, 40})->gameObject()->AddComponent<eng::Text>();
    text_->set_text("未画");
    bar->进度条Slider.Set(slider_);
    bar->text.Set(text_);
    // The level bar is built without an image, so this assignment must be left out at compile time
    // for it.
    if constexpr (!std::is_same_v<Bar, 经验值条>) bar->进度条Img.Set(image_);
    return bar;
  }

  eng::Slider* slider_ = nullptr;
  eng::Image* image_ = nullptr;
  eng::Text* text_ = nullptr;
};

TEST_F(进度条Test, TextShowsTheWholePartOverTheTotalOrARoundedPercentage) {
  struct Row {
    float v, total;
    bool percent;
    std::string text;
  };
  // The plain form cuts the value: 37.9 reads 37 and -0.5 reads 0. The percentage rounds instead,
  // so the same 37.9 reads 38%. The total keeps its fraction, as in 1/2.5, and a million is
  // written out in full.
  const std::vector<Row> rows = {
      {37.9f, 100, false, "37/100"}, {37.9f, 100, true, "38%"}, {0, 100, true, "0%"},
      {1.5f, 2.5f, false, "1/2.5"},  {-0.5f, 10, false, "0/10"}, {250, 1000000, false, "250/1000000"},
  };
  for (const Row& r : rows) {
    F进度条* bar = Make<F进度条>();
    bar->使用百分比 = r.percent;
    bar->Set进度(r.v, r.total);
    EXPECT_EQ(text_->text(), r.text) << r.v << " of " << r.total;
    // The slider shows the exact share, not the text's whole part: 1.5 of 2.5 gives 0.6 although
    // the text says 1. Negative shares stop at 0.
    EXPECT_FLOAT_EQ(slider_->value(), std::max(0.f, r.v / r.total));
  }
}

TEST_F(进度条Test, ATotalOfZeroOrLessDrawsNothing) {
  F进度条* f = Make<F进度条>();
  // A total of 0 cannot be divided by, so the call returns without drawing and the text keeps its
  // starting mark instead of showing an invented share.
  f->Set进度(5, 0);
  f->Set进度(5, -1);
  EXPECT_EQ(text_->text(), "未画");
  EXPECT_FLOAT_EQ(slider_->value(), 0.f);

  进度条* i = Make<进度条>();
  i->Set进度(5, 0);
  EXPECT_EQ(text_->text(), "未画");
  EXPECT_FLOAT_EQ(image_->fillAmount(), 0.f);

  经验值条* e = Make<经验值条>();
  e->Set进度(5, 0);
  EXPECT_EQ(text_->text(), "未画");
}

TEST_F(进度条Test, TheTypeChoosesImageOrSlider) {
  F进度条* f = Make<F进度条>();
  f->Set进度(25, 100);
  EXPECT_FLOAT_EQ(slider_->value(), 0.25f) << "a slider bar by default";
  EXPECT_FLOAT_EQ(image_->fillAmount(), 0.f);

  进度条* i = Make<进度条>();
  i->Set进度(40, 100);
  EXPECT_FLOAT_EQ(image_->fillAmount(), 0.4f) << "an image bar by default";
  EXPECT_FLOAT_EQ(slider_->value(), 0.f);
}

TEST_F(进度条Test, MaxFormFillsTheBarAndSaysMax) {
  for (bool flag : {true, false}) {
    F进度条* bar = Make<F进度条>();
    // A bool as first argument selects the form for a finished bar, and its value makes no
    // difference. The frames that follow prove that easing does not overwrite the text.
    bar->Set进度(flag, 250.f);
    EXPECT_FLOAT_EQ(slider_->value(), 1.f);
    EXPECT_EQ(text_->text(), "Max");
    Frames(3);
    EXPECT_EQ(text_->text(), "Max");
  }
}

TEST_F(进度条Test, DynamicUpdateDropsAtOnceClimbsOverFramesAndRestsAtTheSame) {
  F进度条* bar = Make<F进度条>();
  bar->Set进度(60, 100);
  bar->动态更新进度(20.f);
  EXPECT_FLOAT_EQ(slider_->value(), 0.2f) << "a drop is shown at once";
  EXPECT_EQ(text_->text(), "20/100");

  bar->动态更新进度(80.f);
  EXPECT_FLOAT_EQ(slider_->value(), 0.2f);
  Frames(1);
  // The gap from 20 to 80 is 60, and a tenth of it moves the value to 26.
  EXPECT_NEAR(bar->curValue, 26.f, 1e-3f) << "a tenth of the way per frame";
  Frames(21);
  // A tenth of the remaining gap per frame leaves 0.9 to the power of 22, about 9.9 percent, so
  // the value is just above 74.
  EXPECT_GT(bar->curValue, 20 + 0.9f * 60) << "nine tenths in about 22 frames";
  Frames(100);
  // Tenths alone would still be about 0.00016 short after these frames, and the cut text would
  // read 79. The bar therefore has to set the target itself once it is close enough.
  EXPECT_FLOAT_EQ(bar->curValue, 80.f) << "lands on the target exactly";
  EXPECT_EQ(text_->text(), "80/100");

  std::vector<int> drawn;
  bar->监听当前值.AddListener([&](int v) { drawn.push_back(v); });
  bar->动态更新进度(80.f);
  Frames(5);
  EXPECT_TRUE(drawn.empty()) << "the same value moves nothing";
}

TEST_F(进度条Test, EasingFactorIsLimitedToZeroToOne) {
  struct Row {
    float k;
    float after1;
  };
  // Factors above 1 act as 1 and arrive in a single frame; those below 0 act as 0 and leave the
  // bar still. Unlimited, a factor of 5 would overshoot to 500 and -1 would run backwards.
  for (const Row& r : std::vector<Row>{{1.f, 100.f}, {5.f, 100.f}, {0.f, 0.f}, {-1.f, 0.f}, {0.5f, 50.f}}) {
    F进度条* bar = Make<F进度条>();
    bar->进度跟进 = r.k;
    bar->Set进度(0, 100);
    bar->动态更新进度(100.f, 100.f);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->curValue, r.after1) << "factor " << r.k;
    Frames(10);
    if (r.k <= 0) {
      EXPECT_FLOAT_EQ(bar->curValue, 0.f) << "never moves by itself";
    }
  }
}

TEST_F(进度条Test, ListenersHearTheWholePartOfEveryValueDrawn) {
  F进度条* bar = Make<F进度条>();
  std::vector<int> drawn;
  bar->监听当前值.AddListener([&](int v) { drawn.push_back(v); });
  bar->进度跟进 = 0.5f;
  bar->Set进度(0, 10);
  bar->动态更新进度(10.f, 10.f);
  Frames(3);
  // The 0 comes from Set进度. Halving the gap then gives 5, 7.5 and 8.75, which listeners receive as
  // 5, 7 and 8.
  EXPECT_EQ(drawn, (std::vector<int>{0, 5, 7, 8}));
  // 更新进度 draws a value without storing it, so easing would continue from 8.75, not from 3.9.
  bar->更新进度(3.9f);
  EXPECT_EQ(drawn.back(), 3);
  EXPECT_FLOAT_EQ(bar->curValue, 8.75f) << "更新进度 leaves the shown value";
}

TEST_F(进度条Test, LevelDetailsAtTheLastLevelShowAFullMaxBar) {
  经验值条* bar = Make<经验值条>();
  auto* level = test::MakeRect("Lv", bar->gameObject(), {100, 40})->gameObject()->AddComponent<eng::Text>();
  bar->textLevel.Set(level);
  // The arguments are level, experience at its start, experience at its end, and current
  // experience. An end of 0 means there is no further level, so the bar is full whatever the last
  // number says.
  bar->Set等级详情(12, 200, 0, 250);
  EXPECT_EQ(level->text(), "Lv:12");
  EXPECT_FLOAT_EQ(slider_->value(), 1.f);
  EXPECT_EQ(text_->text(), "Max");
  Frames(5);
  EXPECT_EQ(text_->text(), "Max");
}

TEST_F(进度条Test, LevelDetailsEaseWithinTheLevel) {
  经验值条* bar = Make<经验值条>();
  bar->进度跟进 = 1.f;
  bar->Set等级详情(3, 200, 300, 250);
  // Experience is counted from the start of the level: 250 - 200 = 50 out of 300 - 200 = 100.
  EXPECT_FLOAT_EQ(bar->目标值, 50.f);
  EXPECT_FLOAT_EQ(bar->经验总值, 100.f);
  Frames(1);
  EXPECT_FLOAT_EQ(slider_->value(), 0.5f);
  EXPECT_EQ(text_->text(), "50/100");
}

TEST_F(进度条Test, LevelUpFollowFillsTheBarAndTellsOnceWhenFull) {
  经验值条* bar = Make<经验值条>();
  bar->进度跟进 = 0.5f;
  bar->Set等级详情(3, 200, 300, 200);
  int told = 0;
  // 320 lies beyond the level's end at 300, so the target is capped at the full 100 and a listener
  // waits for that value. Three halvings reach only 87.5, so nothing is told yet.
  bar->动态更新进度(320.f, [&] { ++told; });
  EXPECT_FLOAT_EQ(bar->目标值, 100.f) << "the full bar";
  Frames(3);
  EXPECT_EQ(told, 0);
  Frames(30);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(bar->监听当前值.listenerCount(), 0u) << "the one-shot listener is gone";
  // Drawing the full value again would call a listener that had not been removed, and the count
  // would become 2.
  bar->Set进度(100, 100);
  EXPECT_EQ(told, 1);

  bar->Set等级详情(4, 300, 400, 300);
  bar->动态更新进度(350.f, [&] { ++told; });
  // 350 lies inside the level from 300 to 400, so the target is 50 and the callback is dropped
  // instead of waiting for a later level-up.
  EXPECT_FLOAT_EQ(bar->目标值, 50.f) << "within the level: no listener";
  EXPECT_EQ(bar->监听当前值.listenerCount(), 0u);
}

TEST_F(进度条Test, WholeValueBarKeepsLargeTotals) {
  进度条* bar = Make<进度条>();
  // The total exceeds the 32-bit range and must reach the text unshortened.
  bar->Set进度(37, 5000000000LL);
  EXPECT_EQ(text_->text(), "37/5000000000");
  bar->百分数 = true;
  bar->Set进度(37, 100);
  EXPECT_EQ(text_->text(), "37%");
  bar->进度跟进 = 1.f;
  bar->动态更新进度(90);
  Frames(1);
  EXPECT_FLOAT_EQ(image_->fillAmount(), 0.9f);
  EXPECT_EQ(text_->text(), "90%");
}

}  // namespace
