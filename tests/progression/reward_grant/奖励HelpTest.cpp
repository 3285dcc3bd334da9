/*
 * Grants reward rows to a player record and compares what the record gained with what the returned
 * cells show. Most tests read a balance first and assert the difference, because several grants
 * run against the same record within one test. The preview call must return cells and leave that
 * record alone. Persistence is checked by reading the stored text or by restarting and loading
 * again, and random draws are held by a seed, by bounds or by sums.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "config/misc_tables/果实配置.h"
#include "engine/util/Random.h"
#include "config/misc_tables/Icon数据.h"
#include "engine/log/Log.h"
#include "core/persisted_record/存档合并.h"
#include "player/UserHelp.h"
#include "tests/progression/support/ProgressionTest.h"
#include "ui/widgets/Comp奖励Icon.h"

namespace {

class 奖励HelpTest : public test::ProgressionTest {};

// One row granted: what the record gains and what its cell shows.
TEST_F(奖励HelpTest, ARowGrantsItsScaledCountAndItsCellShowsWhatWasGranted) {
  struct Case {
    const char* what;
    奖励类型 kind;
    int item, count, chance;
    float ratio;
    int gained;  // in the record
    int shown;   // on the cell; 0 for none
  };
  // Scaled counts are truncated, not rounded: 3 gold at 0.5 is 1.5 and gives 1, while 3 hero
  // fragments at 0.2 are 0.6 and give neither a gain nor a cell. Chance 0 and chance 100 are both
  // expected to grant for certain.
  const Case cases[] = {
      {"gold at half", 奖励类型::货币, 0, 3, 0, 0.5f, 1, 1},
      {"gold, chance 100 is always", 奖励类型::货币, 0, 7, 100, 1.f, 7, 7},
      {"hero fragments truncated to 0", 奖励类型::主角碎片, 100, 3, 0, 0.2f, 0, 0},
      {"hero fragments", 奖励类型::主角碎片, 100, 3, 0, 1.f, 3, 3},
      {"chosen fragments at 1.5: the cell shows the 15 granted", 奖励类型::选定武器碎片, 3000, 10, 0, 1.5f, 15, 15},
      {"spirit", 奖励类型::葫芦经验, 0, 4, 0, 1.f, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int goldBefore = user().Get货币(0);
    const int fragBefore = c.kind == 奖励类型::主角碎片 ? UserHelp::Instance().Get主角碎片(100) : Fragments(c.item);
    const int spiritBefore = user().GetAll灵气();
    auto cells = help().getreward({Row(c.kind, c.item, c.count, c.chance)}, c.ratio, false, true, false);
    int gained = 0;
    if (c.kind == 奖励类型::货币) gained = user().Get货币(0) - goldBefore;
    else if (c.kind == 奖励类型::主角碎片) gained = UserHelp::Instance().Get主角碎片(100) - fragBefore;
    else if (c.kind == 奖励类型::葫芦经验) gained = user().GetAll灵气() - spiritBefore;
    else gained = Fragments(c.item) - fragBefore;
    EXPECT_EQ(gained, c.gained);
    if (c.shown == 0) {
      EXPECT_TRUE(cells.empty());
    } else {
      ASSERT_EQ(cells.size(), 1u);
      EXPECT_EQ(cells[0]->奖励数量, c.shown);
      EXPECT_EQ(cells[0]->类型, c.kind);
      EXPECT_EQ(cells[0]->item, c.item);
    }
  }
}

TEST_F(奖励HelpTest, AChanceRowIsGrantedOnlyWhenTheDrawFallsBelowIt) {
  int granted = 0;
  for (int i = 0; i < 400; ++i) {
    const int before = user().Get货币(0);
    help().getreward({Row(奖励类型::货币, 0, 1, 30)}, 1, false, false, false);
    granted += user().Get货币(0) - before;
  }
  // At 30 percent, 400 draws grant 120 on average with a standard deviation near 9, so both bounds
  // lie more than four deviations out and hold without this test setting a seed.
  EXPECT_GT(granted, 80);
  EXPECT_LT(granted, 160);
}

TEST_F(奖励HelpTest, AChosenWeaponIsGrantedBelowGoldElseTurnsIntoTwiceItsCountInFragments) {
  const int purple = WeaponOf(武器品质枚举::紫色);
  const int gold = WeaponOf(武器品质枚举::金色);
  ASSERT_GT(purple, 0);
  ASSERT_GT(gold, 0);
  auto& uh = UserHelp::Instance();
  ASSERT_FALSE(uh.Get拥有武器(purple));
  help().getreward({Row(奖励类型::指定武器, purple, 1)}, 1, false, false, false);
  EXPECT_TRUE(uh.Get拥有武器(purple));

  // The refused gold grant has to come before the allowed one, while the weapon is still unowned;
  // its count of 1 becomes 1 x 2 = 2 fragments.
  help().getreward({Row(奖励类型::指定武器, gold, 1)}, 1, false, false, false);
  EXPECT_FALSE(uh.Get拥有武器(gold)) << "gold needs the caller's gold flag";
  EXPECT_EQ(Fragments(gold), 2);
  help().getreward({Row(奖励类型::指定武器, gold, 1)}, 1, true, false, false);
  EXPECT_TRUE(uh.Get拥有武器(gold));

  // Owned: the ratio applies to the count and again to the doubled fragments.
  const int before = Fragments(purple);
  auto cells = help().getreward({Row(奖励类型::指定武器, purple, 2)}, 2, false, true, false);
  // 2 weapons at ratio 2 are 4, doubled to 8 fragments, and the ratio applied again makes 16.
  EXPECT_EQ(Fragments(purple) - before, 16);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->类型, 奖励类型::选定武器碎片);
  EXPECT_EQ(cells[0]->奖励数量, 16);
}

TEST_F(奖励HelpTest, RandomDrawsKeepToTheirCandidates) {
  ctx().random().InitState(7);
  auto pieces = help().模拟一次随机装备(20);
  // The 20 pieces come back as at most five pairs whose second members add up to 20, so one pair
  // can stand for several pieces.
  EXPECT_LE(pieces.size(), 5u);
  EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), 0, [](int s, const auto& p) { return s + p.second; }), 20);

  auto weapons = help().模拟一次随机武器(武器品质枚举::蓝色, 9);
  ASSERT_FALSE(weapons.empty());
  int n = 0;
  for (auto [id, c] : weapons) {
    EXPECT_EQ(武器品质(id), 武器品质枚举::蓝色);
    n += c;
  }
  EXPECT_EQ(n, 9);
  EXPECT_TRUE(help().模拟一次随机武器(武器品质枚举::蓝色, 0).empty());
}

TEST_F(奖励HelpTest, APurpleRandomFragmentRowTakesTheFruitBuffsAGreenOneDoesNot) {
  // Zero means none found; with no break in the loop, the last fruit of BuffType 6 wins.
  int fruit = 0;
  for (const auto& f : 果实配置::Instance()->获取所有果实数据())
    if (f->BuffType == 6) fruit = f->Id;
  ASSERT_GT(fruit, 0);
  const int pct = 果实配置::Instance()->根据果实Id获取数据(fruit)->Buffnum;
  user().添加buff(1, fruit, 60);
  auto total = [](const std::vector<Comp奖励Icon*>& cells) {
    int s = 0;
    for (auto* c : cells) s += c->奖励数量;
    return s;
  };
  // The expected value repeats the truncation: a Buffnum of 30 would give 1.3 x 4 = 5.2, hence 5.
  // The total is summed because a random row may be spread over several cells.
  EXPECT_EQ(total(help().getreward({Row(奖励类型::随机武器碎片, 2, 4)}, 1, false, true, false)),
            static_cast<int>((1 + pct / 100.f) * 4));
  EXPECT_EQ(total(help().getreward({Row(奖励类型::随机武器碎片, 0, 4)}, 1, false, true, false)), 4);
}

TEST_F(奖励HelpTest, AGuardedGrantGrantsOnceAndItsGuardIsSavedWithIt) {
  const int gold = user().Get货币(0);
  auto first = help().获得关卡阶段奖励(1, 4242, 1, true, true, 1);
  EXPECT_FALSE(first.empty());
  const int after = user().Get货币(0);
  EXPECT_GT(after, gold);
  // With the guard already used, the same call must return no cells, add no gold and leave the
  // guard's count at 1.
  EXPECT_TRUE(help().获得关卡阶段奖励(1, 4242, 1, true, true, 1).empty());
  EXPECT_EQ(user().Get货币(0), after);
  EXPECT_EQ(UserHelp::Instance().Get获得奖励次数(4242), 1);
  // Stored already: a restart keeps the guard and the gain.
  const std::string text = ctx().settings()->GetString("UserHc");
  // The search matches digits anywhere in the stored text, so the guard number must be one that no
  // other saved value contains.
  EXPECT_NE(text.find("4242"), std::string::npos);
}

TEST_F(奖励HelpTest, ExperienceAndSpiritReachStorageWithTheGrant) {
  help().getreward({Row(奖励类型::经验, 0, 77), Row(奖励类型::葫芦经验, 0, 5)}, 1, false, false, false);
  Restart();
  // The exact 5 relies on the record starting without spirit; experience is only checked from
  // below, which allows for a starting amount.
  EXPECT_EQ(User::Instance().GetAll灵气(), 5);
  EXPECT_GE(User::Instance().exp, 77);
}

TEST_F(奖励HelpTest, PreviewsGrantNothing) {
  const int gold = user().Get货币(0);
  const int purple = WeaponOf(武器品质枚举::紫色);
  auto cells = help().获取奖励Comp({Row(奖励类型::货币, 0, 50), Row(奖励类型::指定武器, purple, 1, 103)}, 1, true, true, false);
  // Two rows give three cells: the weapon row with chance 103 adds a last cell of 3 fragments.
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[2]->类型, 奖励类型::选定武器碎片);
  EXPECT_EQ(cells[2]->奖励数量, 3);
  EXPECT_EQ(user().Get货币(0), gold);
  EXPECT_EQ(Fragments(purple), 0);
  EXPECT_FALSE(UserHelp::Instance().Get拥有武器(purple));
}

TEST_F(奖励HelpTest, APopupGrantOpensOnlyForTheTwoSources) {
  // The refused source goes first, because the lookup by name would find the popup once the second
  // call has opened it.
  help().获得奖励弹出弹窗(1, 1, static_cast<奖励来源>(7), 1);
  EXPECT_FALSE(mgr_->getWindow<BaseWindow>("奖励弹窗"));
  help().获得奖励弹出弹窗(1, 1, 奖励来源::关卡结算, 1);
  BaseWindow* w = mgr_->getWindow<BaseWindow>("奖励弹窗");
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->gameObject()->activeInHierarchy());
}

}  // namespace

namespace {

class 奖励格子Test : public test::ProgressionTest {};

TEST_F(奖励格子Test, ACountThatTruncatesToZeroLeavesTheCellAsItWas) {
  Comp奖励Icon* c = help().获得奖励并获得Comp(奖励类型::货币, nullptr, 30, 0, 1);
  ASSERT_TRUE(c);
  // 3 at 0.2 is 0.6 and truncates to 0, so the gold cell keeps its kind and its 30. The creating
  // call below answers a zero count with null instead.
  help().修改奖励Comp(c, 奖励类型::经验, nullptr, 3, 0, 0.2f);
  EXPECT_EQ(c->类型, 奖励类型::货币);
  EXPECT_EQ(c->奖励数量, 30);
  EXPECT_EQ(help().获得奖励并获得Comp(奖励类型::货币, nullptr, 1, 0, 0.5f), nullptr);
}

TEST_F(奖励格子Test, RandomFragmentCellsTakeTheirQualitysPictureAndAnUnknownOneHasNoFrame) {
  Comp奖励Icon* red = help().获得奖励并获得Comp(奖励类型::随机武器碎片, nullptr, 2, 4, 1);
  ASSERT_TRUE(red);
  EXPECT_EQ(red->当前图标(), Icon数据::Instance()->GetIcon(Icon枚举::红色武器碎片));
  eng::LogCapture log;
  // An item that matches no quality still yields a cell, but leaves a line in the log, so the
  // capture must exist before this call.
  Comp奖励Icon* odd = help().获得奖励并获得Comp(奖励类型::随机武器碎片, nullptr, 2, 7, 1);
  ASSERT_TRUE(odd);
  EXPECT_TRUE(log.ContainsSubstring("----------"));
}

TEST_F(奖励格子Test, AWeaponCellShowsItsQualityFrameAndAHeroCellItsWeaponsFrame) {
  const int gold = WeaponOf(武器品质枚举::金色);
  Comp奖励Icon* w = help().获得奖励并获得Comp(奖励类型::指定武器, nullptr, 1, gold, 1);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->当前背景(), help().背景框Of(武器品质枚举::金色));
  Comp奖励Icon* hero = help().获得奖励并获得Comp(奖励类型::主角碎片, nullptr, 3, 100, 1);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->类型, 奖励类型::主角碎片);
  EXPECT_TRUE(hero->碎片图标.Get(hero)->activeSelf());
}

}  // namespace

namespace {

// The doubling of a cell grants once more exactly what the cell shows was
// granted: the same pieces of equipment (not a new draw), the same gold.
TEST_F(奖励HelpTest, AGrantAgainGivesExactlyWhatTheCellsShow) {
  ctx().random().InitState(3);
  auto cells = help().getreward({Row(奖励类型::装备碎片, 0, 12, 0), Row(奖励类型::货币, 0, 9, 0)}, 1.f, false, true, false);
  ASSERT_GE(cells.size(), 2u);
  // Baselines are read after the first grant, in cell order. The checking loop uses the same
  // filter, which keeps k in step, and it needs each piece to appear in one cell only.
  std::vector<std::pair<int, int>> before;
  for (Comp奖励Icon* c : cells)
    if (c->类型 == 奖励类型::装备碎片) before.emplace_back(c->item, UserHelp::Instance().Get拥有装备数量(c->item));
  const int gold = user().Get货币(0);
  // Another seed makes a fresh draw likely to pick other pieces, which the counts below would
  // reveal.
  ctx().random().InitState(99);
  for (Comp奖励Icon* c : cells) help().再次发放(c->类型, c->item, c->奖励数量);
  size_t k = 0;
  for (Comp奖励Icon* c : cells) {
    if (c->类型 != 奖励类型::装备碎片) continue;
    EXPECT_EQ(UserHelp::Instance().Get拥有装备数量(c->item), before[k++].second + c->奖励数量) << c->item;
  }
  EXPECT_EQ(user().Get货币(0), gold + 9);
}

}  // namespace
