#include <gtest/gtest.h>

#include "core/dialogs/通用提示.h"
#include "core/window_manager/窗口入口.h"
#include "lobby/difficulty/难度选择界面.h"
#include "tests/lobby/support/选择窗口Test.h"

namespace {

using test::UiDriver;

class 难度选择界面Test : public test::选择窗口Test {
 protected:
  难度选择界面* Open(int start, int chapter, int shown) {
    难度选择界面* w = 难度选择界面::打开(start, chapter, shown);
    Frames(1);
    return w;
  }
  eng::RectTransform* Character(难度选择界面* w, int d) { return w->普通节点[d].Get(w); }
  bool InFront(难度选择界面* w, int d) {
    return Character(w, d)->gameObject()->parent() == w->前面节点.Get(w)->gameObject();
  }
  static std::string Path(const std::string& part) { return "难度选择界面//" + part; }
  std::string ToastText() {
    BaseWindow* t = mgr_->getWindow<BaseWindow>("通用提示");
    return t && t->gameObject()->activeSelf() ? eng::UiQuery::TextOf(t->gameObject()->FindChild("主体/说明")) : "";
  }
};

// Opened on a difficulty: that character in front at full size, the other
// two behind at the side size, each on its stage spot, with no animation.
TEST_F(难度选择界面Test, OpeningPlacesTheChosenDifficultyInFrontAtOnce) {
  Animations(true);
  for (int d : {0, 1, 2}) {
    难度选择界面* w = Open(0, 1, d);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->我选的难度, d);
    for (int k : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "shown " << d << ", character " << k);
      const float want = k == d ? 1.f : 0.77f;
      EXPECT_FLOAT_EQ(Character(w, k)->transform().localScale().x, want);
      EXPECT_EQ(InFront(w, k), k == d);
      EXPECT_FLOAT_EQ(w->普通说话者[k].Get(w)->alpha(), k == d ? 1.f : 0.f);
      EXPECT_FLOAT_EQ(w->普通节点动画[k].Get(w)->timeScale, k == d ? 1.f : 0.f);
    }
    // The three characters stand on the three spots.
    std::set<int> spots;
    for (int k : {0, 1, 2})
      for (int s : {0, 1, 2})
        if ((Character(w, k)->transform().localPosition() - w->位置1[s].Get(w)->transform().localPosition()).Length() < 0.01f)
          spots.insert(s);
    EXPECT_EQ(spots.size(), 3u);
    w->还原关闭界面();
  }
}

// With level 60 cleared and level 110 not: 困难 offers the confirm button,
// 噩梦 the locked one with its condition; a press on the locked button says
// the demons ahead are unbeaten.
TEST_F(难度选择界面Test, UnlockConditionsFollowTheClearedLevels) {
  Animations(false);
  Cleared({10, 20, 30, 40, 50, 60});
  struct Case {
    int d;
    bool open;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
    难度选择界面* w = Open(0, 7, c.d);
    SCOPED_TRACE(c.d);
    EXPECT_EQ(UiDriver::IsActive(Path("确定按钮")), c.open);
    EXPECT_EQ(UiDriver::IsActive(Path("不确定按钮")), !c.open);
    const std::string condition = UiDriver::Text(Path("解锁条件"));
    EXPECT_EQ(condition.empty(), c.open) << condition;
    if (!c.open) {
      EXPECT_NE(condition.find("11"), std::string::npos) << condition;
      ASSERT_TRUE(UiDriver::Click(Path("不确定按钮")));
      EXPECT_EQ(ToastText(), "前方还有妖兽未降服");
    }
    w->还原关闭界面();
  }
}

