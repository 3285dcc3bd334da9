#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/战斗场景.h"
#include "battle/战场管理.h"
#include "config/level_tables/关卡配置.h"
#include "config/table_format/全部表格.h"
#include "core/boot/Boot.h"
#include "core/singleton/CompNoDestory.h"
#include "core/neighbours/startup/数据包接口.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/player层.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/boot_flow/主场景.h"
#include "startup/boot_flow/开始游戏.h"
#include "startup/data_bundles/KABManager.h"
#include "startup/loading/加载管理.h"
#include "startup/startup层.h"
#include "tests/startup/support/StartupTest.h"

namespace {

using 启动::开始游戏;

// The main screen as the launch drives it: the rows it was sent to.
struct 假主界面 : 主界面接口 {
  explicit 假主界面(std::vector<int>* jumps) : jumps_(jumps) {}
  void 跳转章节(const 关卡Data& data) override { jumps_->push_back(data.Id); }
  std::vector<int>* jumps_;
};

// Every table's bundle check fails.
struct 坏数据包 : 数据包接口 {
  std::pair<bool, int> CheckVesion(const std::string& bundleName) override {
    throw std::runtime_error("数据包坏了: " + bundleName);
  }
};

// The launch scene with the shipped tables, the battle scenes and a lobby
// scene whose main screen records where it was sent.
class 开始游戏Test : public test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    ASSERT_TRUE(cfg::加载全部表格());
    player层::安装();
    startup层::安装();
    战斗场景::注册();
    主场景::注册();
    AddWindow("主界面", "BaseWindow", 1, false);
    ctx().scenes().Register("主界面", [](eng::Scene&) { MakeCanvas({0, 1, 4, 5, 6}); });
    main_ = eng::Seam<主界面接口>::Install(std::make_unique<假主界面>(&jumps_));
    Animations(false);
  }

  static eng::SettingsStore& Store() { return *ctx().settings(); }
  static User& user() { return User::Instance(); }
  // A player who has played, as the device stored them: chapter `进度`,
  // tutorial stage `引导`.
  static void Returning(int 进度, int 引导) {
    Store().SetString("UserHc", "{\"I\":true,\"Level进度1\":" + std::to_string(进度) + ",\"Op2\":2,\"Op\":5}");
    Store().SetInt("是否引导过", 引导);
  }
  // Loads the launch scene and runs frames until the first screen is up
  // (at most `frames`).
  void Launch(int frames = 600) {
    ctx().scenes().LoadSceneAsync(主场景::kScene);
    for (int i = 0; i < frames && !Done(); ++i) Frames(1);
    Frames(2);
  }
  static bool Done() {
    开始游戏* s = 开始游戏::当前();
    return s && s->执行开始游戏了 && !Cover();
  }
  static bool Cover() {
    启动::加载管理* l = 启动::加载管理::Instance();
    return l && l->window && l->window->转场3.Get(l->window.Get()) &&
           l->window->转场3.Get(l->window.Get())->activeSelf() && l->b转场();
  }
  static std::string Scene() { return ctx().scenes().activeSceneName(); }
  // The component on its never-destroyed root, without the launch scene.
  static 开始游戏* Component() {
    eng::GameObject* keep = eng::GameObject::Create("不删除");
    keep->AddComponent<M0::CompNoDestory>();
    return eng::GameObject::Create("开始游戏", keep)->AddComponent<开始游戏>();
  }
  // The analytics events the host got, as "name json".
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const auto& c : Calls())
      if (c.method == eng::host::kCustomEvent && c.args.size() >= 2) out.push_back(c.args[0] + " " + c.args[1]);
    return out;
  }
  static bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }

  std::vector<int> jumps_;
  eng::Seam<主界面接口>::Registration main_;
};

TEST_F(开始游戏Test, TheCoverStandsFromTheFirstFrame) {
  ctx().scenes().LoadSceneAsync(主场景::kScene);
  Frames(1);
  EXPECT_EQ(Scene(), 主场景::kScene);
  EXPECT_TRUE(Cover());
  ASSERT_TRUE(开始游戏::当前()) << "on 不删除/开始游戏";
  EXPECT_EQ(启动::加载管理::Instance()->转场3描述, 主场景::加载描述());
  EXPECT_EQ(启动::加载管理::Instance()->转场3描述.size(), 3u);
}

