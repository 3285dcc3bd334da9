/*
 * Plays the closing presets on an element and compares two moments: what the callback saw, taken
 * by Record, and what is left a frame later, once scale, place and pivot are restored. The second
 * fixture adds a mask and a body to test opening and closing a whole window, where the mask fade
 * and the body's preset come back as a pair of tweens. Time moves on through the frame helpers, so
 * each expectation belongs to the frames stepped before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/ui/support/UiKitTest.h"

namespace {

class UI动效关闭Test : public test::UiKitTest {
 protected:
  // The frame lets the new pointer position arrive before a preset reads it; it also moves any
  // running tween on by one frame.
  void PointerAt(eng::Vec2 screen) {
    eng::Input::InjectMouseMove(screen);
    Frames(1);
  }
  static eng::CanvasGroup* Group(eng::RectTransform* e) { return e->gameObject()->GetComponent<eng::CanvasGroup>(); }

  // What the element looked like when the callback ran.
  struct 回调时 {
    int calls = 0;
    eng::Vec2 scale, position, pivot;
    float alpha = -1;
  };
  // The callback writes through a reference, so the record must outlive the tween. An alpha of −1
  // stands for no canvas group.
  static UI动效::回调 Record(eng::RectTransform* e, 回调时& at) {
    return [e, &at] {
      ++at.calls;
      at.scale = e->localScale();
      at.position = e->anchoredPosition();
      at.pivot = e->pivot();
      at.alpha = Group(e) ? Group(e)->alpha() : -1;
    };
  }
};

// The defaults describe a close that leaves the place alone, ends at scale 1 and uses no canvas
// group; a row spells out what differs.
struct 关闭行 {
  int 值;
  float 时长;
  eng::Vec2 回调时缩放;
  eng::Vec2 回调时位置{10, 20};
  eng::Vec2 终缩放{1, 1};
  float 回调时透明度 = -1;
};

// The element sits at (10, 20) with 200 × 100; the overlay canvas measures
// the screen, 720 × 1280, so the move-outs end just past it. Callbacks come
// before the restore: the scale, place or pivot is put back after them.
const std::vector<关闭行> k关闭表 = {
    {0, 0, {0, 0}, {10, 20}, {0, 0}},
    {1, 0.2f, {0, 0}},
    {2, 0.5f, {1, 1}, {10, 20}, {1, 1}, 0},
    {3, 0.2f, {0, 0}},
    {4, 0.2f, {0, 0}, {10, 20}, {0, 0}},
    {5, 0.2f, {1, 1}, {10, 1380}},
    {6, 0.2f, {1, 1}, {10, -1380}},
    {7, 0.2f, {1, 1}, {-920, 20}},
    {8, 0.2f, {1, 1}, {920, 20}},
    {9, 0.2f, {0, 0}, {10, 20}, {0, 0}},
    {10, 0.2f, {0, 0}},
    {-2, 0.2f, {0, 0}},
};

// The end places in the table are absolute, not added to the start at (10, 20): 1280 + 100 = 1380
// up or down, 720 + 200 = 920 across.
TEST_F(UI动效关闭Test, EveryCloseCallsBackAtItsEndThenRestores) {
  for (const 关闭行& row : k关闭表) {
    SCOPED_TRACE("关闭方式 " + std::to_string(row.值));
    eng::RectTransform* e = Element();
    回调时 at;
    eng::Tween t = UI动效::关闭(e, static_cast<关闭方式>(row.值), Record(e, at));
    // One frame short of the duration nothing may have been reported; two more allow a frame of
    // slack. A duration of 0 skips this, so that callback must have run inside the call.
    if (row.时长 > 0) {
      Frames(FramesOf(row.时长) - 1);
      EXPECT_EQ(at.calls, 0);
      Frames(2);
    }
    ASSERT_EQ(at.calls, 1);
    EXPECT_NEAR(at.scale.x, row.回调时缩放.x, 1e-4f);
    EXPECT_NEAR(at.scale.y, row.回调时缩放.y, 1e-4f);
    EXPECT_NEAR(at.position.x, row.回调时位置.x, 1e-3f);
    EXPECT_NEAR(at.position.y, row.回调时位置.y, 1e-3f);
    EXPECT_FLOAT_EQ(at.alpha, row.回调时透明度);
    // The fade's canvas group is still there at the callback with alpha 0; this frame lets its
    // removal take effect before the check for none.
    Frames(1);
    EXPECT_EQ(e->localScale(), row.终缩放);
    EXPECT_EQ(e->anchoredPosition(), eng::Vec2(10, 20));
    EXPECT_EQ(e->pivot(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(Group(e), nullptr);
    eng::Destroy(e->gameObject());
  }
}

TEST_F(UI动效关闭Test, GrowThenShrinkPeaksEarly) {
  eng::RectTransform* e = Element();
  UI动效::放大缩小(e, nullptr);
  Frames(5);  // 0.083 s: the 0.08 s growth is over
  EXPECT_GT(e->localScale().x, 1.15f);
  Frames(4);
  EXPECT_LT(e->localScale().x, 1.15f);
}

TEST_F(UI动效关闭Test, FadeOutRemovesTheCanvasGroupTheElementHad) {
  eng::RectTransform* e = Element();
  auto* own = e->gameObject()->AddComponent<eng::CanvasGroup>();
  own->set_alpha(0.6f);
  UI动效::渐隐(e, nullptr);
  EXPECT_FLOAT_EQ(own->alpha(), 0.6f) << "fades from where it is";
  Seconds(0.55f);
  EXPECT_EQ(Group(e), nullptr);
}

// The element's centre is at (360 + 10, 640 + 20) = (370, 660) on screen. A tap 50 right and 25
// below it gives 0.5 + 50 / 200 = 0.75 and 0.5 − 25 / 100 = 0.25; one 1000 to the right gives 5.5.
struct 缩小轴心行 {
  eng::Vec2 点击;
  eng::Vec2 尺寸;
  eng::Vec2 轴心;
};

// Not clamped: a tap outside the body shrinks it toward a point outside;
// an axis of no extent keeps its pivot.
const std::vector<缩小轴心行> k缩小轴心表 = {
    {{370 + 50, 660 - 25}, {200, 100}, {0.75f, 0.25f}},
    {{370 + 1000, 660}, {200, 100}, {5.5f, 0.5f}},
    {{370 + 50, 660 + 50}, {0, 0}, {0.5f, 0.5f}},
};

TEST_F(UI动效关闭Test, ShrinkToTapUsesAnUnclampedPivotAndRestoresIt) {
  for (const 缩小轴心行& row : k缩小轴心表) {
    eng::RectTransform* e = Element({10, 20}, row.尺寸);
    PointerAt(row.点击);
    回调时 at;
    UI动效::关闭(e, 关闭方式::点击处缩小, Record(e, at));
    EXPECT_NEAR(e->pivot().x, row.轴心.x, 1e-4f);
    EXPECT_NEAR(e->pivot().y, row.轴心.y, 1e-4f);
    Seconds(0.22f);
    ASSERT_EQ(at.calls, 1);
    EXPECT_NEAR(at.pivot.x, row.轴心.x, 1e-4f) << "called back before the pivot goes back";
    EXPECT_EQ(e->pivot(), eng::Vec2(0.5f, 0.5f));
    eng::Destroy(e->gameObject());
  }
}

// With no canvas there is no distance to move, so the callback runs before the call returns and
// the element stays at (5, 6).
TEST_F(UI动效关闭Test, MoveOutWithoutACanvasLogsAndStillCompletes) {
  eng::GameObject* loose = eng::GameObject::Create("无画布");
  auto* r = loose->AddComponent<eng::RectTransform>();
  r->set_anchoredPosition({5, 6});
  eng::LogCapture log;
  int calls = 0;
  eng::Tween t = UI动效::上移关闭(r, [&] { ++calls; });
  EXPECT_TRUE(t.empty());
  EXPECT_TRUE(log.Contains("UI元素没有找到父级Canvas组件"));
  EXPECT_EQ(calls, 1) << "a close that never ends would keep its window up";
  Seconds(0.3f);
  EXPECT_EQ(r->anchoredPosition(), eng::Vec2(5, 6));
}

class UI动效窗口Test : public UI动效关闭Test {
 protected:
  // The base setup must run first, as the mask is parented to the canvas. The mask starts at alpha
  // 0.3, so a fade that starts from 0 or from the current value can be told apart.
  void SetUp() override {
    UI动效关闭Test::SetUp();
    mask_ = test::MakeRect("遮罩", canvas_->gameObject(), {720, 1280})->gameObject();
    maskImage_ = mask_->AddComponent<eng::Image>();
    maskImage_->set_color({0, 0, 0, 0.3f});
    body_ = Element();
  }
  float MaskAlpha() const { return maskImage_->color().a; }

  eng::GameObject* mask_ = nullptr;
  eng::Image* maskImage_ = nullptr;
  eng::RectTransform* body_ = nullptr;
};

// Opening drops the mask's alpha of 0.3 to 0 and fades to 0.8, so 6 of the 12 frames give 0.4. The
// pair's first tween is the delay, empty here; the second is the preset.
TEST_F(UI动效窗口Test, OpenFadesTheMaskInAndPlaysThePresetOnTheBody) {
  int calls = 0;
  动效对 p = UI动效::打开界面(body_->gameObject(), mask_, 打开方式::硬弹动, [&] { ++calls; });
  EXPECT_TRUE(p.first.empty());
  EXPECT_TRUE(p.second.IsActive());
  EXPECT_FLOAT_EQ(MaskAlpha(), 0.f);
  EXPECT_EQ(body_->localScale(), eng::Vec2(0, 0));
  Frames(6);
  EXPECT_NEAR(MaskAlpha(), 0.4f, 1e-3f) << "linear over 0.2 s";
  Frames(6);
  EXPECT_NEAR(MaskAlpha(), 0.8f, 1e-4f);
  Seconds(0.3f);
  EXPECT_EQ(calls, 1);
}

// The tap is at the canvas centre, which is (0, 0) for the body, so the offset alone gives (0,
// 30).
TEST_F(UI动效窗口Test, ClickPointOpenZoomsFromTheTap) {
  PointerAt({360, 640});
  int calls = 0;
  动效对 p = UI动效::打开界面(body_->gameObject(), mask_, 打开方式::点击处放大, {0, 30}, [&] { ++calls; });
  EXPECT_EQ(body_->anchoredPosition(), eng::Vec2(0, 30));
  EXPECT_TRUE(p.second.IsActive());
  Seconds(0.32f);
  EXPECT_EQ(calls, 1);
}

// The counter runs on through both calls: opening makes it 1, closing 2, each before its mask fade
// has begun to show.
TEST_F(UI动效窗口Test, WithEffectsOffTheMaskStillFadesAndTheCallbackRunsAtOnce) {
  Effects(false);
  int calls = 0;
  动效对 p = UI动效::打开界面(body_->gameObject(), mask_, 打开方式::扭动, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(p.second.empty());
  EXPECT_FLOAT_EQ(MaskAlpha(), 0.f);
  Seconds(0.25f);
  EXPECT_NEAR(MaskAlpha(), 0.8f, 1e-4f);

  UI动效::关闭界面(body_->gameObject(), mask_, 关闭方式::中心缩小, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  Seconds(0.25f);
  EXPECT_NEAR(MaskAlpha(), 0.f, 1e-4f);
}

TEST_F(UI动效窗口Test, ABodyWithoutRectangleCallsBackAtOnce) {
  eng::GameObject* plain = eng::GameObject::Create("无矩形");
  int calls = 0;
  动效对 p = UI动效::打开界面(plain, mask_, 打开方式::轻微弹跳, [&] { ++calls; });
  动效对 q = UI动效::关闭界面(nullptr, mask_, 关闭方式::渐隐, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(p.second.empty());
  EXPECT_TRUE(q.second.empty());
}

// Six of twelve frames take 0.6 down to 0.3; the seven after that leave one to spare.
TEST_F(UI动效窗口Test, CloseFadesTheMaskFromWhereItIs) {
  maskImage_->set_color({0, 0, 0, 0.6f});
  int calls = 0;
  UI动效::关闭界面(body_->gameObject(), mask_, 关闭方式::下移关闭, [&] { ++calls; });
  Frames(6);
  EXPECT_NEAR(MaskAlpha(), 0.3f, 1e-3f);
  Frames(7);
  EXPECT_NEAR(MaskAlpha(), 0.f, 1e-4f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(mask_->activeSelf()) << "the mask stays, transparent";
}

}  // namespace
