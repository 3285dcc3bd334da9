#include <gtest/gtest.h>

#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "config/misc_tables/引导配置.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/ui/UiQuery.h"
#include "lobby/lobby层.h"
#include "lobby/tutorial_view/引导界面.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"

// The first run's battle in the real overlay, played as a new player does:
// the eye opens, the welcome and the guard's dialogues are tapped away, the
// level starts, and the swipe dialogue holds the battle until it is tapped.
namespace {

using test::UiDriver;

class 首次引导界面Test : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    lobby层::安装();
    store().SetInt("是否引导过", 1);
    b = Battle();
    ASSERT_NE(b, nullptr);
  }
  static bool Shown(eng::GameObject* g) { return g && g->activeInHierarchy(); }
  template <class T>
  bool Shown(const 场景引用<T>& r) {
    if constexpr (std::is_same_v<T, eng::GameObject>) {
      return Shown(r.Get(w));
    } else {
      T* c = r.Get(w);
      return c && Shown(c->gameObject());
    }
  }
  // Steps until the condition holds, at most that many frames.
  template <class F>
  static bool Until(F f, int frames) {
    for (int k = 0; k < frames; ++k) {
      if (f()) return true;
      UiDriver::Step();
    }
    return f();
  }
  static float TimeScale() { return eng::Context::Current().time().timeScale(); }

  战场管理* b = nullptr;
  引导界面* w = nullptr;
};

TEST_F(首次引导界面Test, ANewPlayerTapsThroughTheOpeningDialoguesAndTheSwipeDialogueLetsTheHeroFire) {
  b->执行首次引导();
  w = M1::Window管理器::Instance()->getWindow<引导界面>("引导界面");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Shown(w->skeletonAnimation)) << "the eyes open first";
  ASSERT_TRUE(Until([&] { return Shown(w->系统对话框); }, 120));
  EXPECT_FALSE(Shown(w->skeletonAnimation));
  // The welcome: the whole battle dimmed, a tap anywhere closes it.
  EXPECT_TRUE(Shown(w->蒙版上半部分));
  EXPECT_TRUE(Shown(w->蒙版下半部分));
  EXPECT_EQ(w->系统对话文本.Get(w)->显示文本(), "欢迎来到修仙世界！\n妖龙来袭，快来保护城池！");
  UiDriver::Step(30);
  UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(w->系统对话框.Get(w)));
  // The guard: only the upper half dimmed, where the dragon will come.
  ASSERT_TRUE(Shown(w->保安对话框));
  EXPECT_TRUE(Shown(w->蒙版上半部分));
  EXPECT_FALSE(Shown(w->蒙版下半部分));
  EXPECT_TRUE(b->all龙头.empty()) << "no dragon before the guard spoke";
  UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(w->保安对话框.Get(w)));
  // The masks go, taps reach the battle, the level starts with the hero
  // holding fire.
  EXPECT_FALSE(Shown(w->保安对话框));
  EXPECT_FALSE(Shown(w->蒙版按钮));
  EXPECT_FALSE(Shown(w->蒙版上半部分));
  ASSERT_TRUE(Until([&] { return !b->all龙头.empty(); }, 60));
  Player* hero = b->主角.Get(b);
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->不要开枪);
  // The swipe dialogue stops the battle with its hint until it is tapped.
  ASSERT_TRUE(Until([&] { return Shown(w->系统对话框); }, 600));
  EXPECT_EQ(w->系统对话文本.Get(w)->显示文本(), "按住屏幕左右滑动，控制角色移动躲避攻击");
  EXPECT_TRUE(Shown(w->左右滑动引导动画));
  EXPECT_EQ(TimeScale(), 0.f);
  UiDriver::Step(60);
  EXPECT_EQ(TimeScale(), 0.f) << "held while the player reads";
  UiDriver::ClickAt({360, 1100});
  EXPECT_FALSE(hero->不要开枪);
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_FALSE(Shown(w->左右滑动引导动画));
  UiDriver::Step(30);
  EXPECT_FALSE(w->显示中()) << "the overlay closes with the fifth step";
}

}  // namespace