TEST_F(开始游戏Test, AFreshInstallGoesToTheFirstRunBattle) {
  Launch();
  EXPECT_EQ(Scene(), "战斗");
  EXPECT_EQ(Store().GetInt("是否引导过", 0), 1);
  ASSERT_TRUE(战场管理::GetInstance());
  EXPECT_TRUE(战场管理::GetInstance()->引导第一关) << "the tutorial level started";
  EXPECT_FALSE(Cover());
  EXPECT_TRUE(jumps_.empty()) << "the main screen is not opened";
  EXPECT_EQ(user().Op2, 2);
  EXPECT_EQ(UserHelp::Instance().Get主角等级(100), 0) << "the default hero";
  const auto events = Events();
  EXPECT_TRUE(Has(events, "login {\"is_first\":true}"));
  EXPECT_TRUE(Has(events, "user_guide {\"step_finish\":1}"));
  EXPECT_TRUE(Has(events, "user_guide {\"step_finish\":2}"));
}

// Returning players open the main screen at their chapter's normal row.
struct 回归 {
  int 进度, 引导, row;
  const char* why;
};
class 回归玩家Test : public 开始游戏Test, public ::testing::WithParamInterface<回归> {};

TEST_P(回归玩家Test, OpensTheMainScreenAtTheirChapter) {
  const 回归& c = GetParam();
  Returning(c.进度, c.引导);
  Launch();
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_EQ(jumps_, std::vector<int>{c.row});
  EXPECT_FALSE(Cover());
  EXPECT_EQ(Store().GetInt("是否引导过", 0), c.引导) << "the stage is left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, 回归玩家Test,
    ::testing::Values(回归{10, 1, 1100, "chapter 10's normal row"},
                      回归{99, 2, 1200, "past the last chapter: the last normal chapter row, not the tutorial level"},
                      回归{3, 0, 1030, "never guided but past level 1: no first-run battle"}),
    [](const auto& info) { return "chapter" + std::to_string(info.param.进度); });

TEST_F(开始游戏Test, TheVersionFileIsAwaitedAtMostThreeSeconds) {
  // No server and no built-in content: the download ends at once, and so
  // does the wait.
  user().默认数据({2, 30});
  auto* s = Component();
  auto* art = 启动::AssetBundle管理器::Instance();
  Frames(2);
  ASSERT_TRUE(art->服务端版本下载结束);
  {
    auto t = s->WaitDownLoadData();
    int frames = 0;
    while (!t.IsDone() && frames < 400) {
      Frames(1);
      ++frames;
    }
    EXPECT_LT(frames, 30) << "an offline launch does not sit on the cover";
  }
  // A server that never answers: the whole budget, then an empty table.
  art->服务端版本下载结束 = false;
  art->服务端版本下载完成 = false;
  art->服务端版本2 = {{"别的包", 9}};
  {
    auto t = s->WaitDownLoadData();
    Frames(170);
    EXPECT_FALSE(t.IsDone()) << "2.8 s";
    Frames(60);
    EXPECT_TRUE(t.IsDone());
    EXPECT_EQ(启动::kAB::KABManager::Instance().CheckVesion("别的包").second, -1) << "nothing listed";
  }
  // The file after one second: the wait ends on the next frame.
  {
    auto t = s->WaitDownLoadData();
    Frames(60);
    EXPECT_FALSE(t.IsDone());
    art->服务端版本下载完成 = true;
    Frames(30);
    EXPECT_TRUE(t.IsDone()) << "long before the 3 s";
    EXPECT_EQ(启动::kAB::KABManager::Instance().CheckVesion("别的包").second, 9);
  }
}

TEST_F(开始游戏Test, BrokenBundleChecksStillReachTheFirstScreen) {
  auto bad = eng::Seam<数据包接口>::Install(std::make_unique<坏数据包>());
  Returning(10, 1);
  eng::LogCapture log;
  Launch();
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_FALSE(Cover()) << "the cover never stays up";
  EXPECT_TRUE(log.ContainsSubstring("表格更新失败，继续使用现有表格"));
  EXPECT_EQ(user().Op2, 2) << "the launch's save still ran";
}

