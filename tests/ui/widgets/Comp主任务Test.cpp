#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/level_tables/奖励配置.h"
#include "config/misc_tables/任务数据.h"
#include "config/misc_tables/引导配置.h"
#include "config/table_format/全部表格.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/Seam.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Slider.h"
#include "player/Task数据.h"
#include "player/player层.h"
#include "tests/support/FixtureTables.h"
#include "tests/core/window/WindowFixture.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/neighbours/任务导航接口.h"
#include "ui/neighbours/奖励Help接口.h"
#include "ui/widgets/Comp主任务.h"
#include "ui/widgets/Comp奖励Icon.h"

namespace {

// The reward service's answers: a cell of the first row, and the grants asked.
struct 测试奖励 : 奖励Help接口 {
  std::vector<int> granted;
  // Returns a cell for each row in the order given; the float and the flags are ignored.
  std::vector<Comp奖励Icon*> 获取奖励Comp(const std::vector<奖励配置::行>& rows, float, bool, bool, bool) override {
    std::vector<Comp奖励Icon*> out;
    for (const auto& r : rows) {
      auto* c = ResourceHelp::Instance()->F创建或加载<Comp奖励Icon>(Comp奖励Icon::kKey, Comp奖励Icon::kKey, nullptr, false);
      c->SetUp(eng::Sprites::Get("英雄"), r->Count, eng::Sprites::Get("宝箱"), r->奖励类型);
      c->类型 = r->奖励类型;
      out.push_back(c);
    }
    return out;
  }
  void 获得奖励弹出弹窗(int Id, float, 奖励来源, int) override { granted.push_back(Id); }
};
// Records the condition type it is sent, and fails the test if the call is not for a main task.
struct 测试导航 : 任务导航接口 {
  std::vector<int> went;
  void 执行任务(int t, bool 主线) override {
    EXPECT_TRUE(主线);
    went.push_back(t);
  }
};

std::shared_ptr<任务Data> Task(int id, int type, int num, int reward) {
  auto r = std::make_shared<任务Data>();
  r->id = id;
  r->function = 4;
  r->des = "升级武器{0}次";
  r->conditionType = type;
  r->conditionNum = num;
  r->reward = reward;
  return r;
}
std::shared_ptr<奖励Data> Gold(int id, int count) {
  auto r = std::make_shared<奖励Data>();
  r->奖励ID = id;
  r->Count = count;
  return r;
}

class Comp主任务Test : public test::带界面<test::UiKitTest> {
 protected:
  void SetUp() override {
    带界面::SetUp();
    ASSERT_TRUE(cfg::加载全部表格());
    player层::安装();
    // The progress formats as the translation table has them.
    translations_ = eng::Seam<文本翻译接口>::Install(std::make_unique<test::测试翻译>(std::map<std::string, std::string>{{"{0}/{1}", "{0}/{1}"}, {"升级武器{0}次", "升级武器{0}次"}, {"已经领取过奖励了", "已经领取过奖励了"}}, "中文"));
    // Replaces the loaded tables with two tasks and their rewards, 4001 with 900 and 4002 with
    // 901, and passes on 引导配置 as loaded. This has to follow 加载全部表格, which fills that table.
    test::UseTables({test::FixtureTable<任务数据>({Task(4001, 10013, 5, 900), Task(4002, 10013, 3, 901)}),
                     test::FixtureTable<奖励配置>({Gold(900, 50), Gold(901, 70)}), 引导配置::Instance()->shared_from_this()});
    r1_ = eng::Seam<奖励Help接口>::Install(rewards);
    r2_ = eng::Seam<任务导航接口>::Install(nav);
    eng::GameObject* g = eng::GameObject::Create("主任务", canvas_->gameObject());
    g->AddComponent<eng::RectTransform>();
    auto child = [g](const char* name) {
      eng::GameObject* c = eng::GameObject::Create(name, g);
      c->AddComponent<eng::RectTransform>();
      return c;
    };
    child("内容");
    child("特效");
    child("进度")->AddComponent<eng::Text>();
    child("条")->AddComponent<eng::Slider>();
    card = g->AddComponent<Comp主任务>();
    // The references are given as child names and looked up from the card by Get(card), so the
    // children above must carry exactly these names.
    card->主线任务Obj.SetPath("内容");
    card->可领取特效.SetPath("特效");
    card->奖励进度文本.SetPath("进度");
    card->奖励进度条.SetPath("条");
    auto* cellObj = ResourceHelp::Instance()->F创建或加载<Comp奖励Icon>("卡片格子", Comp奖励Icon::kKey, g, false);
    card->主线任务奖励UI.Set(cellObj);
  }
  // Points into the live list, so writing through it changes the stored progress. It is null for
  // an unknown id, and the tests call it afresh for each use instead of keeping the pointer.
  static 每日任务数据* Entry(int id) {
    for (auto& e : Task数据::Instance().List主线数据)
      if (e.key == id) return &e;
    return nullptr;
  }
  std::string Progress() { return card->奖励进度文本.Get(card)->text(); }

