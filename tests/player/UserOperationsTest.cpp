/*
 * Calls the operations of User on the record in memory and compares the resulting lists, the item
 * events raised and the number of saves. Most tests assign the fields they need directly, so a
 * case does not depend on stored text. Saves are counted through the record's version number, and
 * the tests pin down both the operations that save and those that leave saving to the caller.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "core/boot/Boot.h"
#include "core/event_bus/MyEvent.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "tests/player/support/PlayerTest.h"

namespace {

using Pairs = std::vector<组合类<int, int>>;

class UserOperationsTest : public test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    User& u = User::Instance();
    u.I = true;
    // Collects each item event in order. The second value is the new total and not the change:
    // granting 10 on top of 10 raises {1, 20}.
    M0::MyEvent::Instance().AddEvent<int, int>(M0::EventKey_更新物品, this, [this](int k, int v) { items.push_back({k, v}); });
  }
  // Fetched on each call, because the live record can be replaced by another object.
  User& u() { return User::Instance(); }
  // Every save raises Op by one, so the difference between two readings is the number of saves. A
  // single reading means nothing by itself.
  int saves() const { return User::Instance().Op; }
  // Turns the entries into standard pairs that the test macros can compare and print. Order is
  // kept, so a comparison also checks where new entries were added.
  static std::vector<std::pair<int, int>> Of(const Pairs& p) {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : p) out.push_back({e.t1, e.t2});
    return out;
  }
  std::vector<std::pair<int, int>> items;
};

TEST_F(UserOperationsTest, Currencies) {
  // A positive amount spends and a negative one grants. The field saves is the expected rise of Op
  // during the call, and raised lists the events expected from it.
  struct Case {
    const char* what;
    Pairs before;
    int key, amount;
    bool ok;
    Pairs after;
    std::vector<std::pair<int, int>> raised;
    int saves;
    int allQ;
  };
  // Granting to a held currency does not save, but granting to a missing one creates the entry and
  // saves once. Spending all 30 leaves an entry of 0 in the list. The counter allQ rises by one
  // per grant of key 3, whatever its size: 4 tickets still count 1.
  const std::vector<Case> cases{
      {"spend within the amount", {{0, 30}}, 0, 30, true, {{0, 0}}, {{0, 0}}, 0, 0},
      {"too little: nothing changes", {{0, 30}}, 0, 50, false, {{0, 30}}, {}, 0, 0},
      {"grant on a missing currency is made and answered true", {}, 1, -10, true, {{1, 10}}, {{1, 10}}, 1, 0},
      {"grant on a held currency", {{1, 10}}, 1, -10, true, {{1, 20}}, {{1, 20}}, 0, 0},
      {"spend on a missing currency", {}, 0, 5, false, {}, {}, 0, 0},
      {"nothing on a missing currency", {}, 0, 0, false, {}, {}, 0, 0},
      {"ad tickets granted count once", {{2, 1}}, 3, -4, true, {{2, 1}, {3, 4}}, {{3, 4}}, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    u().D = c.before;
    u().allQ = 0;
    items.clear();
    const int op = saves();
    eng::LogCapture log;
    EXPECT_EQ(u().消耗货币(c.key, c.amount), c.ok);
    EXPECT_EQ(Of(u().D), Of(c.after));
    EXPECT_EQ(items, c.raised);
    EXPECT_EQ(saves() - op, c.saves);
    EXPECT_EQ(u().allQ, c.allQ);
    // A missing currency is refused without the message. Among these cases only asking 50 of a
    // held 30 expects it.
    EXPECT_EQ(log.Contains("货币不足"), !c.ok && c.amount > 0 && !c.before.empty());
  }

  struct Add {
    Pairs before;
    int key, value;
    int result;
    int allQ;
  };
  // The sum is held between 0 and INT_MAX: 2 - 5 gives 0, and INT_MAX - 1 + 5 stops at INT_MAX
  // instead of overflowing. Key 3 raises allQ even when the value is negative.
  for (const Add& a : std::vector<Add>{{{{3, 2}}, 3, -5, 0, 1}, {{}, 0, 40, 40, 0}, {{{0, INT_MAX - 1}}, 0, 5, INT_MAX, 0}}) {
    u().D = a.before;
    u().allQ = 0;
    items.clear();
    const int op = saves();
    u().添加保存D(a.key, a.value);
    EXPECT_EQ(u().Get货币(a.key), a.result);
    EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{a.key, a.result}}));
    EXPECT_EQ(u().allQ, a.allQ);
    EXPECT_EQ(saves(), op + 1);
  }

  u().D = {{2, 5}};
  items.clear();
  const int op = saves();
  // 保存D sets the amount and does not add to it. A negative value is stored as 0, and a missing key
  // gets a new entry; both calls raise an event.
  u().保存D(2, -3);
  u().保存D(0, 9);
  EXPECT_EQ(Of(u().D), (std::vector<std::pair<int, int>>{{2, 0}, {0, 9}}));
  EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{2, 0}, {0, 9}}));
  EXPECT_EQ(saves(), op) << "setting does not save";
  EXPECT_EQ(u().Get货币(货币枚举::金币), 9);
  EXPECT_EQ(u().Get货币(货币枚举::灵玉), 0);
}

TEST_F(UserOperationsTest, FragmentsWeaponsAndEquipment) {
  u().L2 = {{1000, 3}};
  u().D2 = {};
  {
    eng::LogCapture log;
    // Holding exactly the needed 30 is enough for a weapon that is not owned, since 19000 is
    // absent from L2.
    u().获得碎片(19000, 30, 30);
    EXPECT_TRUE(log.Contains("这里有个碎片足够的合成逻辑"));
  }
  {
    eng::LogCapture log;
    u().获得碎片(1000, 50, 30);
    EXPECT_FALSE(log.Contains("这里有个碎片足够的合成逻辑")) << "an owned weapon takes no synthesis";
  }
  // Adds to the existing entry, 30 + 5 = 35, which keeps its place ahead of the later 1000.
  u().获得碎片(19000, 5, 0);
  EXPECT_EQ(Of(u().D2), (std::vector<std::pair<int, int>>{{19000, 35}, {1000, 50}}));
  EXPECT_EQ(u().Get武器等级(1000), 3);
  // A weapon that is not owned reads as level 0.
  EXPECT_EQ(u().Get武器等级(5000), 0);

  u().L = {1000, 19000, 0};
  u().equip1.assign(6, {-1, 0});
  struct Step {
    const char* what;
    void (*act)(User&);
  };
  // The steps run in order on the same record. 装备武器 takes the slot first, while 装备装备 takes it
  // last. Slots 8, 6 and -1 lie outside the lists: those steps leave the lists and their sizes
  // unchanged, yet still save.
  const std::vector<Step> steps{
      {"deploy", [](User& x) { x.装备武器(2, 5000); }},
      {"undeploy", [](User& x) { x.卸载武器(1, 19000); }},
      {"deploy past the slots", [](User& x) { x.装备武器(8, 7); }},
      {"equip", [](User& x) { x.装备装备(12, 3, 5); }},
      {"equip past the sixth slot", [](User& x) { x.装备装备(13, 1, 6); }},
      {"unequip", [](User& x) { x.卸载装备(12, 5); }},
      {"unequip past the slots", [](User& x) { x.卸载装备(12, -1); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    const int op = saves();
    s.act(u());
    EXPECT_EQ(saves(), op + 1) << "every slot change saves";
  }
  EXPECT_EQ(u().L, (std::vector<int>{1000, 0, 5000}));
  // Item 12 went into slot 5 and was taken out again, so all six slots are back at {-1, 0}, the
  // empty value.
  EXPECT_EQ(Of(u().equip1), Of(Pairs(6, {-1, 0})));
}

TEST_F(UserOperationsTest, LevelProgress) {
  struct Case {
    int level, progress;
    bool first;
    int stored;
  };
  // The rows build on each other. The stored progress never drops here: level 60 keeps 80 when 60
  // is reported, then takes 120 without a cap. The answer is true only when a level first reaches
  // 100, so repeating 100 on level 50 gives false. Each call saves, even if nothing changed.
  const std::vector<Case> cases{
      {50, 100, true, 100}, {50, 100, false, 100}, {60, 80, false, 80},
      {60, 60, false, 80},  {60, 120, true, 120},  {70, 99, false, 99},
  };
  for (const auto& c : cases) {
    const int op = saves();
    EXPECT_EQ(u().完成关卡进度(c.level, c.progress), c.first) << c.level << " " << c.progress;
    EXPECT_EQ(u().Get关卡进度(c.level), c.stored);
    EXPECT_EQ(saves(), op + 1);
  }
  const int op = saves();
  // Save关卡 writes the value as given, without the comparison made above, so level 60 falls from
  // 120 to 10. It also leaves saving to the caller.
  u().Save关卡(60, 10);
  u().Save关卡(80, 100);
  EXPECT_EQ(saves(), op);
  EXPECT_EQ(u().Get关卡进度(60), 10) << "set lower as well";
  EXPECT_TRUE(u().Is完成第几关(80));
  EXPECT_FALSE(u().Is完成第几关(70));
  EXPECT_FALSE(u().Is完成第几关(90));
  EXPECT_EQ(u().Get关卡进度(90), 0);
}

TEST_F(UserOperationsTest, CountersReadFirstEntries) {
  // The repeated key shows that the first entry wins: 2 is read and the 9 is ignored. The total
  // adds up the permanent list alone, 4 + 5 + 1 = 10.
  u().当日广告数量 = {{"体力", 2}, {"体力", 9}};
  u().一局广告数量 = {{"复活", 1}};
  u().永久广告数量 = {{"体力", 4}, {"复活", 5}, {"x", 1}};
  EXPECT_EQ(u().Get当日广告已播放次数("体力"), 2);
  EXPECT_EQ(u().Get当日广告已播放次数("复活"), 0);
  EXPECT_EQ(u().Get一局广告已播放次数("复活"), 1);
  EXPECT_EQ(u().Get广告总次数(), 10);
  EXPECT_EQ(u().当日广告数量.size(), 2u) << "readers create nothing";
  EXPECT_EQ(u().Get等级(), -1);
}

TEST_F(UserOperationsTest, DatedEntriesAndTheDayChange) {
  const int op = saves();
  // The second argument is in seconds from the current clock: 10:00:00 plus 90 gives 10:01:30.
  // Recording the same key again below replaces its time.
  u().记录未来时间("系统视频", 90);
  EXPECT_EQ(saves(), op + 1);
  EXPECT_EQ(u().Get记录时间("系统视频", false)->ToText(), "2026/3/5 10:01:30");
  clock().SetLocal(2026, 3, 31, 23, 59, 0);
  u().记录未来时间("系统视频", 120);
  EXPECT_EQ(u().Get记录时间("系统视频", false)->ToText(), "2026/4/1 0:01:00") << "across the month";

  u().当日广告数量 = {{"体力", 3}};
  u().一局广告数量 = {{"复活", 1}};
  u().永久广告数量 = {{"体力", 3}};
  int raised = 0;
  auto onDay = [&] { ++raised; };
  M0::MyEvent::Instance().AddEvent(M0::EventKey_隔天触发, this, onDay);
  clock().SetLocal(2026, 4, 1, 8, 0, 0);
  const int op2 = saves();
  // The day change empties today's ad counts, moves the login stamp to the current time and raises
  // its event once. The permanent counts stay.
  u().游戏Ing触发隔天();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(u().当日广告数量.empty());
  EXPECT_EQ(u().Get一局广告已播放次数("复活"), 1) << "the run's counts are kept";
  EXPECT_EQ(u().Get广告总次数(), 3);
  EXPECT_EQ(u().Get记录时间("登入", false)->ToText(), "2026/4/1 8:00:00");
  EXPECT_EQ(saves(), op2) << "the day change does not save";
}

TEST_F(UserOperationsTest, GreenGourdsNeverTakeBackMoreThanWereCounted) {
  struct Case {
    const char* what;
    Pairs before;
    int count;
    bool timer;
    int held, counter;
  };
  // The counter follows the real change in gourds held, under key 101 for the timer and 102
  // otherwise. With a cap of 66, 65 + 3 adds only 1. Holding 70 drops to 66, a change of -4, so a
  // counter of 10 becomes 6, while a counter of 2 stops at 0.
  const std::vector<Case> cases{
      {"up to the cap", {{1, 65}}, 3, true, 66, 1},
      {"above the cap lowers the counter", {{1, 70}, {101, 10}}, 3, true, 66, 6},
      {"above the cap with a small counter stops at 0", {{1, 70}, {101, 2}}, 1, true, 66, 0},
      {"above the cap with no counter yet", {{1, 70}}, 1, true, 66, 0},
      {"ad grant above the cap", {{1, 80}, {102, 5}}, 1, false, 66, 0},
      {"first grant is capped", {}, 80, false, 66, 66},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    u().葫芦 = c.before;
    const int op = saves();
    u().获得绿葫芦(c.count, c.timer, 66);
    EXPECT_EQ(u().Get葫芦(1), c.held);
    EXPECT_EQ(u().Get葫芦(c.timer ? 101 : 102), c.counter);
    EXPECT_GE(u().Get获得绿宝箱数量(true, true, true, true), 0);
    EXPECT_EQ(saves(), op + 1);
  }
}

TEST_F(UserOperationsTest, SpiritAndGourdsBoughtWithIt) {
  u().葫芦 = {{1, 2}};
  EXPECT_EQ(u().Add葫芦灵气(30), 30);
  u().获得灵气(5);
  EXPECT_EQ(u().GetAll灵气(), 35);
  // Each call adds one gourd to its key and one to a bought counter at 100 times the key, so key 2
  // counts under 200. The total read below is 1 + 2 = 3 from those counters.
  u().消耗灵气获得宝箱(1, 999);
  u().消耗灵气获得宝箱(2, 999);
  u().消耗灵气获得宝箱(2, 999);
  EXPECT_EQ(u().GetAll灵气(), 35) << "the spirit total is kept";
  EXPECT_EQ(u().Get葫芦(1), 3);
  EXPECT_EQ(u().Get葫芦(100), 1);
  EXPECT_EQ(u().Get葫芦(2), 2);
  EXPECT_EQ(u().Get葫芦(200), 2);
  EXPECT_EQ(u().Get所有灵气获得(), 3);
  struct Sum {
    bool ad, held, spirit, timer;
    int n;
  };
  // The flags choose which keys are added: 102 for ad, 1 for held, 100 for spirit and 101 for
  // timer. Held and timer give 4 + 2 = 6, and all four give 14. Keys 7 and 10 never count.
  u().葫芦 = {{1, 4}, {101, 2}, {102, 3}, {100, 5}, {7, 9}, {10, 50}};
  for (const Sum& s : std::vector<Sum>{{false, true, false, true, 6}, {true, true, true, true, 14}, {true, false, false, false, 3}, {false, false, false, false, 0}})
    EXPECT_EQ(u().Get获得绿宝箱数量(s.ad, s.held, s.spirit, s.timer), s.n);
}

TEST_F(UserOperationsTest, CompanionSeatsAndFruitEffects) {
  M0::Boot::Instance()->Set精准时间(1772700000);
  const int64_t now = M0::Boot::Instance()->Getlong精准时间();
  // Seat 2 is unlocked twice on purpose; six calls leave five entries.
  for (int seat : {1, 2, 2, 3, 4, 5}) u().解锁一个小师妹(seat);
  ASSERT_EQ(u().小师妹数据列表.size(), 5u) << "one entry per seat";
  EXPECT_EQ(u().小师妹数据列表[0].t3, std::to_string(now));
  EXPECT_EQ(u().小师妹数据列表[0].t2, "");
  int op = saves();
  u().解锁一个小师妹(6);
  EXPECT_EQ(u().小师妹数据列表.size(), 5u);
  EXPECT_EQ(saves(), op) << "a sixth seat changes nothing and is not saved";

  u().更新小师妹buff(2, "101");
  EXPECT_EQ(u().根据序号获取小师妹数据(2)->t2, "101");
  op = saves();
  // Seat 9 does not exist, so nothing is written and no save is made, unlike 领取buff更新小师妹时间 further
  // down.
  u().更新小师妹buff(9, "101");
  EXPECT_EQ(saves(), op);
  EXPECT_EQ(u().根据序号获取小师妹数据(9), std::nullopt);
  // Collecting clears the seat's effect and sets its time to 600 seconds from now.
  u().领取buff更新小师妹时间(2, 600);
  EXPECT_EQ(u().根据序号获取小师妹数据(2)->t2, "");
  EXPECT_EQ(u().根据序号获取小师妹数据(2)->t3, std::to_string(now + 600));
  // What was handed out is a copy: it stays valid and unchanged while the
  // list changes (a pointer into the list would move with it).
  const auto seat2 = u().根据序号获取小师妹数据(2);
  u().更新小师妹buff(2, "102");
  ASSERT_TRUE(seat2);
  EXPECT_EQ(seat2->t2, "");
  EXPECT_EQ(u().根据序号获取小师妹数据(2)->t2, "102");
  op = saves();
  u().领取buff更新小师妹时间(9, 600);
  EXPECT_EQ(saves(), op + 1) << "saves also for a missing seat";

  // The last argument is in minutes, so 20 becomes 1200 seconds. The third call has the same first
  // argument as this one and replaces its entry, which leaves two before the handmade one is
  // pushed.
  u().添加buff(1, 7, 10);
  u().添加buff(2, 8, 0);
  u().添加buff(1, 9, 20);
  u().果实buff列表.push_back({4, "3", "soon"});
  ASSERT_EQ(u().果实buff列表.size(), 3u);
  EXPECT_EQ(u().果实buff列表[0].t2, "9");
  EXPECT_EQ(u().果实buff列表[0].t3, std::to_string(now + 1200));
  const auto live = u().获取在效buff列表();
  ASSERT_EQ(live.size(), 1u) << "an effect that expires now, or has no readable expiry, is over";
  EXPECT_EQ(live[0].t1, 1);

  u().清理小师妹数据();
  u().清理果实buff列表数据();
  EXPECT_TRUE(u().小师妹数据列表.empty());
  EXPECT_TRUE(u().果实buff列表.empty());
}

}  // namespace
