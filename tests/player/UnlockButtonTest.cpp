/*
 * Runs locked buttons against the live player record. Each test sets fields on User, builds a
 * button from a condition and a parameter, then checks its stored flag b, which child is active
 * and the toast text. The flag is taken when the button is activated or set up, so a change to the
 * record shows only after one of those.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/buttons/GameButtonUnLock.h"
#include "core/neighbours/config/关卡名字查询.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "player/player层.h"
#include "tests/core/buttons/ButtonFixture.h"
#include "tests/support/UiDriver.h"

// The framework's locked buttons reading the player record through the
// player layer's answers.
namespace {

using test::UiDriver;

class UnlockButtonTest : public test::ButtonTest {
 protected:
  void SetUp() override {
    ButtonTest::SetUp();
    player层::安装();
  }
  M0::GameButtonUnLock* MakeLocked(M0::UnLockCondition c, int param) {
    auto* b = MakeButton<M0::GameButtonUnLock>();
    eng::GameObject* on = eng::GameObject::Create("解锁", b->gameObject());
    eng::GameObject* off = eng::GameObject::Create("未解锁", b->gameObject());
    b->解锁Obj.Set(on);
    b->未解锁Obj.Set(off);
    b->Condition = c;
    b->Param = param;
    // The condition, parameter and children are filled in after the button exists, so it needs a
    // fresh activation to judge itself by them.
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
  // The three parts add up to 4, one short of the parameter 5; the later {2, 2, 1} adds up to
  // exactly 5, which is enough.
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
  // Level 11 stands one below the 100 that counts as cleared, and level 12 is at 100 for the Setup
  // call at the end.
  User::Instance().Finish = {{11, 99}, {12, 100}};
  auto* b = MakeLocked(M0::UnLockCondition::通关, 11);
  EXPECT_FALSE(b->b) << "progress below 100 is not cleared";
  b->OnClick未解锁提示();
  EXPECT_EQ(ToastText(), "敬请期待！") << "the level is not in the table";

  struct 第一章 : 关卡名字查询 {
    std::optional<std::string> 按关卡序号(int n) override {
      if (n == 11) return "第一章";
      return std::nullopt;
    }
  };
  auto names = eng::Seam<关卡名字查询>::Install(std::make_unique<第一章>());
  b->OnClick未解锁提示();
  EXPECT_EQ(ToastText(), "通关龙之谷后解锁") << "the level's name is translated";

  // Setup swaps the parameter and judges the lock again by itself, so no Reactivate is needed
  // here.
  b->Setup(12);
  EXPECT_TRUE(b->b);
  EXPECT_EQ(b->Param, 12);
  EXPECT_TRUE(Shows(b, "解锁"));
}

}  // namespace
