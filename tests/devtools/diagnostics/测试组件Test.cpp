#include <gtest/gtest.h>

#include <cmath>

#include "devtools/diagnostics/TestEnable.h"
#include "devtools/diagnostics/Test全通任务.h"
#include "devtools/diagnostics/内8.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "player/Task数据.h"
#include "tests/support/EngineFixture.h"

namespace {

class 测试组件Test : public test::EngineTest {};

// The figure eight: x = size·sin t, y = size·sin t·cos t, t advancing by
// speed per second.
TEST_F(测试组件Test, TheMoverRunsAFigureEight) {
  auto* m = eng::GameObject::Create("八")->AddComponent<内8>();
  m->size = 2;
  m->speed = 3;
  for (float t : {0.1f, 0.4f, 1.f}) {
    m->走(t);
    const float a = m->time;
    EXPECT_NEAR(m->transform().position().x, 2 * std::sin(a), 1e-4);
    EXPECT_NEAR(m->transform().position().y, 2 * std::sin(a) * std::cos(a), 1e-4);
  }
  EXPECT_NEAR(m->time, 3 * 1.5f, 1e-4);
}

// The task dump splits the progress digits per difficulty; the enable
// logger writes one line per change.
TEST_F(测试组件Test, TheTaskDumpAndTheEnableLogger) {
  Task数据& tasks = Task数据::Instance();
  tasks.ListLevelSelectReward.clear();
  关卡选择界面任务数据 t;
  t.key = 7;
  t.curLevel = 111;
  t.rewardId = 500;
  t.taskType = 6;
  tasks.ListLevelSelectReward.push_back(t);
  auto* g = eng::GameObject::Create("dump");
  auto lines = g->AddComponent<Test全通任务>()->Test任务情况();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"({"Id":7,"普通":1,"困难":10,"噩梦":1,"奖励Id":500,"领奖":true,"已领奖":false})");
  eng::LogCapture log;
  auto* e = eng::GameObject::Create("enable");
  e->AddComponent<TestEnable>();
  e->SetActive(false);
  e->SetActive(true);
  eng::DestroyImmediate(e);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"----------", "==============", "----------", "==============",
                                                   "=============="}));
}

}  // namespace
