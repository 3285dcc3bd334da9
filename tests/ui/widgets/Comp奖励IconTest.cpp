/*
 * Checks a pooled reward cell from set-up to its return: the fragment badge, the count label, the
 * delayed glow, the doubling of a reward and the way back to the pool. Cells come from
 * ResourceHelp through Cell(), and the doubling test puts recording services into the seams to see
 * what a cell passes on. Tests step time with Frames or Seconds, so a delayed effect can be
 * checked before and after it is due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/table_format/全部表格.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/Seam.h"
#include "engine/render/Sprites.h"
#include "player/neighbours/奖励服务接口.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/neighbours/结算奖励再现接口.h"
#include "ui/widgets/Comp奖励Icon.h"

namespace {

// Keeps one row per grant, so a test can compare kind, item and count and see the order of the
// grants.
struct 记录奖励 : 奖励服务接口 {
  std::vector<std::shared_ptr<奖励Data>> granted;
  // The doubling grants exactly what the cell shows, through the exact re-grant.
  void 再次发放(奖励类型 类型, int item, int 数量) override {
    auto row = std::make_shared<奖励Data>();
    row->奖励类型 = 类型;
    row->item = item;
    row->Count = 数量;
    granted.push_back(row);
  }
};

struct 记录结算 : 结算奖励再现接口 {
  std::vector<std::string> asked;
  // Answers true on every call and notes the screen name, so the size of asked is the number of
  // requests made.
  bool 奖励再次出现(const std::string& 界面) override {
    asked.push_back(界面);
    return true;
  }
};

class Comp奖励IconTest : public test::带界面<test::UiKitTest> {
 protected:
  void SetUp() override {
    带界面::SetUp();
    ASSERT_TRUE(cfg::加载全部表格());
  }
  Comp奖励Icon* Cell() {
    Comp奖励Icon* c =
        ResourceHelp::Instance()->F创建或加载<Comp奖励Icon>(Comp奖励Icon::kKey, Comp奖励Icon::kKey, canvas_->gameObject(), false);
    EXPECT_TRUE(c);
    return c;
  }
  static const eng::Sprite* Pic() { return eng::Sprites::Get("英雄"); }
  static bool Shown(eng::GameObject* g) { return g && g->activeSelf(); }
};

TEST_F(Comp奖励IconTest, TheFragmentBadgeShowsForFragmentKindsButNotRandomWeaponFragments) {
  const std::pair<奖励类型, bool> cases[] = {
      {奖励类型::选定武器碎片, true}, {奖励类型::装备碎片, true}, {奖励类型::随机装备碎片, true},
      {奖励类型::主角碎片, true},     {奖励类型::随机武器碎片, false}, {奖励类型::指定武器, false},
  };
  Comp奖励Icon* c = Cell();
  // One cell serves all six kinds in turn, so a badge left on by 主角碎片 would fail the 随机武器碎片 row
  // after it.
  for (auto [kind, badge] : cases) {
    c->SetUp(Pic(), 3, Pic(), kind);
    EXPECT_EQ(Shown(c->碎片图标.Get(c)), badge) << cfg::EnumText(kind);
  }
}

TEST_F(Comp奖励IconTest, TheSpriteFormHidesAZeroCountTheTableFormWritesIt) {
  Comp奖励Icon* c = Cell();
  eng::Text* label = c->数量.Get(c);
  ASSERT_TRUE(label);
  c->SetUp(Pic(), 0, Pic(), 奖励类型::选定武器碎片);
  EXPECT_FALSE(label->gameObject()->activeSelf());
  // The order matters: the sprite form has just hidden the label, which lets the next checks tell
  // writing the text from showing the label.
  c->SetUp(0, static_cast<int>(Icon枚举::金币), std::nullopt, 奖励类型::货币);
  EXPECT_EQ(label->text(), "0");
  EXPECT_FALSE(label->gameObject()->activeSelf()) << "its visibility is left as it was";
  c->SetUp(Pic(), 12, Pic(), 奖励类型::选定武器碎片);
  EXPECT_TRUE(label->gameObject()->activeSelf());
  EXPECT_EQ(label->text(), "12");
}

TEST_F(Comp奖励IconTest, TheGlowComesTwoFramesLateFromPurpleUpAndCanBeForbidden) {
  Comp奖励Icon* c = Cell();
  eng::GameObject* glow = c->奖励特效.Get(c)->gameObject();
  c->SetUp(Pic(), 1, Pic(), 奖励类型::指定武器);
  // The quality is set after SetUp. The glow is still off one frame later and on by the third.
  c->Set奖励类型(奖励类型::指定武器, 武器品质枚举::紫色);
  Frames(1);
  EXPECT_FALSE(glow->activeSelf());
  Frames(2);
  EXPECT_TRUE(glow->activeSelf());

  // The glow is still on from the purple case, so this part also requires a reused cell to drop
  // it.
  c->SetUp(Pic(), 1, Pic(), 奖励类型::指定武器);
  c->Set奖励类型(奖励类型::指定武器, 武器品质枚举::金色);
  c->Set禁止特效(true);
  Frames(4);
  EXPECT_FALSE(glow->activeSelf());

  c->SetUp(Pic(), 1, Pic(), 奖励类型::指定武器);
  c->Set奖励类型(奖励类型::指定武器, 武器品质枚举::蓝色);
  Frames(4);
  EXPECT_FALSE(glow->activeSelf());
}

TEST_F(Comp奖励IconTest, DoublingGrantsWhatIsShownAndShowsTwiceThatAfterAQuarterSecond) {
  记录奖励 rewards;
  记录结算 settlement;
  // The recorders are declared before the registrations and so outlive them.
  auto r1 = eng::Seam<奖励服务接口>::Install(rewards);
  auto r2 = eng::Seam<结算奖励再现接口>::Install(settlement);
  Comp奖励Icon* c = Cell();
  c->SetUp(Pic(), 150, Pic(), 奖励类型::选定武器碎片);
  c->类型 = 奖励类型::选定武器碎片;
  // The item is not an argument of the SetUp call above, so the test fills the field that the
  // grant reads.
  c->item = 3000;
  c->奖励数量 = 150;
  Comp奖励Icon* other = Cell();
  other->SetUp(Pic(), 5, Pic(), 奖励类型::货币);
  other->奖励数量 = 5;
  c->再次奖励(true, "结算界面");
  other->再次奖励(false, "结算界面");
  ASSERT_EQ(rewards.granted.size(), 2u);
  EXPECT_EQ(rewards.granted[0]->奖励类型, 奖励类型::选定武器碎片);
  EXPECT_EQ(rewards.granted[0]->item, 3000);
  EXPECT_EQ(rewards.granted[0]->Count, 150);
  // The grant was made at once with the single amount, 150. The shown count follows later: still
  // 150 after 0.1 s, and 300 by 0.4 s.
  Seconds(0.1f);
  EXPECT_EQ(c->奖励数量, 150);
  Seconds(0.3f);
  EXPECT_EQ(c->奖励数量, 300);
  EXPECT_EQ(c->数量.Get(c)->text(), "300");
  EXPECT_FLOAT_EQ(c->transform().localScale().x, 0.f);
  EXPECT_EQ(settlement.asked, (std::vector<std::string>{"结算界面"})) << "only the last one asks";
}

TEST_F(Comp奖励IconTest, ACellGoesBackToThePoolUnderItsKey) {
  Comp奖励Icon* c = Cell();
  c->禁止特效 = true;
  // Returning the cell also clears the glow ban, or the next user of this pooled cell would
  // inherit it.
  c->回收();
  EXPECT_FALSE(c->gameObject()->activeSelf());
  EXPECT_FALSE(c->禁止特效);
  EXPECT_EQ(Cell(), c) << "taken again from the pool";
}

}  // namespace
