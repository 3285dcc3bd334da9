#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "lobby/level_select/关卡选择界面.h"
#include "player/Task数据.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/reward_popup/奖励预览栏.h"
#include "config/level_tables/关卡配置.h"
#include <algorithm>
#include "tests/lobby/support/选择窗口Test.h"

namespace {

using test::UiDriver;

class 关卡选择界面Test : public test::选择窗口Test {
 protected:
  关卡选择界面* Open() {
    关卡选择界面* w = mgr_->OpenWindow<关卡选择界面>();
    Frames(2);
    return w;
  }
  // All-clear tiers: claimed, claimable (111) or ahead, for chapters 1, 2, ...
  static void Tiers(const std::vector<char>& states) {
    auto& list = Task数据::Instance().ListLevelSelectReward;
    list.clear();
    int chapter = 0;
    for (char s : states) {
      关卡选择界面任务数据 t;
      t.key = 100 + chapter;
      t.taskType = 6;
      t.targetLevel = ++chapter;
      t.rewardId = 101;
      t.curLevel = s == 'c' || s == 'r' ? 111 : 11;
      t.alreadyReceived = s == 'c';
      list.push_back(t);
    }
  }
  std::string ToastText() {
    BaseWindow* t = mgr_->getWindow<BaseWindow>("通用提示");
    return t && t->gameObject()->activeSelf() ? eng::UiQuery::TextOf(t->gameObject()->FindChild("主体/说明")) : "";
  }
  static bool Press(eng::GameObject* g) {
    if (!eng::UiQuery::IsActive(g)) return false;
    UiDriver::ClickAt(eng::UiDriver::ScreenCenter(g));
    return true;
  }
  Comp关卡总览* CellOf(关卡选择界面* w, int chapter) {
    for (auto* c : w->动态滑动框.Get(w)->activeCells())
      if (auto* cell = dynamic_cast<Comp关卡总览*>(c); cell && cell->curLevel == chapter) return cell;
    return nullptr;
  }
};

// Open normal chapters only, newest first, one cell each.
TEST_F(关卡选择界面Test, ListsTheOpenNormalChaptersNewestFirst) {
  关卡选择界面* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->all有效关卡配置, (std::vector<int>{1})) << "a new player: chapter 1 once (the tutorial shares its key)";
  w->CloseWindow();
  Cleared({10, 20, 30});
  mgr_->切换场景前();
  w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->all有效关卡配置, (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(w->动态滑动框.Get(w)->numberOfCells(), 4);
  Comp关卡总览* top = CellOf(w, 4);
  ASSERT_TRUE(top);
  EXPECT_EQ(eng::UiQuery::TextOf(top->第几章节.Get(top)->gameObject()), "第四章");
  // Chapter 4: normal open (go), hard and nightmare locked and dimmed;
  // chapter 1 normal cleared.
  Comp关卡总览选择* normal = top->list总览[0].Get(top);
  Comp关卡总览选择* hard = top->list总览[1].Get(top);
  EXPECT_TRUE(normal->前往.Get(normal)->activeSelf());
  EXPECT_FALSE(normal->已通关.Get(normal)->activeSelf());
  EXPECT_TRUE(hard->未解锁.Get(hard)->activeSelf());
  EXPECT_FLOAT_EQ(hard->透明.Get(hard)->alpha(), 0.5f);
  // Chapter 1 scrolled into view: its normal row is cleared.
  w->动态滑动框.Get(w)->JumpToIndex(3);
  Frames(1);
  Comp关卡总览* first = CellOf(w, 1);
  ASSERT_TRUE(first);
  Comp关卡总览选择* cleared = first->list总览[0].Get(first);
  EXPECT_TRUE(cleared->已通关.Get(cleared)->activeSelf());
}

// The tier track: offset to the first unclaimed tier, the share reached on
// the slider, the fourth tier in its bagua look.
TEST_F(关卡选择界面Test, TheTierTrackScrollsToTheFirstUnclaimedTier) {
  struct Case {
    std::vector<char> tiers;
    float offset;
    float share;
  };
  const Case cases[] = {
      {{'c', 'c', 'c', 'a'}, 450.f, 0.75f},
      {{'a', 'c'}, -300.f, 0.5f},
      {{'r', 'c', 'a', 'a', 'a'}, -300.f, 0.4f},
      {{'c'}, 150.f, 1.f},
      {{}, 0.f, 0.f},
  };
  for (const Case& c : cases) {
    Tiers(c.tiers);
    关卡选择界面* w = Open();
    SCOPED_TRACE(testing::Message() << c.tiers.size() << " tiers");
    EXPECT_FLOAT_EQ(w->最近的, c.offset);
    EXPECT_FLOAT_EQ(w->progressSlider.Get(w)->value(), c.share);
    ASSERT_EQ(w->all全通.size(), c.tiers.size());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(w->进度条节点.Get(w)->anchoredPosition().x, -c.offset) << "the track moved after 0.1 s";
    for (size_t i = 0; i < w->all全通.size(); ++i)
      EXPECT_EQ(w->all全通[i]->gameObject()->name(), i == 3 ? "全通八卦" : "全通状态");
    w->CloseWindow();
  }
}

// A claimable tier grants once and turns claimed; a claimed one says so; a
// tier ahead says what opens it.
TEST_F(关卡选择界面Test, TierPressesClaimOnceOrExplain) {
  Tiers({'c', 'r', 'a'});
  关卡选择界面* w = Open();
  w->点击全通(0);
  EXPECT_EQ(ToastText(), "已经领过奖励!");
  w->点击全通(2);
  EXPECT_EQ(ToastText(), "通关前3章所有难度获取");
  const auto& list = Task数据::Instance().ListLevelSelectReward;
  EXPECT_FALSE(list[1].alreadyReceived);
  Seconds(0.2f);
  ASSERT_TRUE(Press(w->all全通[1]->gameObject())) << "the claimable tier, pressed on the track";
  EXPECT_TRUE(list[1].alreadyReceived);
  auto* popup = mgr_->getWindow<奖励弹窗>("奖励弹窗");
  EXPECT_TRUE(popup && popup->isOpen) << "the reward popup shows the grant";
  EXPECT_EQ(w->all全通[1]->State(), 2) << "rebuilt: now claimed";
  const auto saved = eng::ParseJson(store().GetString("Task数据Hc"));
  ASSERT_TRUE(saved);
  bool claimedSaved = false;
  for (const auto& e : (*saved)["ListLevelSelectReward"])
    if (e.value("key", 0) == 101) claimedSaved = e.value("alreadyReceived", false);
  EXPECT_TRUE(claimedSaved) << "the task record was saved";
}

// A row: locked, it says how it opens; open, it closes the window and the
// main screen shows the level; closing redraws the main screen's chapter.
TEST_F(关卡选择界面Test, RowsGoToTheMainScreenOrSayHowTheyOpen) {
  关卡选择界面* w = Open();
  Comp关卡总览* cell = CellOf(w, 1);
  ASSERT_TRUE(cell);
  // Pressed beside its chests, on the difficulty's name.
  ASSERT_TRUE(Press(cell->list总览[1].Get(cell)->gameObject()->FindChild("难度名")));
  EXPECT_FALSE(ToastText().empty()) << "the hard row's unlock condition";
  EXPECT_TRUE(w->isOpen);
  EXPECT_TRUE(TakeCalls().empty());
  ASSERT_TRUE(Press(cell->list总览[0].Get(cell)->gameObject()->FindChild("难度名")));
  EXPECT_FALSE(w->isOpen);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"当前章节", "跳转章节:10"}));
}

