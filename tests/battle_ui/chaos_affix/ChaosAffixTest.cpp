/*
 * Tests how chaos affix rows are drawn, shown and taken. The ChaosDrawTest cases call the static
 * draw functions on small hand-made tables with seeded randoms, so they need no battle. The
 * ChaosWindowTest cases run level 1010, put rows into the choice window by a chest, the opening
 * choice or a direct Setup, pick one and read the result off the battle: the learned affixes, how
 * often a row was taken and the time scale. Rows with an Id below 2000 belong to the opening
 * choice, the others to chests.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/hero/Player.h"
#include "engine/ui/Canvas.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "battle/战场管理.h"
#include "battle_ui/chaos_affix/混沌词条选择界面.h"
#include "battle_ui/slot_machine/老虎机变化界面.h"
#include "config/weapon_tables/混沌词条配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/util/Random.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"

namespace {

using 行 = 混沌词条选择界面::行;

// Fills just the fields the draws are tested on. Weight 0 keeps a row out of a draw, and the
// default limit of 1 means that one taking uses the row up.
行 Row(int id, int a, int b, int weight, int limit = 1) {
  auto r = std::make_shared<混沌词条Data>();
  r->Id = id;
  r->词条1 = a;
  r->词条2 = b;
  r->参数备用 = weight;
  r->学习次数 = limit;
  return r;
}

// A set folds repeats, so a size below that of the draw shows that a row came twice.
std::set<int> Ids(const std::vector<行>& rows) {
  std::set<int> out;
  for (const auto& r : rows) out.insert(r->Id);
  return out;
}

// The draws on small tables, many seeds each.
TEST(ChaosDrawTest, TheChestDrawTakesOnlyEligibleRows) {
  const std::vector<行> table = {
      Row(1001, 104, 107, 10),         // an opening row
      Row(2001, 109, 0, 10),           // always eligible
      Row(2002, 109, 0, 0),            // no weight
      Row(2003, 105, 0, 10, 2),        // taken twice: its limit
      Row(2004, 124, 0, 10),           // an affix a single weapon may not have
      Row(2005, 103, 128, 10),         // the same in the second slot
      Row(2006, 102, 0, 10, 3),        // taken twice of three
  };
  // Row 2003 stands at 2 of 2 and drops out, row 2006 at 2 of 3 and stays. A row without an entry
  // counts as never taken.
  const std::map<int, int> taken = {{2003, 2}, {2006, 2}};
  struct Case {
    const char* name;
    bool single;
    std::set<int> want;
  };
  const Case cases[] = {
      {"a single weapon", true, {2001, 2006}},
      {"two weapons", false, {2001, 2004, 2005, 2006}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> seen;
    // One draw holds at most three rows while four may be eligible, so the rows are gathered over
    // 200 seeds: each eligible row must turn up at least once and no other ever.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      eng::Random random(seed);
      const auto drawn = 混沌词条选择界面::抽宝箱词条(table, taken, c.single, random);
      // With a single weapon two rows are eligible, so the draw must stop at two and not fill the
      // third place with a repeat.
      ASSERT_EQ(drawn.size(), std::min<size_t>(3, c.want.size()));
      ASSERT_EQ(Ids(drawn).size(), drawn.size()) << "a row at most once";
      for (const auto& r : drawn) seen.insert(r->Id);
    }
    EXPECT_EQ(seen, c.want);
  }
}

TEST(ChaosDrawTest, TheOpeningDrawTakesOneRowPerGroup) {
  // Groups by 词条1 / 10 + 1: {305, 309}, {311}, {420, 425}, {999}.
  const std::vector<行> table = {
      Row(1, 305, 0, 10), Row(2, 309, 0, 10), Row(3, 311, 0, 10), Row(4, 420, 0, 10),
      Row(5, 425, 0, 10), Row(6, 999, 0, 0),  Row(2001, 500, 0, 10),
  };
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    eng::Random random(seed);
    const auto drawn = 混沌词条选择界面::抽开局词条(table, random);
    ASSERT_EQ(drawn.size(), 3u) << "three groups with weight";
    std::set<int> groups;
    // Integer division makes the group: 305 and 309 both give 31, 311 gives 32, 420 and 425 give
    // 43.
    for (const auto& r : drawn) groups.insert(r->词条1 / 10 + 1);
    EXPECT_EQ(groups.size(), 3u) << "two rows of one group are never offered together";
    for (const auto& r : drawn) seen.insert(r->Id);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5})) << "no chest row, no row without weight";
  // Fewer groups than picks: the rows drawn so far.
  eng::Random random(3);
  // Rows 1 and 2 share group 31 and row 3 is group 32, so the third pick finds no group left.
  const auto two = 混沌词条选择界面::抽开局词条({Row(1, 305, 0, 10), Row(2, 309, 0, 10), Row(3, 311, 0, 1)}, random);
  EXPECT_EQ(two.size(), 2u);
  EXPECT_TRUE(混沌词条选择界面::抽开局词条({Row(2001, 305, 0, 10)}, random).empty());
}

TEST(ChaosDrawTest, TheWeightRuleFavoursTheFirstRowAndNeverTakesALastRowOfWeightOne) {
  struct Case {
    std::vector<int> weights;
    std::vector<double> share;  // of each entry, expected
  };
  // r below the total; the first entry whose running sum is at least r.
  const Case cases[] = {
      {{1, 1, 1, 1}, {0.5, 0.25, 0.25, 0}},
      {{3, 0, 1}, {1, 0, 0}},
      {{2, 2}, {0.75, 0.25}},
      {{1}, {1}},
  };
  // Traced for four weights of 1: r runs from 0 to 3, where 0 and 1 stop at the first entry, 2 at
  // the second and 3 at the third; the fourth would need r = 4. For {3, 0, 1} each r from 0 to 3
  // stops at the first entry, and for {2, 2} r = 0, 1, 2 do, with 3 going to the second.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.weights));
    eng::Random random(11);
    std::vector<int> n(c.weights.size(), 0);
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) {
      const int k = 混沌词条选择界面::权重选择(c.weights, random);
      // A -1 cast to size_t would index far outside n, so the test has to stop here.
      ASSERT_GE(k, 0);
      ++n[static_cast<size_t>(k)];
    }
    // The spread of a share over 8000 draws is below 0.006, so 0.03 leaves ample room yet still
    // tells 0.25 from 0.5.
    for (size_t i = 0; i < n.size(); ++i) EXPECT_NEAR(n[i] / double(kDraws), c.share[i], 0.03) << "entry " << i;
  }
  eng::Random random(1);
  // No entry can be picked when the total is zero or the list is empty; -1 says so.
  EXPECT_EQ(混沌词条选择界面::权重选择({0, 0}, random), -1);
  EXPECT_EQ(混沌词条选择界面::权重选择({}, random), -1);
}

// The windows on a running level, as the battlefield opens them.
class ChaosWindowTest : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    b = Battle();
    ASSERT_NE(b, nullptr);
    b->开始战场(1010).Forget();
    // Heads appear some frames after the start. The bound of 600 frames ends the wait if none
    // comes, and the failed assertion below then keeps the test body from running.
    for (int i = 0; i < 600 && b->all龙头.empty(); ++i) Frames(1);
    ASSERT_FALSE(b->all龙头.empty());
  }
  float Scale() { return ctx().time().timeScale(); }
  // The chest choice and the opening choice are the same class under two window names, so the name
  // decides which instance comes back; null means it was not created.
  混沌词条选择界面* Window(const std::string& name = "混沌词条选择界面") {
    return M1::Window管理器::Instance()->getWindow<混沌词条选择界面>(name);
  }
  static bool Shown(BaseWindow* w) { return w && w->gameObject()->activeSelf(); }
  // The pool may hold hidden cards too, so just those active in the hierarchy count. Collect them
  // before a choice closes the window, since a hidden window yields none.
  std::vector<eng::GameObject*> Cards(混沌词条选择界面* w) {
    std::vector<eng::GameObject*> out;
    for (auto& g : w->显示词条Pool)
      if (g && g->activeInHierarchy()) out.push_back(g.Get());
    return out;
  }
  bool Learned(int affix) {
    for (const auto& a : b->学习的开局词条)
      if (a && a->Id == affix) return true;
    return false;
  }
  // The layout is brought up to date first, otherwise the click could go to where the object was
  // before.
  void Click(eng::GameObject* g) {
    eng::Canvas::ForceUpdateCanvases();
    test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
  }
  战场管理* b = nullptr;
};

TEST_F(ChaosWindowTest, AChaosChestPausesThenAPickedCardAppliesBothAffixesOnceAndResumesAtTheBattlesSpeed) {
  // A speed other than 1 makes the last check tell a restored battle speed from a plain reset of
  // the scale.
  b->游戏倍数 = 2;
  // A second weapon: every chest row may come.
  b->主角.Get(b)->加武器(5000, nullptr);
  b->Show词条面板(宝箱类型::混沌宝箱);
  混沌词条选择界面* w = Window();
  ASSERT_TRUE(Shown(w));
  EXPECT_EQ(Scale(), 0.f) << "paused under 混沌词条";
  Frames(30);
  const auto cards = Cards(w);
  ASSERT_EQ(cards.size(), 3u);
  ASSERT_EQ(w->随机3.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_GE(w->随机3[i]->Id, 2000);
    EXPECT_EQ(cards[i]->name(), std::string(cfg::EnumName(w->随机3[i]->品质)) + "混沌");
    EXPECT_FALSE(eng::UiQuery::TextOf(cards[i]->FindChild("详情")).empty()) << "the pair's texts";
  }
  // The card with a plain pair (no slot machine, no chest): the shipped row
  // 2007 laid out in its place when the draw brought none.
  size_t pick = 3;
  for (size_t i = 0; i < 3; ++i) {
    auto [a, c] = w->随机3[i]->Get两词条();
    // An empty slot gives a null affix and counts as plain. An element change would open the slot
    // machine, whose own pause would keep the scale at 0 and break the check at the end.
    const bool plain = (!a || (a->Get词条类型() != 词条类别::变化龙属性 && a->Get词条类型() != 词条类别::得武器宝箱)) &&
                       (!c || (c->Get词条类型() != 词条类别::变化龙属性 && c->Get词条类型() != 词条类别::得武器宝箱));
    if (plain) {
      pick = i;
      break;
    }
  }
  if (pick == 3) {
    std::vector<行> rows = w->随机3;
    for (const auto& r : 混沌词条配置::Instance()->GetData())
      if (r->Id == 2007) rows[0] = r;
    // The list and the cards are replaced together, as the test later finds the picked row by the
    // index of its card.
    w->随机3 = rows;
    w->Setup(rows);
    pick = 0;
  }
  const 行 row = w->随机3[pick];
  // The cards are fetched anew because Setup may have laid them out again.
  Click(Cards(w)[pick]);
  EXPECT_FALSE(Shown(w));
  // Slot value 0 means the row has no affix there, so there is nothing to have been learned.
  EXPECT_TRUE(!row->词条1 || Learned(row->词条1));
  EXPECT_TRUE(!row->词条2 || Learned(row->词条2));
  EXPECT_EQ(b->混沌词条学习次数[row->Id], 1);
  // A later tap (the card as the window closes) takes nothing more.
  const size_t learned = b->学习的开局词条.size();
  // Called directly, as the closed window no longer has a card to click.
  w->选择(w->随机3[(pick + 1) % 3]);
  EXPECT_EQ(b->学习的开局词条.size(), learned);
  EXPECT_EQ(b->混沌词条学习次数[row->Id], 1);
  EXPECT_EQ(Scale(), 2.f) << "the battle's speed comes back";
}

TEST_F(ChaosWindowTest, ARowTakenItsLimitIsNotOfferedAgainAndNothingLeftClosesAtOnce) {
  auto* table = 混沌词条配置::Instance();
  ASSERT_NE(table, nullptr);
  // Every chest row but one taken to its limit.
  int kept = 0;
  for (const auto& r : table->GetData())
    if (r->Id >= 2000 && r->参数备用 > 0) {
      // The first weighted chest row stays available and each later one is marked as taken to its
      // limit. Rows of weight 0 are left alone because they are not drawn anyway.
      if (!kept) {
        kept = r->Id;
      } else {
        b->混沌词条学习次数[r->Id] = r->学习次数;
      }
    }
  b->主角.Get(b)->加武器(5000, nullptr);
  {
    eng::LogCapture log;
    b->Show词条面板(宝箱类型::混沌宝箱);
    混沌词条选择界面* w = Window();
    ASSERT_TRUE(Shown(w));
    ASSERT_EQ(w->随机3.size(), 1u);
    EXPECT_EQ(w->随机3[0]->Id, kept);
    EXPECT_TRUE(log.Contains("混沌词条数量不足"));
    w->选择(w->随机3[0]);
  }
  // The limit is read from the row in the table itself; null would mean that kept names no row.
  const auto* keptRow = [&]() -> const 混沌词条Data* {
    for (const auto& r : table->GetData())
      if (r->Id == kept) return r.get();
    return nullptr;
  }();
  ASSERT_NE(keptRow, nullptr);
  b->混沌词条学习次数[kept] = keptRow->学习次数;
  // What the row taught may have opened its follow-up offer in the affix
  // window (a new weapon's): closed unchosen, it gives its pause back.
  eng::Seam<词条选择界面接口>::Get().关闭词条选择界面();
  Frames(5);
  // Speed and scale both go back to 1, so a scale other than 1 at the end can be blamed on the
  // second opening.
  b->游戏倍数 = 1;
  ctx().time().set_timeScale(1);
  // Nothing left to offer: the window closes at once and the battle runs on.
  eng::LogCapture log;
  b->Show词条面板(宝箱类型::混沌宝箱);
  混沌词条选择界面* w = Window();
  EXPECT_FALSE(Shown(w));
  EXPECT_TRUE(w->随机3.empty());
  EXPECT_EQ(Scale(), 1.f) << "the pause key went with the window";
  for (const auto& [level, line] : log.Entries()) EXPECT_NE(level, eng::LogLevel::Error) << line;
  EXPECT_TRUE(log.ContainsSubstring("没有可选的混沌词条"));
}

TEST_F(ChaosWindowTest, TheOpeningChoiceIsItsOwnInstanceWithOneOpeningRowPerGroup) {
  ASSERT_TRUE(eng::Seam<词条选择界面接口>::Get().打开开局词条选择());
  混沌词条选择界面* opening = Window(混沌词条选择界面::开局窗口名);
  ASSERT_TRUE(Shown(opening));
  EXPECT_EQ(Window(), nullptr) << "the chest window is another instance";
  EXPECT_EQ(Scale(), 0.f);
  ASSERT_EQ(opening->随机3.size(), 3u) << "the shipped opening rows make three groups";
  std::set<int> groups;
  for (const auto& r : opening->随机3) {
    EXPECT_LT(r->Id, 2000);
    groups.insert(r->词条1 / 10 + 1);
  }
  EXPECT_EQ(groups.size(), 3u);
  Frames(30);
  const auto cards = Cards(opening);
  ASSERT_EQ(cards.size(), 3u);
  // The row is held before the click, and the card at the same index belongs to it.
  const 行 row = opening->随机3[1];
  Click(cards[1]);
  EXPECT_FALSE(Shown(opening));
  EXPECT_TRUE(Learned(row->词条1));
  EXPECT_EQ(b->混沌词条学习次数[row->Id], 1);
}

TEST_F(ChaosWindowTest, AChaosRowThatChangesTheElementOpensTheSlotMachineAfterTheChoice) {
  auto* w = M1::Window管理器::Instance()->OpenWindow<混沌词条选择界面>();
  ASSERT_NE(w, nullptr);
  auto* table = 混沌词条配置::Instance();
  行 change;
  // The loop does not stop at a match, so the last row with affix 122 in either slot is used.
  for (const auto& r : table->GetData())
    if (r->词条2 == 122 || r->词条1 == 122) change = r;
  ASSERT_NE(change, nullptr) << "the shipped table has an element-change row";
  // Handing the row straight to Setup skips the draw, so the test does not depend on chance.
  w->Setup({change});
  Frames(5);
  const auto cards = Cards(w);
  ASSERT_EQ(cards.size(), 1u);
  Click(cards[0]);
  EXPECT_FALSE(Shown(w));
  auto* slot = M1::Window管理器::Instance()->getWindow<老虎机变化界面>("老虎机变化界面");
  ASSERT_TRUE(Shown(slot));
  // State 0 means that the machine has not reached its stop yet.
  EXPECT_EQ(slot->老虎机状态, 0);
  EXPECT_EQ(Scale(), 0.f) << "the slot machine holds its own pause";
}

}  // namespace

namespace {

// The translation check learns the texts the chaos cards show, by the row
// that shows them.
TEST_F(ChaosWindowTest, TheTranslationCheckKnowsEveryChaosRowsTexts) {
  const auto sources = ZanvLocalization::文本清单::收集(DRAGON_TEST_DATA_DIR);
  auto* affixes = 武器词条配置::Instance();
  for (const auto& r : 混沌词条配置::Instance()->GetData())
    for (int id : {r->词条1, r->词条2}) {
      if (!id) continue;
      // This text must match the collected source's 出处 to the letter, spaces included.
      const std::string from = "混沌词条配置 Id " + std::to_string(r->Id) + " 词条 " + std::to_string(id);
      const std::string text = affixes->GetOne词条(id)->Get详情多语言().first;
      bool found = false;
      // Both origin and text are compared, since the same affix text may also be listed for
      // another row.
      for (const auto& s : sources) found = found || (s.出处 == from && s.id == text);
      EXPECT_TRUE(found) << from;
    }
}

}  // namespace
