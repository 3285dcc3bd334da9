/*
 * Checks how clears, growth levels, day and run counters, ad counts and reward claims are answered
 * from the player record. The tests put data into the record through user(), or count it up
 * through help(), and then compare what help() answers. Several reads also change the record, for
 * instance by padding the track list, so the stored lists are compared as well as the answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/growth_tables/Exp配置.h"
#include "tests/player/user_help/UserHelpFixture.h"

namespace {

class UserHelpLevelsTest : public test::UserHelpTest {};

TEST_F(UserHelpLevelsTest, ALaterNormalLevelOfTheSameDifficultyClearsTheEarlierOnes) {
  struct Case {
    std::vector<组合类<int, int>> finish;
    int level;
    // strict wants the level's own entry at 100. loose also takes a later level with the same last
    // digit: 50 at 100 clears 30, since both end in 0, but not 31. An entry at 99 clears nothing
    // in either.
    bool strict, loose;
  };
  const std::vector<Case> cases{
      {{{50, 100}}, 50, true, true},
      {{{50, 100}}, 30, false, true},
      {{{50, 100}}, 31, false, false},  // another difficulty digit
      {{{50, 100}}, 60, false, false},  // a later level
      {{{51, 100}}, 21, false, true},
      {{{30, 99}, {50, 99}}, 30, false, false},
      {{{10010, 100}}, 20, false, false},  // a dungeon clears nothing else
      {{{10010, 100}}, 10010, true, true},
      {{{30, 40}, {30, 100}}, 30, false, false},  // the first entry is the level's
      {{}, 10, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    user().Finish = c.finish;
    EXPECT_EQ(help().完成关卡(c.level), c.strict);
    EXPECT_EQ(help().完成该关卡(c.level), c.loose);
  }
  // The two unlocks ask for different progress: 31 at 100 is enough for the talent skill but not
  // for the system skills.
  user().Finish = {{40, 100}};
  EXPECT_TRUE(help().解锁系统技能());
  user().Finish = {{31, 100}};
  EXPECT_FALSE(help().解锁系统技能());
  EXPECT_TRUE(help().解锁主角天赋技能());
}

TEST_F(UserHelpLevelsTest, PlayerLevelIsTheSumOfTheTracksAndReadingATrackPadsTheList) {
  // The attack track is the second entry, so reading it from an empty list must create two zeros.
  // Further down the third track pads {3, 4} to three entries, which leaves the sum at 3 + 4 + 0 =
  // 7.
  user().Level进度2 = {};
  EXPECT_EQ(UserHelp::Getlevel(), 0);
  EXPECT_EQ(help().攻击等级(), 0);
  EXPECT_EQ(user().Level进度2, (std::vector<int>{0, 0}));

  user().Level进度2 = {3, 4};
  EXPECT_EQ(help().生命等级(), 3);
  EXPECT_EQ(user().Level进度2, (std::vector<int>{3, 4})) << "long enough already";
  EXPECT_EQ(help().暴击率等级(), 0);
  EXPECT_EQ(user().Level进度2, (std::vector<int>{3, 4, 0}));
  EXPECT_EQ(UserHelp::Getlevel(), 7);

  std::vector<Exp配置::行> rows;
  for (int id = 1; id <= 5; ++id) rows.push_back(Make<ExpData>([id](auto& r) { r.Id = id; }));
  Use({Table<Exp配置>(rows)});
  EXPECT_EQ(help().MaxLevel(), 13) << "last Id 5 × 3 − 2";
}

TEST_F(UserHelpLevelsTest, DailyAndPerRunCountersCountByKeyAndNeverSave) {
  User& u = user();
  // Taken before the first count, so the comparison at the end covers counting, clearing and the
  // change of day together.
  const int saves = Saves();
  help().当日保存限次("体力扫荡");
  help().当日保存限次("体力扫荡");
  EXPECT_EQ(help().Get当日限次("体力扫荡"), 2);
  EXPECT_EQ(help().Get当日限次("钻石购买体力"), 0);

  help().清除当日限制("体力扫荡");
  EXPECT_EQ(help().Get当日限次("体力扫荡"), 0);
  ASSERT_EQ(u.当日广告数量.size(), 1u) << "the entry stays";
  help().清除当日限制("没有的键");
  EXPECT_EQ(u.当日广告数量.size(), 1u) << "clearing a missing key creates nothing";

  help().当日保存限次("hlad");
  u.通知隔天();
  EXPECT_EQ(help().Get当日限次("hlad"), 0) << "emptied at the change of day";

  help().每局保存限次("生成金色宝箱");
  help().每局保存限次("生成金色宝箱");
  EXPECT_EQ(help().Get每局限次("生成金色宝箱"), 2);
  EXPECT_EQ(help().Get当日限次("生成金色宝箱"), 0) << "the two families are apart";
  EXPECT_EQ(Saves(), saves);
}

TEST_F(UserHelpLevelsTest, AdCountsAreReadForTheDailyScopeOnly) {
  // The same key stands in both lists with different counts, so an answer of 2 for the one-game
  // scope would show that the run list had been read.
  user().当日广告数量 = {{"刷新武器商店", 3}, {"商店宝箱1", 1}};
  user().一局广告数量 = {{"刷新武器商店", 2}};
  struct Case {
    广告目的 purpose;
    广告时效 scope;
    int count;
  };
  const std::vector<Case> cases{
      {广告目的::刷新武器商店, 广告时效::每日, 3},
      {广告目的::刷新武器商店, 广告时效::一局游戏, 0},
      {广告目的::刷新武器商店, 广告时效::一次性, 0},
      {广告目的::商店宝箱1, 广告时效::每日, 1},
      {广告目的::商店宝箱0, 广告时效::每日, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(help().播放广告次数(c.purpose, c.scope), c.count) << cfg::EnumText(c.purpose) << int(c.scope);
}

TEST_F(UserHelpLevelsTest, RewardClaimsAreCountedPerId) {
  user().Reward序号 = {5, 7, 5, 5};
  EXPECT_EQ(help().Get获得奖励次数(5), 3);
  EXPECT_EQ(help().Get获得奖励次数(7), 1);
  EXPECT_EQ(help().Get获得奖励次数(9), 0);
}

}  // namespace
