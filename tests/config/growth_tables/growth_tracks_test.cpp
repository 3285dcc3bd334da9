/*
 * Checks an experience table used in two ways: to turn a player's experience into a row, and to
 * price the levels of three upgrade tracks. The fixture points the player record's callbacks at
 * plain members, so a test sets exp, light, tracks and wallet and reads the outcome back from
 * them. Storage steps land in journal and analytics calls in reports, so order and amounts compare
 * as text. A track level acts as a zero-based row index: level 0 stands on row 1 and pays row 1's
 * price to move on.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "config/growth_tables/Exp配置.h"
#include "tests/config/support/ConfigTest.h"
#include "core/neighbours/startup/统计上报接口.h"

namespace {

// Stats scale with the id, so an expected figure points to its row: 300 health or 30 attack means
// row 3.
std::shared_ptr<ExpData> Exp(int id, int need, const std::string& currency = "金币", int cost = 10, int gate = 0,
                             int talent = 0) {
  auto r = std::make_shared<ExpData>();
  r->Id = id;
  r->血量 = 100 * id;
  r->攻击力加值 = 10 * id;
  r->暴击率百分比 = 5.f * id;
  r->升级经验 = need;
  r->升级货币 = currency;
  r->升级消耗 = cost;
  r->升级上限 = gate;
  r->升级天赋 = talent;
  return r;
}

// A player record with three track levels, a talent level and two currencies;
// every step that reaches storage is written to `journal`.
class GrowthTrackTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    auto& p = 玩家();
    p.经验 = [this] { return exp; };
    p.天赋等级 = [this] { return light; };
    p.专项等级 = [this](int t) { return tracks.at(t); };
    p.设置专项等级 = [this](int t, int l) {
      tracks.at(t) = l;
      journal.push_back("raise" + std::to_string(t));
    };
    // operator[] adds a missing currency with 0, so one that a test leaves out counts as an empty
    // purse.
    p.货币 = [this](货币枚举 c) { return wallet[c]; };
    p.消耗货币 = [this](货币枚举 c, int n) {
      if (wallet[c] < n) return false;
      wallet[c] -= n;
      journal.push_back("pay+save");
      return true;
    };
    p.保存 = [this] { journal.push_back("save"); };
    analytics_ = eng::Seam<统计上报接口>::Install(std::make_unique<上报记录>(reports));
  }

  // The analytics resource changes, as "type reason change before after".
  struct 上报记录 : 统计上报接口 {
    explicit 上报记录(std::vector<std::string>& out) : out(out) {}
    void 自定义资源变化(int type, const std::string& reason, int change, int before, int after, int, int) override {
      out.push_back(std::to_string(type) + " " + reason + " " + std::to_string(change) + " " + std::to_string(before) +
                    " " + std::to_string(after));
    }
    std::vector<std::string>& out;
  };

  int exp = 0, light = 0;
  std::array<int, 3> tracks{0, 0, 0};
  std::map<货币枚举, int> wallet;
  std::vector<std::string> journal, reports;
  // Declared after reports and therefore destroyed first, while the vector the recorder refers to
  // still exists.
  eng::Seam<统计上报接口>::Registration analytics_;
};

TEST_F(GrowthTrackTest, ExperienceLevelAndTalentLevels) {
  auto t = Table<Exp配置>({Exp(1, 100), Exp(2, 250, "金币", 10, 0, 1), Exp(3, 500, "金币", 10, 0, 2)});
  struct Case {
    int exp, id;
  };
  // The first row whose need exceeds the experience is chosen: 99 stays on row 1, 100 moves on to
  // row 2 (need 250). Past the last need, the last row stays.
  for (auto c : std::vector<Case>{{0, 1}, {99, 1}, {100, 2}, {499, 3}, {500, 3}, {100000, 3}})
    EXPECT_EQ(t->Get等级(c.exp)->Id, c.id) << c.exp;
  EXPECT_EQ(t->Get等级S(0).first, nullptr);
  EXPECT_EQ(t->Get等级S(300).first->Id, 2);
  // Talents 1 and 2 sit in rows 2 and 3; over three tracks that gives 3 * 1 + 1 = 4 and 3 * 2 + 1
  // = 7.
  EXPECT_EQ(t->到达天赋n需要几级(1), 4);
  EXPECT_EQ(t->到达天赋n需要几级(2), 7);
  EXPECT_EQ(t->到达天赋n需要几级(9), 0);
}

TEST_F(GrowthTrackTest, RaiseIsGatedPaidSavedAndReported) {
  auto t = Table<Exp配置>({Exp(1, 1, "金币", 30), Exp(2, 2, "钻石", 5), Exp(3, 3, "金币", 10),
                           Exp(4, 4, "铜钱", 10, 1), Exp(5, 5)});
  wallet = {{货币枚举::金币, 100}, {货币枚举::灵玉, 5}};
  EXPECT_TRUE(t->专项升级条件(1));
  EXPECT_EQ(t->专项升级(1), 1);
  EXPECT_EQ(tracks[1], 1);
  // The raised level is stored in the same step as the payment.
  EXPECT_EQ(journal, (std::vector<std::string>{"pay+save", "raise1", "save"}));
  EXPECT_EQ(reports, std::vector<std::string>{"1 talent_attack_upgrade -30 100 70"});

  reports.clear();
  // Level 1 stands on row 2, whose 5 钻石 are taken from the 灵玉 purse.
  EXPECT_EQ(t->专项升级(1), 1) << "jade-paid";
  EXPECT_EQ(reports, std::vector<std::string>{"2 talent_attack_upgrade -5 5 0"});
  // Row 4 exists but its talent gate is above the player's: no next level.
  EXPECT_NE(t->Get专项等级s(2).first, nullptr);
  EXPECT_EQ(t->Get专项等级s(2).second, nullptr);
  EXPECT_FALSE(t->专项升级条件(1));
  EXPECT_EQ(t->专项升级(1), 0);
  light = 1;
  EXPECT_EQ(t->专项升级(1), 1);
  EXPECT_EQ(t->专项升级(1), -1) << "unknown currency text";
  EXPECT_EQ(tracks[1], 3);

  // One short of row 1's price of 30: the refusal must come before anything is stored.
  wallet[货币枚举::金币] = 29;
  journal.clear();
  EXPECT_FALSE(t->专项升级条件(0));
  EXPECT_EQ(t->专项升级(0), -1) << "not enough gold";
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(tracks[0], 0);

  tracks = {4, 3, 0};
  EXPECT_TRUE(t->真满级(0));
  EXPECT_FALSE(t->真满级(1));
  EXPECT_TRUE(Table<Exp配置>({})->真满级(1));
}

TEST_F(GrowthTrackTest, BonusesAreTheTrackLevelsAbsoluteFigures) {
  auto t = Table<Exp配置>({Exp(1, 1), Exp(2, 2), Exp(3, 3)});
  using S = 玩家常用属性;
  EXPECT_EQ(t->Get加成(), (std::map<S, float>{{S::生命, 100}, {S::攻击, 10}, {S::暴击伤害, 0.05f}}));
  // Levels 2 and 2 both read row 3; level 7 has no row, so its stat is left out of the map but is
  // 0 in the tuple.
  tracks = {2, 2, 7};  // two tracks on one row, one past the table
  EXPECT_EQ(t->Get加成(), (std::map<S, float>{{S::生命, 300}, {S::攻击, 30}}));
  EXPECT_EQ(t->Get培养总值(), (std::tuple<int, int, float>{300, 30, 0.f}));
}

}  // namespace
