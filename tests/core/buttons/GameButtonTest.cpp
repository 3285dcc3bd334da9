#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/audio/音效管理器.h"
#include "core/buttons/GameButton.h"
#include "core/buttons/GameButtonUnLock.h"
#include "core/dialogs/通用提示.h"
#include "core/neighbours/config/关卡名字查询.h"
#include "player/User.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "tests/core/window/WindowFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using test::UiDriver;

class GameButtonTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Translations({{"等级达到{0}级解锁", "等级达到{0}级解锁"},
                  {"敬请期待！", "敬请期待！"},
                  {"通关{0}解锁", "通关{0}后解锁"},
                  {"第一章", "龙之谷"}});
    // The audio manager with the click sound, as the scene has it.
    eng::GameObject* audio = eng::GameObject::Create("音效管理器");
    auto* base = eng::GameObject::Create("源", audio)->AddComponent<eng::AudioSource>();
    base->set_playOnAwake(false);
    auto* m = audio->AddComponent<音效管理器>();
    m->baseSouce.Set(base);
    m->clipsConfig.push_back({"点击", "", "点击", 1.f, 0.f, {}, false});
  }

  // A 200 × 100 button with a label, in the middle of layer 0.
  template <class B = M0::GameButton>
  B* MakeButton(const std::string& name = "按钮") {
    eng::GameObject* g = eng::GameObject::Create(name, Layer(0));
    g->AddComponent<eng::RectTransform>()->set_sizeDelta({200, 100});
    g->AddComponent<eng::Image>();
    eng::GameObject* label = eng::GameObject::Create("文字", g);
    label->AddComponent<eng::RectTransform>()->set_sizeDelta({180, 80});
    label->AddComponent<eng::Text>()->raycastTarget = false;
    B* b = g->AddComponent<B>();
    b->GetEvent().AddListener([this] { ++clicks_; });
    return b;
  }

  static eng::Vec2 Centre(eng::Component* c) {
    eng::Canvas::ForceUpdateCanvases();
    return eng::UiQuery::ScreenCenterOf(c->gameObject());
  }
  static float Scale(eng::Component* c) { return c->transform().localScale().x; }
  std::string ToastText() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() ? eng::UiQuery::TextOf(t->gameObject()->FindChild("主体/说明")) : "";
  }

  int clicks_ = 0;
};

TEST_F(GameButtonTest, PressEasesTowardItsPressedSizeAndReleaseBouncesBack) {
  M0::GameButton* b = MakeButton();
  UiDriver::Press(Centre(b));
  EXPECT_FLOAT_EQ(Scale(b), 0.98f) << "a tenth of the way each frame";
  UiDriver::Step();
  EXPECT_FLOAT_EQ(Scale(b), 0.962f);
  UiDriver::Step(60);
  EXPECT_FLOAT_EQ(Scale(b), 0.8f) << "snaps once within 0.01";

  eng::LogCapture cap;
  UiDriver::Release();
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(cap.Contains("播放音频:点击=>1"));
  EXPECT_TRUE(b->动画中);
  EXPECT_LT(Scale(b), 0.8f) << "the bounce starts from nothing";
  UiDriver::Step(30);
  EXPECT_TRUE(b->动画中) << "the per-frame easing waits for the bounce";
  UiDriver::Step(25);
  EXPECT_FALSE(b->动画中);
  EXPECT_FLOAT_EQ(Scale(b), 1.f);
  UiDriver::Step(5);
  EXPECT_FLOAT_EQ(Scale(b), 1.f);
}

