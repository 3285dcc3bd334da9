#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/neighbours/战场管理接口.h"
#include "config/neighbours/战斗界面接口.h"
#include "config/neighbours/车厢接口.h"
#include "config/neighbours/龙头接口.h"
#include "config/table_format/全部表格.h"
#include "config/weapon_tables/混沌词条配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/core/Seam.h"
#include "tests/config/support/ConfigTest.h"

namespace {

struct FakeCarriage : 车厢接口 {
  explicit FakeCarriage(int hp, std::vector<FakeCarriage*>* owner = nullptr) : hp(hp), owner(owner) {}
  int cur生命() const override { return hp; }
  void 修改cur生命值(int v) override { hp = v, ++pulses; }
  void 受伤(int attack, bool crit, bool chest, bool bigBang, int counter) override {
    EXPECT_FALSE(crit);
    EXPECT_FALSE(chest);
    EXPECT_TRUE(bigBang);
    EXPECT_EQ(counter, 0);
    hp -= attack;
    // A dead carriage leaves its head's list, as the battle's carriages do.
    if (hp <= 0 && owner) std::erase(*owner, this);
  }
  int hp;
  int pulses = 0;
  std::vector<FakeCarriage*>* owner;
};

struct FakeHead : 龙头接口 {
  float 龙的初速度() const override { return speed; }
  void Set龙的初速度(float v) override { speed = v; }
  std::vector<车厢接口*> 龙龙车厢() const override { return {carriages.begin(), carriages.end()}; }
  void 紧固(const std::string& key, float time) override { holds.emplace_back(key, time); }
  void Add(int count, int hp) {
    for (int i = 0; i < count; ++i) {
      owned.push_back(std::make_unique<FakeCarriage>(hp, &carriages));
      carriages.push_back(owned.back().get());
    }
  }
  float speed = 1.f;
  std::vector<std::unique_ptr<FakeCarriage>> owned;
  std::vector<FakeCarriage*> carriages;
  std::vector<std::pair<std::string, float>> holds;
};

struct FakeBattle : 战场管理接口 {
  bool 测试必定触发技能() const override { return false; }
  std::vector<开局词条摘要> 学习的开局词条() const override { return {}; }
  void 添加开局词条(std::shared_ptr<武器词条Data> data) override { learned.push_back(data->Id); }
  std::vector<龙头接口*> all龙头() const override {
    std::vector<龙头接口*> out;
    for (auto& h : heads) out.push_back(h.get());
    return out;
  }
  void 随机封印武器(float time) override { seals.push_back(time); }
  void Show词条面板(宝箱类型 type) override { panels.push_back(type); }
  void Set龙减速并还原(float time) override { slowdowns.push_back(time); }

