/*
 * Runs 词条抽取 over a small affix table and checks which rows the weapon, skill and gold draws, the
 * fill-in, the guaranteed replacement and the top push put on offer. The fixture holds the table,
 * the battle state, the offer and one random source; Draws() builds a fresh drawer over them. A
 * test edits state and offer, makes a draw and reads the result back from the offer, where 随机3
 * holds the ordinary rows and 顶级词条 the top card. Tests that draw repeatedly reset 随机3 themselves,
 * since rows left in it count as already offered. Random outcomes are pinned by single-entry
 * weights, checked over many seeds, or counted against a wide tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_ui/affix_draws/词条抽取.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/util/Random.h"

namespace {

using 行 = 词条抽取::行;

// A small affix table: weapons 1000 (A), 1100 (B), 1200 (C), each with its
// weapon row (Id … 00) and a few affixes of several qualities.
行 Row(int id, int weapon, const char* quality, int push = 0, int fill = 1, int limit = 1, int locked = 0) {
  // The defaults give an affix that is not pushed, may be used as a fill-in and can be learned
  // once. 解锁 set to 1 marks a row that is still locked, which the fill-in must leave out; 0 needs
  // no unlocking.
  auto r = std::make_shared<武器词条Data>();
  r->Id = id;
  r->专属武器ID = weapon;
  r->品质 = quality;
  r->推送词条 = push;
  r->补充词条 = fill;
  r->可学习次数 = limit;
  r->解锁 = locked;
  return r;
}

// Ids are the weapon's ID times 100 plus a running number: 110002 is affix 2 of weapon 1100. The
// tests rely on this when they use Id % 100 == 0 to tell weapon rows from affixes.
struct Table {
  std::vector<行> rows = {
      Row(100000, 1000, "绿色"), Row(100001, 1000, "绿色", 1), Row(100002, 1000, "蓝色", 1),
      Row(100003, 1000, "紫色"), Row(100004, 1000, "金色", 1),  Row(110000, 1100, "蓝色"),
      Row(110001, 1100, "绿色"), Row(110002, 1100, "金色", 1), Row(110003, 1100, "红色"),
      Row(120000, 1200, "紫色"), Row(120001, 1200, "蓝色", 1), Row(200000, 2000, "金色"),
  };
  // Gives the same row object that the pools hold, not a new one with equal fields. An unknown id
  // gives null.
  行 Get(int id) const {
    for (const auto& r : rows)
      if (r->Id == id) return r;
    return nullptr;
  }
};

// Keeps the order of the offer, which several tests compare. A null row becomes 0, so it shows up
// as a mismatch instead of crashing the test.
std::vector<int> Ids(const std::vector<行>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r ? r->Id : 0);
  return out;
}

class AffixDrawsTest : public ::testing::Test {
 protected:
  // Weapon 1200 is deployed but not held, so the default state can tell the two conditions apart.
  // All rows are unlocked and 200000 is the flying sword's row. The guaranteed weights give green
  // 0, so by default that roll is purple or gold.
  void SetUp() override {
    state.持有武器 = {1000, 1100};
    state.上阵武器 = {1000, 1100, 1200, 0, 0, 0, 0, 0};
    state.已解锁词条 = table.rows;
    state.全部词条 = table.rows;
    state.飞剑武器行 = table.Get(200000);
    offer.all = table.rows;
    offer.权重 = {{品质::绿色, 50}, {品质::蓝色, 30}, {品质::紫色, 15}, {品质::金色, 5}};
    offer.保底权重 = {{品质::绿色, 0}, {品质::紫色, 50}, {品质::金色, 50}};
    offer.顶级推送次数概率 = {{0, 1.f}, {3, 0.5f}, {10, 0.f}};
  }
  // The drawer must go on with the fixture's rng rather than start from a copy: the roll test
  // builds a new drawer for each of its 4000 rolls, and a copy would repeat the same roll each
  // time.
  词条抽取 Draws() { return 词条抽取(offer, state, rng); }

  Table table;
  词条抽取局面 state;
  词条报价 offer;
  eng::Random rng{7};
};

// Traces: gold preferred with blue and red present steps gold, purple, blue and takes blue. Purple
// preferred with green and red finds neither purple nor blue, then searches upwards from green and
// takes green. Green preferred with only gold present goes straight to the upward search.
TEST_F(AffixDrawsTest, TheQualityPickTriesThePreferredQualityThenLowerDownToBlueThenAnyFromGreenUp) {
  struct Case {
    std::vector<const char*> qualities;  // the weapon's candidates
    品质 preferred;
    const char* expected;  // nullptr: nothing
  } cases[] = {
      {{"金色", "金色"}, 品质::绿色, "金色"},
      {{"蓝色", "红色"}, 品质::金色, "蓝色"},
      {{"紫色", "金色"}, 品质::金色, "金色"},
      {{"绿色", "红色"}, 品质::紫色, "绿色"},  // blue is the floor of the downward walk
      {{"红色"}, 品质::绿色, "红色"},
      {{"绿色", "蓝色"}, 品质::绿色, "绿色"},
      {{}, 品质::金色, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("preferred ") + std::string(cfg::EnumName(c.preferred)));
    // The other weapon's row is gold on purpose: with gold preferred and no candidate of weapon
    // 1000, a pick that ignored the weapon would return it instead of null.
    std::vector<行> candidates = {Row(1, 1100, "金色")};  // another weapon's row is never taken
    int id = 10;
    for (const char* q : c.qualities) candidates.push_back(Row(++id, 1000, q));
    const size_t before = candidates.size();
    // The call removes its pick from the caller's vector, so a later pick from the same candidates
    // cannot return that row again. When nothing fits, the vector keeps its size.
    行 got = Draws().知道武器随机可选品质(1000, candidates, c.preferred);
    if (!c.expected) {
      EXPECT_EQ(got, nullptr);
      EXPECT_EQ(candidates.size(), before);
      continue;
    }
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->品质, c.expected);
    EXPECT_EQ(got->专属武器ID, 1000);
    EXPECT_EQ(candidates.size(), before - 1);
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), got), 0) << "the pick leaves the candidates";
  }
}

// An empty list and a list of zeros both have a total weight of 0, and both must end in purple
// instead of rolling in an empty range.
TEST_F(AffixDrawsTest, TheQualityRollFollowsTheWeightsAndIsPurpleWithoutAny) {
  offer.权重 = {};
  EXPECT_EQ(Draws().随机品质(), 品质::紫色);
  offer.权重 = {{品质::绿色, 0}, {品质::金色, 0}};
  for (int k = 0; k < 20; ++k) EXPECT_EQ(Draws().随机品质(), 品质::紫色);
  // The running sums are 0, 5, 5. Green's 0 exceeds no draw, and blue reaches 5 before gold does,
  // so an entry of weight 0 cannot win on either side.
  offer.权重 = {{品质::绿色, 0}, {品质::蓝色, 5}, {品质::金色, 0}};
  for (int k = 0; k < 20; ++k) EXPECT_EQ(Draws().随机品质(), 品质::蓝色);
  // 1 : 3, the first entry whose running sum exceeds the draw.
  offer.权重 = {{品质::绿色, 1}, {品质::金色, 3}};
  int green = 0;
  const int n = 4000;
  for (int k = 0; k < n; ++k) green += Draws().随机品质() == 品质::绿色;
  // Green is expected 1000 times, give or take 200. The standard deviation is about 27, so only a
  // wrong weighting leaves that band.
  EXPECT_NEAR(green, n / 4, n / 20);
}

// A row qualifies when its weapon is deployed and the hero holds at least one weapon other than
// it. With only 1000 held and 1000 and 1100 deployed, 110000 passes and 100000 does not.
TEST_F(AffixDrawsTest, TheWeaponDrawOffersDeployedWeaponRowsOnlyToAHeroHoldingAnotherWeapon) {
  struct Case {
    std::vector<int> held;
    std::vector<int> deployed;
    std::vector<int> offered;  // weapon rows on offer, sorted
    bool weaponRows;
  } cases[] = {
      // A and B held, A, B, C deployed: every deployed weapon row, held ones too.
      {{1000, 1100}, {1000, 1100, 1200}, {100000, 110000, 120000}, true},
      // Only A held: A's own row needs another held weapon.
      {{1000}, {1000, 1100}, {110000}, true},
      {{1000}, {1000}, {}, false},
      {{}, {1000, 1100}, {}, false},
      // An undeployed weapon's row is never offered.
      {{1000, 1100}, {1100}, {110000}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.held) + " deployed " + testing::PrintToString(c.deployed));
    state.持有武器 = c.held;
    state.上阵武器 = c.deployed;
    offer.随机3.clear();
    const bool found = Draws().武器宝箱处理();
    EXPECT_EQ(found, c.weaponRows);
    std::vector<int> weapons;
    // The offer may also contain affixes, above all after the fallback, so only weapon rows are
    // compared. The flying sword's 200000 would pass this filter too, so the expected lists also
    // prove that it stays out of 随机3. Sorting makes the draw order irrelevant.
    for (const auto& r : offer.随机3)
      if (r->Id % 100 == 0) weapons.push_back(r->Id);
    std::sort(weapons.begin(), weapons.end());
    EXPECT_EQ(weapons, c.offered);
    if (!c.weaponRows) {
      EXPECT_EQ(offer.标题状态, 词条报价::标题::技能) << "the fallback is a skill offer";
    } else {
      EXPECT_EQ(offer.标题状态, 词条报价::标题::武器);
    }
  }
}

TEST_F(AffixDrawsTest, TheWeaponDrawShowsTheFlyingSwordOnTopUnlessItIsOwnedOrHeld) {
  struct Case {
    bool owned;
    bool held;
    bool shown;
  } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
  for (const auto& c : cases) {
    state.拥有飞剑 = c.owned;
    state.持有武器 = {1000, 1100};
    // 2000 is the weapon of row 200000, so holding it hides the card even though 拥有飞剑 is false.
    if (c.held) state.持有武器.push_back(2000);
    // A new offer clears the top slot, so the card shown in the first case cannot be mistaken for
    // a result of the next ones.
    offer = 词条报价{};
    offer.all = table.rows;
    ASSERT_TRUE(Draws().武器宝箱处理());
    EXPECT_EQ(offer.顶级状态, c.shown ? 词条报价::顶级::显示 : 词条报价::顶级::隐藏);
    if (c.shown) {
      EXPECT_EQ(offer.顶级词条->Id, 200000);
    }
  }
}

TEST_F(AffixDrawsTest, AFillInTakesAnUnlockedFillRowOfAHeldUnsealedWeaponAndMayRepeatAnOfferedRow) {
  // Only 100003 qualifies: the rest are locked, no fill rows, weapon rows,
  // of a weapon not held or sealed.
  state.已解锁词条 = {Row(100003, 1000, "紫色"), Row(100005, 1000, "紫色", 0, 1, 1, 1), Row(100006, 1000, "蓝色", 0, 0),
                      Row(100000, 1000, "绿色"), Row(120001, 1200, "蓝色"), Row(110001, 1100, "绿色")};
  // A positive seal is still running and exactly -1 lasts for good; 0 and other negative values
  // such as -0.5 have ended. A plain test for a negative value would therefore seal too much.
  state.封印武器 = {{1100, 3.f}};
  // The only qualifying row is already on offer, yet the fill-in adds it again: it does not look
  // for duplicates.
  offer.随机3 = {state.已解锁词条[0]};
  Draws().全随机补充();
  EXPECT_EQ(Ids(offer.随机3), (std::vector<int>{100003, 100003}));
  // A seal at 0 (ended) does not count; −0.5 neither.
  for (float seal : {0.f, -0.5f}) {
    state.封印武器 = {{1100, seal}};
    state.已解锁词条 = {Row(110001, 1100, "绿色")};
    offer.随机3.clear();
    Draws().全随机补充();
    EXPECT_EQ(Ids(offer.随机3), std::vector<int>{110001}) << seal;
  }
  // Sealed for good; nothing else: nothing is added.
  state.封印武器 = {{1100, -1.f}};
  offer.随机3.clear();
  Draws().全随机补充();
  EXPECT_TRUE(offer.随机3.empty());
}

// Pushed rows count towards the three. With only a new weapon, its push takes one place and two
// more rows follow; with both pushes and a refresh, 1 + 1 + 2 gives four, and nothing is cut back
// to three.
TEST_F(AffixDrawsTest, TheSkillDrawFillsThreeAndMoreWithThePushesOfARefresh) {
  struct Case {
    const char* name;
    bool refresh;
    bool fruit;
    int newWeapon;
    size_t rows;
  } cases[] = {
      {"plain", false, false, -1, 3},
      {"new weapon only", false, false, 1100, 3},
      // Fruit (1) and new weapon (2), then the refresh's two rolls: four.
      {"refresh with both pushes", true, true, 1100, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    offer.随机3.clear();
    // No gold roll: the refresh's second roll always runs.
    offer.权重 = {{品质::蓝色, 1}};
    offer.保底权重 = {{品质::金色, 1}};
    // A value of 100 makes the fruit's push certain, and an empty optional means there is no such
    // push.
    state.果实金色推送 = c.fruit ? std::optional<int>(100) : std::nullopt;
    state.新增武器 = c.newWeapon;
    Draws().技能宝箱处理(c.refresh);
    EXPECT_EQ(offer.随机3.size(), c.rows);
    for (const auto& r : offer.随机3) {
      EXPECT_NE(r->Id % 100, 0) << "affixes only";
      EXPECT_TRUE(r->专属武器ID == 1000 || r->专属武器ID == 1100) << "of held weapons";
    }
    if (c.fruit) {
      EXPECT_EQ(offer.随机3.front()->品质, "金色") << "the fruit pushes gold first";
    }
    if (c.newWeapon > 0) {
      // The fruit's gold row goes in first when there is one, which moves the new weapon's row
      // from index 0 to 1. Weapon 1100 has green, gold and red affixes, so its lowest is green.
      EXPECT_EQ(offer.随机3[c.fruit ? 1 : 0]->专属武器ID, c.newWeapon);
      EXPECT_EQ(offer.随机3[c.fruit ? 1 : 0]->品质, "绿色") << "the lowest quality";
    }
    EXPECT_EQ(offer.标题状态, 词条报价::标题::技能);
  }
}

// Weapon 1100 has exactly three affixes, 110001 to 110003, enough for a whole offer without the
// favourite 1000. Twenty seeds keep one lucky draw from passing for the rule.
TEST_F(AffixDrawsTest, TheSkillDrawAvoidsTheFavouriteWeaponWhileAnotherHasRows) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    rng.InitState(seed);
    offer.随机3.clear();
    offer.太喜欢 = 1000;
    Draws().技能宝箱处理(false);
    ASSERT_FALSE(offer.随机3.empty());
    // B's three affixes fill it; fill-ins may still bring A.
    int fromB = 0;
    for (const auto& r : offer.随机3) fromB += r->专属武器ID == 1100;
    EXPECT_GE(fromB, 3) << seed;
  }
  // Only the favourite holds rows: it is offered.
  state.持有武器 = {1000};
  offer.随机3.clear();
  Draws().技能宝箱处理(false);
  ASSERT_EQ(offer.随机3.size(), 3u);
  for (const auto& r : offer.随机3) EXPECT_EQ(r->专属武器ID, 1000);
}

// The draw picks its candidates from offer.all but its fill-ins from state.已解锁词条. Emptying the
// first still leaves three fill-ins; with both empty, even a refresh adds nothing and the draw
// ends with no rows.
TEST_F(AffixDrawsTest, WithoutCandidatesTheSkillDrawRunsThreeFillInsAndAnEmptyPoolMayOfferNothing) {
  offer.all = {};
  Draws().技能宝箱处理(false);
  EXPECT_EQ(offer.随机3.size(), 3u);
  offer.随机3.clear();
  state.已解锁词条 = {};
  Draws().技能宝箱处理(true);
  EXPECT_TRUE(offer.随机3.empty());
}

TEST_F(AffixDrawsTest, TheGoldDrawPrefersGoldRowsAndWithoutCandidatesBecomesAFirstChestOffer) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    rng.InitState(seed);
    offer.随机3.clear();
    // Set back to 不变 so that the heading check sees what this run wrote and not the previous
    // seed's value.
    offer.标题状态 = 词条报价::标题::不变;
    词条抽取 d = Draws();
    ASSERT_EQ(d.组成(宝箱类型::金色宝箱, false, false), 词条抽取::结果::完成);
    ASSERT_EQ(offer.随机3.size(), 3u);
    std::vector<int> ids = Ids(offer.随机3);
    std::sort(ids.begin(), ids.end());
    // The two gold rows of A and B come first; the third is the best left.
    EXPECT_TRUE(std::count(ids.begin(), ids.end(), 100004) && std::count(ids.begin(), ids.end(), 110002)) << seed;
    EXPECT_EQ(offer.标题状态, 词条报价::标题::技能) << "the gold offer shows the skill heading";
  }
  // The hero holds only 1200 while the single row left belongs to 1000, so there is no candidate
  // and the caller is told to compose a first chest instead.
  state.持有武器 = {1200};
  offer.all = {table.Get(100004)};
  offer.随机3.clear();
  词条抽取 d = Draws();
  EXPECT_EQ(d.组成(宝箱类型::金色宝箱, true, false), 词条抽取::结果::改为初级);
  // The flag stays false although true was passed as the second argument; a weapon chest giving
  // the same answer sets it to true.
  EXPECT_FALSE(d.重做刷新);
}

// The first row is removed and the new one appended, so offering 100004, 110001, 100002 ends as
// 110001, 100002, 100003. There gold is used up: 100004 is on offer and 110002 has been learned
// its one time, so the search drops to purple. An expected value of -1 accepts either gold row.
TEST_F(AffixDrawsTest, TheGuaranteedChestReplacesTheFirstRowByTheBestQualityLeft) {
  struct Case {
    const char* name;
    std::vector<组合类<品质, int>> weights;
    std::map<int, int> learned;
    std::vector<int> offered;
    int expected;  // 0: nothing replaced
  } cases[] = {
      {"green replaces nothing", {{品质::绿色, 1}}, {}, {100001, 110001, 100002}, 0},
      {"no weights: green", {}, {}, {100001, 110001, 100002}, 0},
      {"gold", {{品质::金色, 1}}, {}, {100001, 110001, 100002}, -1},
      // Both gold rows are on offer or learned out: purple.
      {"gold gone, purple", {{品质::金色, 1}}, {{110002, 1}}, {100004, 110001, 100002}, 100003},
      // Red is above every red row? B's red row.
      {"red", {{品质::红色, 1}}, {}, {100001, 110001, 100002}, 110003},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    offer.保底权重 = c.weights;
    state.学习词条次数 = c.learned;
    offer.随机3.clear();
    for (int id : c.offered) offer.随机3.push_back(table.Get(id));
    Draws().保底替换();
    std::vector<int> ids = Ids(offer.随机3);
    if (c.expected == 0) {
      EXPECT_EQ(ids, c.offered);
      continue;
    }
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 2), std::vector<int>(c.offered.begin() + 1, c.offered.end()))
        << "the first row goes, the rest keep their order";
    if (c.expected > 0) {
      EXPECT_EQ(ids.back(), c.expected);
    } else {
      EXPECT_TRUE(ids.back() == 100004 || ids.back() == 110002) << ids.back();
    }
  }
}

TEST_F(AffixDrawsTest, ThePurpleAndGoldAffixRaisesTheGuaranteedChestsBetterWeights) {
  offer.保底权重 = {{品质::绿色, 100}, {品质::紫色, 1}};
  // Counts how many of 300 seeded runs replace the single green row. Seeding each run makes the
  // count repeatable, and a roll of green leaves the row in place.
  auto replaced = [&](std::optional<int> affix) {
    state.保底保紫金 = affix;
    int n = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
      rng.InitState(seed);
      offer.随机3 = {table.Get(100001)};
      Draws().保底替换();
      n += offer.随机3.front()->Id != 100001;
    }
    return n;
  };
  // Purple has 1 part in 101 without the affix, so about 3 replacements in 300 are expected. With
  // it, 1001 in 1101 gives about 273, well above the lower bound of 240.
  EXPECT_LT(replaced(std::nullopt), 20);
  // 1 × (1 + 100000 / 100) = 1001 against 100.
  EXPECT_GT(replaced(100000), 240);
}

// With 2 pushes today, the pair for 0 is passed over and the pair for 3 decides, here with chance
// 0. The ads of this battle must be below the limit, so 1 of 1 and 0 of 0 both hide the card.
TEST_F(AffixDrawsTest, TheTopPushFollowsTodaysCountAndTheBattlesAdLimit) {
  struct Case {
    const char* name;
    int today;
    int adsThisBattle;
    int limit;
    std::vector<组合类<int, float>> chances;
    bool shown;
  } cases[] = {
      {"first pair at or above today's count", 0, 0, 1, {{0, 1.f}, {3, 0.f}}, true},
      {"a later pair", 2, 0, 1, {{0, 1.f}, {3, 0.f}}, false},
      {"the limit reached", 0, 1, 1, {{0, 1.f}}, false},
      {"limit 0", 0, 0, 0, {{0, 1.f}}, false},
      {"beyond every pair: one in two", 50, 0, 1, {{0, 0.f}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int shown = 0;
    // Chances of 0 and 1 need few runs. The even chance gets 400, expecting 200 with 50 either
    // way, which is about five standard deviations.
    const int runs = c.today == 50 ? 400 : 20;
    for (int k = 0; k < runs; ++k) {
      state.今日顶级词条 = c.today;
      state.本局顶级广告 = c.adsThisBattle;
      offer.学习次数 = c.limit;
      offer.顶级推送次数概率 = c.chances;
      offer.随机3 = {table.Get(100001)};
      Draws().顶级推送词条(宝箱类型::初级宝箱);
      // A miss has to set the slot back to hidden: the offer lives on between runs, and a card
      // left showing would be counted again.
      shown += offer.顶级状态 == 词条报价::顶级::显示;
      if (offer.顶级状态 == 词条报价::顶级::显示) {
        const int id = offer.顶级词条->Id;
        // Pushable affixes of held deployed weapons, not on offer.
        EXPECT_TRUE(id == 100002 || id == 100004 || id == 110002) << id;
      }
    }
    if (c.today == 50) {
      EXPECT_NEAR(shown, runs / 2, runs / 8);
    } else {
      EXPECT_EQ(shown, c.shown ? runs : 0);
    }
  }
}

TEST_F(AffixDrawsTest, TheTopPushLeavesOutLearnedOutUndeployedAndOfferedRows) {
  offer.顶级推送次数概率 = {{0, 1.f}};
  // Of the pushable rows, 100002 has been learned its one time, 100004 is already on offer, and
  // 110002 and 120001 belong to weapons no longer deployed. That leaves 100001, and learning it
  // too empties the choice.
  state.学习词条次数 = {{100002, 1}};
  state.上阵武器 = {1000};
  offer.随机3 = {table.Get(100004)};
  Draws().顶级推送词条(宝箱类型::初级宝箱);
  EXPECT_EQ(offer.顶级状态, 词条报价::顶级::显示);
  EXPECT_EQ(offer.顶级词条->Id, 100001);
  state.学习词条次数[100001] = 1;
  Draws().顶级推送词条(宝箱类型::初级宝箱);
  EXPECT_EQ(offer.顶级状态, 词条报价::顶级::隐藏);
  EXPECT_EQ(offer.顶级词条, nullptr);
}

TEST_F(AffixDrawsTest, AWeaponChestFallingBackToAffixesRunsTheTopPushAndAnEmptyOneBecomesAFirstChest) {
  // One weapon, both held and deployed, leaves no weapon row to offer, which forces the fallback
  // to affixes.
  state.持有武器 = {1000};
  state.上阵武器 = {1000};
  offer.顶级推送次数概率 = {{0, 1.f}};
  offer.顶级状态 = 词条报价::顶级::显示;
  offer.顶级词条 = table.Get(200000);  // the last offer's card
  词条抽取 d = Draws();
  ASSERT_EQ(d.组成(宝箱类型::高级宝箱, false, false), 词条抽取::结果::完成);
  EXPECT_EQ(offer.随机3.size(), 3u);
  ASSERT_EQ(offer.顶级状态, 词条报价::顶级::显示);
  EXPECT_EQ(offer.顶级词条->专属武器ID, 1000) << "a fresh top push, not the last offer's card";
  // The tutorial level never shows the top slot.
  offer.随机3.clear();
  ASSERT_EQ(Draws().组成(宝箱类型::初级宝箱, false, true), 词条抽取::结果::完成);
  EXPECT_EQ(offer.顶级状态, 词条报价::顶级::隐藏);
  // Nothing at all to offer: the weapon chest asks to be made a first chest.
  offer = 词条报价{};
  state.已解锁词条 = {};
  词条抽取 empty = Draws();
  EXPECT_EQ(empty.组成(宝箱类型::高级宝箱, true, false), 词条抽取::结果::改为初级);
  // The refresh passed in must survive the change of chest, so that the first chest composed in
  // its place is still treated as one.
  EXPECT_TRUE(empty.重做刷新);
}

// Holds only while every random choice that affects the rows comes from rng. Ids are compared in
// order, so a change in the sequence of draws shows as well as a change of rows.
TEST_F(AffixDrawsTest, TheSameSeedGivesTheSameOffer) {
  auto offerOf = [&](uint64_t seed) {
    rng.InitState(seed);
    offer.随机3.clear();
    Draws().组成(宝箱类型::保底宝箱, true, false);
    return Ids(offer.随机3);
  };
  EXPECT_EQ(offerOf(3), offerOf(3));
}

}  // namespace
