/*
 * Opens the two windows through the window manager, presses them at their on-screen centre and
 * steps frames, then checks texts, icons, visibility and stored flags. Recorders installed in the
 * seams for the main screen and the top bar write the calls they receive into the fixture's
 * vectors, so a test can compare what the window told its neighbours. A listener on the event bus
 * counts openings. The tests about closing empty the call list first, because opening records a
 * call of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/misc_tables/引导配置.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/UiQuery.h"
#include "lobby/feature_unlock/新功能解锁界面.h"
#include "lobby/feature_unlock/群二维码.h"
#include "lobby/lobby层.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"

// The new-system announcement and the group picture, opened and pressed as
// a player meets them.
namespace {

using test::UiDriver;
using 功能 = 新功能解锁界面::功能列表;

// Notes calls by name in the order they arrive, in a vector it does not own; that vector must
// outlive the recorder.
struct 主界面记录 : 主界面接口 {
  std::vector<std::string>* calls;
  explicit 主界面记录(std::vector<std::string>* c) : calls(c) {}
  void 关闭主线任务引导() override { calls->push_back("关闭主线任务引导"); }
  void 打开() override { calls->push_back("打开"); }
};
struct Top栏记录 : Top栏接口 {
  std::vector<bool>* fingers;
  explicit Top栏记录(std::vector<bool>* f) : fingers(f) {}
  void 设置角色系统弱引导状态(bool on) override { fingers->push_back(on); }
};

// The listener is a plain function without access to the fixture, so its count lives in a global
// that SetUp resets; TearDown must pass the same function to RemoveEvent.
int g打开次数 = 0;
void 记打开(BaseWindow* w) {
  if (w && w->gameObject()->name().find("新功能解锁界面") != std::string::npos) ++g打开次数;
}

class 新功能解锁界面Test : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    lobby层::安装();
    ASSERT_NE(Battle(), nullptr);
    main = eng::Seam<主界面接口>::Install(std::make_unique<主界面记录>(&calls));
    bar = eng::Seam<Top栏接口>::Install(std::make_unique<Top栏记录>(&fingers));
    g打开次数 = 0;
    M0::MyEvent::Instance().AddEvent(M0::EventKey_OpenWindow, &记打开);
  }
  void TearDown() override {
    M0::MyEvent::Instance().RemoveEvent(M0::EventKey_OpenWindow, &记打开);
    BattleUiTest::TearDown();
  }
  static 新功能解锁界面* Open(功能 f) {
    auto* w = M1::Window管理器::Instance()->OpenWindow<新功能解锁界面>();
    if (w) w->设置功能解锁数据(f);
    return w;
  }
  static void Press(eng::GameObject* g) { UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g)); }

  std::vector<std::string> calls;
  std::vector<bool> fingers;
  // Declared after the two vectors and so destroyed before them, as members go in reverse order;
  // the recorders hold pointers into those vectors.
  eng::Seam<主界面接口>::Registration main;
  eng::Seam<Top栏接口>::Registration bar;
};

TEST_F(新功能解锁界面Test, EachSystemShowsItsNameLineAndIconAndAnUnknownOneChangesNothing) {
  struct Case {
    功能 f;
    std::string name, line, icon;
  };
  const Case cases[] = {{功能::解锁角色系统, "角色系统", "解锁功能:角色系统", "角色系统图标"},
                        {功能::解锁小师妹系统, "小师妹系统", "解锁功能:小师妹系统", "小师妹系统图标"}};
  for (const Case& c : cases) {
    新功能解锁界面* w = Open(c.f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->新功能文本.Get(w)->显示文本(), c.name);
    EXPECT_EQ(w->新功能说明文本.Get(w)->显示文本(), c.line);
    EXPECT_EQ(eng::UiQuery::SpriteKeyOf(w->功能图标.Get(w)->gameObject()), c.icon);
  }
  // 7 stands in for an unknown system: the texts expected here are those the last loop pass left
  // behind, so reordering the table changes them.
  新功能解锁界面* w = Open(static_cast<功能>(7));
  EXPECT_EQ(w->新功能文本.Get(w)->显示文本(), "小师妹系统");
  EXPECT_EQ(eng::UiQuery::SpriteKeyOf(w->功能图标.Get(w)->gameObject()), "小师妹系统图标");
  // In English the parameter is translated too.
  ZanvLocalization::本地化管理器::设置当前语言("英文");
  w->设置功能解锁数据(功能::解锁角色系统);
  EXPECT_EQ(w->新功能说明文本.Get(w)->显示文本(), "Unlocked: Hero System");
}

TEST_F(新功能解锁界面Test, OpeningIsTheBaseOpeningAndHidesTheMainTaskFinger) {
  Open(功能::解锁小师妹系统);
  EXPECT_EQ(g打开次数, 1) << "the base opening raises OpenWindow";
  EXPECT_EQ(calls, std::vector<std::string>{"关闭主线任务引导"});
}

TEST_F(新功能解锁界面Test, ClosingWithTheNewFeatureGuideOnMarksItSeenPointsTheTabAndGoesHome) {
  // The stored flag, the finger and the 打开 call below depend on this switch; the next test leaves
  // it off and expects none of them.
  引导配置::Instance()->开启解锁新功能引导();
  新功能解锁界面* w = Open(功能::解锁角色系统);
  // Opening has already recorded 关闭主线任务引导; dropping it leaves just what closing adds.
  calls.clear();
  UiDriver::Step(60);  // the entrance plays
  Press(w->关闭按钮.Get(w));
  UiDriver::Step(30);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  EXPECT_EQ(store().GetInt("关闭解锁新功能界面", 0), 1);
  EXPECT_EQ(fingers, std::vector<bool>{true});
  EXPECT_EQ(calls, std::vector<std::string>{"打开"});
}

TEST_F(新功能解锁界面Test, ClosingWithTheGuideOffChangesNoFlagAndOpensNothing) {
  新功能解锁界面* w = Open(功能::解锁角色系统);
  calls.clear();
  UiDriver::Step(60);  // the entrance plays
  Press(w->关闭按钮.Get(w));
  UiDriver::Step(30);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  // HasKey is asked because GetInt with a default of 0 could not tell a missing flag from a stored
  // 0.
  EXPECT_FALSE(store().HasKey("关闭解锁新功能界面"));
  EXPECT_TRUE(fingers.empty());
  EXPECT_TRUE(calls.empty());
}

TEST_F(新功能解锁界面Test, TheGroupPictureClosesOnATap) {
  auto* w = M1::Window管理器::Instance()->OpenWindow<群二维码>();
  ASSERT_NE(w, nullptr);
  UiDriver::Step(30);
  EXPECT_TRUE(w->gameObject()->activeSelf());
  Press(w->关闭按钮.Get(w));
  UiDriver::Step(30);
  EXPECT_FALSE(w->gameObject()->activeSelf());
}

}  // namespace