// A chapter without an all-clear task hides its reward and its press says
// nothing; a head the size list does not name is drawn at half size.
TEST_F(关卡选择界面Test, ChaptersWithoutAnAllClearTaskAndUnlistedHeads) {
  Task数据::Instance().ListLevelSelectReward.clear();
  关卡选择界面* w = Open();
  Comp关卡总览* cell = CellOf(w, 1);
  ASSERT_TRUE(cell);
  EXPECT_FALSE(cell->全通奖励父级.Get(cell)->activeSelf());
  cell->全通奖励领取OnClick();
  EXPECT_EQ(ToastText(), "");
  EXPECT_FLOAT_EQ(cell->龙头.Get(cell)->transform().localScale().x, 0.5f);
  w->龙头大小 = {{cell->龙头路径, 0.8f, 10.f}};
  cell->SetUp(1);
  EXPECT_FLOAT_EQ(cell->龙头.Get(cell)->transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(cell->龙头.Get(cell)->transform().localPosition().y, -14.f);
  // With its task, claimable: the cell's reward shows and claims once.
  Tiers({'r'});
  cell->SetUp(1);
  EXPECT_TRUE(cell->全通奖励父级.Get(cell)->activeSelf());
  EXPECT_EQ(cell->state, 1);
  cell->全通奖励领取OnClick();
  EXPECT_TRUE(Task数据::Instance().ListLevelSelectReward[0].alreadyReceived);
  EXPECT_EQ(cell->state, 2);
  cell->全通奖励领取OnClick();
  EXPECT_EQ(ToastText(), "已经领取奖励!");
}

// The head flips from the placeholder to the real head over the flip time:
// the placeholder shows while the angle is above 90, the head from 90 down.
TEST_F(关卡选择界面Test, TheHeadFlipsFromThePlaceholderToTheRealHead) {
  关卡选择界面* w = Open();
  Comp关卡总览* cell = CellOf(w, 1);
  ASSERT_TRUE(cell);
  cell->Set龙头状态(-1);
  EXPECT_TRUE(cell->假龙头.Get(cell)->activeSelf());
  EXPECT_FALSE(cell->真龙头.Get(cell)->activeSelf());
  cell->Set龙头状态(0);
  Frames(6);
  EXPECT_TRUE(cell->假龙头.Get(cell)->activeSelf()) << "0.1 s of 0.5: still turning its back";
  Frames(12);
  EXPECT_FALSE(cell->假龙头.Get(cell)->activeSelf());
  EXPECT_TRUE(cell->真龙头.Get(cell)->activeSelf());
  Frames(20);
  EXPECT_NEAR(cell->旋转龙头.Get(cell)->transform().localScale().x, 1.f, 1e-4f) << "facing front at the end";
  cell->Set龙头状态(1);
  EXPECT_TRUE(cell->真龙头.Get(cell)->activeSelf());
}

// A row's chests: a reached stage claims once into the reward popup; one
// below its threshold (or claimed) only previews its reward.
TEST_F(关卡选择界面Test, ChestsClaimAReachedStageOnceAndPreviewTheRest) {
  const 关卡Data* level = 关卡配置::Instance()->Find序号(10);
  ASSERT_TRUE(level);
  ASSERT_GE(level->奖励阶段.size(), 2u);
  user().完成关卡进度(10, level->奖励阶段[0]);
  关卡选择界面* w = Open();
  Comp关卡总览* cell = CellOf(w, 1);
  ASSERT_TRUE(cell);
  Comp关卡总览选择* row = cell->list总览[0].Get(cell);
  Comp阶段奖励* reached = row->奖励s[0].Get(row);
  Comp阶段奖励* ahead = row->奖励s[1].Get(row);
  EXPECT_EQ(reached->State(), 1);
  EXPECT_EQ(ahead->State(), 0);
  const auto& got = user().Reward序号;
  auto claimed = [&](int key) { return std::count(got.begin(), got.end(), key); };

  ASSERT_TRUE(Press(ahead->gameObject()));
  EXPECT_EQ(claimed(101), 0) << "below its threshold nothing is granted";
  auto* bar = mgr_->getWindow<奖励预览栏>("奖励预览栏");
  EXPECT_TRUE(bar && bar->isOpen) << "it previews instead";
  ahead->领奖励OnClick();
  EXPECT_EQ(claimed(101), 0) << "nor when asked directly";

  ASSERT_TRUE(Press(reached->gameObject()));
  EXPECT_EQ(claimed(100), 1);
  EXPECT_EQ(reached->State(), 2);
  auto* popup = mgr_->getWindow<奖励弹窗>("奖励弹窗");
  EXPECT_TRUE(popup && popup->isOpen);
  reached->领奖励OnClick();
  EXPECT_EQ(claimed(100), 1) << "claimed once";
}

}  // namespace
