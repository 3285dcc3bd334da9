/*
 * Drives the two rung widgets of a climbing display, which share their field names and so can be
 * built by one template. SetUp writes number, icon and finished look in one go, whereas Init
 * followed by the timed run fills the decorations as progress passes their height. Progress runs
 * from 0 to 1 over the area's height, and a decoration's band is its lower and upper edge as
 * shares of that height.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprites.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/widgets/Comp爬云.h"
#include "ui/widgets/Comp爬云2.h"

namespace {

class 爬云Test : public test::UiKitTest {
 protected:
  // A rung over a 100-high area with decoration images at the given
  // (y, height) bands, two icons, a slider and the two looks.
  template <class R>
  R* Rung(const std::vector<std::pair<float, float>>& bands, bool withText = true) {
    // The area is 100 high, so a band given in units reads directly as a percentage: y 40 with
    // height 20 covers 0.4 to 0.6.
    eng::RectTransform* root = Element({0, 0}, {100, 100});
    auto* r = root->gameObject()->AddComponent<R>();
    r->整体.Set(root);
    for (auto [y, h] : bands) {
      eng::RectTransform* d = test::MakeRect("装饰", root->gameObject(), {20, h}, {0, y});
      auto* img = d->gameObject()->AddComponent<eng::Image>();
      // Starting half full makes a reset to 0 and a jump to 1 both visible; an untouched
      // decoration would still read 0.5.
      img->set_fillAmount(0.5f);
      r->装饰组件.emplace_back(img);
    }
    for (int i = 0; i < 2; ++i)
      r->Icon.emplace_back(test::MakeRect("图标", root->gameObject(), {20, 20})->gameObject()->AddComponent<eng::Image>());
    r->主进度.Set(test::MakeRect("进度", root->gameObject(), {100, 10})->gameObject()->AddComponent<eng::Slider>());
    r->最终激活灰色.Set(test::MakeRect("灰", root->gameObject(), {10, 10})->gameObject());
    r->最终激活.Set(test::MakeRect("亮", root->gameObject(), {10, 10})->gameObject());
    if (withText) {
      r->text1.Set(test::MakeRect("t1", root->gameObject(), {10, 10})->gameObject()->AddComponent<eng::Text>());
      r->text2.Set(test::MakeRect("t2", root->gameObject(), {10, 10})->gameObject()->AddComponent<eng::Text>());
    }
    return r;
  }
  template <class R>
  static std::vector<float> Fills(R* r) {
    std::vector<float> out;
    for (auto& ref : r->装饰组件) out.push_back(ref.Get(r)->fillAmount());
    return out;
  }
};

TEST_F(爬云Test, SetUpWritesTheNumberAndIconAndShowsTheLook) {
  const eng::Sprite* icon = eng::Sprites::Get("金币");
  // A missing sprite would be null, and the comparisons below could then match without any icon
  // having been written.
  ASSERT_TRUE(icon);
  Comp爬云* r = Rung<Comp爬云>({{0, 50}, {50, 50}});
  r->SetUp(7, icon, nullptr, false);
  EXPECT_EQ(r->text1.Get(r)->text(), "7");
  EXPECT_EQ(r->text2.Get(r)->text(), "7");
  for (auto& i : r->Icon) EXPECT_EQ(i.Get(r)->sprite(), icon);
  EXPECT_EQ(Fills(r), (std::vector<float>{0, 0}));
  EXPECT_FLOAT_EQ(r->主进度.Get(r)->value(), 0.f);
  EXPECT_TRUE(r->最终激活灰色.Get(r)->activeSelf());
  EXPECT_FALSE(r->最终激活.Get(r)->activeSelf());

  // The same rung is set up again with the flag reversed, which shows that fills, slider and both
  // looks are rewritten in either direction.
  r->SetUp(8, icon, nullptr, true);
  EXPECT_EQ(Fills(r), (std::vector<float>{1, 1}));
  EXPECT_FLOAT_EQ(r->主进度.Get(r)->value(), 1.f);
  EXPECT_FALSE(r->最终激活灰色.Get(r)->activeSelf());
  EXPECT_TRUE(r->最终激活.Get(r)->activeSelf());
}

TEST_F(爬云Test, TheSceneRungWritesItsNumberOnlyWithAFirstText) {
  Comp爬云* r = Rung<Comp爬云>({}, false);
  // Only the second text exists here. Comp爬云 treats the first text as the condition for writing
  // the number at all and leaves the second empty, while Comp爬云2 writes whichever text it has.
  r->text2.Set(test::MakeRect("t2", r->gameObject(), {10, 10})->gameObject()->AddComponent<eng::Text>());
  r->SetUp(3, nullptr, nullptr, true);
  EXPECT_EQ(r->text2.Get(r)->text(), "");
  Comp爬云2* cell = Rung<Comp爬云2>({}, false);
  cell->text2.Set(test::MakeRect("t2", cell->gameObject(), {10, 10})->gameObject()->AddComponent<eng::Text>());
  cell->SetUp(3, nullptr, nullptr, true);
  EXPECT_EQ(cell->text2.Get(cell)->text(), "3") << "the list cell always writes it";
}

TEST_F(爬云Test, DecorationsFillBandByBandFromBottomToTop) {
  // Bands of the 100-high area: below it (clamped to start at 0), the
  // middle, and reaching above it (clamped to end at 1).
  Comp爬云2* r = Rung<Comp爬云2>({{-20, 40}, {40, 20}, {80, 40}});
  r->Init();
  // The duration is set before the run starts; with 1 s, elapsed seconds and progress are the same
  // number.
  r->完成时间 = 1.f;
  r->开始直到完成();
  Seconds(0.1f);
  // Progress 0.1 lies halfway through the band from 0 to 0.2, hence 0.5. The lower edge of -20 is
  // clamped first; unclamped, the band would start at -0.2 and the fill would be 0.75.
  EXPECT_NEAR(Fills(r)[0], 0.5f, 1e-3f) << "band 0..0.2";
  EXPECT_FLOAT_EQ(Fills(r)[1], 0.f);
  Seconds(0.4f);
  EXPECT_NEAR(Fills(r)[1], 0.5f, 1e-3f) << "band 0.4..0.6";
  // A band is updated only while progress is inside it, so it keeps the fill of its last frame
  // there. Progress 11/60 gives about 0.92, and the exact 1 is reached only if a frame lands on
  // the edge, so a range is tested.
  EXPECT_GT(Fills(r)[0], 0.9f) << "the last step inside its band";
  EXPECT_LE(Fills(r)[0], 1.f);
  Seconds(0.5f);
  EXPECT_NEAR(Fills(r)[2], 1.f, 1e-3f) << "band 0.8..1";
}

TEST_F(爬云Test, AStepOverAWholeBandLeavesItsLastFill) {
  Comp爬云* r = Rung<Comp爬云>({{10, 2}});
  r->Init();
  r->完成时间 = 0.1f;  // steps of a sixth: the band 0.1..0.12 is jumped over
  // Six frames cover the run, and the first lands at about 0.167, already past 0.12. No frame
  // falls inside the band, so the decoration stays at 0 even after the run has ended.
  r->开始直到完成();
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(Fills(r)[0], 0.f);
}

}  // namespace
