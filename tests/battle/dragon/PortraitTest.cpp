/*
 * Builds the dragon portrait widget by hand and checks what it shows after a direct set-up, an
 * asynchronous one from a table row, and an animated change of element. The battle's current level
 * decides whether the attack container is shown, so the tests differ in whether they start a
 * battle first. The timed tests step frames by hand, 60 to the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/dragon/龙头像和属性.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/龙配置.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/battle/support/BattleTest.h"

namespace {

class PortraitTest : public test::BattleTest {
 protected:
  // A widget with every part, or without the attack parts.
  龙头像和属性* Widget(bool withAttack) {
    eng::GameObject* g = eng::GameObject::Create("龙头像和属性");
    auto* w = g->AddComponent<龙头像和属性>();
    w->龙头图标.Set(eng::GameObject::Create("图标", g)->AddComponent<eng::Image>());
    w->龙当前属性.Set(eng::GameObject::Create("属性", g)->AddComponent<eng::Text>());
    // Without these parts both attack references stay unset, and SetUp has to cope with that.
    if (withAttack) {
      eng::GameObject* show = eng::GameObject::Create("ShowAttack", g);
      w->ShowAttack.Set(show);
      // The number sits under the container, so hiding ShowAttack hides it as well.
      w->attack.Set(eng::GameObject::Create("攻击", show)->AddComponent<eng::Text>());
    }
    return w;
  }
  static std::string Element(龙头像和属性* w) { return w->龙当前属性.Get(w)->text(); }
};

TEST_F(PortraitTest, SetUpShowsTheAttackOnNormalLevelsOnly) {
  战场管理* b = Battle();
  龙头像和属性* w = Widget(true);
  const eng::Sprite* face = eng::Sprites::Get("龙头");
  struct Case {
    int level;
    bool attackShown;
  };
  // The limit lies between 9999 and 10000. One widget goes through the cases in turn, so the
  // container must also be turned off after it was shown.
  for (const Case c : {Case{1010, true}, Case{9999, true}, Case{10000, false}, Case{40000, false}}) {
    b->CurLevel = c.level;
    w->SetUp(face, "火", 250);
    EXPECT_EQ(w->龙头图标.Get(w)->sprite(), face);
    EXPECT_EQ(Element(w), "火");
    // The number is written even on levels where its container is hidden.
    EXPECT_EQ(w->attack.Get(w)->text(), "250");
    EXPECT_EQ(w->ShowAttack.Get(w)->activeSelf(), c.attackShown) << c.level;
  }
  // Without the attack parts only the portrait and the element change.
  龙头像和属性* bare = Widget(false);
  bare->SetUp(face, "水", 10);
  EXPECT_EQ(Element(bare), "水");
}

TEST_F(PortraitTest, WithoutABattlefieldTheAttackContainerIsLeftAsItIs) {
  龙头像和属性* w = Widget(true);
  // Hidden beforehand, because a new object is active: only this way would a set-up that turns the
  // container on be noticed. No battle is started here.
  w->ShowAttack.Get(w)->SetActive(false);
  w->SetUp(nullptr, "木", 1);
  EXPECT_FALSE(w->ShowAttack.Get(w)->activeSelf());
  EXPECT_EQ(w->attack.Get(w)->text(), "1");
}

TEST_F(PortraitTest, AsyncSetUpTakesTheRowsElementNameUntranslated) {
  auto row = std::make_shared<龙Data>(*龙配置::Instance()->GetOneData(11));
  // Changed on a copy of the row, so the shared table keeps its own values.
  row->属性 = 属性::火;
  row->攻击力 = 77;
  龙头像和属性* w = Widget(true);
  w->asyncSetUp(row).Forget();
  Frames(2);
  EXPECT_TRUE(w->gameObject()->activeSelf());
  EXPECT_EQ(Element(w), "火");
  EXPECT_EQ(w->attack.Get(w)->text(), "77");
}

TEST_F(PortraitTest, AsyncSetUpOnAHiddenWidgetLeavesItHiddenAndUnchanged) {
  auto row = std::make_shared<龙Data>(*龙配置::Instance()->GetOneData(11));
  龙头像和属性* w = Widget(true);
  // A text the row would not give, so any write by the set-up would show.
  w->龙当前属性.Get(w)->set_text("旧");
  w->gameObject()->SetActive(false);
  w->asyncSetUp(row).Forget();
  Frames(2);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  EXPECT_EQ(Element(w), "旧");
}

TEST_F(PortraitTest, TheElementChangeShrinksSwapsAndGrowsBack) {
  龙头像和属性* w = Widget(true);
  w->龙当前属性.Get(w)->set_text("土");
  w->动画换属性("金");
  Frames(15);  // a quarter of a second: shrinking, still the old element
  EXPECT_LT(w->transform().localScale().x, 1.f);
  EXPECT_EQ(Element(w), "土");
  Frames(20);  // past half a second: the new element, growing again
  EXPECT_EQ(Element(w), "金");
  // 75 frames in all, a second and a quarter, by which time the scale must be back at exactly one.
  Frames(40);
  EXPECT_FLOAT_EQ(w->transform().localScale().x, 1.f);
}

}  // namespace
