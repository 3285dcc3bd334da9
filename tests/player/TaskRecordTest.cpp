/*
 * Drives the task record through building, renewal, progress, claims, loading and replacement,
 * with a clock and a task table under the tests' control. Time-bound parts renew when they are
 * read: the getters compare a stored date with the clock, and the day-change event brings the
 * whole record up to date. Progress arrives by task type, by condition text or by event and lands
 * in the main-line and daily entries. Many loops keep working on the one shared record, so a case
 * may start from what the case before it left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/event_bus/MyEvent.h"
#include "engine/log/Log.h"
#include "player/ServerTask.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "tests/player/support/PlayerTest.h"

namespace {

class TaskRecordTest : public test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    UseTaskTable();
    // Daily rows are offered from chapter 1 on.
    User::Instance().Level进度1 = 1;
  }
  // Asks for the instance on each call because a download puts another object in its place; a
  // reference held across that still means the former one.
  Task数据& t() { return Task数据::Instance(); }
  // An id without a row gives nullptr. Callers dereference the result at once, so they may pass
  // only ids that are in the table in use.
  std::shared_ptr<任务Data> Row(int id) {
    for (const auto& r : 任务数据::Instance()->GetData())
      if (r->id == id) return r;
    return nullptr;
  }
  // Keeps the list order, so comparisons with it check the order of entries too.
  static std::vector<int> KeysOf(const std::vector<每日任务数据>& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e.key);
    return out;
  }
};

TEST_F(TaskRecordTest, NewRecordIsBuiltFromTheTable) {
  Task数据& r = t();
  EXPECT_TRUE(r.I);
  ASSERT_TRUE(r.签到数据);
  EXPECT_EQ(r.签到数据->签到天数, 7);
  ASSERT_EQ(r.签到数据->签到情况列表.size(), 7u);
  for (const auto& d : r.签到数据->签到情况列表) EXPECT_FALSE(d.普通奖励领取情况 || d.广告奖励领取情况);
  EXPECT_EQ(r.签到数据->活动开启时间, "2026/3/5 10:00:00");
  EXPECT_EQ(KeysOf(r.List每日数据), (std::vector<int>{301, 302, 303}));
  EXPECT_EQ(KeysOf(r.List主线数据), (std::vector<int>{401, 402, 403, 404, 405}));
  for (const auto& e : r.List主线数据) EXPECT_EQ(e.进度, 0);
  ASSERT_EQ(r.ListLevelSelectReward.size(), 2u);
  EXPECT_EQ(r.ListLevelSelectReward[0].key, 501);
  EXPECT_EQ(r.ListLevelSelectReward[1].key, 601);
  EXPECT_EQ(r.活跃度日的日期, "2026/3/5 0:00:00");
  // 5 March 2026 is a Thursday, so its week starts on Monday 2 March. Both activity dates are cut
  // to midnight, while the sign-in start keeps its time of day.
  EXPECT_EQ(r.活跃度周的周一, "2026/3/2 0:00:00");
  EXPECT_FALSE(store().GetString("Task数据Hc").empty()) << "the defaults save";

  Restart();
  UseTaskTable();
  EXPECT_EQ(KeysOf(Task数据::Instance().List主线数据), (std::vector<int>{401, 402, 403, 404, 405}))
      << "a stored record is not rebuilt";
}

TEST_F(TaskRecordTest, SignInDays) {
  struct Case {
    const char* start;
    int y, m, d, h;
    int day;
  };
  // Days are counted by calendar date, with the start as day 1. From 1 March 10:00 to 3 March 9:00
  // is less than 48 hours and still day 3, and one hour across midnight from 28 February makes day
  // 2. The count runs on past seven, and a start that cannot be read gives day 1.
  const std::vector<Case> cases{
      {"2026/3/1 10:00:00", 2026, 3, 1, 11, 1},  {"2026/3/1 10:00:00", 2026, 3, 3, 9, 3},
      {"2026/3/1 10:00:00", 2026, 3, 8, 0, 8},   {"2026/2/28 23:00:00", 2026, 3, 1, 0, 2},
      {"not a date", 2026, 3, 3, 9, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    clock().SetLocal(c.y, c.m, c.d, c.h);
    t().签到数据->活动开启时间 = c.start;
    t().隔天触发();
    EXPECT_EQ(t().签到数据->累计天数(), c.day);
  }

  clock().SetLocal(2026, 3, 3, 9);
  t().签到数据->活动开启时间 = "2026/3/1 10:00:00";
  t().隔天触发();
  auto& days = t().签到数据->签到情况列表;
  days[0] = {true, true};
  days[1] = {true, false};
  EXPECT_TRUE(t().签到有奖励()) << "day 2 lacks its ad reward";
  EXPECT_FALSE(t().b签到完成()) << "day 3 of 7";
  days[1] = {true, true};
  // Days 1 to 3 are now fully claimed. Days 4 to 7 are open but lie ahead, so there is nothing to
  // collect although the seven days are not complete.
  days[2] = {true, true};
  EXPECT_FALSE(t().签到有奖励()) << "days after today do not count";
  EXPECT_FALSE(t().是否完成七日签到());
  for (auto& d : days) d = {true, true};
  EXPECT_TRUE(t().是否完成七日签到());
  // 是否完成七日签到 went by the claims and was already true on day 3. b签到完成 is asked again only now, with
  // 9 March being day 9 and the seven days over.
  clock().SetLocal(2026, 3, 9, 9);
  t().隔天触发();
  EXPECT_TRUE(t().b签到完成());
}

TEST_F(TaskRecordTest, DailyEntriesRenewOnAnotherFullDate) {
  struct Case {
    const char* dated;
    bool kept;
  };
  const std::vector<Case> cases{
      {"2026/3/5 0:00:01", true},
      {"2026/3/4 23:59:59", false},
      {"2026/2/5 10:00:00", false},  // same day of another month
      {"2025/3/5 10:00:00", false},
      {"garbage", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dated);
    每日任务数据& e = t().Get每日缓存数据(*Row(301));
    e.进度 = 4;
    e.拿过奖励 = true;
    // Differs from the 500 of the row, so a kept entry can be told from a renewed one, which takes
    // its target from the row again.
    e.Target = 1;
    e.日期检查 = c.dated;
    // The renewal happens inside this lookup: it compares the entry's date with the clock, and an
    // outdated or unreadable date resets progress, claim, target and date together.
    每日任务数据& again = t().Get每日缓存数据(*Row(301));
    EXPECT_EQ(again.进度, c.kept ? 4 : 0);
    EXPECT_EQ(again.拿过奖励, c.kept);
    EXPECT_EQ(again.Target, c.kept ? 1 : 500);
    EXPECT_EQ(again.日期检查, c.kept ? c.dated : "2026/3/5 10:00:00");
  }
  // With the list emptied, the lookup appends 302 first. The update then adds only rows without an
  // entry, which gives 302, 301, 303 instead of the table order.
  t().List每日数据.clear();
  EXPECT_EQ(t().Get每日缓存数据(*Row(302)).key, 302);
  EXPECT_EQ(t().List每日数据.size(), 1u);
  t().更新每日任务列表(false);
  EXPECT_EQ(KeysOf(t().List每日数据), (std::vector<int>{302, 301, 303}));

  每日任务数据& e = t().Get每日缓存数据(*Row(303));
  // The two questions have different limits: with a target of 5, progress 5 already shows the red
  // dot, while 可领取 needs progress above the target and answers yes from 6.
  e.进度 = 5;
  EXPECT_TRUE(t().每日任务检查红点());
  EXPECT_FALSE(e.可领取()) << "at the target exactly";
  e.进度 = 6;
  EXPECT_TRUE(e.可领取());
  int updates = 0;
  t().Add任务进度更新(M0::事件回调<>(this, [&] { ++updates; }));
  // Claiming notifies the registered callback once and takes the entry out of the red-dot check.
  t().完成任务并领取奖励(*Row(303));
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(t().每日任务检查红点());
}

TEST_F(TaskRecordTest, ActivityPointsFollowTheFullDate) {
  struct Case {
    const char* what;
    const char* stored;
    bool daily;
    bool kept;
  };
  // The February Monday shares its day number with Monday 2 March, so comparing day numbers alone
  // would take the two weeks for one. Stored dates have to match in year and month as well.
  const std::vector<Case> cases{
      {"today", "2026/3/5 0:00:00", true, true},
      {"yesterday", "2026/3/4 0:00:00", true, false},
      {"same day of last month", "2026/2/5 0:00:00", true, false},
      {"same day of last year", "2025/3/5 0:00:00", true, false},
      {"this Monday", "2026/3/2 0:00:00", false, true},
      {"the Monday before", "2026/2/23 0:00:00", false, false},
      {"same day of month as this Monday", "2026/2/2 0:00:00", false, false},
      {"never set", nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Task数据& r = t();
    // A std::string must not be built from a null pointer, so the case that was never set becomes
    // an empty optional.
    std::optional<std::string> stored = c.stored ? std::optional<std::string>(c.stored) : std::nullopt;
    (c.daily ? r.活跃度日的日期 : r.活跃度周的周一) = stored;
    (c.daily ? r.活跃度日 : r.活跃度周) = 40;
    r.Set活跃奖励(9, c.daily);
    // Points, claims and date belong together: an outdated or unset date clears the first two and
    // is replaced by the current day or Monday, while a current one leaves all three alone.
    EXPECT_EQ(r.Get活跃(c.daily), c.kept ? 40 : 0);
    EXPECT_EQ(r.活跃奖励是否领取(9, c.daily), c.kept);
    EXPECT_EQ(c.daily ? r.活跃度日的日期 : r.活跃度周的周一,
              c.kept ? stored : std::optional<std::string>(c.daily ? "2026/3/5 0:00:00" : "2026/3/2 0:00:00"));
  }
  // The last daily case left the claim list empty, and the second call finds the claim made by the
  // first, so one element remains.
  t().Set活跃奖励(3, true);
  t().Set活跃奖励(3, true);
  EXPECT_EQ(t().日活跃值领取.size(), 1u);
  EXPECT_FALSE(t().活跃奖励是否领取(4, true));
}

TEST_F(TaskRecordTest, DayChangeRestartsTheDayAndTheWeekWhenItChanged) {
  Task数据& r = t();
  r.活跃度日 = 30;
  r.活跃度周 = 90;
  r.Set活跃奖励(1, true);
  r.Set活跃奖励(2, false);
  r.Get每日缓存数据(*Row(301)).进度 = 7;
  struct Case {
    int m, d;
    int week;
  };
  // Friday 6 March keeps the week of Monday 2 March; Monday 9 March starts a
  // new one; Tuesday 10 November is in the week of Monday 9 November, the
  // same day of the month as the stored Monday, and is another week too.
  for (const Case& c : std::vector<Case>{{3, 6, 90}, {3, 9, 0}, {11, 10, 0}}) {
    clock().SetLocal(2026, c.m, c.d, 8);
    // Filled in again for each case, because a case that starts a new week has cleared points and
    // claim.
    r.活跃度周 = 90;
    r.Set活跃奖励(2, false);
    // Taken after the preparations, so a difference in the stored text comes from the event and
    // not from the lines above.
    const std::string before = store().GetString("Task数据Hc");
    // The record is reached through its own subscription to the event, not by a direct call.
    M0::MyEvent::Instance().DoEvent(M0::EventKey_隔天触发);
    EXPECT_EQ(r.活跃度日, 0);
    EXPECT_TRUE(r.日活跃值领取.empty());
    EXPECT_EQ(r.活跃度周, c.week) << c.m << "/" << c.d;
    EXPECT_EQ(r.活跃奖励是否领取(2, false), c.week != 0);
    EXPECT_EQ(r.Get每日缓存数据(*Row(301)).进度, 0);
    EXPECT_EQ(r.签到数据->今日时间, "2026/" + std::to_string(c.m) + "/" + std::to_string(c.d) + " 8:00:00");
    EXPECT_NE(store().GetString("Task数据Hc"), before) << "saved";
  }
  EXPECT_EQ(r.活跃度周的周一, "2026/11/9 0:00:00");
}

TEST_F(TaskRecordTest, AClockSetBackKeepsTheDaysTasksAndPoints) {
  Task数据& r = t();
  // Reading both values first makes sure the record is dated 5 March and Monday 2 March before the
  // clock goes back.
  r.Get活跃(true);
  r.Get活跃(false);
  r.活跃度日 = 30;
  r.活跃度周 = 90;
  r.Set活跃奖励(1, true);
  每日任务数据& e = r.Get每日缓存数据(*Row(301));
  e.进度 = 7;
  e.拿过奖励 = true;
  // Back a day, and back into the week before: nothing starts again.
  for (int day : {4, 1}) {
    clock().SetLocal(2026, 3, day, 8);
    EXPECT_EQ(r.Get活跃(true), 30) << day;
    EXPECT_EQ(r.Get活跃(false), 90) << day;
    EXPECT_TRUE(r.活跃奖励是否领取(1, true)) << day;
    EXPECT_TRUE(r.Get每日缓存数据(*Row(301)).拿过奖励) << day;
  }
  // Forward to the same day again, then past it.
  clock().SetLocal(2026, 3, 5, 23);
  EXPECT_TRUE(r.Get每日缓存数据(*Row(301)).拿过奖励);
  clock().SetLocal(2026, 3, 6, 1);
  EXPECT_FALSE(r.Get每日缓存数据(*Row(301)).拿过奖励);
  EXPECT_EQ(r.Get活跃(true), 0);
}

TEST_F(TaskRecordTest, ProgressByType) {
  Task数据& r = t();
  // Main line: 401 is type 10015 with target 7; an extra entry with target 8.
  r.List主线数据.push_back({901, 0, 8, 10015, false, ""});
  r.Get每日缓存数据(*Row(302));  // daily 10015, target 8
  struct Case {
    int type, c;
    int main401, main901, main403, daily302, daily301;
  };
  // Each row continues from the one before. With type 10015 a main entry takes the value only when
  // it equals its target: 7 meets 401 and 8 meets 901. Daily 302 grows to 7 and is then set to 8,
  // not 15. With type 10016, 403 falls from 950 to 100 while daily 301 sums up to 1050.
  const std::vector<Case> cases{
      {10015, 7, 7, 0, 0, 7, 0},        // main met by chapter; daily grows
      {10015, 8, 7, 8, 0, 8, 0},        // daily with target 8 set to 8
      {10016, 950, 7, 8, 950, 8, 950},  // combat power replaces on the main line, adds on the daily
      {10016, 100, 7, 8, 100, 8, 1050},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.c));
    eng::LogCapture log;
    r.添加每日任务进度(c.type, c.c);
    EXPECT_TRUE(log.Contains("更新进度+>" + std::to_string(c.type) + "=>" + std::to_string(c.c)));
    EXPECT_EQ(r.List主线数据[0].进度, c.main401);
    EXPECT_EQ(r.List主线数据.back().进度, c.main901);
    EXPECT_EQ(r.List主线数据[2].进度, c.main403);
    EXPECT_EQ(r.Get每日缓存数据(*Row(302)).进度, c.daily302);
    EXPECT_EQ(r.Get每日缓存数据(*Row(301)).进度, c.daily301);
  }

  // By condition text; one the task types do not hold is ignored.
  r.List主线数据.push_back({902, 0, 5, 10002, false, ""});
  const std::string before = store().GetString("Task数据Hc");
  r.添加每日任务进度(std::string("没有这个条件"), 3);
  // An unchanged stored text shows that an unknown condition does not even cause a save.
  EXPECT_EQ(store().GetString("Task数据Hc"), before);
  M0::MyEvent::Instance().DoEvent<bool>(M0::EventKey_广告成功回调, true);
  M0::MyEvent::Instance().DoEvent<bool>(M0::EventKey_广告成功回调, false);
  EXPECT_EQ(r.List主线数据.back().进度, 1) << "one successful ad";
  r.Init();
  r.Init();
  M0::MyEvent::Instance().DoEvent<bool>(M0::EventKey_广告成功回调, true);
  EXPECT_EQ(r.List主线数据.back().进度, 2) << "each subscription is held once";
}

TEST_F(TaskRecordTest, MainLineTasks) {
  Task数据& r = t();
  // Emptied so that the question about 402 has to create its entry itself.
  r.List主线数据.clear();
  EXPECT_FALSE(r.判断主线任务完成(402));
  ASSERT_EQ(r.List主线数据.size(), 1u) << "made from the table row";
  EXPECT_EQ(r.List主线数据[0].Target, 3);
  EXPECT_FALSE(r.判断主线任务完成(999));
  EXPECT_EQ(r.List主线数据.size(), 1u) << "an id without a row makes nothing";
  EXPECT_FALSE(r.HasReward(401));

  // The second argument is the progress and the third the claimed flag. An entry set as claimed
  // counts as complete even though 0 is passed with it, as the next call shows.
  r.Set主线完成(*Row(402), 2, false);
  EXPECT_EQ(r.Get主线任务进度(402), 2);
  r.Set主线完成(*Row(402), 0, true);
  EXPECT_TRUE(r.判断主线任务完成(402));
  r.Set主线完成(*Row(403), 0, true);
  EXPECT_TRUE(r.HasReward(403));
  EXPECT_EQ(r.Get主线任务进度(403), 900) << "appended claimed at its target";

  // Type 10015 answers by the level progress of the target chapter (loose test).
  r.Set主线完成(*Row(401), 0, false);
  struct Case {
    组合类<int, int> cleared;
    int progress;
  };
  // The answer follows Finish and not the 0 stored just above. For target chapter 7, level 70
  // counts at 100 but not at 99, and the later level 90 counts as well, while 71 and 10090 do not.
  for (const Case& c : std::vector<Case>{{{70, 99}, 0}, {{70, 100}, 100007}, {{71, 100}, 0}, {{90, 100}, 100007},
                                         {{10090, 100}, 0}}) {
    User::Instance().Finish = {c.cleared};
    EXPECT_EQ(r.Get主线任务进度(401), c.progress) << c.cleared.t1;
  }
  EXPECT_EQ(r.Get主线任务进度(555), 0);
}

TEST_F(TaskRecordTest, WeaponTasksCountPurpleAndGoldWeapons) {
  武器单独Data w;
  std::vector<std::shared_ptr<武器单独Data>> rows;
  for (int id : {2000, 3000, 4000, 5000}) {
    w.武器ID = id;
    // Each row gets its own copy of w, so the next turn can change the id without touching earlier
    // rows.
    rows.push_back(std::make_shared<武器单独Data>(w));
  }
  // Base affix rows: 2000 and 3000 purple, 4000 gold, 5000 none.
  std::vector<std::shared_ptr<武器词条Data>> affixes;
  // The base affix row of a weapon has the weapon id times 100: 200000 belongs to weapon 2000.
  for (auto [id, quality] : {std::pair{200000, "紫色"}, std::pair{300000, "紫色"}, std::pair{400000, "金色"}}) {
    auto a = std::make_shared<武器词条Data>();
    a->Id = id;
    a->品质 = quality;
    affixes.push_back(a);
  }
  Use({Table<任务数据>(TaskRows()), Table<武器单独配置>(rows), Table<武器词条配置>(affixes)});
  // 5000 has no affix row and 6000 has no weapon row either; they add nothing and do not stop the
  // count.
  User::Instance().L2 = {{2000, 0}, {3000, 1}, {4000, 0}, {5000, 0}, {6000, 0}};
  t().CheckWuqiTask();
  // 404 counts the purple weapons 2000 and 3000, and 405 counts the gold 4000. 402 is of another
  // type and stays at 0.
  EXPECT_EQ(t().Get主线任务进度(404), 2);
  EXPECT_EQ(t().Get主线任务进度(405), 1);
  EXPECT_EQ(t().Get主线任务进度(402), 0);
}

TEST_F(TaskRecordTest, LevelSelectAndAllClearTasks) {
  Task数据& r = t();
  struct Can {
    int type, cur;
    bool ok;
  };
  // curLevel packs the cleared difficulties as decimal digits: 1 for normal, 10 for hard, 100 for
  // nightmare. Type 5 accepts 100 and 111 but not 99, type 6 refuses 101 and accepts 111, and type
  // 7 is refused even with all three digits set.
  for (const Can& c : std::vector<Can>{{5, 100, true}, {5, 99, false}, {5, 111, true}, {6, 101, false}, {6, 111, true}, {7, 111, false}}) {
    关卡选择界面任务数据 e;
    e.taskType = c.type;
    e.curLevel = c.cur;
    EXPECT_EQ(e.CanReceived(), c.ok) << c.type << " " << c.cur;
  }

  // Chapters 3 and 4: normal by the later normal level 50, nightmare by 42
  // (directly for chapter 4, as a later nightmare level for chapter 3); hard
  // not, 41 being unfinished.
  User::Instance().Finish = {{50, 100}, {42, 100}, {41, 50}};
  r.检查全通任务数据();
  ASSERT_EQ(r.ListLevelSelectReward.size(), 2u);
  EXPECT_EQ(r.ListLevelSelectReward[1].key, 601);
  EXPECT_EQ(r.ListLevelSelectReward[1].curLevel, 101);
  EXPECT_EQ(r.ListLevelSelectReward[0].curLevel, 101);
  // Level numbers are the chapter times ten plus 0, 1 or 2 for the difficulty, so 30 is chapter 3
  // normal and 41 is chapter 4 hard. If 10040 counted, chapter 4 would read 11 instead of 10.
  User::Instance().Finish = {{41, 100}, {30, 100}, {10040, 100}};
  r.检查全通任务数据();
  EXPECT_EQ(r.ListLevelSelectReward[0].curLevel, 11) << "chapter 3: hard by 41, normal directly";
  EXPECT_EQ(r.ListLevelSelectReward[1].curLevel, 10) << "chapter 4: a dungeon level clears nothing else";

  // A level-select row outside the all-clear list, looked up on its own.
  User::Instance().Reward序号 = {700};
  User::Instance().Finish = {{12, 100}};
  // Refers into the record's list. The next check removes this entry, so e may be read only before
  // it.
  关卡选择界面任务数据& e = r.Get关选择界面任务数据(*Row(700));
  EXPECT_EQ(e.curLevel, 1);
  EXPECT_TRUE(e.alreadyReceived);
  EXPECT_EQ(e.rewardId, 0);
  r.检查全通任务数据();
  EXPECT_EQ(r.ListLevelSelectReward.size(), 2u) << "entries without an all-clear row go";

  // A row taken out of the table loses its entry; a changed reward is taken over.
  auto rows = TaskRows();
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto& x) { return x->id == 501; }), rows.end());
  for (auto& x : rows)
    if (x->id == 601) x->reward = 7777;
  // The record takes over the changed rows with the check that follows, not by this call.
  任务数据::Instance()->设置Datas(rows);
  r.检查全通任务数据();
  ASSERT_EQ(r.ListLevelSelectReward.size(), 1u);
  EXPECT_EQ(r.ListLevelSelectReward[0].rewardId, 7777);
  // The flag is set on the entry alone, as 601 is not in Reward序号, so rebuilding the list does not
  // bring it back.
  r.ListLevelSelectReward[0].alreadyReceived = true;
  r.更新全通任务列表(false);
  EXPECT_FALSE(r.ListLevelSelectReward[0].alreadyReceived) << "rebuilt whatever the flag";
}

TEST_F(TaskRecordTest, LoadingMarksABadSignInForRebuilding) {
  Task数据& r = t();
  // Six days instead of seven is what makes a stored record unfit to load. Its text is kept in six
  // for one of the cases below.
  r.签到数据->签到情况列表.resize(6);
  r.活跃度周 = 55;
  r.及时保存数据(true);
  const std::string six = store().GetString("Task数据Hc");

  Restart();
  UseTaskTable();
  User::Instance().Level进度1 = 1;
  // The stored text with six days is met on loading after the restart, and the sign-in comes out
  // with seven again.
  Task数据& back = Task数据::Instance();
  EXPECT_TRUE(back.I);
  EXPECT_EQ(back.签到数据->签到情况列表.size(), 7u) << "rebuilt at Init";

  struct Case {
    const char* what;
    std::string text;
    bool p;
    bool ok;
    const char* warning;
  };
  const std::string compact = eng::ToJsonText(ServerTask::GetServerTask(back));
  // The flag p chooses the reading: true for a whole record, false for the compact form. The form
  // without a cursor is valid JSON with a sign-in, but it cannot be converted for lack of main.
  const std::vector<Case> cases{
      {"whole record with seven days", store().GetString("Task数据Hc"), true, true, nullptr},
      {"whole record with six days", six, true, false, nullptr},
      {"unreadable whole record", "{", true, false, nullptr},
      {"compact form", compact, false, true, nullptr},
      {"compact form without a cursor", R"({"I":true,"sign":{"start":"","today":"","days":7,"infos":[]}})", false, false,
       "缓存 NoServerTask"},
      {"not a compact form", "[1]", false, false, "缓存 NoServerTask"},
      {"empty", "", true, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again for each case, because a whole record that fails clears it and would blur the
    // result of the next case.
    Task数据::Instance().I = true;
    eng::LogCapture log;
    EXPECT_EQ(Task数据::Instance().处理读取缓存(c.text, c.p), c.ok);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(c.warning));
    }
    // For an empty text only the false result is checked, not the flag.
    if (!c.text.empty()) {
      // A whole record that fails leaves the record marked for rebuilding;
      // a compact one changes nothing.
      EXPECT_EQ(Task数据::Instance().I, c.ok || !c.p);
    }
  }
}

TEST_F(TaskRecordTest, DownloadedRecordTakesOverTheSubscriptions) {
  Task数据& old = t();
  // A changed copy, so the checks can tell the downloaded state from the one it replaces.
  Task数据 down = old;
  down.活跃度日 = 12;
  down.List主线数据.push_back({902, 0, 5, 10002, false, ""});
  old.服务端数据覆盖(down);
  Task数据& now = Task数据::Instance();
  // Instance() now gives another object while old is still read and written below, so the
  // replacement must leave the former object alive.
  EXPECT_NE(&now, &old);
  EXPECT_EQ(now.活跃度日, 12);
  // The old record gets the same ad task as the new one; a subscription left on it would show as
  // progress 1.
  old.List主线数据.push_back({902, 0, 5, 10002, false, ""});
  M0::MyEvent::Instance().DoEvent<bool>(M0::EventKey_广告成功回调, true);
  EXPECT_EQ(now.List主线数据.back().进度, 1);
  EXPECT_EQ(old.List主线数据.back().进度, 0) << "the replaced record hears nothing";
}

}  // namespace