  std::vector<std::unique_ptr<FakeHead>> heads;
  std::vector<int> learned;
  std::vector<float> seals;
  std::vector<宝箱类型> panels;
  std::vector<float> slowdowns;
};

std::shared_ptr<武器词条Data> Affix(int id, const std::string& kind, int p1, const std::string& desc = "") {
  auto r = std::make_shared<武器词条Data>();
  r->Id = id;
  r->专属武器ID = 1;
  r->词条类型 = kind;
  r->参数1 = p1;
  r->词条描述 = desc;
  r->品质 = "紫色";
  return r;
}

混沌词条Data Pair(int first, int second) {
  混沌词条Data d;
  d.Id = 2001;
  d.词条1 = first;
  d.词条2 = second;
  return d;
}

// A battle with two dragons: one of 2 carriages of 100, one of 5 carriages of 7.
class ChaosAffixTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    Use({Table<武器词条配置>({Affix(1, "伤害", 10, "伤害+{0}"), Affix(2, "数量", 1, "数量+{0}"),
                              Affix(3, "降低龙初速", 20), Affix(4, "立即杀车厢", 3), Affix(5, "降低龙血量", 30),
                              Affix(6, "封印我武器", 1), Affix(7, "得武器宝箱", 1), Affix(8, "混沌冻结龙", 300),
                              Affix(9, "变化龙属性", 1), Affix(10, "再一次免费", 1), Affix(11, "降低龙攻率", 20)})});
    for (auto [count, hp] : {std::pair{2, 100}, std::pair{5, 7}}) {
      battle.heads.push_back(std::make_unique<FakeHead>());
      battle.heads.back()->Add(count, hp);
    }
    screens_ = eng::Seam<战斗界面接口>::Install(screens);
    battle_ = eng::Seam<战场管理接口>::Install(battle);
  }
  // The slot machine, counted.
  struct 界面 : 战斗界面接口 {
    explicit 界面(int& n) : n(n) {}
    void 打开老虎机变化界面() override { ++n; }
    int& n;
  };
  FakeHead& head(int i) { return *battle.heads[static_cast<size_t>(i)]; }
  std::vector<int> Hps(int i) {
    std::vector<int> out;
    for (auto* c : head(i).carriages) out.push_back(c->hp);
    return out;
  }

  FakeBattle battle;
  int slotMachines = 0;
  界面 screens{slotMachines};
  eng::Seam<战斗界面接口>::Registration screens_;
  eng::Seam<战场管理接口>::Registration battle_;
};

TEST_F(ChaosAffixTest, OrdinaryPairsOnlyJoinTheLearnedList) {
  for (auto [first, second] : {std::pair{1, 2}, std::pair{10, 11}}) {
    SCOPED_TRACE(first);
    battle.learned.clear();
    Pair(first, second).处理词条();
    EXPECT_EQ(battle.learned, (std::vector<int>{first, second}));
    EXPECT_FLOAT_EQ(head(0).speed, 1.f);
    EXPECT_EQ(Hps(0), (std::vector<int>{100, 100}));
    EXPECT_EQ(Hps(1).size(), 5u);
    EXPECT_TRUE(battle.seals.empty() && battle.panels.empty() && battle.slowdowns.empty());
    EXPECT_EQ(slotMachines, 0);
  }
}

TEST_F(ChaosAffixTest, BattleCategoriesActOnTheBattlefieldAtOnce) {
  // Slowing twice lowers twice, by 参数1 / 100 added.
  Pair(3, 3).处理词条();
  EXPECT_FLOAT_EQ(head(0).speed, 0.6f);
  EXPECT_FLOAT_EQ(head(1).speed, 0.6f);

  // Hit points fall to 70 %, truncated: 7 becomes 4; each change pulses the rider.
  Pair(5, 0).处理词条();
  EXPECT_EQ(Hps(0), (std::vector<int>{70, 70}));
  EXPECT_EQ(Hps(1), (std::vector<int>{4, 4, 4, 4, 4}));
  EXPECT_EQ(head(1).carriages[0]->pulses, 1);

  // Three carriages die on each dragon; the dragon with two loses both and the pass stops.
  Pair(4, 0).处理词条();
  EXPECT_TRUE(Hps(0).empty());
  EXPECT_EQ(Hps(1), (std::vector<int>{4, 4}));

  Pair(6, 7).处理词条();
  EXPECT_EQ(battle.seals, (std::vector<float>{-1}));
  EXPECT_EQ(battle.panels, (std::vector<宝箱类型>{宝箱类型::高级宝箱}));

  // 300 freezes for 3 s: the battlefield's slowdown, then every head held under its key.
  Pair(8, 9).处理词条();
  EXPECT_EQ(battle.slowdowns, (std::vector<float>{3.f}));
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(head(i).holds, (std::vector<std::pair<std::string, float>>{{"混沌冻结龙", 3.f}}));
  EXPECT_EQ(slotMachines, 1);
  EXPECT_EQ(battle.learned, (std::vector<int>{3, 3, 5, 4, 6, 7, 8, 9}));
}

