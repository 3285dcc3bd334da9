/*
 * Exercises the storage base M1::Base数据缓存 with two small records: loading on the first Instance
 * call, saving with 及时保存数据, keeping unreadable text under a backup key, replacing the current
 * record from text, and gathering saves in 存档合并. Restart stands for a new run: it resets the
 * engine context but reopens the same settings file, so only what was saved comes back. Backup
 * keys carry the time of the manual clock, which makes them predictable.
 */
#include <gtest/gtest.h>

#include "core/persisted_record/存档合并.h"

#include <string>
#include <vector>

#include "core/persisted_record/Base数据缓存.h"
#include "core/persisted_record/组合类.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

// A record as a later version of the game would have it: 新字段 was added
// after texts were already stored. Its stored key is its qualified name, so
// the two records stand outside the unnamed namespace under names of this
// file's own.
class 存储测试记录 : public M1::Base数据缓存<存储测试记录> {
 public:
  // The level, the name and the new field have defaults other than zero or empty, so a key missing
  // from the text can be told apart from a value that was zeroed.
  int 等级 = 1;
  std::string 名字 = "无名";
  std::vector<组合类<int, int>> D;
  int 新字段 = 7;
  // Counts the Init calls. It is left out of ENG_FIELDS, so it is neither written nor read back.
  int inits = 0;

  void Init() override { ++inits; }
  存储测试记录& GetData() override { return Instance(); }
  using Base数据缓存::设置实例;
};
// The order given here is the order of the keys in the stored text, which the save test compares
// literally.
ENG_FIELDS(存储测试记录, 等级, 名字, D, 新字段)

namespace 存储测试 {
class 带命名空间记录 : public M1::Base数据缓存<带命名空间记录> {
 public:
  int v = 0;
  void Init() override {}
  带命名空间记录& GetData() override { return Instance(); }
};
ENG_FIELDS(带命名空间记录, v)
}  // namespace 存储测试

