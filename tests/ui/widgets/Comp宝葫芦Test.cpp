/*
 * Builds a gourd cell from bare objects and checks which parts it shows for a held count and a
 * selection state, then checks the count text of a plain item cell. SetUp sets the parts that
 * depend on the count and 选中葫芦 then adjusts them for the selection, so the tests call them in that
 * order.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/widgets/Comp宝葫芦.h"
#include "ui/widgets/baseitem.h"

namespace {

class Comp宝葫芦Test : public test::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    g = eng::GameObject::Create("葫芦", canvas_->gameObject());
    g->AddComponent<eng::RectTransform>();
    for (const char* n : {"图", "灰", "数", "没", "有", "选"}) {
      eng::GameObject* c = eng::GameObject::Create(n, g);
      c->AddComponent<eng::RectTransform>();
    }
    g->FindChild("图")->AddComponent<eng::Image>();
    g->FindChild("灰")->AddComponent<eng::Image>();
    g->FindChild("数")->AddComponent<eng::Text>();
    ani = g->AddComponent<eng::Animator>();
    cell = g->AddComponent<Comp宝葫芦>();
    // The references are bound by child name, so these paths have to match the names created
    // above.
    cell->Icon.SetPath("图");
    cell->Icon灰色.SetPath("灰");
    cell->数量.SetPath("数");
    cell->没葫芦.SetPath("没");
    cell->有葫芦.SetPath("有");
    // A path of "." resolves to the cell's own object, where the Animator was added.
    cell->葫芦Ani.SetPath(".");
    cell->选中 = {场景引用<eng::GameObject>()};
    cell->选中[0].SetPath("选");
    // The cap for the shown count: 5 held is written as 3, while 0 stays 0.
    row.数量上限 = 3;
  }
  bool Shown(const char* n) { return g->FindChild(n)->activeSelf(); }

  eng::GameObject* g = nullptr;
  eng::Animator* ani = nullptr;
  Comp宝葫芦* cell = nullptr;
  葫芦Data row;
};

TEST_F(Comp宝葫芦Test, ShowsTheHeldCountCappedAndTheHeldParts) {
  cell->SetUp(row, 5);
  EXPECT_EQ(cell->数量.Get(cell)->text(), "3");
  EXPECT_TRUE(Shown("有"));
  EXPECT_FALSE(Shown("没"));
  EXPECT_FALSE(Shown("灰"));
  EXPECT_TRUE(Shown("图")) << "no lazy skeleton: the picture shows";
  cell->选中葫芦(false);
  EXPECT_FALSE(Shown("没"));
  EXPECT_FALSE(ani->enabled());
  // With a gourd held, the animator follows the selection: off when deselected above, on here.
  cell->选中葫芦(true);
  EXPECT_TRUE(Shown("选"));
  EXPECT_TRUE(ani->enabled());
}

TEST_F(Comp宝葫芦Test, NoneHeldShowsTheNotHeldPartAndSelectingKeepsTheAnimatorOff) {
  cell->SetUp(row, 0);
  EXPECT_EQ(cell->数量.Get(cell)->text(), "0");
  EXPECT_TRUE(Shown("没"));
  EXPECT_TRUE(Shown("灰"));
  EXPECT_FALSE(Shown("有"));
  cell->选中葫芦(true);
  // The not-held part needs both a zero count and no selection: selecting hides it here, and
  // deselecting below brings it back.
  EXPECT_FALSE(Shown("没"));
  EXPECT_FALSE(ani->enabled());
  cell->选中葫芦(false);
  EXPECT_TRUE(Shown("没"));
  EXPECT_FALSE(Shown("选"));
}

TEST_F(Comp宝葫芦Test, TheItemCellShowsItsCountWithThePrefix) {
  eng::GameObject* o = eng::GameObject::Create("项", canvas_->gameObject());
  o->AddComponent<eng::RectTransform>();
  o->AddComponent<eng::Text>();
  auto* item = o->AddComponent<baseitem>();
  item->textCount.SetPath(".");
  item->BaseSetUp(nullptr, nullptr, 5);
  EXPECT_EQ(o->GetComponent<eng::Text>()->text(), "x5");
}

}  // namespace