TEST_F(GameButtonTest, ReleaseEasesBackWithoutBounceWhenItIsNotWantedOrAnimationsAreOff) {
  struct Case {
    const char* what;
    bool strong, animations;
  };
  const Case cases[] = {{"强烈点击 off", false, true}, {"animations off", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Animations(c.animations);
    M0::GameButton* b = MakeButton(c.what);
    b->强烈点击 = c.strong;
    UiDriver::Press(Centre(b));
    UiDriver::Step(60);
    UiDriver::Release();
    EXPECT_FALSE(b->动画中);
    EXPECT_NEAR(Scale(b), 0.82f, 1e-4f) << "a tenth of the way back in the release frame";
    UiDriver::Step(60);
    EXPECT_FLOAT_EQ(Scale(b), 1.f);
    eng::DestroyImmediate(b->gameObject());
  }
}

TEST_F(GameButtonTest, DisabledButtonStillClicksWithSoundButDoesNotShrink) {
  M0::GameButton* b = MakeButton();
  b->SetEnable(false);
  EXPECT_FALSE(b->SetEnable());
  eng::LogCapture cap;
  UiDriver::Press(Centre(b));
  EXPECT_FLOAT_EQ(Scale(b), 1.f);
  UiDriver::Release();
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(cap.Contains("播放音频:点击=>1"));
  EXPECT_FLOAT_EQ(Scale(b), 1.f);
}

TEST_F(GameButtonTest, ClickFromCodeFiresTheEventOnly) {
  M0::GameButton* b = MakeButton();
  eng::LogCapture cap;
  b->代码OnClick();
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(cap.ContainsSubstring("播放音频"));
}

TEST_F(GameButtonTest, GreyLookFollowsTheEnableSwitchWhenConfigured) {
  M0::GameButton* b = MakeButton();
  auto graphics = b->gameObject()->GetComponentsInChildren<eng::Graphic>(true);
  ASSERT_EQ(graphics.size(), 2u);
  b->SetEnable(false);
  for (auto* g : graphics) EXPECT_FALSE(g->isGrey()) << "no grey look configured";
  b->灰色材质求 = true;
  b->SetEnable(false);
  for (auto* g : graphics) EXPECT_TRUE(g->isGrey());
  b->SetEnable(true);
  for (auto* g : graphics) EXPECT_FALSE(g->isGrey());
}

TEST_F(GameButtonTest, ActivationPutsTheScaleBackToItsTarget) {
  M0::GameButton* b = MakeButton();
  UiDriver::Press(Centre(b));
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(Scale(b), 0.8f) << "the pressed target";
  EXPECT_FLOAT_EQ(b->curBig, 0.8f);
}

class UnlockButtonTest : public GameButtonTest {
 protected:
  M0::GameButtonUnLock* MakeLocked(M0::UnLockCondition c, int param) {
    auto* b = MakeButton<M0::GameButtonUnLock>();
    eng::GameObject* on = eng::GameObject::Create("解锁", b->gameObject());
    eng::GameObject* off = eng::GameObject::Create("未解锁", b->gameObject());
    b->解锁Obj.Set(on);
    b->未解锁Obj.Set(off);
    b->Condition = c;
    b->Param = param;
    Reactivate(b);
    return b;
  }
  static void Reactivate(eng::Component* b) {
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
  }
  static bool Shows(M0::GameButtonUnLock* b, const char* child) {
    return b->gameObject()->FindChild(child)->activeSelf();
  }
};

TEST_F(UnlockButtonTest, LevelLockToastsTheConditionUntilThePlayerReachesIt) {
  User::Instance().Level进度2 = {2, 1, 1};
  auto* b = MakeLocked(M0::UnLockCondition::等级, 5);
  EXPECT_FALSE(b->b);
  EXPECT_TRUE(Shows(b, "未解锁"));
  EXPECT_FALSE(Shows(b, "解锁"));
  eng::LogCapture cap;
  UiDriver::ClickAt(Centre(b));
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(cap.ContainsSubstring("播放音频")) << "no sound for a locked button";
  EXPECT_EQ(ToastText(), "等级达到5级解锁");

  User::Instance().Level进度2 = {2, 2, 1};
  EXPECT_TRUE(b->isUnLock());
  EXPECT_FALSE(b->b) << "not followed while it stays visible";
  Reactivate(b);
  EXPECT_TRUE(b->b);
  EXPECT_TRUE(Shows(b, "解锁"));
  EXPECT_FALSE(Shows(b, "未解锁"));
  UiDriver::ClickAt(Centre(b));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(UnlockButtonTest, LevelClearLockNamesTheLevelOrSaysComingSoon) {
  User::Instance().Finish = {{11, 99}, {12, 100}};
  auto* b = MakeLocked(M0::UnLockCondition::通关, 11);
  EXPECT_FALSE(b->b) << "progress below 100 is not cleared";
  b->OnClick未解锁提示();
  EXPECT_EQ(ToastText(), "敬请期待！") << "the level is not in the table";

  关卡名字查询::Current().按关卡序号 = [](int n) -> std::optional<std::string> {
    if (n == 11) return "第一章";
    return std::nullopt;
  };
  b->OnClick未解锁提示();
  EXPECT_EQ(ToastText(), "通关龙之谷后解锁") << "the level's name is translated";

  b->Setup(12);
  EXPECT_TRUE(b->b);
  EXPECT_EQ(b->Param, 12);
  EXPECT_TRUE(Shows(b, "解锁"));
}

}  // namespace
