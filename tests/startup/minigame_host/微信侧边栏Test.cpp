/*
 * Checks the sidebar reward window and its state in the user record: 0 shows the go button, 1 the
 * claim button and 2 the claimed mark. Fakes stand in for the reward service and the main screen,
 * so the tests can count grants and popups and watch the dot. A test sets the state, opens the
 * window, acts on it, and then compares the record, the visible button and the stored text. The
 * last test does the same for the other host's window, where launch parameters move the state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/table_format/全部表格.h"
#include "engine/core/Seam.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UiQuery.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "player/neighbours/奖励服务接口.h"
#include "player/player层.h"
#include "startup/minigame_host/微信侧边栏.h"
#include "startup/minigame_host/抖音侧边栏.h"
#include "tests/startup/support/StartupTest.h"

namespace {

using 启动::微信侧边栏;

// The reward service as the sidebar uses it: a grant adds the weapon to the
// record (saving it), the popup is counted.
struct 假奖励 : 奖励服务接口 {
  int 发放 = 0;
  int 弹窗 = 0;
  // The -1 tells "nothing granted yet" apart from a real reward type.
  int 奖励类型值 = -1, item = 0;
  // Counts the call even when rows is empty, then adds the weapon to the record and saves at once,
  // so a claim leaves the weapon in the stored text.
  奖励格子 手动确定奖励(const std::vector<奖励行>& rows, bool, bool, bool, float) override {
    ++发放;
    if (!rows.empty()) {
      奖励类型值 = static_cast<int>(rows[0]->奖励类型);
      item = rows[0]->item;
    }
    User::Instance().L2.push_back({item, 0});
    User::Instance().及时保存数据(false);
    return {};
  }
  // Counts the popup and drops the callback, so nothing that waits for the popup to close will
  // run.
  void 打开奖励弹窗(const 奖励格子&, std::function<void()>) override { ++弹窗; }
};

struct 假主界面 : 主界面接口 {
  // Points to the fixture's vector and does not own it.
  std::vector<bool>* dots;
  explicit 假主界面(std::vector<bool>* d) : dots(d) {}
  void check侧边栏(bool 已领取) override { dots->push_back(已领取); }
};

class 微信侧边栏Test : public test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    ASSERT_TRUE(cfg::加载全部表格());
    player层::安装();
    auto r = std::make_unique<假奖励>();
    // Taken before the move below hands the object to the seam. The pointer is good only while
    // that registration lasts.
    rewards_ = r.get();
    reg_ = eng::Seam<奖励服务接口>::Install(std::move(r));
    main_ = eng::Seam<主界面接口>::Install(std::make_unique<假主界面>(&dots_));
    Animations(false);
    User::Instance().默认数据({2, 30});
  }
  // Sets the state before opening, because the window picks its button from the record as it
  // opens.
  微信侧边栏* Open(int state) {
    User::Instance().侧边栏 = state;
    mgr_->OpenWindow(微信侧边栏::kName);
    Frames(2);
    return mgr_->getWindow<微信侧边栏>(微信侧边栏::kName);
  }
  // Looks at the whole parent chain, so a part of a closed window counts as not shown.
  bool Shows(微信侧边栏* w, const char* part) {
    eng::GameObject* g = w->gameObject()->FindChild(std::string("主体/") + part);
    return g && g->activeInHierarchy();
  }
  // The raw saved record. Tests search it for JSON fragments such as "侧边栏":2, so it shows what was
  // really stored and not just what is in memory.
  std::string Stored() { return ctx().settings()->GetString("UserHc"); }

  假奖励* rewards_ = nullptr;
  // Declared before the registrations, so it is destroyed after them; the fake main screen writes
  // into it.
  std::vector<bool> dots_;
  eng::Seam<奖励服务接口>::Registration reg_;
  eng::Seam<主界面接口>::Registration main_;
};

// The state picks the one button shown.
TEST_F(微信侧边栏Test, EachStateShowsItsButton) {
  struct Case {
    int state;
    const char* shown;
  } cases[] = {{0, "前往按钮"}, {1, "领取按钮"}, {2, "已经领取"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    微信侧边栏* w = Open(c.state);
    ASSERT_TRUE(w);
    for (const char* part : {"前往按钮", "领取按钮", "已经领取"})
      EXPECT_EQ(Shows(w, part), std::string(part) == c.shown) << part;
    EXPECT_EQ(dots_.back(), c.state == 2) << "the main screen's dot follows";
    w->CloseWindow();
    Frames(2);
  }
}

TEST_F(微信侧边栏Test, OpeningMarksTheFirstVisitAndShowsTheWeapon) {
  EXPECT_EQ(ctx().settings()->GetString("First侧边栏", "0"), "0");
  微信侧边栏* w = Open(0);
  ASSERT_TRUE(w && w->奖励内容);
  EXPECT_EQ(w->奖励内容->奖励类型, 奖励类型::指定武器);
  EXPECT_EQ(w->奖励内容->item, 34000);
  EXPECT_EQ(w->奖励内容->Count, 1);
  EXPECT_EQ(ctx().settings()->GetString("First侧边栏", "0"), "1");
}

// Only a claimable reward is granted, once; the weapon and the claimed
// state are stored together.
TEST_F(微信侧边栏Test, ClaimsInEachState) {
  for (int state : {0, 2}) {
    微信侧边栏* w = Open(state);
    // Called directly because no claim button shows in states 0 and 2: the method itself must
    // refuse, not only the hidden button.
    w->玩家获得奖励();
    EXPECT_EQ(rewards_->发放, 0) << state;
    EXPECT_EQ(User::Instance().侧边栏, state);
    w->CloseWindow();
    Frames(2);
  }
  微信侧边栏* w = Open(1);
  ASSERT_TRUE(test::UiDriver::Click("微信侧边栏//领取按钮"));
  Frames(2);
  EXPECT_EQ(rewards_->发放, 1);
  EXPECT_EQ(rewards_->弹窗, 1);
  EXPECT_EQ(rewards_->奖励类型值, static_cast<int>(奖励类型::指定武器));
  EXPECT_EQ(rewards_->item, 34000);
  EXPECT_EQ(User::Instance().侧边栏, 2);
  EXPECT_TRUE(Shows(w, "已经领取"));
  const std::string stored = Stored();
  EXPECT_NE(stored.find("\"侧边栏\":2"), std::string::npos);
  EXPECT_NE(stored.find("34000"), std::string::npos) << "the weapon with the state";
  // The state is now 2, so a direct second call must leave the count at 1.
  w->玩家获得奖励();
  EXPECT_EQ(rewards_->发放, 1) << "claimed once";
}

TEST_F(微信侧边栏Test, TheLaunchMarkRefreshesAndTheResetClears) {
  微信侧边栏* w = Open(0);
  User::Instance().侧边栏 = 1;
  // The window does not follow a change of the record by itself; this call re-reads the state and
  // swaps the button.
  w->刷新侧边栏();
  EXPECT_TRUE(Shows(w, "领取按钮"));
  EXPECT_TRUE(w->侧边栏红点());
  // The reset changes the record, the window and the stored text together, which the next four
  // checks confirm.
  w->侧边栏重置();
  EXPECT_EQ(User::Instance().侧边栏, 0);
  EXPECT_TRUE(Shows(w, "前往按钮"));
  EXPECT_FALSE(w->侧边栏红点());
  EXPECT_NE(Stored().find("\"侧边栏\":0"), std::string::npos);
}

// The other host's foreground check makes only an unmet reward claimable.
TEST_F(微信侧边栏Test, TheForegroundCheckNeverReopensAClaimedReward) {
  // The scene "021036", the launchFrom "homepage" or the location "sidebar_card" alone lifts state
  // 0 to 1. The scene "011001" leaves it at 0. A claimed 2 stays 2 even with matching parameters,
  // and a claimable 1 is not taken back by a scene that does not match.
  struct Case {
    int state;
    const char* param;
    int after;
  } cases[] = {
      {0, R"({"scene":"021036"})", 1},           {0, R"({"launchFrom":"homepage"})", 1},
      {0, R"({"location":"sidebar_card"})", 1},  {0, R"({"scene":"011001"})", 0},
      {2, R"({"launchFrom":"homepage"})", 2},    {2, R"({"scene":"101036","location":"sidebar_card"})", 2},
      {1, R"({"scene":"021012"})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    User::Instance().侧边栏 = c.state;
    mgr_->OpenWindow(启动::抖音侧边栏::kName);
    Frames(2);
    auto* w = mgr_->getWindow<启动::抖音侧边栏>(启动::抖音侧边栏::kName);
    ASSERT_TRUE(w);
    // The window's own fields are put in line with the case before the check runs, so a pass does
    // not inherit values from the one before.
    w->首次领取 = c.state;
    w->刷新按钮(true);
    // The parse result is dereferenced unchecked, so the texts in the table have to be valid JSON.
    w->显示参数判断侧边栏进入(*eng::ParseJson(c.param));
    EXPECT_EQ(User::Instance().侧边栏, c.after);
    EXPECT_EQ(Shows(w, "领取按钮"), c.after == 1);
    w->CloseWindow();
    Frames(2);
  }
  EXPECT_EQ(ctx().settings()->GetString("First侧边栏", "0"), "0") << "this window never marks a first visit";
}

}  // namespace
