/*
 * Runs scene switches through Common::切换场景 and checks what happens on each side of the load: the
 * listeners before it, the scene's own loader, the listeners after it, then the save. The tests
 * register a loader and listeners that note their calls, start the switch and let frames pass.
 * They take the save count from the record after one frame has run, so that the boot save is
 * already in it and op + 1 means one further save.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "core/common/Common.h"
#include "engine/async/Wait.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "tests/app/support/AppTest.h"
#include "tests/core/common/CommonFixture.h"

// The scene switch with the game wired as it runs: it ends with the player
// record on disk.
namespace {

class SceneSwitchSaveTest : public test::整机<commontest::CommonTest> {};

TEST_F(SceneSwitchSaveTest, SceneSwitchRaisesItsEventsInOrderThenSaves) {
  std::vector<std::string> order;
  ctx().scenes().Register("战斗", [&](eng::Scene&) { order.push_back("load"); });
  User::Instance();
  Frames(1);  // the boot object's first frame saves the record once
  const int op = User::Instance().Op;
  Common::Event().AddEvent(M0::EventKey_切换场景前, this, [&] {
    order.push_back("before:" + ctx().scenes().activeSceneName());
  });
  Common::Event().AddEvent<std::string>(M0::EventKey_切换场景后, this, [&](const std::string& name) {
    // The listener searches the stored text while it runs, so it can tell whether the save came
    // first. With op at 1 it looks for "Op":2.
    const bool saved = store().GetString("UserHc").find("\"Op\":" + std::to_string(op + 1)) != std::string::npos;
    order.push_back("after:" + name + (saved ? " (saved)" : " (not saved yet)"));
  });
  eng::LogCapture cap;
  auto t = Common::切换场景("战斗");
  // No frame has run since the call, so the first event is raised inside it, while the old scene
  // is still active.
  EXPECT_EQ(order, std::vector<std::string>{"before:" + ctx().scenes().activeSceneName()});
  Frames(2);
  ASSERT_TRUE(t.IsDone());
  EXPECT_FALSE(t.HasError());
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[1], "load");
  EXPECT_EQ(order[2], "after:战斗 (not saved yet)");
  EXPECT_EQ(ctx().scenes().activeSceneName(), "战斗");
  EXPECT_EQ(User::Instance().Op, op + 1) << "the player record is saved after the events";
  EXPECT_NE(store().GetString("UserHc").find("\"Op\":" + std::to_string(op + 1)), std::string::npos);
  EXPECT_TRUE(cap.Contains("前往场景==sceneName战斗"));
}

TEST_F(SceneSwitchSaveTest, AFailingListenerBeforeTheSwitchStopsIt) {
  bool loaded = false, after = false;
  ctx().scenes().Register("主界面", [&](eng::Scene&) { loaded = true; });
  User::Instance();
  Frames(1);
  const int op = User::Instance().Op;
  // The listener throws before the load begins, so neither the loader nor the later event may run
  // and the count must stay at op.
  Common::Event().AddEvent(M0::EventKey_切换场景前, this, [] { throw std::runtime_error("窗口没关掉"); });
  Common::Event().AddEvent<std::string>(M0::EventKey_切换场景后, this, [&](const std::string&) { after = true; });
  auto t = Common::切换场景("主界面");
  Frames(3);
  EXPECT_TRUE(t.HasError()) << "the failure goes to whoever awaits the switch";
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(after);
  EXPECT_EQ(User::Instance().Op, op);
}

eng::Task<> SwitchFromButton(eng::GameObject* button, bool& resumed) {
  // Binding the coroutine to the button ends it when the button is destroyed with its scene, so
  // the line after the second await is not reached.
  co_await eng::BindOwner{button};
  co_await Common::切换场景("战斗");
  resumed = true;
}

TEST_F(SceneSwitchSaveTest, ACallerGoingWithTheOldSceneDoesNotCutTheSwitchShort) {
  ctx().scenes().Register("战斗", [](eng::Scene&) {});
  User::Instance();
  Frames(1);
  const int op = User::Instance().Op;
  std::string after;
  Common::Event().AddEvent<std::string>(M0::EventKey_切换场景后, this, [&](const std::string& n) { after = n; });
  auto* button = eng::GameObject::Create("开始按钮");  // in the scene being left
  bool resumed = false;
  auto caller = SwitchFromButton(button, resumed);
  Frames(3);
  EXPECT_TRUE(caller.IsCancelled()) << "the caller went with its scene";
  EXPECT_FALSE(resumed);
  // The switch runs as a task of its own: it reaches its last event and the save although the
  // coroutine awaiting it was cancelled.
  EXPECT_EQ(after, "战斗");
  EXPECT_EQ(User::Instance().Op, op + 1) << "the record is still saved";
}

}  // namespace