  测试奖励 rewards;
  测试导航 nav;
  // Members are destroyed in reverse order, so the registrations go before rewards and nav, which
  // two of them were made from.
  eng::Seam<文本翻译接口>::Registration translations_;
  eng::Seam<奖励Help接口>::Registration r1_;
  eng::Seam<任务导航接口>::Registration r2_;
  Comp主任务* card = nullptr;
};

TEST_F(Comp主任务Test, TheFirstUnclaimedRowInTableOrderIsShownWithCappedProgress) {
  card->Open();
  ASSERT_TRUE(card->当前的主线任务);
  EXPECT_EQ(card->当前的主线任务->id, 4001);
  EXPECT_EQ(card->主线任务奖励UI.Get(card)->奖励数量, 50);
  // 7 is past the 5 that task 4001 needs and must show as 5/5. Task 4002 is finished too, with 3
  // of 3, but comes later in the table.
  Entry(4001)->进度 = 7;
  Entry(4002)->进度 = 3;
  card->设置主线任务UI();
  EXPECT_EQ(card->当前的主线任务->id, 4001) << "an earlier unclaimed row hides a later finished one";
  EXPECT_EQ(Progress(), "5/5");
  EXPECT_FLOAT_EQ(card->奖励进度条.Get(card)->value(), 5.f);
}

TEST_F(Comp主任务Test, TheHighlightFollowsAFinishedTaskFromTheFirstRefresh) {
  Task数据::Instance().判断主线任务完成(4001);
  // The progress is complete before Open, so the highlight has to be right without a second
  // refresh.
  Entry(4001)->进度 = 5;
  card->Open();
  EXPECT_TRUE(card->是否可领取);
  EXPECT_TRUE(card->可领取特效.Get(card)->activeSelf());
}

TEST_F(Comp主任务Test, AnUnfinishedClaimGoesWhereTheTaskIsAdvancedAndGrantsNothing) {
  card->Open();
  card->领取主线任务奖励();
  // The target is the task's condition type, 10013, not its id 4001.
  EXPECT_EQ(nav.went, (std::vector<int>{10013}));
  EXPECT_TRUE(rewards.granted.empty());
}

TEST_F(Comp主任务Test, AClaimGrantsOnceMarksTheTaskAndMovesOn) {
  card->Open();
  Entry(4001)->进度 = 5;
  card->设置主线任务UI();
  card->领取主线任务奖励();
  EXPECT_EQ(rewards.granted, (std::vector<int>{900}));
  EXPECT_TRUE(Task数据::Instance().HasReward(4001));
  // The claim itself moves the card on to 4002, with no refresh from the test.
  EXPECT_EQ(card->当前的主线任务->id, 4002);
  // Stored with the claim.
  EXPECT_NE(ctx().settings()->GetString(Task数据::缓存Key()).find("\"拿过奖励\":true"), std::string::npos);

  // Every task claimed: the content hides.
  Entry(4002)->进度 = 3;
  // The card takes in the new progress at this refresh; a claim on an unfinished task would
  // navigate and grant nothing.
  card->设置主线任务UI();
  card->领取主线任务奖励();
  EXPECT_EQ(rewards.granted, (std::vector<int>{900, 901}));
  EXPECT_FALSE(card->是否还有任务);
  EXPECT_FALSE(card->主线任务Obj.Get(card)->activeSelf());
  // With both tasks claimed, another claim must leave the list of grants at two.
  card->领取主线任务奖励();
  EXPECT_EQ(rewards.granted.size(), 2u) << "an already claimed task only says so";
}

}  // namespace
