#include <gtest/gtest.h>

#include <string>

#include "config/weapon_tables/武器配置.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/UiQuery.h"
#include "lobby/decorations/云移动.h"
#include "lobby/difficulty/难度选择界面.h"
#include "lobby/feature_unlock/新功能解锁界面.h"
#include "lobby/level_select/关卡选择界面.h"
#include "lobby/main_screen/功能占位界面.h"
#include "lobby/top_bar/Top栏.h"
#include "lobby/tutorial_view/引导界面.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "progression/upgrades/武器升级.h"
#include "tests/lobby/support/LobbyTest.h"

// What the other screens ask of the main screen and the bar through their
// seams, answered by the real windows; and the main screen's own openings.
namespace {

class 主界面接口Test : public test::LobbyTest {
 protected:
  static 主界面接口& Seam() { return eng::Seam<主界面接口>::Get(); }
  static Top栏接口& Bar() { return eng::Seam<Top栏接口>::Get(); }
  template <class T>
  bool Open(const std::string& name) {
    T* w = mgr_->getWindow<T>(name);
    return w && w->isOpen && w->gameObject()->activeInHierarchy();
  }
  // The feature a placeholder of that template stands for ("" when none shows).
  std::string Placeholder(const std::string& 模板) {
    auto* w = mgr_->getWindow<功能占位界面>(模板);
    return w && w->gameObject()->activeInHierarchy() ? w->窗口名 : "";
  }
  // The full screen a tab opened: its own window once its template ships,
  // else the stand-in naming it.
  std::string 全屏(const std::string& 名字) {
    auto* w = mgr_->getWindow<BaseWindow>(名字);
    if (w && w->gameObject()->activeInHierarchy()) return 名字;
    return Placeholder("功能占位全屏");
  }
};

TEST_F(主界面接口Test, TheChapterViewAnswersTheSeam) {
  EXPECT_FALSE(Seam().存在()) << "no main screen yet";
  EXPECT_EQ(Seam().当前章节号(), 0);
  主界面* m = Enter();
  ASSERT_TRUE(m);
  EXPECT_TRUE(Seam().存在());
  ClearUpTo(3);
  m->cur章节 = 2;
  EXPECT_EQ(Seam().当前章节号(), 2);
  Seam().更新阶段奖励OnClick(1);
  EXPECT_EQ(Seam().当前难度(), 1);
  // All normal levels up to chapter 3 cleared: normal goes to the next one.
  Seam().切换难度切换章节(0);
  EXPECT_EQ(m->cur章节, 3);
  // Behind another screen it still exists, and opening brings it back.
  Bar().底部栏切换(0);
  EXPECT_FALSE(Seam().显示中());
  EXPECT_TRUE(Seam().存在());
  Seam().打开();
  EXPECT_TRUE(Seam().显示中());
}

TEST_F(主界面接口Test, TheNewFeatureWindowOpensWithItsAnnouncementAndAnUnknownOneOpensNothing) {
  Enter();
  EXPECT_FALSE(Seam().打开新功能解锁界面(7));
  EXPECT_FALSE(Open<新功能解锁界面>("新功能解锁界面"));
  ASSERT_TRUE(Seam().打开新功能解锁界面(主界面接口::解锁角色系统));
  ASSERT_TRUE(Open<新功能解锁界面>("新功能解锁界面"));
  auto* w = mgr_->getWindow<新功能解锁界面>("新功能解锁界面");
  ASSERT_TRUE(w->新功能文本.Get(w));
  const std::string character = eng::UiQuery::TextOf(w->新功能文本.Get(w)->gameObject());
  ASSERT_TRUE(Seam().打开新功能解锁界面(主界面接口::解锁小师妹系统));
  const std::string companion = eng::UiQuery::TextOf(w->新功能文本.Get(w)->gameObject());
  EXPECT_FALSE(character.empty());
  EXPECT_NE(character, companion);
}

TEST_F(主界面接口Test, TheOverlaysFingersAndTheWeaponUpgradeOpenFromTheMainScreen) {
  Enter();
  auto* overlay = mgr_->OpenWindow<引导界面>();
  ASSERT_TRUE(overlay);
  overlay->设置主线任务引导手指状态(true);
  ASSERT_TRUE(overlay->主线任务引导手指.Get(overlay));
  ASSERT_TRUE(overlay->主线任务引导手指.Get(overlay)->activeSelf());
  Seam().关闭主线任务引导();
  EXPECT_FALSE(overlay->主线任务引导手指.Get(overlay)->activeSelf());
  overlay->CloseWindow();
  // The overlay holds no finger of that step: it stays closed rather than
  // stand empty over the screen.
  Seam().显示简单手指("Kavo没有这一步");
  EXPECT_FALSE(Open<引导界面>("引导界面"));
  // One it holds (the template's, hidden until asked) opens it, shown.
  ASSERT_TRUE(overlay->简单Bg.Get(overlay));
  eng::GameObject* finger = overlay->简单Bg.Get(overlay)->FindChild("Kavo武器升级1");
  ASSERT_TRUE(finger);
  EXPECT_FALSE(finger->activeSelf());
  Seam().显示简单手指("Kavo武器升级1");
  EXPECT_TRUE(Open<引导界面>("引导界面"));
  EXPECT_TRUE(finger->activeSelf());

  Seam().打开武器升级(-5);
  EXPECT_FALSE(Shown("武器升级")) << "an unknown weapon opens nothing";
  const auto& weapons = 武器单独配置::Instance()->GetData();
  ASSERT_FALSE(weapons.empty());
  Seam().打开武器升级(weapons.front()->武器ID);
  ASSERT_TRUE(Shown("武器升级"));
  auto* detail = mgr_->getWindow<武器升级>("武器升级");
  ASSERT_TRUE(detail->curData);
  EXPECT_EQ(detail->curData->武器ID, weapons.front()->武器ID);
  EXPECT_FALSE(eng::UiQuery::IsActive(detail->部件("使用按钮"))) << "the main screen's detail deploys nothing";
  EXPECT_FALSE(eng::UiQuery::IsActive(detail->部件("丢弃按钮")));
}

TEST_F(主界面接口Test, TheBarPressesItsWeaponTabAndOnlyUnlockedCharacterAndChallengeTabs) {
  EXPECT_FALSE(Bar().点击角色解锁()) << "no bar";
  Enter();
  Bar().点击武器按钮();
  EXPECT_TRUE(Shown("上阵武器界面"));
  struct Case {
    bool (Top栏接口::*press)();
    int 解锁关卡;
    const char* screen;
  };
  for (const Case& c : {Case{&Top栏接口::点击角色解锁, 20, "装备界面"}, Case{&Top栏接口::点击挑战解锁, 30, "挑战界面"}}) {
    Bar().底部栏切换(2);
    EXPECT_FALSE((Bar().*c.press)()) << c.screen << " locked";
    EXPECT_EQ(全屏(c.screen), "") << c.screen;
    user().Save关卡(c.解锁关卡, 100);
    EXPECT_TRUE((Bar().*c.press)()) << c.screen;
    EXPECT_EQ(全屏(c.screen), c.screen);
  }
}

TEST_F(主界面接口Test, TheDifficultyAndLevelSelectEntriesOpenTheirWindowsOnTheChapterShown) {
  主界面* m = Enter();
  ClearUpTo(3);
  m->cur章节 = 2;
  m->当前章节();
  m->更新阶段奖励OnClick(1);
  ASSERT_TRUE(Press("主体/右侧/难度选择"));
  ASSERT_TRUE(Open<难度选择界面>("难度选择界面"));
  auto* d = mgr_->getWindow<难度选择界面>("难度选择界面");
  EXPECT_EQ(d->一开始难度, 1);
  EXPECT_EQ(d->我选的难度, 1);
  ASSERT_FALSE(d->三忍对三关.empty());
  EXPECT_EQ(d->三忍对三关.front()->章节, 2);
  d->CloseWindow();
  ASSERT_TRUE(Press("主体/右侧/关卡选择"));
  EXPECT_TRUE(Open<关卡选择界面>("关卡选择界面"));
  EXPECT_EQ(Placeholder("功能占位界面"), "");
}

TEST_F(主界面接口Test, TheChapterArrowsSweepTheCloudsHalfAScreenTheOtherWay) {
  主界面* m = Enter();
  ClearUpTo(3);
  m->最新章节();
  Frames(120);
  auto* clouds = mgr_->getWindow<云移动>("云移动");
  ASSERT_TRUE(clouds && clouds->isOpen);
  ASSERT_FALSE(clouds->云元素列表数据.empty());
  ASSERT_GT(clouds->屏幕宽度, 0.f);
  struct Case {
    const char* arrow;
    float sign;
  };
  for (const Case& c : {Case{"主体/下一关", -1.f}, Case{"主体/上一关", 1.f}}) {
    const auto& e = clouds->云元素列表数据[0];
    const float before = e.元素->anchoredPosition().x;
    ASSERT_TRUE(Press(c.arrow)) << c.arrow;
    EXPECT_TRUE(e.移动动画.IsActive()) << c.arrow;
    // The press runs a frame of drift (at most 5 px) before the sweep starts.
    EXPECT_NEAR(e.移动目标.x - before, c.sign * clouds->屏幕宽度 * 0.5f, 6.f) << c.arrow;
    Frames(60);
  }
}

}  // namespace
