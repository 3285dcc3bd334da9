#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_enums.h"
#include "config/misc_tables/Icon数据.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiQuery.h"
#include "progression/hero_skills/Comp换形技能.h"
#include "progression/hero_skills/主角技能界面.h"
#include "tests/progression/hero_skills/HeroSkillTest.h"

// The skill cards of the skin page's hero panel: each key's card shows the
// rank the hero has reached, locked while the hero is below it.
namespace {

class Comp换形技能Test : public test::HeroSkillTest {};

// The screen's cards carry no description: the rank reached shows in the
// frame of its quality (rank 1 purple; rank 2 gold, 天赋技能's red).
TEST_F(Comp换形技能Test, EachCardShowsTheRankReachedAndItsLockByHeroLevel) {
  using Q = 武器品质枚举;
  struct Shown {
    const char* key;
    Q frame;
    bool locked;
  };
  struct Case {
    int level;
    std::vector<Shown> cards;
  } cases[] = {
      {0, {{"天赋技能", Q::紫色, false}, {"攻击强化", Q::紫色, true}, {"体魄", Q::紫色, true}, {"连射", Q::紫色, true}}},
      {3, {{"天赋技能", Q::紫色, false}, {"攻击强化", Q::紫色, false}, {"体魄", Q::紫色, false}, {"连射", Q::紫色, true}}},
      // Rank 2 of 体魄 stands at level 6: at 4 the card keeps rank 1.
      {4, {{"攻击强化", Q::紫色, false}, {"体魄", Q::紫色, false}}},
      {5, {{"攻击强化", Q::金色, false}, {"体魄", Q::紫色, false}}},
      {6, {{"体魄", Q::金色, false}, {"天赋技能", Q::紫色, false}}},
      {8, {{"天赋技能", Q::红色, false}, {"攻击强化", Q::金色, false}, {"体魄", Q::金色, false}, {"连射", Q::紫色, false}}},
  };
  const Icon数据* icons = Icon数据::Instance();
  ASSERT_TRUE(icons);
  ASSERT_NE(icons->Get品质背景(Q::紫色), icons->Get品质背景(Q::金色));
  for (const Case& c : cases) {
    HeroAt(c.level);
    装备界面* w = OpenSkins();
    for (const Shown& e : c.cards) {
      SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + " " + e.key);
      Comp换形技能* card = Card(w, e.key);
      ASSERT_TRUE(card);
      EXPECT_TRUE(eng::UiQuery::IsActive(card->gameObject()));
      EXPECT_EQ(card->Bg.Get(card)->sprite(), icons->Get品质背景(e.frame));
      EXPECT_EQ(card->锁Obj.Get(card)->activeSelf(), e.locked);
    }
    w->CloseWindow();
    Frames(1);
  }
}

TEST_F(Comp换形技能Test, AnActiveSkillShowsItsNameAPassiveOneItsKey) {
  HeroAt(7);
  装备界面* w = OpenSkins();
  Comp换形技能* active = Card(w, "天赋技能");
  EXPECT_EQ(IdOf(active->技能名字.Get(active)), "警棍横扫");
  Comp换形技能* passive = Card(w, "体魄");
  EXPECT_EQ(IdOf(passive->技能名字.Get(passive)), "体魄") << "its name is 无";
  EXPECT_EQ(passive->技能名字.Get(passive)->显示文本(), "体魄");
}

TEST_F(Comp换形技能Test, AStarUpShowsOnTheCardsWhenItsWindowCloses) {
  HeroAt(0);
  user().添加保存D(static_cast<int>(货币枚举::金币), 100 - UserHelp::Instance().Get货币(货币枚举::金币));
  装备界面* w = OpenSkins();
  Comp换形技能* card = Card(w, "攻击强化");
  ASSERT_TRUE(card->锁Obj.Get(card)->activeSelf());
  Press(w->升星入口按钮.Get(w));
  auto* star = mgr_->getWindow<主角技能界面>("主角技能界面");
  ASSERT_TRUE(star && eng::UiQuery::IsActive(star->gameObject()));
  Press(star->升星按钮.Get(star));
  ASSERT_EQ(UserHelp::Instance().Get主角等级(100), 1);
  EXPECT_TRUE(card->锁Obj.Get(card)->activeSelf()) << "the screen is rebuilt when the window closes";
  Press(star->关闭按钮.Get(star));
  EXPECT_FALSE(card->锁Obj.Get(card)->activeSelf());
}

TEST_F(Comp换形技能Test, NoRowHidesTheCardAndMissingPartsAreSkipped) {
  HeroAt(0);
  装备界面* w = OpenSkins();
  Comp换形技能* card = Card(w, "连射");
  card->SetUp(nullptr, 0);
  EXPECT_FALSE(card->gameObject()->activeSelf());
  // A card of only a lock, as a smaller template may have it.
  eng::GameObject* bare = eng::GameObject::Create("卡", card->gameObject()->parent());
  eng::GameObject* lock = eng::GameObject::Create("锁", bare);
  auto* only = bare->AddComponent<Comp换形技能>();
  only->锁Obj.Set(lock);
  only->SetUp(角色主角技能::Instance()->GetData()[0].get(), -1);
  EXPECT_TRUE(bare->activeSelf());
  EXPECT_TRUE(lock->activeSelf()) << "a locked hero is below every row";
}

}  // namespace