namespace {

class StoredRecordTest : public test::CoreTest {
 protected:
  // Keys of the store that start with the prefix.
  std::vector<std::string> BackupKeys(const std::string& key) {
    // Three names are probed: the plain suffix for n = 0, then the same with -2 and -3. A fourth
    // backup would not be counted.
    std::vector<std::string> out;
    for (int n = 0; n < 3; ++n) {
      std::string k = key + ".bad20260305-100000" + (n ? "-" + std::to_string(n + 1) : "");
      if (store().HasKey(k)) out.push_back(k);
    }
    return out;
  }
};

TEST_F(StoredRecordTest, KeyIsTheQualifiedTypeNameFollowedByHc) {
  EXPECT_EQ(存储测试记录::缓存Key(), "存储测试记录Hc");
  // In the key the namespace is joined to the class name with a dot, not with the C++ double
  // colon.
  EXPECT_EQ(存储测试::带命名空间记录::缓存Key(), "存储测试.带命名空间记录Hc");
}

TEST_F(StoredRecordTest, NoStoredTextGivesAFreshRecordAndWritesNothing) {
  eng::LogCapture cap;
  存储测试记录& r = 存储测试记录::Instance();
  EXPECT_EQ(r.等级, 1);
  EXPECT_EQ(r.inits, 1);
  EXPECT_EQ(&存储测试记录::Instance(), &r);
  EXPECT_EQ(r.inits, 1) << "Init runs once per run";
  EXPECT_FALSE(store().HasKey("存储测试记录Hc"));
  EXPECT_TRUE(cap.Lines().empty());
}

TEST_F(StoredRecordTest, SaveWritesFieldsInOrderAndLoadsBack) {
  存储测试记录& r = 存储测试记录::Instance();
  r.等级 = 12;
  r.D.push_back({2, 30});
  r.及时保存数据(true);
  const std::string text = R"({"等级":12,"名字":"无名","D":[{"t1":2,"t2":30}],"新字段":7})";
  EXPECT_EQ(store().GetString("存储测试记录Hc"), text);
  r.及时保存数据(false);
  EXPECT_EQ(store().GetString("存储测试记录Hc"), text);

  Restart();
  eng::LogCapture cap;
  存储测试记录& again = 存储测试记录::Instance();
  EXPECT_EQ(again.等级, 12);
  ASSERT_EQ(again.D.size(), 1u);
  EXPECT_EQ(again.D[0].t2, 30);
  EXPECT_EQ(again.inits, 1) << "Init runs on the installed record";
  EXPECT_EQ(cap.Lines(), (std::vector<std::string>{"============================有缓存了========================="}));
}

TEST_F(StoredRecordTest, OlderTextLeavesNewFieldsAtTheirDefaultsAndSkipsUnknownKeys) {
  store().SetString("存储测试记录Hc", R"({"等级":3,"旧字段":"x"})");
  存储测试记录& r = 存储测试记录::Instance();
  EXPECT_EQ(r.等级, 3);
  EXPECT_EQ(r.新字段, 7);
  EXPECT_EQ(r.名字, "无名");
}

TEST_F(StoredRecordTest, UnreadableTextIsKeptUnderABackupKey) {
  struct Case {
    const char* why;
    std::string text;
  };
  const std::vector<Case> cases{
      {"bad syntax", "{"},
      {"wrong kind", R"({"等级":"十二","名字":"老玩家"})"},
      {"not an object", "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The record is loaded once per context, so each case needs a new world. The settings file
    // survives that, and DeleteAll removes the text and the backup that the case before left in
    // it.
    Restart();
    store().DeleteAll();
    store().SetString("存储测试记录Hc", c.text);
    eng::LogCapture cap;
    存储测试记录& r = 存储测试记录::Instance();
    EXPECT_EQ(r.等级, 1) << "continues with a fresh record";
    EXPECT_EQ(r.inits, 1);
    auto backups = BackupKeys("存储测试记录Hc");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(store().GetString(backups[0]), c.text);
    ASSERT_EQ(cap.Entries().size(), 1u);
    EXPECT_EQ(cap.Entries()[0].first, eng::LogLevel::Error);
    EXPECT_TRUE(cap.ContainsSubstring(backups[0]));
    EXPECT_EQ(store().GetString("存储测试记录Hc"), c.text) << "the original stays until the next save";

    // The next save replaces the unreadable text, and the progress it held
    // is still there to recover.
    r.及时保存数据(true);
    EXPECT_NE(store().GetString("存储测试记录Hc"), c.text);
    EXPECT_EQ(store().GetString(backups[0]), c.text);
  }
}

TEST_F(StoredRecordTest, SecondBackupInTheSameSecondGetsItsOwnKey) {
  store().SetString("存储测试记录Hc", "{");
  存储测试记录::Instance();
  Restart();
  // Restart hands the old clock time to the new clock and nothing advances it, so both backups ask
  // for the same name and the second must get the -2 ending.
  store().SetString("存储测试记录Hc", "[");
  存储测试记录::Instance();
  auto backups = BackupKeys("存储测试记录Hc");
  ASSERT_EQ(backups.size(), 2u);
  EXPECT_EQ(store().GetString(backups[0]), "{");
  EXPECT_EQ(store().GetString(backups[1]), "[");
}

TEST_F(StoredRecordTest, SaveWithoutALoadedRecordWritesNothing) {
  // This object is not the one held by Instance. With no record loaded there, the save finds
  // nothing to write.
  存储测试记录 loose;
  loose.及时保存数据(true);
  EXPECT_FALSE(store().HasKey("存储测试记录Hc"));
}

TEST_F(StoredRecordTest, InstallingTextReplacesTheRecordAndKeepsTheOldOneUsable) {
  存储测试记录& first = 存储测试记录::Instance();
  first.等级 = 2;
  // Empty text and a list where a number belongs are both refused, and neither may disturb the
  // current record.
  EXPECT_FALSE(first.处理读取缓存("", true));
  EXPECT_FALSE(first.处理读取缓存(R"({"等级":[]})", true));
  EXPECT_EQ(&存储测试记录::Instance(), &first) << "a failed install leaves the current record";

  ASSERT_TRUE(first.处理读取缓存(R"({"等级":40})", true));
  // The record has to be fetched again after an install, because the earlier reference still
  // points to the replaced object with its level of 2.
  存储测试记录& now = 存储测试记录::Instance();
  EXPECT_NE(&now, &first);
  EXPECT_EQ(now.等级, 40);
  EXPECT_EQ(first.等级, 2) << "the replaced record is still alive for its holders";
  first.及时保存数据(true);
  EXPECT_EQ(store().GetString("存储测试记录Hc"), R"({"等级":40,"名字":"无名","D":[],"新字段":7})")
      << "a save writes the current record, whichever object it is called on";
}

TEST_F(StoredRecordTest, SaveWithoutAStoreIsReportedNotClaimed) {
  // The store is taken away before the record is first asked for, so loading has to work without
  // one as well.
  ctx().SetSettings(nullptr);
  存储测试记录& r = 存储测试记录::Instance();
  eng::LogCapture cap;
  r.及时保存数据(true);
  EXPECT_TRUE(cap.Contains("没有打开存储，未能保存: 存储测试记录Hc"));
}

}  // namespace

namespace {

// Inside a gathering scope saves wait for its end and go together; a record
// read meanwhile sees the gathered text.
TEST_F(StoredRecordTest, SavesInsideAGatheringScopeReachStorageWhenItCloses) {
  auto& a = 存储测试记录::Instance();
  auto& b = 存储测试::带命名空间记录::Instance();
  {
    // Only the end of the outer scope writes. Closing the inner one leaves the gathering open, so
    // the saves of both records reach the store together.
    M1::存档合并 outer;
    a.等级 = 5;
    a.及时保存数据(true);
    {
      M1::存档合并 inner;
      b.v = 9;
      b.及时保存数据(true);
    }
    EXPECT_TRUE(M1::存档合并::进行中());
    EXPECT_EQ(ctx().settings()->GetString(存储测试记录::缓存Key()), "") << "not yet written";
    // A second save of the same record replaces its gathered text, so level 6 and not 5 is read
    // back here and written at the end.
    a.等级 = 6;
    a.及时保存数据(true);
    std::string seen;
    EXPECT_TRUE(M1::detail::合并读取(存储测试记录::缓存Key(), seen));
    EXPECT_NE(seen.find("\"等级\":6"), std::string::npos);
  }
  EXPECT_FALSE(M1::存档合并::进行中());
  EXPECT_NE(ctx().settings()->GetString(存储测试记录::缓存Key()).find("\"等级\":6"), std::string::npos);
  EXPECT_NE(ctx().settings()->GetString(存储测试::带命名空间记录::缓存Key()).find("\"v\":9"), std::string::npos);
}

}  // namespace
