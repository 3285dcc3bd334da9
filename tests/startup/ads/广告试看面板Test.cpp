/*
 * Presses the buttons of the launch screen's ad panel and follows each press through the ad
 * service to the result line. One test walks through success, failure and a silent host in a row
 * on the same panel, so each round also proves that the one before left nothing behind. The other
 * takes a ticket and spends it in place of an ad.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "startup/ads/广告试看面板.h"
#include "startup/host_bridge/GameApp.h"
#include "tests/startup/support/StartupTest.h"

namespace {

// The launch screen's ad panel, pressed as a player would, against each
// answer the desktop host can be scripted to give.
class 广告试看面板Test : public test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    Animations(false);
    PlaceBoot();
    App();
    // Below the window layers, as on the launch screen.
    panel_ = startup::广告试看面板::搭建(Layer(0));
    Frames(1);
  }
  // Looks the button up anew for each press, below the layer the panel was built on.
  eng::GameObject* Button(const std::string& name) { return Layer(0)->FindChild("广告试看/" + name); }
  std::string Line() { return eng::UiQuery::TextOf(Layer(0)->FindChild("广告试看/状态")); }
  double GameTime() const { return ctx().time().time(); }
  bool Paused() const { return ctx().time().timeScale() == 0.f; }

  startup::广告试看面板* panel_ = nullptr;
};

TEST_F(广告试看面板Test, AnAdIsWatchedFailsOrTimesOutAndTheGameResumesEachTime) {
  struct Case {
    eng::AdAnswer answer;
    double before;  // real seconds still without an answer
    double after;   // real seconds by which it is in
    const char* result;
  };
  // Taken from the constant the host bridge declares, so the silent case follows if the limit
  // changes.
  const double timeout = startup::GameApp::k广告超时;
  const Case cases[] = {
      {eng::AdAnswer::Success, 0.9, 1.3, "成功"},
      {eng::AdAnswer::Fail, 0.9, 1.3, "失败"},
      {eng::AdAnswer::None, timeout - 0.2, timeout + 0.3, "失败"},
  };
  int answers = 0;
  for (const auto& c : cases) {
    // The host is scripted anew for each round, before the press that asks for the ad.
    UseHost(c.answer, 0.5, true);
    ASSERT_TRUE(Click(Button("看广告"))) << c.result;
    EXPECT_TRUE(Shown("广告加载"));
    EXPECT_TRUE(Paused());
    // A second press during the ad must not reach the panel; its answer count stays where it was.
    Click(Button("看广告"));
    EXPECT_EQ(panel_->回答次数, answers) << "the cover takes the presses";
    // Game time is compared exactly, as a time scale of 0 adds nothing to it, however long the
    // real wait.
    const double frozen = GameTime();
    RealSeconds(c.before);
    EXPECT_EQ(GameTime(), frozen) << "the game stands still under the cover";
    EXPECT_EQ(panel_->上次结果, "等待中");
    // Waits just the rest of the window, for example 1.3 - 0.9 = 0.4 s for an answered ad.
    RealSeconds(c.after - c.before);
    EXPECT_EQ(panel_->回答次数, ++answers);
    EXPECT_EQ(panel_->上次结果, c.result);
    EXPECT_FALSE(Shown("广告加载"));
    EXPECT_FALSE(Paused());
    Frames(30);
    EXPECT_GT(GameTime(), frozen) << "and runs again";
    EXPECT_NE(Line().find(std::string("广告") + c.result), std::string::npos) << Line();
  }
  // Three ads were asked for but one succeeded, so the daily count is 1.
  EXPECT_EQ(User::Instance().Get当日广告已播放次数(startup::广告试看面板::k目的), 1);
}

TEST_F(广告试看面板Test, ATicketTakenIsOfferedInsteadOfTheAd) {
  ASSERT_TRUE(Click(Button("领广告券")));
  EXPECT_EQ(User::Instance().Get货币(货币枚举::广告), 1);
  Frames(1);
  EXPECT_NE(Line().find("广告券 1 张"), std::string::npos) << Line();
  ASSERT_TRUE(Click(Button("看广告")));
  ASSERT_TRUE(Shown("Base确认界面"));
  ASSERT_TRUE(Click(Part("Base确认界面", "按钮组/按钮3")));
  // No time has to pass: confirming the ticket answers within the click.
  EXPECT_EQ(panel_->上次结果, "成功");
  EXPECT_EQ(User::Instance().Get货币(货币枚举::广告), 0);
  EXPECT_TRUE(Methods(false).empty()) << "no ad was asked for";
}

}  // namespace
