/*
 * Drives a weapon collection card with the config tables loaded, hand-made tasks and a chosen set
 * of owned weapons. Setting up the card turns task and ownership into progress text, a finished,
 * grey or masked state and a list of weapon rows; activation then records the task id and has the
 * window rebuilt. Ownership lives in the User singleton, so the fixture clears it and each test
 * adds weapons with Own before it sets up the card.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/misc_tables/任务数据.h"
#include "config/table_format/全部表格.h"
#include "core/buttons/GameButton.h"
#include "engine/core/Seam.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/player层.h"
#include "tests/core/window/WindowFixture.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/neighbours/收集武器界面接口.h"
#include "ui/widgets/Comp收集武器.h"

namespace {

// A weapon row that notes what it was set up with.
class 测试武器行 : public 属性和结算行 {
  ENG_COMPONENT(测试武器行)
 public:
  int id = 0, level = 0;
  bool grey = false;
  // Stores the id and level and ignores the last argument, so a test can read from a row what the
  // card passed to it.
  void SetUp(const 武器单独Data& w, int l, int) override {
    id = w.武器ID;
    level = l;
  }
};

struct 测试窗口 : 收集武器界面接口 {
  int rebuilt = 0;
  void 更新数据和界面() override { ++rebuilt; }
};

// The condition type decides what is counted against num: 20000 counts the weapons owned, 20005
// adds up level + 1 for each of them.
std::shared_ptr<任务Data> Collect(int id, int type, int num) {
  auto r = std::make_shared<任务Data>();
  r->id = id;
  r->type = 5;
  r->des = "收集{0}把剑类武器";
  r->conditionType = type;
  r->conditionNum = num;
  return r;
}

class Comp收集武器Test : public test::带界面<test::UiKitTest> {
 protected:
  void SetUp() override {
    带界面::SetUp();
    ASSERT_TRUE(cfg::加载全部表格());
    player层::安装();
    // The progress formats as the translation table has them.
    translations_ = eng::Seam<文本翻译接口>::Install(std::make_unique<test::测试翻译>(std::map<std::string, std::string>{{"({0}/{1})", "({0}/{1})"}, {"收集{0}把剑类武器", "收集{0}把剑类武器"}}, "中文"));
    window_ = eng::Seam<收集武器界面接口>::Install(window);
    eng::GameObject* g = eng::GameObject::Create("收集", canvas_->gameObject());
    g->AddComponent<eng::RectTransform>();
    auto child = [g](const char* name) {
      eng::GameObject* c = eng::GameObject::Create(name, g);
      c->AddComponent<eng::RectTransform>();
      return c;
    };
    child("掩码");
    child("完成");
    child("灰色");
    child("节点");
    child("进度")->AddComponent<eng::Text>();
    child("按钮")->AddComponent<M0::GameButton>();
    eng::GameObject* owned = child("有");
    owned->AddComponent<测试武器行>();
    owned->SetActive(false);
    eng::GameObject* grey = child("无");
    // The flag sits on the template, so a row made from it carries grey = true into listpool.
    grey->AddComponent<测试武器行>()->grey = true;
    grey->SetActive(false);
    card = g->AddComponent<Comp收集武器>();
    card->掩码.SetPath("掩码");
    card->完成按钮.SetPath("完成");
    card->灰色按钮.SetPath("灰色");
    card->节点.SetPath("节点");
    card->进度.SetPath("进度");
    card->btn.SetPath("按钮");
    card->comp武器.SetPath("有");
    card->comp武器灰色.SetPath("无");
    // User outlives a single test, so weapons left by an earlier one would be counted here.
    User::Instance().L2.clear();
  }
  static void Own(int id, int level) { User::Instance().L2.push_back({id, level}); }
  bool Shown(const char* name) { return card->gameObject()->FindChild(name)->activeSelf(); }
  std::string Progress() { return card->进度.Get(card)->text(); }

  // Declared before its registration window_, so it is destroyed after it.
  测试窗口 window;
  eng::Seam<文本翻译接口>::Registration translations_;
  eng::Seam<收集武器界面接口>::Registration window_;
  Comp收集武器* card = nullptr;
};

TEST_F(Comp收集武器Test, CountsOwnedWeaponsOrTheirLevelsCappedAtTheTarget) {
  Own(3000, 0);
  Own(4000, 2);
  Own(8000, 5);  // another set
  // 3000 and 4000 belong to the task's set and 8000 does not, hence 2 of 3.
  card->SetUp(Collect(1, 20000, 3), false);
  EXPECT_EQ(Progress(), "(2/3)");
  EXPECT_TRUE(Shown("灰色"));
  EXPECT_FALSE(Shown("完成"));
  card->SetUp(Collect(2, 20005, 4), false);
  EXPECT_EQ(Progress(), "(4/4)") << "levels 0 and 2 count 1 + 3";
  EXPECT_TRUE(Shown("完成"));
  Own(5000, 0);
  Own(6000, 0);
  Own(7000, 0);
  // Five weapons of the set are owned by now, and the text stops at the target of 3.
  card->SetUp(Collect(3, 20000, 3), false);
  EXPECT_EQ(Progress(), "(3/3)");
  // The same task with the done flag: the mask takes the place of both the finished and the grey
  // button, though the target is still met.
  card->SetUp(Collect(3, 20000, 3), true);
  EXPECT_TRUE(Shown("掩码"));
  EXPECT_FALSE(Shown("完成"));
  EXPECT_FALSE(Shown("灰色"));
}

TEST_F(Comp收集武器Test, OwnedWeaponsComeFirstAndUnownedOnesUseTheGreyRow) {
  Own(4000, 1);
  Own(3000, 4);
  card->SetUp(Collect(1, 20000, 3), false);
  // Without three rows the indexing below could read past the list, or the loop would have no
  // unowned row to check.
  ASSERT_GE(card->listpool.size(), 3u);
  auto* first = static_cast<测试武器行*>(card->listpool[0]);
  auto* second = static_cast<测试武器行*>(card->listpool[1]);
  EXPECT_FALSE(first->grey);
  EXPECT_FALSE(second->grey);
  EXPECT_GE(first->level, 0);
  // Rows after the two owned ones use level -1, which keeps them apart from an owned weapon at
  // level 0.
  for (size_t i = 2; i < card->listpool.size(); ++i) {
    auto* row = static_cast<测试武器行*>(card->listpool[i]);
    EXPECT_TRUE(row->grey);
    EXPECT_EQ(row->level, -1);
  }
}

TEST_F(Comp收集武器Test, ActivationRecordsTheTaskOnceAndRebuildsTheWindow) {
  Own(3000, 0);
  // One owned weapon against a target of 1 makes the task ready to activate.
  card->SetUp(Collect(77, 20000, 1), false);
  card->OnClick激活();
  EXPECT_FALSE(card->btn.Get(card)->enable);
  // The button goes off within the click; the record and the rebuild are expected once 0.6 s have
  // passed.
  Seconds(0.6f);
  EXPECT_EQ(Task数据::Instance().收集完成, (std::vector<int>{77}));
  EXPECT_EQ(window.rebuilt, 1);
  EXPECT_NE(ctx().settings()->GetString(Task数据::缓存Key()).find("77"), std::string::npos);
  card->SetUp(Collect(77, 20000, 1), true);
  EXPECT_TRUE(card->btn.Get(card)->enable);
  // SetUp has switched the button on again, so this click gets through, yet the rebuild count has
  // to stay at 1.
  card->OnClick激活();
  Seconds(0.6f);
  EXPECT_FALSE(card->btn.Get(card)->enable) << "an activated task leaves the button off";
  EXPECT_EQ(window.rebuilt, 1);
}

}  // namespace