TEST_F(开始游戏Test, TheWeaponRepairFollowsTheWeaponTable) {
  user().默认数据({2, 30});
  user().L2 = {{1000, 7}, {1000, 25}, {1000, -1}, {99999, 3}, {2000, 0}};
  user().Level进度2 = {13, 29, 2};
  user().Light = 0;
  auto* s = Component();
  s->ProtectWuqiLevel();
  const std::vector<组合类<int, int>> want{{1000, 7}, {1000, 20}, {1000, 0}, {2000, 0}};
  ASSERT_EQ(user().L2.size(), want.size()) << "the unknown weapon is gone";
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(user().L2[i].t1, want[i].t1);
    EXPECT_EQ(user().L2[i].t2, want[i].t2) << i;
  }
  EXPECT_EQ(user().Light, 2) << "the growth row 30 (largest track 29 + 1) asks for talent level 2";
  user().Light = 4;
  s->ProtectWuqiLevel();
  EXPECT_EQ(user().Light, 4) << "only ever raised";
}

// The watchdog and the sequence choose the first screen once between them.
TEST_F(开始游戏Test, TheFirstScreenIsChosenOnce) {
  int switches = 0;
  M0::MyEvent::Instance().AddEvent<std::string>(M0::EventKey_切换场景后, &switches,
                                                 [&switches](const std::string&) { ++switches; });
  Returning(10, 1);
  Launch();
  ASSERT_EQ(switches, 1);
  开始游戏* s = 开始游戏::当前();
  // The watchdog after the sequence started: nothing.
  s->怎么还在思考();
  Frames(30);
  EXPECT_FALSE(s->我不思考);
  // A second start (the developer's restart) ends after its data wait.
  s->开始();
  Frames(30);
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(jumps_.size(), 1u);
}

TEST_F(开始游戏Test, AWatchdogBeforeTheSequenceTakesTheLaunchOver) {
  Returning(10, 1);
  user().Op2 = 1;
  auto* s = Component();
  s->怎么还在思考();
  EXPECT_TRUE(s->我不思考);
  Frames(60);
  EXPECT_TRUE(s->执行开始游戏了);
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_EQ(jumps_, std::vector<int>{1100});
  EXPECT_EQ(user().Op2, 2);
  // The sequence that comes later leaves the screen alone.
  s->开始();
  Frames(30);
  EXPECT_EQ(jumps_.size(), 1u);
}

struct 侧边栏启动 {
  int scene;
  const char* stored;
  int state;
};
class 侧边栏启动Test : public 开始游戏Test, public ::testing::WithParamInterface<侧边栏启动> {};

TEST_P(侧边栏启动Test, MarksTheRewardOnceAndKeepsIt) {
  const 侧边栏启动& c = GetParam();
  user().默认数据({2, 30});
  Store().SetString("First侧边栏", c.stored);
  auto* s = Component();
  s->直接离火剑奖励(c.scene);
  EXPECT_EQ(user().侧边栏, c.state);
  if (c.state != 0) {
    EXPECT_NE(Store().GetString("UserHc").find("\"侧边栏\":1"), std::string::npos) << "kept at once";
  }
  s->直接离火剑奖励(c.scene);
  EXPECT_EQ(user().侧边栏, c.state) << "a second call changes nothing";
  // A claimed reward stays claimed.
  user().侧边栏 = 2;
  s->直接离火剑奖励(c.scene);
  EXPECT_EQ(user().侧边栏, 2);
}

INSTANTIATE_TEST_SUITE_P(Scenes, 侧边栏启动Test,
                         ::testing::Values(侧边栏启动{1104, "0", 1}, 侧边栏启动{1271, "0", 1}, 侧边栏启动{1001, "0", 0},
                                           侧边栏启动{1001, "1", 1}),
                         [](const auto& info) {
                           return std::to_string(info.param.scene) + "_" + info.param.stored;
                         });

TEST_F(开始游戏Test, TheHostsLaunchSceneReachesTheSidebarCheck) {
  user().默认数据({2, 30});
  ctx().scenes().LoadSceneAsync(主场景::kScene);
  Frames(1);
  App()->InitSuccess(R"({"googleAdid":"x","androidAdid":"y","launchScene":"1104"})");
  EXPECT_EQ(user().侧边栏, 1);
}

}  // namespace
