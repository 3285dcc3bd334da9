/*
 * Follows the sidebar reward from the entry's dot through the sidebar window to the granted
 * weapon, and the case where no reward waits. The state lives in the user record's 侧边栏 field: 1
 * means claimable and 2 claimed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "startup/minigame_host/微信侧边栏.h"
#include "tests/lobby/support/LobbyTest.h"

namespace {

using 启动::微信侧边栏;

// The main screen's sidebar entry with the real reward service: the entry
// opens the sidebar window, whose claim grants the weapon through the
// reward popup once.
class 主界面侧边栏Test : public test::LobbyTest {
 protected:
  bool Dot() { return Active("主体/右侧/侧边栏/红点"); }
  微信侧边栏* Window() { return mgr_->getWindow<微信侧边栏>(微信侧边栏::kName); }
  // Looks for the weapon id in the first member of the owned pairs; the second plays no part.
  static bool Owns(int weapon) {
    const auto& l2 = user().L2;
    return std::any_of(l2.begin(), l2.end(), [weapon](const auto& p) { return p.t1 == weapon; });
  }
};

TEST_F(主界面侧边栏Test, AClaimableRewardIsClaimedOnceFromTheSideEntry) {
  user().默认数据({2, 30});
  // Written before Enter, so the reward is already waiting when the main screen first draws its
  // dot.
  user().侧边栏 = 1;
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(Dot()) << "a reward waits";
  ASSERT_TRUE(Press("主体/右侧/侧边栏"));
  Frames(3);
  微信侧边栏* w = Window();
  ASSERT_TRUE(w && w->gameObject()->activeInHierarchy());
  ASSERT_TRUE(test::UiDriver::Click("微信侧边栏//领取按钮"));
  Frames(3);
  EXPECT_TRUE(Owns(34000));
  EXPECT_EQ(user().侧边栏, 2);
  EXPECT_TRUE(mgr_->getWindow<BaseWindow>("奖励弹窗") && mgr_->getWindow<BaseWindow>("奖励弹窗")->isOpen);
  EXPECT_FALSE(Dot()) << "claimed";
  EXPECT_FALSE(test::UiDriver::Click("微信侧边栏//领取按钮")) << "the claim button is gone";
}

TEST_F(主界面侧边栏Test, WithoutASidebarLaunchTheEntryShowsTheWayThere) {
  ASSERT_TRUE(Enter());
  EXPECT_FALSE(Dot());
  ASSERT_TRUE(Press("主体/右侧/侧边栏"));
  Frames(3);
  ASSERT_TRUE(Window());
  // With nothing to claim, the window offers the button that leads to the sidebar, and opening it
  // grants no weapon.
  EXPECT_TRUE(eng::UiQuery::IsActive(eng::UiQuery::Find("微信侧边栏//前往按钮")));
  EXPECT_FALSE(Owns(34000));
}

}  // namespace