TEST_F(ChaosAffixTest, MissingHalvesAndNoBattleDoNothing) {
  auto [first, second] = Pair(99, 2).Get两词条();
  EXPECT_EQ(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Id, 2);
  EXPECT_EQ(Pair(99, 2).全描述(), ",数量+1");
  EXPECT_EQ(Pair(1, 2).全描述(), "伤害+10,数量+1");
  EXPECT_EQ(Pair(1, 99).全描述(), "伤害+10");
  EXPECT_EQ(Pair(98, 99).全描述(), "");
  Pair(99, 2).处理词条();
  EXPECT_EQ(battle.learned, (std::vector<int>{2}));

  battle_.Reset();
  Pair(4, 5).处理词条();
  EXPECT_EQ(Hps(0), (std::vector<int>{100, 100}));
}

// The shipped pairs: the opening pool below 2000, the chests' from 2000, every
// affix there, and every one-shot battle category reachable through some pair.
class ShippedChaosTest : public test::ConfigTest {};

TEST_F(ShippedChaosTest, ShippedPairsReachEveryBattleEffect) {
  ASSERT_TRUE(cfg::加载全部表格());
  auto* chaos = 混沌词条配置::Instance();
  ASSERT_NE(chaos, nullptr);
  int opening = 0, chests = 0;
  std::set<词条类别> kinds;
  for (const auto& row : chaos->GetData()) {
    (row->是开局词条() ? opening : chests)++;
    auto [a, b] = row->Get两词条();
    EXPECT_TRUE(a || b) << row->Id;
    for (const auto& affix : {a, b})
      if (affix) kinds.insert(affix->Get词条类型());
  }
  EXPECT_GT(opening, 0);
  EXPECT_GT(chests, 0);
  for (词条类别 k : {词条类别::降低龙初速, 词条类别::封印我武器, 词条类别::变化龙属性, 词条类别::降低龙血量,
                     词条类别::得武器宝箱, 词条类别::立即杀车厢, 词条类别::混沌冻结龙})
    EXPECT_TRUE(kinds.count(k)) << cfg::EnumText(k);
  // The chaos-only affixes come only in pairs: locked against the random
  // offers, and never in the pool of the player's weapons even with every weapon owned.
  for (int id = 121; id <= 128; ++id) {
    const 武器词条Data* a = 武器词条配置::Instance()->GetOne词条(id);
    ASSERT_NE(a, nullptr) << id;
    EXPECT_NE(a->解锁, 0) << id;
  }
  玩家().武器等级 = [](int w) -> std::optional<int> {
    if (w < 1000) return std::nullopt;
    return 20;
  };
  auto pool = 武器词条配置::Instance()->Get已解锁词条();
  EXPECT_FALSE(pool.empty());
  for (const auto& a : pool) EXPECT_GE(a->专属武器ID, 1000) << a->Id;
  // The flying-sword rescue learns the weapon's base row and its first affix.
  EXPECT_NE(武器词条配置::Instance()->GetOne词条(200000), nullptr);
  EXPECT_NE(武器词条配置::Instance()->GetOne词条(200001), nullptr);
}

// The opening offer shows one pair of each first-affix group, at a moment the
// hero holds its own weapon alone: a seal there would disarm it for the whole
// battle, and fewer than three groups would leave the offer short.
TEST_F(ShippedChaosTest, OpeningPairsNeverSealAndFillTheOffer) {
  ASSERT_TRUE(cfg::加载全部表格());
  auto* chaos = 混沌词条配置::Instance();
  ASSERT_NE(chaos, nullptr);
  std::set<int> groups;
  for (const auto& row : chaos->GetData()) {
    if (!row->是开局词条() || row->参数备用 <= 0) continue;
    groups.insert(row->词条1 / 10 + 1);
    auto [a, b] = row->Get两词条();
    for (const auto& affix : {a, b})
      if (affix) {
        EXPECT_NE(affix->Get词条类型(), 词条类别::封印我武器) << row->Id;
      }
  }
  EXPECT_GE(groups.size(), 3u);
}

}  // namespace
