/*
 * Steps scene switches frame by frame and checks which objects outlive them. SetUp registers two
 * scene builders, and a load requested through LoadSceneAsync is still pending until Frames runs,
 * so each test advances frames before it reads the active scene. Counter raises a shared global in
 * OnDestroy, which lets the first test count the components that died.
 */
#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

int g_destroyed = 0;

class Counter : public eng::Component {
 public:
  ENG_COMPONENT(Counter)
 protected:
  void OnDestroy() override { ++g_destroyed; }
};

class SceneTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Starts from zero so the exact count of 2 holds whichever tests ran earlier in the process.
    g_destroyed = 0;
    auto& s = ctx().scenes();
    s.Register("主界面", [](eng::Scene&) { eng::GameObject::Create("主界面根")->AddComponent<Counter>(); });
    s.Register("战斗", [](eng::Scene&) {
      auto* g = eng::GameObject::Create("战场");
      g->set_tag("Battle");
    });
  }
};

TEST_F(SceneTest, SwitchDestroysOldSceneAndKeepsPersistentRoot) {
  auto& s = ctx().scenes();
  auto op = s.LoadSceneAsync("主界面");
  EXPECT_FALSE(op->isDone());
  Frames(1);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(s.activeSceneName(), "主界面");
  eng::GameObject* keep = s.PersistentRoot();
  EXPECT_EQ(keep->name(), "永不删除");
  auto* manager = eng::GameObject::Create("管理器", keep);
  manager->AddComponent<Counter>();
  auto* loose = eng::GameObject::Create("临时");
  loose->AddComponent<Counter>();
  // Taken before the switch because loose dangles afterwards; a handle to a destroyed object tests
  // false.
  eng::Ref<eng::GameObject> hManager(manager), hLoose(loose);

  s.LoadSceneAsync("战斗");
  Frames(1);
  EXPECT_EQ(s.activeSceneName(), "战斗");
  EXPECT_EQ(g_destroyed, 2) << "the old scene's root and the loose object";
  EXPECT_TRUE(hManager);
  EXPECT_FALSE(hLoose);
  EXPECT_EQ(eng::GameObject::Find("永不删除/管理器"), manager);
  EXPECT_EQ(eng::GameObject::FindWithTag("Battle")->name(), "战场");
  EXPECT_EQ(s.PersistentRoot(), keep) << "one persistent root";
}

TEST_F(SceneTest, DontDestroyOnLoadMovesRoot) {
  auto& s = ctx().scenes();
  auto* child = eng::GameObject::Create("child", eng::GameObject::Create("root"));
  // Given a child, the call keeps its whole root: the path root/child still resolves after the
  // switch.
  s.DontDestroyOnLoad(child);
  s.LoadSceneAsync("战斗");
  Frames(1);
  EXPECT_EQ(eng::GameObject::Find("root/child"), child);
}

TEST_F(SceneTest, UnknownSceneLogsAndKeepsActive) {
  auto& s = ctx().scenes();
  s.LoadSceneAsync("主界面");
  Frames(1);
  auto op = s.LoadSceneAsync("没有");
  Frames(1);
  // A load of an unregistered name still completes, so isDone alone does not mean the scene
  // changed.
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(s.activeSceneName(), "主界面");
}

// The by-value name lives in the coroutine frame, so it outlasts the caller's temporary string.
eng::Task<std::string> LoadAndReport(std::string name) {
  auto op = eng::Context::Current().scenes().LoadSceneAsync(name);
  co_await eng::WaitFor(op);
  co_return eng::Context::Current().scenes().activeSceneName();
}

TEST_F(SceneTest, LoadIsAwaitable) {
  auto t = LoadAndReport("战斗");
  EXPECT_FALSE(t.IsDone());
  Frames(2);
  ASSERT_TRUE(t.IsDone());
  EXPECT_EQ(t.Result(), "战斗");
}

}  // namespace
