/*
 * Checks one window at a time: the state its body, mask and hint reach on opening and closing, the
 * events it sends, and the tween left when a close interrupts an opening. SetUp registers two
 * templates that differ in their closing preset, and the tests fetch copies through mgr_ and drive
 * them directly. Nothing advances time except Frames, so checks made without it cover what
 * happened inside the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/window_manager/Window管理器.h"
#include "core/neighbours/ui/界面动效接口.h"
#include "engine/core/Seam.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/core/window/WindowFixture.h"

namespace {

// Presets that take a second each: the body grows on opening and shrinks on
// closing.
class 一秒动效 : public 界面动效接口 {
 public:
  // The pair carries the opening tween first and the closing tween second, with a default Tween in
  // the unused slot. The interruption test depends on this order when it reads 当前动Tween.first.
  动效对 打开界面(eng::GameObject* 主体, eng::GameObject*, 打开方式, 回调 完成) override {
    eng::Tween t = eng::DOScale(主体->transform(), 1.f, 1.f).SetUpdate(true);
    if (完成) t.OnComplete(std::move(完成));
    return {t, eng::Tween()};
  }
  动效对 关闭界面(eng::GameObject* 主体, eng::GameObject*, 关闭方式, 回调 完成) override {
    eng::Tween t = eng::DOScale(主体->transform(), 0.f, 1.f).SetUpdate(true);
    if (完成) t.OnComplete(std::move(完成));
    return {eng::Tween(), t};
  }
};

class BaseWindowTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddWindow("界面", "BaseWindow", 1, false);
    // The extra field overrides the closing preset by number; the last test reads 2 back as 渐隐.
    AddWindow("淡出界面", "BaseWindow", 1, false, {{"关闭动效", 2}});
    RecordEvents();
  }

  static float MaskAlpha(BaseWindow* w) { return w->掩码对象()->GetComponent<eng::Image>()->color().a; }
  static float BodyScale(BaseWindow* w) { return w->主体对象()->transform().localScale().x; }
};

TEST_F(BaseWindowTest, WithoutAnimationsOpenAndCloseTakeTheirEndStateAtOnce) {
  Animations(false);
  BaseWindow* w = mgr_->GetWindow("界面");
  // Start from zero, so a scale of 1 afterwards must come from opening and not from the template.
  // The mask works the same way: the template gives it alpha 0.3 and opening raises it to 0.8.
  w->主体对象()->transform().set_localScale({0, 0});
  w->提示对象()->transform().set_localScale({0, 0});
  w->OpenWindow();
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"open:界面"});
  EXPECT_TRUE(w->isOpen);
  EXPECT_FLOAT_EQ(MaskAlpha(w), 0.8f);
  EXPECT_TRUE(w->掩码对象()->activeSelf());
  EXPECT_TRUE(w->提示对象()->activeSelf());
  EXPECT_EQ(w->提示对象()->transform().localScale(), eng::Vec2(1, 1));
  EXPECT_FLOAT_EQ(BodyScale(w), 1.f);

  w->CloseWindow();
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"close:界面"});
  EXPECT_FALSE(w->isOpen);
  EXPECT_FALSE(w->gameObject()->activeSelf());
}

TEST_F(BaseWindowTest, WithoutTheInterfaceKitAnimationsTakeTheirEndStateAtOnce) {
  // Animations on, but no kit installed in its seam: the presets' defaults.
  BaseWindow* w = mgr_->GetWindow("界面");
  w->主体对象()->transform().set_localScale({0, 0});
  w->OpenWindow();
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"open:界面"});
  EXPECT_FLOAT_EQ(BodyScale(w), 1.f);
  EXPECT_FLOAT_EQ(MaskAlpha(w), 0.8f);
  EXPECT_TRUE(w->提示对象()->activeSelf()) << "the hint's appear completed at once";
  w->CloseWindow();
  EXPECT_FALSE(w->gameObject()->activeSelf()) << "closed without waiting for a preset";
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"close:界面"});
  EXPECT_FLOAT_EQ(MaskAlpha(w), 0.f);
}

TEST_F(BaseWindowTest, ClosingDuringTheOpeningPresetStopsItFirst) {
  auto kit = eng::Seam<界面动效接口>::Install(std::make_unique<一秒动效>());
  BaseWindow* w = mgr_->GetWindow("界面");
  w->主体对象()->transform().set_localScale({0, 0});
  w->OpenWindow();
  // At 60 frames a second this is a quarter of the one-second opening.
  Frames(15);
  ASSERT_LT(BodyScale(w), 1.f) << "the opening preset is playing";
  w->CloseWindow();
  EXPECT_FALSE(w->当前动Tween.first.IsActive()) << "no opening preset against the close";
  Frames(30);
  EXPECT_LT(BodyScale(w), 0.75f) << "the body only shrinks";
  // With the 30 frames before, 70 have run since the close, more than the 60 the shrinking takes,
  // so the window must be hidden by now.
  Frames(40);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(BodyScale(w), 0.f);
}

TEST_F(BaseWindowTest, BottomTabIndexAndScrollTarget) {
  BaseWindow* w = mgr_->GetWindow("界面");
  // Tabs are passed counting from 1 and stored counting from 0, so 3 becomes 2.
  w->切换底部栏Toggle(3);
  EXPECT_EQ(w->底部栏下标, 2);
  w->跳转目标滚动区域("第三章");
  EXPECT_EQ(w->滚动区域跳转区域名称, "第三章");
}

TEST_F(BaseWindowTest, PartsFollowTheCopyNotTheTemplate) {
  BaseWindow* a = mgr_->GetWindow("界面");
  BaseWindow* b = mgr_->GetWindow("淡出界面");
  ASSERT_TRUE(a->主体对象() && b->主体对象());
  EXPECT_EQ(a->主体对象()->parent(), a->gameObject());
  EXPECT_EQ(b->主体对象()->parent(), b->gameObject());
  EXPECT_EQ(b->关闭动效, 关闭方式::渐隐);
  EXPECT_EQ(a->打开动效, 打开方式::轻微弹跳);
  EXPECT_EQ(a->关闭动效, 关闭方式::中心缩小);
  EXPECT_TRUE(a->动态加载打开转场);
}

}  // namespace
