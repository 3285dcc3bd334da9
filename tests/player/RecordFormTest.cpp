/*
 * Serializes filled and freshly constructed records to JSON and compares the member names, their
 * order and their value kinds with lists written out by hand. ExpectForm checks one object level,
 * so nested objects and first elements of lists get calls of their own. The long lists serve
 * twice: for a filled record, and again through With, which swaps in the kinds that differ in a
 * new record. Exact texts are compared only where the packing of values matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "player/ServerTask.h"
#include "player/ServerUser.h"
#include "player/ServerUser2.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "tests/player/support/FullUser.h"
#include "tests/player/support/PlayerTest.h"

// The stored and uploaded forms are read by older builds and by the game
// server: their keys, order and value kinds must not drift.
namespace {

class RecordFormTest : public test::PlayerTest {};

// One expected member. A value is not held, so a changed number or text of the same kind passes
// ExpectForm.
struct Key {
  std::string name;
  std::string kind;  // the JSON type name
};

// Compares by index in iteration order, so a member moved to another place fails even when the set
// of names is unchanged. Nested values count only by their kind. A failing ASSERT leaves this
// function but not the calling test, which goes on with its next check.
void ExpectForm(const eng::Json& j, const std::vector<Key>& want, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(j.is_object());
  std::vector<Key> got;
  for (auto it = j.begin(); it != j.end(); ++it) got.push_back({it.key(), it.value().type_name()});
  // The sizes have to agree before the loop, which reads got at the positions of want. The whole
  // JSON is printed so that the extra or absent member can be found.
  ASSERT_EQ(got.size(), want.size()) << eng::DumpJson(j);
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].name, want[i].name) << "at " << i;
    EXPECT_EQ(got[i].kind, want[i].kind) << want[i].name;
  }
}


// Valid for a record whose texts are set. A new member goes in here once, at the place where the
// writer puts it; the check of an unset record derives its list from this one.
const std::vector<Key> kUserKeys = {
    {"I", "boolean"},       {"exp", "number"},       {"exp2", "number"},     {"名字", "string"},
    {"唯一ID", "string"},   {"头像", "string"},      {"Level进度1", "number"}, {"Level进度2", "array"},
    {"Light", "number"},    {"D", "array"},          {"D2", "array"},        {"Finish", "array"},
    {"L", "array"},         {"L2", "array"},         {"equip1", "array"},    {"equip2", "array"},
    {"Reward序号", "array"}, {"永久广告数量", "array"}, {"当日广告数量", "array"}, {"登入DateS", "array"},
    {"商店", "array"},      {"侧边栏", "number"},    {"needBag", "array"},   {"Op", "number"},
    {"Op2", "number"},      {"CurUser", "number"},   {"UserLevel", "array"}, {"葫芦", "array"},
    {"allQ", "number"},     {"C", "number"},         {"小师妹数据列表", "array"}, {"果实buff列表", "array"},
    {"一局广告数量", "array"},
};

// Works on its own copy, so the constant list stays as it is. Names and order never change, and a
// change whose name matches no key has no effect: the old kind is then still expected.
std::vector<Key> With(std::vector<Key> keys, const std::vector<Key>& changes) {
  for (auto& k : keys)
    for (const auto& c : changes)
      if (k.name == c.name) k.kind = c.kind;
  return keys;
}

TEST_F(RecordFormTest, PlayerRecordKeysOrderAndKinds) {
  ExpectForm(eng::ToJson(test::FullUser()), kUserKeys, "full record");
  ExpectForm(eng::ToJson(User()), With(kUserKeys, {{"名字", "null"}, {"唯一ID", "null"}, {"头像", "null"}}),
             "new record: unset texts are null");

  const eng::Json j = eng::ToJson(test::FullUser());
  // The element checks read index 0, so FullUser has to put at least one entry in each list named
  // here.
  ExpectForm(j["D"][0], {{"t1", "number"}, {"t2", "number"}}, "pair");
  ExpectForm(j["永久广告数量"][0], {{"t1", "string"}, {"t2", "number"}}, "counter pair");
  ExpectForm(j["登入DateS"][0], {{"t1", "string"}, {"t2", "string"}}, "dated entry");
  ExpectForm(j["商店"][0], {{"t1", "string"}, {"t2", "array"}}, "shop list");
  ExpectForm(j["小师妹数据列表"][0], {{"t1", "number"}, {"t2", "string"}, {"t3", "string"}}, "companion seat");

  // What the save writes is the same text, and it reads back to the same record.
  User& live = User::Instance();
  // The assignment goes through the reference into the singleton, so the save on the next line
  // writes the full record under the key read below.
  live = test::FullUser();
  live.及时保存数据(true);
  const auto stored = eng::ParseJson(store().GetString("UserHc"));
  ASSERT_TRUE(stored);
  ExpectForm(*stored, kUserKeys, "stored text");
  User back;
  ASSERT_TRUE(eng::FromJson(*stored, back));
  // A member the reader skipped would keep its default in back and show up here wherever FullUser
  // has set another value.
  EXPECT_EQ(eng::DumpJson(eng::ToJson(back)), eng::DumpJson(*stored));
}

TEST_F(RecordFormTest, TaskRecordKeysOrderAndKinds) {
  // Daily rows depend on chapter progress; without it List每日数据 could be empty and the look at its
  // first element below would have nothing to read.
  User::Instance().Level进度1 = 5;
  UseTaskTable();
  Task数据& t = Task数据::Instance();
  t.收集完成 = {10000700};
  const std::vector<Key> keys = {
      {"I", "boolean"},           {"签到数据", "object"},        {"List每日数据", "array"},
      {"ListLevelSelectReward", "array"}, {"活跃度日", "number"}, {"活跃度周", "number"},
      {"活跃度日的日期", "string"}, {"活跃度周的周一", "string"}, {"日活跃值领取", "array"},
      {"周活跃值领取", "array"},   {"List主线数据", "array"},     {"收集完成", "array"},
      {"op", "number"},           {"op2", "number"},
  };
  // Puts a claim into 日活跃值领取, whose element 0 is inspected further down.
  t.Set活跃奖励(1, true);
  const eng::Json j = eng::ToJson(t);
  ExpectForm(j, keys, "task record");
  ExpectForm(j["签到数据"],
             {{"活动开启时间", "string"},
              {"今日时间", "string"},
              {"签到天数", "number"},
              {"签到情况列表", "array"},
              {"活动开启时间DateTime", "string"},
              {"今日开启时间DateTime", "string"}},
             "sign-in");
  ExpectForm(j["签到数据"]["签到情况列表"][0], {{"普通奖励领取情况", "boolean"}, {"广告奖励领取情况", "boolean"}},
             "sign-in day");
  ExpectForm(j["List每日数据"][0],
             {{"key", "number"},
              {"进度", "number"},
              {"Target", "number"},
              {"任务类型", "number"},
              {"拿过奖励", "boolean"},
              {"日期检查", "string"}},
             "daily task");
  ExpectForm(j["ListLevelSelectReward"][0],
             {{"key", "number"},
              {"taskType", "number"},
              {"curLevel", "number"},
              {"targetLevel", "number"},
              {"rewardId", "number"},
              {"alreadyReceived", "boolean"}},
             "level-select task");
  ExpectForm(j["日活跃值领取"][0], {{"t1", "number"}, {"t2", "boolean"}}, "activity claim");
  // The sign-in holds its dates twice, as plain texts and as DateTime members, and the latter are
  // written with a T and the offset +08:00. The expected value rests on the fixture's clock
  // standing at 5 March 2026, 10:00.
  EXPECT_EQ(j["签到数据"]["今日开启时间DateTime"], "2026-03-05T10:00:00+08:00") << "the writer's own date form";

  // A directly constructed record has no sign-in object and no date texts yet. These members are
  // still written, as null, so the number and order of keys stay the same.
  ExpectForm(eng::ToJson(Task数据()),
             With(keys, {{"签到数据", "null"}, {"活跃度日的日期", "null"}, {"活跃度周的周一", "null"}}),
             "new task record");
}

TEST_F(RecordFormTest, CompactTaskFormKeysOrderAndKinds) {
  User::Instance().Level进度1 = 5;
  UseTaskTable();
  Task数据& t = Task数据::Instance();
  t.Set活跃奖励(1, true);
  const eng::Json j = eng::ToJson(ServerTask::GetServerTask(t));
  const std::vector<Key> keys = {
      {"I", "boolean"},      {"sign", "object"},    {"daily", "array"},   {"main", "object"}, {"day", "number"},
      {"week", "number"},    {"sday", "string"},    {"weekone", "string"}, {"dayreward", "array"},
      {"weekreward", "array"}, {"level", "object"}, {"op", "array"},      {"collect", "array"},
  };
  ExpectForm(j, keys, "compact task form");
  ExpectForm(j["sign"], {{"start", "string"}, {"today", "string"}, {"days", "number"}, {"infos", "array"}}, "sign");
  ExpectForm(j["daily"][0], {{"key", "number"}, {"p", "number"}, {"reward", "boolean"}, {"date", "string"}}, "daily");
  ExpectForm(j["main"], {{"key", "number"}, {"p", "number"}, {"reward", "boolean"}}, "main");
  // The claim (1, true) is packed as a two-element array, with the flag turned into the number 1.
  EXPECT_EQ(eng::DumpJson(j["dayreward"]), "[[1,1]]");
  // The level-select entries shrink to one object: the row id is the member name and the claimed
  // flag its value.
  EXPECT_EQ(eng::DumpJson(j["level"]), R"({"501":false,"601":false})");

  // Six members of an empty form are null, while daily, dayreward and weekreward stay arrays and
  // level stays an object.
  ExpectForm(eng::ToJson(ServerTask()),
             With(keys, {{"sign", "null"}, {"main", "null"}, {"sday", "null"}, {"weekone", "null"}, {"op", "null"},
                         {"collect", "null"}}),
             "new compact task form");
}

TEST_F(RecordFormTest, CompactPlayerFormsKeysOrderAndKinds) {
  std::vector<Key> keys = {
      {"S", "number"},       {"I", "boolean"},     {"exp", "number"},     {"exp2", "number"},
      {"light", "number"},   {"collect", "number"}, {"op", "number"},     {"op2", "number"},
      {"curUser", "number"}, {"allQ", "number"},   {"level1", "number"},  {"name", "string"},
      {"openId", "string"},  {"avater", "string"}, {"level2", "array"},   {"L", "array"},
      {"reward", "array"},   {"D", "array"},       {"D2", "array"},       {"Finish", "array"},
      {"L2", "array"},       {"E1", "array"},      {"E2", "array"},       {"userLevel", "array"},
      {"hls", "array"},      {"Ad1", "array"},     {"Ad2", "array"},      {"date", "array"},
      {"shop", "array"},     {"xsm", "array"},     {"buff", "array"},
  };
  const User u = test::FullUser();
  const eng::Json j2 = eng::ToJson(ServerUser2::GetServerUser(u));
  ExpectForm(j2, keys, "ServerUser2");
  // ServerUser has the members of ServerUser2 plus C at the end, so the list may grow only after
  // the ServerUser2 check.
  keys.push_back({"C", "number"});
  const eng::Json j = eng::ToJson(ServerUser::GetServerUser(u));
  ExpectForm(j, keys, "ServerUser");

  // Numeric pairs lose the names t1 and t2 and become two-element arrays.
  EXPECT_EQ(eng::DumpJson(j["D"]), "[[0,500],[1,20]]");
  // Pairs that start with a text become objects with one member instead: ("体力", 2) gives {"体力":2}.
  EXPECT_EQ(eng::DumpJson(j["Ad2"]), R"([{"体力":2}])");
  EXPECT_EQ(eng::DumpJson(j["date"]), R"([{"登入":"2026/3/5 10:00:00"},{"hl":"1772676000"}])");
  EXPECT_EQ(eng::DumpJson(j["shop"]), R"([{"每日":[1,2]}])");
  // In a companion triple the number becomes the member name, as text, and the two texts become
  // its array.
  EXPECT_EQ(eng::DumpJson(j["xsm"]), R"([{"3":["101","500"]}])");
  EXPECT_EQ(j["S"], 1);

  ExpectForm(eng::ToJson(ServerUser::GetServerUser(User())),
             With(keys, {{"name", "null"}, {"openId", "null"}, {"avater", "null"}}), "form of a new record");
}

}  // namespace
