/*
 * Converts task records to the compact form and back and checks what survives. Form packs a
 * record, Read parses a text into a ServerTask, and ToTask rebuilds a Task数据 from it with the help
 * of the task table, which supplies rows and targets the form does not carry. SetUp puts the table
 * and chapter progress in place first, as both the record and the conversion back rely on them.
 * Most conversions pass through text, so parsing is covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "player/ServerGetTask.h"
#include "player/ServerTask.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "tests/player/support/PlayerTest.h"

namespace {

// One main-line entry: key, progress, reward taken.
struct Main {
  int key;
  int progress;
  bool taken;
  // Lets EXPECT_EQ compare whole vectors of entries.
  bool operator==(const Main&) const = default;
};
// GoogleTest finds this through the namespace of Main, so the two have to stay together. A failure
// then prints entries like {403,450,0} rather than raw bytes.
void PrintTo(const Main& m, std::ostream* os) { *os << "{" << m.key << "," << m.progress << "," << m.taken << "}"; }

class ServerTaskTest : public test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    UseTaskTable();
    User::Instance().Level进度1 = 1;
  }
  Task数据& t() { return Task数据::Instance(); }
  static eng::Json Form(const Task数据& r) { return eng::ToJson(ServerTask::GetServerTask(r)); }
  // A parse failure is recorded, and an empty form is returned in its place, so callers can go on
  // to ToTask without touching an empty optional.
  static ServerTask Read(const std::string& text) {
    std::optional<ServerTask> f = ServerTask::Parse(text);
    EXPECT_TRUE(f) << text;
    return f.value_or(ServerTask{});
  }
  static std::vector<Main> MainOf(const Task数据& r) {
    std::vector<Main> out;
    for (const auto& e : r.List主线数据) out.push_back({e.key, e.进度, e.拿过奖励});
    return out;
  }
};


// The cursor is the first entry not taken, or the last entry when all are taken. On the way back,
// entries before it come out taken with the target of their row as progress: with the cursor at
// 403, 401 gets 7 and 402 gets 3. Entries after it start at 0 and untaken, so in the second case
// the taken flag of 404 is lost along with its progress.
TEST_F(ServerTaskTest, MainLineTravelsAsOneCursor) {
  struct Case {
    const char* what;
    std::vector<bool> taken;  // 401 … 405
    std::vector<int> progress;
    std::string cursor;
    std::vector<Main> restored;
  };
  const std::vector<Case> cases{
      {"first untaken",
       {true, true, false, false, false},
       {7, 3, 450, 1, 0},
       R"({"key":403,"p":450,"reward":false})",
       {{401, 7, true}, {402, 3, true}, {403, 450, false}, {404, 0, false}, {405, 0, false}}},
      {"progress past the cursor is lost",
       {false, false, false, true, false},
       {2, 1, 5, 2, 0},
       R"({"key":401,"p":2,"reward":false})",
       {{401, 2, false}, {402, 0, false}, {403, 0, false}, {404, 0, false}, {405, 0, false}}},
      {"all taken: the last one",
       {true, true, true, true, true},
       {7, 3, 900, 2, 1},
       R"({"key":405,"p":1,"reward":true})",
       {{401, 7, true}, {402, 3, true}, {403, 900, true}, {404, 2, true}, {405, 1, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t i = 0; i < 5; ++i) {
      t().List主线数据[i].拿过奖励 = c.taken[i];
      t().List主线数据[i].进度 = c.progress[i];
    }
    const eng::Json j = Form(t());
    EXPECT_EQ(eng::DumpJson(j["main"]), c.cursor);
    std::optional<Task数据> back = Read(eng::DumpJson(j)).ToTask();
    ASSERT_TRUE(back);
    EXPECT_EQ(MainOf(*back), c.restored);
  }
  Task数据 none;
  EXPECT_TRUE(Form(none)["main"].is_null());
  // Starts from a form that is otherwise complete, so the refusal below can come only from the
  // absent cursor.
  ServerTask noCursor = ServerTask::GetServerTask(t());
  noCursor.main.reset();
  EXPECT_FALSE(noCursor.ToTask()) << "a form without the cursor cannot be converted";
}

TEST_F(ServerTaskTest, VersionAndCollection) {
  t().op = 12;
  t().op2 = 2;
  t().收集完成 = {10000005, 10000017};
  eng::Json j = Form(t());
  EXPECT_EQ(eng::DumpJson(j["op"]), "[12,2,1]");
  EXPECT_EQ(eng::DumpJson(j["collect"]), "[5,17]");
  t().I = false;
  t().收集完成.clear();
  j = Form(t());
  EXPECT_EQ(eng::DumpJson(j["op"]), "[12,2]");
  EXPECT_EQ(eng::DumpJson(j["collect"]), "[]");

  struct Case {
    const char* op;
    const char* collect;
    int o, o2;
    std::vector<int> collected;
  };
  // An op with one element is too short to use: even its 7 is not taken over and both numbers stay
  // 0, just as with null. Two elements are enough. A collected 0 is a real entry and comes back as
  // 10000000.
  const std::vector<Case> cases{
      {"[12,2,1]", "[5,17]", 12, 2, {10000005, 10000017}},
      {"[7]", "[]", 0, 0, {}},
      {"null", "null", 0, 0, {}},
      {"[3,4]", "[0]", 3, 4, {10000000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    j["op"] = *eng::ParseJson(c.op);
    j["collect"] = *eng::ParseJson(c.collect);
    std::optional<Task数据> back = Read(eng::DumpJson(j)).ToTask();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->op, c.o);
    EXPECT_EQ(back->op2, c.o2);
    EXPECT_EQ(back->收集完成, c.collected);
  }
}

TEST_F(ServerTaskTest, SignInActivityAndDailyComeBack) {
  Task数据& r = t();
  r.签到数据->签到情况列表[0] = {true, true};
  r.签到数据->签到情况列表[1] = {true, false};
  r.活跃度日 = 30;
  r.活跃度周 = 70;
  r.Set活跃奖励(1, true);
  r.Set活跃奖励(2, false);
  r.日活跃值领取.push_back({5, false});
  // The lookup returns a reference into the record, so the progress lands in the same entry that
  // the next lines reach as List每日数据[1].
  r.Get每日缓存数据(*任务数据::Instance()->GetData()[1]).进度 = 4;  // row 302
  r.List每日数据[1].拿过奖励 = true;
  r.List每日数据[1].日期检查 = "2026/3/5 9:00:00";
  eng::Json j = Form(r);
  EXPECT_EQ(eng::DumpJson(j["sign"]["infos"]),
            "[[true,true],[true,false],[false,false],[false,false],[false,false],[false,false],[false,false]]");
  // A claim that was set to false still travels, as [5,0], and reads back as not claimed.
  EXPECT_EQ(eng::DumpJson(j["dayreward"]), "[[1,1],[5,0]]");
  EXPECT_EQ(eng::DumpJson(j["weekreward"]), "[[2,1]]");
  // A daily element of a row no longer offered is dropped.
  j["daily"].push_back({{"key", 999}, {"p", 1}, {"reward", false}, {"date", "x"}});

  // Moving to the next day separates what the form carried from what a conversion could fill in
  // from the clock: the sign-in start and the daily entry's date have to stay on 5 March.
  clock().SetLocal(2026, 3, 6, 7);
  std::optional<Task数据> back = Read(eng::DumpJson(j)).ToTask();
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->签到数据);
  EXPECT_EQ(back->签到数据->签到情况列表.size(), 7u);
  EXPECT_TRUE(back->签到数据->签到情况列表[1].普通奖励领取情况);
  EXPECT_FALSE(back->签到数据->签到情况列表[1].广告奖励领取情况);
  EXPECT_EQ(back->签到数据->活动开启时间, "2026/3/5 10:00:00");
  EXPECT_EQ(back->签到数据->活动开启时间DateTime, DateTime(2026, 3, 5, 10));
  EXPECT_EQ(back->活跃度日, 30);
  EXPECT_EQ(back->活跃度周, 70);
  EXPECT_EQ(back->活跃度日的日期, r.活跃度日的日期);
  EXPECT_TRUE(back->活跃奖励是否领取(1, true));
  EXPECT_FALSE(back->活跃奖励是否领取(5, true));
  EXPECT_TRUE(back->活跃奖励是否领取(2, false));
  ASSERT_EQ(back->List每日数据.size(), 3u);
  EXPECT_EQ(back->List每日数据[1].key, 302);
  EXPECT_EQ(back->List每日数据[1].进度, 4);
  EXPECT_TRUE(back->List每日数据[1].拿过奖励);
  EXPECT_EQ(back->List每日数据[1].日期检查, "2026/3/5 9:00:00");
  EXPECT_EQ(back->List每日数据[1].Target, 8) << "from the row";

  // The form of the restored record is the form it came from.
  EXPECT_EQ(eng::DumpJson(Form(*back)["sign"]), eng::DumpJson(j["sign"]));
  EXPECT_EQ(eng::DumpJson(Form(*back)["level"]), eng::DumpJson(j["level"]));
}

TEST_F(ServerTaskTest, MalformedPartsAreSkippedAndReported) {
  eng::Json j = Form(t());
  // An element that is too short is skipped, and one that is too long is read by its first items.
  // So [true] gives no day and [true,true,false] gives one; likewise [3] gives no claim and
  // [4,1,9] gives the claim (4, true). The two skipped elements account for the two reports
  // counted below.
  j["sign"]["infos"] = eng::Json::array({eng::Json::array({true}), eng::Json::array({true, true, false})});
  j["dayreward"] = eng::Json::array({eng::Json::array({3}), eng::Json::array({4, 1, 9})});
  j["sign"]["start"] = "not a date";
  // The table decides which entries exist: 501 is absent here and comes back unclaimed, while 999
  // has no row and makes no entry.
  j["level"] = {{"601", true}, {"999", true}};
  // Capturing starts after the form is built, so the count covers only what parsing and converting
  // log.
  eng::LogCapture log;
  std::optional<Task数据> back = Read(eng::DumpJson(j)).ToTask();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->签到数据->签到情况列表.size(), 1u);
  EXPECT_EQ(back->日活跃值领取.size(), 1u);
  EXPECT_TRUE(back->活跃奖励是否领取(4, true));
  int reports = 0;
  // With start position 0, rfind can match only at the beginning of the line, which makes this a
  // prefix test.
  for (const auto& line : log.Lines())
    if (line.rfind("数据不对", 0) == 0) ++reports;
  EXPECT_EQ(reports, 2);
  EXPECT_TRUE(log.Contains("活动时间解析失败+not a date=>" + j["sign"]["today"].get<std::string>()));
  EXPECT_EQ(back->签到数据->活动开启时间DateTime, DateTime()) << "left at the earliest value";
  ASSERT_EQ(back->ListLevelSelectReward.size(), 2u);
  EXPECT_FALSE(back->ListLevelSelectReward[0].alreadyReceived) << "row 501 missing from the form";
  EXPECT_TRUE(back->ListLevelSelectReward[1].alreadyReceived);

  // Read through the loader, a sign-in of the wrong length marks the record for rebuilding.
  EXPECT_FALSE(t().处理读取缓存(eng::DumpJson(j), false));
  EXPECT_FALSE(Task数据::Instance().I);

  // A text may be refused at either stage; the condition holds only if it both parses and
  // converts.
  for (const char* bad : {R"({"I":true,"level":[]})", R"({"sign":{"start":1}})", R"({"op":"x"})"})
    EXPECT_FALSE(ServerTask::Parse(bad) && ServerTask::Parse(bad)->ToTask()) << bad;
}

TEST_F(ServerTaskTest, DownloadReplyCarriesAWholeTaskRecord) {
  t().活跃度周 = 44;
  // Here json_data is the whole record as ToJson writes it, not the compact form, and the null
  // message reads back as unset.
  eng::Json reply = {{"code", 0}, {"message", nullptr}, {"data", {{"json_data", eng::ToJson(t())}, {"updated_at", 1772}}}};
  ServerGetTask r;
  ASSERT_TRUE(eng::FromJson(reply, r));
  EXPECT_EQ(r.data.json_data.活跃度周, 44);
  EXPECT_EQ(r.data.json_data.签到数据->签到情况列表.size(), 7u);
  EXPECT_EQ(r.data.updated_at, 1772);
  EXPECT_FALSE(r.message);
  EXPECT_EQ(Keys(eng::ToJson(r)), (std::vector<std::string>{"code", "message", "data"}));
}

}  // namespace