// Pressing the characters and arrows moves the stage; the one on show
// again changes nothing.
TEST_F(难度选择界面Test, PressingACharacterOrAnArrowSwitchesTheStage) {
  Animations(true);
  难度选择界面* w = Open(0, 1, 0);
  ASSERT_TRUE(w);
  // The front character pressed again: nothing starts.
  ASSERT_TRUE(UiDriver::Click(Path("普通角色")));
  Seconds(0.1f);
  EXPECT_EQ(w->我选的难度, 0);
  EXPECT_FLOAT_EQ(w->一起说话一起隐藏.Get(w)->alpha(), 1.f) << "no fade started";
  // The nightmare character, behind: it comes forward over the move time.
  ASSERT_TRUE(UiDriver::Click(Path("噩梦角色")));
  EXPECT_EQ(w->我选的难度, 2);
  Seconds(0.1f);
  EXPECT_LT(w->一起说话一起隐藏.Get(w)->alpha(), 1.f) << "the speech lines fade";
  EXPECT_FALSE(InFront(w, 2)) << "still moving";
  Seconds(0.6f);
  EXPECT_TRUE(InFront(w, 2));
  EXPECT_FLOAT_EQ(Character(w, 2)->transform().localScale().x, 1.f);
  EXPECT_FLOAT_EQ(Character(w, 0)->transform().localScale().x, 0.77f);
  EXPECT_FLOAT_EQ(w->普通说话者[2].Get(w)->alpha(), 1.f);
  EXPECT_FLOAT_EQ(w->普通说话者[0].Get(w)->alpha(), 0.f);
  EXPECT_FLOAT_EQ(w->普通节点动画[2].Get(w)->timeScale, 1.f);
  EXPECT_FLOAT_EQ(w->普通节点动画[0].Get(w)->timeScale, 0.f);
  // Its three speech lines, in its outline colour.
  for (int j = 0; j < 3; ++j) EXPECT_TRUE(UiDriver::IsActive(Path("说话/行" + std::to_string(j))));
  EXPECT_EQ(UiDriver::Text(Path("说话/行0/text")), "最凶的龙群在此等候");
  // The arrows step through the difficulties, round.
  ASSERT_TRUE(UiDriver::Click(Path("右箭头")));
  EXPECT_EQ(w->我选的难度, 0);
  Seconds(0.6f);
  ASSERT_TRUE(UiDriver::Click(Path("左箭头")));
  EXPECT_EQ(w->我选的难度, 2);
  Seconds(0.6f);
  EXPECT_FALSE(UiDriver::IsActive(Path("说话/行2")) && w->我选的难度 != 2);
}

// Confirming a new difficulty hands it to the main screen (chapter, stage
// rewards, figures, radio buttons); confirming the one it opened with only
// sets the radio buttons; closing puts them back to the opening one.
TEST_F(难度选择界面Test, ConfirmAndCloseTellTheMainScreen) {
  Animations(false);
  Cleared({10, 20, 30, 40, 50, 60});
  难度选择界面* w = Open(0, 2, 0);
  ASSERT_TRUE(UiDriver::Click(Path("困难角色")));
  Seconds(0.6f);
  ASSERT_TRUE(UiDriver::Click(Path("确定按钮")));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"切换难度切换章节:1", "更新阶段奖励OnClick:1", "延迟更新主界面形象",
                                                   "单选按钮还原:1"}));
  EXPECT_FALSE(w->isOpen);

  w = Open(1, 2, 1);
  ASSERT_TRUE(UiDriver::Click(Path("确定按钮")));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"单选按钮还原:1"}));

  w = Open(1, 2, 0);
  EXPECT_TRUE(UiDriver::TakesOwnPress(UiDriver::Find(Path("关闭按钮")))) << "no character stands over it";
  ASSERT_TRUE(UiDriver::Click(Path("关闭按钮")));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"单选按钮还原:1"}));
  EXPECT_FALSE(w->isOpen);
}

// The way in by name takes the main screen's chapter and difficulty.
TEST_F(难度选择界面Test, TheEntryByNameOpensOnTheMainScreensChapter) {
  main_->章节 = 3;
  main_->难度 = 1;
  ASSERT_TRUE(M1::窗口入口::打开("难度选择界面"));
  auto* w = mgr_->getWindow<难度选择界面>("难度选择界面");
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isOpen);
  EXPECT_EQ(w->一开始难度, 1);
  EXPECT_EQ(w->我选的难度, 1);
  ASSERT_FALSE(w->三忍对三关.empty());
  for (size_t d = 0; d < w->三忍对三关.size(); ++d) EXPECT_EQ(w->三忍对三关[d]->关卡序号, 30 + static_cast<int>(d));
}

}  // namespace
