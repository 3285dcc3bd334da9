#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UiQuery.h"
#include "progression/hero_skills/Comp主角技能.h"
#include "progression/hero_skills/主角技能详情界面.h"
#include "tests/progression/hero_skills/HeroSkillTest.h"

// The skill detail window, opened by pressing a skill card of the skin
// page: the skill's card at the rank reached and every rank of the key.
namespace {

class 主角技能详情界面Test : public test::HeroSkillTest {
 protected:
  主角技能详情界面* Detail() { return mgr_->getWindow<主角技能详情界面>("主角技能详情界面"); }
  bool DetailOpen() {
    主角技能详情界面* d = Detail();
    return d && eng::UiQuery::IsActive(d->gameObject());
  }
  static int ShownRows(主角技能详情界面* d) {
    int n = 0;
    for (const auto& c : d->技能详情节点.Get(d)->children())
      if (c->activeSelf()) ++n;
    return n;
  }
};

TEST_F(主角技能详情界面Test, ACardPressOpensItsSkillWithEveryRankLockedByLevel) {
  struct Case {
    int level;
    const char* key;
    const char* title;
    int rank;            // of the window's card
    bool cardLocked;
    std::vector<bool> rowsLocked;  // every rank of the key, in table order
  } cases[] = {
      {0, "天赋技能", "警棍横扫", 1, false, {false, true}},
      {4, "体魄", "体魄", 1, false, {false, true}},
      {6, "体魄", "体魄", 2, false, {false, false}},
      {3, "攻击强化", "攻击强化", 1, false, {false, true}},
      {0, "连射", "连射", 1, true, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + " " + c.key);
    HeroAt(c.level);
    装备界面* w = OpenSkins();
    Press(Card(w, c.key)->gameObject());
    ASSERT_TRUE(DetailOpen());
    主角技能详情界面* d = Detail();
    EXPECT_EQ(IdOf(d->技能名字.Get(d)), c.title);
    Comp换形技能* card = d->技能.Get(d);
    EXPECT_EQ(IdOf(card->技能描述.Get(card)), std::string(c.key) + "等级" + std::to_string(c.rank));
    EXPECT_EQ(card->锁Obj.Get(card)->activeSelf(), c.cardLocked);
    ASSERT_EQ(d->pools.size(), c.rowsLocked.size()) << "hero 200's rows and the rows without a skill stay out";
    EXPECT_EQ(ShownRows(d), static_cast<int>(c.rowsLocked.size()));
    for (size_t i = 0; i < c.rowsLocked.size(); ++i)
      EXPECT_EQ(d->pools[i]->锁.Get(d->pools[i])->activeSelf(), c.rowsLocked[i]) << "row " << i;
    Press(d->关闭按钮.Get(d));
    Frames(1);
    EXPECT_FALSE(DetailOpen());
    w->CloseWindow();
    Frames(1);
  }
}

TEST_F(主角技能详情界面Test, ReopeningForAnotherSkillReturnsTheOldRows) {
  HeroAt(8);
  装备界面* w = OpenSkins();
  Press(Card(w, "天赋技能")->gameObject());
  ASSERT_TRUE(DetailOpen());
  EXPECT_EQ(ShownRows(Detail()), 2);
  Press(Detail()->关闭按钮.Get(Detail()));
  Press(Card(w, "连射")->gameObject());
  ASSERT_TRUE(DetailOpen());
  EXPECT_EQ(Detail()->pools.size(), 1u);
  EXPECT_EQ(ShownRows(Detail()), 1);
  EXPECT_EQ(IdOf(Detail()->技能名字.Get(Detail())), "连射");
  // The rows come back from the pool with an active skill's name on them:
  // a passive skill's rows name its key instead.
  Press(Detail()->关闭按钮.Get(Detail()));
  Press(Card(w, "攻击强化")->gameObject());
  ASSERT_TRUE(DetailOpen());
  ASSERT_EQ(Detail()->pools.size(), 2u);
  for (Comp主角技能* row : Detail()->pools) EXPECT_EQ(row->技能名字.Get(row)->显示文本(), "攻击强化");
}

TEST_F(主角技能详情界面Test, AKeyTheTableLacksLogsAndOpensNothing) {
  HeroAt(3);
  装备界面* w = OpenSkins();
  eng::LogCapture log;
  w->打开技能详情界面("御剑");
  Frames(1);
  EXPECT_TRUE(log.Contains("天赋名字需要配置下御剑"));
  EXPECT_FALSE(DetailOpen());
}

}  // namespace
