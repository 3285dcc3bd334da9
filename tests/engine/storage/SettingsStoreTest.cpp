#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstring>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KilledChild.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

static_assert(!std::is_copy_constructible_v<SettingsStore>);
static_assert(!std::is_copy_assignable_v<SettingsStore>);

using test::TempDir;

using test::ReadFile;

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// Runs SQL on its own connection, as another program would have built the file.
void ExecSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// Moved-aside databases in dir (side files excluded).
std::vector<fs::path> CorruptFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.find(".corrupt-") == std::string::npos) continue;
    if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal")) continue;
    out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool HasErrors(const LogCapture& capture) {
  for (const auto& [level, text] : capture.Entries()) {
    if (level == LogLevel::Error) return true;
  }
  return false;
}

class SettingsStoreTest : public ::testing::Test {
protected:
  void SetUp() override { Log::SetStderr(false); }
  void TearDown() override { Log::SetStderr(true); }

  fs::path Db() const { return dir_.path() / "设置.db"; }

  TempDir dir_;
};

struct Value {
  enum { String, Int, Float } kind;
  std::string s;
  int i = 0;
  float f = 0.f;
};

Value Str(std::string s) { return {Value::String, std::move(s)}; }
Value Int(int i) { return {Value::Int, {}, i}; }
Value Flt(float f) { return {Value::Float, {}, 0, f}; }

const std::vector<std::pair<std::string, Value>>& RoundTripCases() {
  static const std::vector<std::pair<std::string, Value>> cases = {
      {"玩家名字", Str("小龙")},
      {"空字符串", Str("")},
      {"多行", Str("第一行\n第二行\t制表")},
      {"含零字节", Str(std::string("前\0后", 7))},
      {"表情", Str("🐉🔥")},
      {"引号", Str("'; DROP TABLE prefs; --")},
      {"音量", Int(80)},
      {"最小整数", Int(INT_MIN)},
      {"最大整数", Int(INT_MAX)},
      {"负一", Int(-1)},
      {"零", Int(0)},
      {"亮度", Flt(0.1f)},
      {"负零", Flt(-0.f)},
      {"最大浮点", Flt(FLT_MAX)},
      {"最小非规格化", Flt(std::numeric_limits<float>::denorm_min())},
      {"无穷", Flt(-INFINITY)},
      {"非数", Flt(NAN)},
      {"", Str("空键")},
      {"'; DROP TABLE prefs; --", Int(7)},
      {"?1", Str("问号")},
      {"a%", Int(1)},
      {"ab", Int(2)},
      {"Key", Int(3)},
      {"key", Int(4)},
      {"音量 ", Int(5)},
  };
  return cases;
}

void Write(SettingsStore& store, const std::string& key, const Value& v) {
  switch (v.kind) {
    case Value::String: store.SetString(key, v.s); break;
    case Value::Int: store.SetInt(key, v.i); break;
    case Value::Float: store.SetFloat(key, v.f); break;
  }
}

void ExpectStored(const SettingsStore& store, const std::string& key, const Value& v) {
  EXPECT_TRUE(store.HasKey(key)) << key;
  switch (v.kind) {
    case Value::String: EXPECT_EQ(store.GetString(key, "默认"), v.s) << key; break;
    case Value::Int: EXPECT_EQ(store.GetInt(key, 12345), v.i) << key; break;
    case Value::Float: {
      const float got = store.GetFloat(key, 12345.f);
      if (std::isnan(v.f)) {
        EXPECT_TRUE(std::isnan(got)) << key;
      } else {
        EXPECT_EQ(std::memcmp(&got, &v.f, sizeof got), 0) << key << ": " << got << " vs " << v.f;
      }
      break;
    }
  }
}

TEST_F(SettingsStoreTest, RoundTripKeepsEveryKindAcrossReopen) {
  LogCapture capture;
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(Db()));
    EXPECT_TRUE(store.IsOpen());
    EXPECT_EQ(store.File(), Db());
    for (const auto& [key, v] : RoundTripCases()) Write(store, key, v);
    for (const auto& [key, v] : RoundTripCases()) ExpectStored(store, key, v);
    store.Save();
  }
  SettingsStore reopened;
  ASSERT_TRUE(reopened.Open(Db()));
  for (const auto& [key, v] : RoundTripCases()) ExpectStored(reopened, key, v);
  EXPECT_FALSE(HasErrors(capture));
  EXPECT_TRUE(CorruptFiles(dir_.path()).empty());
}

TEST_F(SettingsStoreTest, OverwriteReplacesValueAndKind) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(Db()));
  store.SetInt("难度", 1);
  store.SetInt("难度", 3);
  EXPECT_EQ(store.GetInt("难度"), 3);
  store.SetString("难度", "困难");
  EXPECT_EQ(store.GetString("难度"), "困难");
  EXPECT_EQ(store.GetInt("难度", -1), -1);
  store.SetFloat("难度", 2.5f);
  EXPECT_EQ(store.GetFloat("难度"), 2.5f);
  EXPECT_EQ(store.GetString("难度", "无"), "无");
}

TEST_F(SettingsStoreTest, MissingKeysGiveDefaults) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(Db()));
  store.SetInt("存在", 1);
  EXPECT_FALSE(store.HasKey("不存在"));
  EXPECT_EQ(store.GetString("不存在"), "");
  EXPECT_EQ(store.GetString("不存在", "默认"), "默认");
  EXPECT_EQ(store.GetInt("不存在"), 0);
  EXPECT_EQ(store.GetInt("不存在", -7), -7);
  EXPECT_EQ(store.GetFloat("不存在"), 0.f);
  EXPECT_EQ(store.GetFloat("不存在", 1.5f), 1.5f);
}

TEST_F(SettingsStoreTest, KindMismatchGivesDefault) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(Db()));
  store.SetString("字符串", "42");
  store.SetInt("整数", 42);
  store.SetFloat("浮点", 42.f);
  // Each stored kind read as the two others.
  EXPECT_EQ(store.GetInt("字符串", -1), -1);
  EXPECT_EQ(store.GetFloat("字符串", -1.f), -1.f);
  EXPECT_EQ(store.GetString("整数", "默认"), "默认");
  EXPECT_EQ(store.GetFloat("整数", -1.f), -1.f);
  EXPECT_EQ(store.GetString("浮点", "默认"), "默认");
  EXPECT_EQ(store.GetInt("浮点", -1), -1);
  // A mismatched read neither hides nor changes the value.
  EXPECT_TRUE(store.HasKey("字符串"));
  EXPECT_EQ(store.GetString("字符串"), "42");
  EXPECT_EQ(store.GetInt("整数"), 42);
  EXPECT_EQ(store.GetFloat("浮点"), 42.f);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllPersist) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(Db()));
    store.SetString("甲", "1");
    store.SetInt("乙", 2);
    store.SetFloat("丙", 3.f);
    store.DeleteKey("乙");
    store.DeleteKey("从未写过");
    EXPECT_TRUE(store.HasKey("甲"));
    EXPECT_FALSE(store.HasKey("乙"));
    EXPECT_EQ(store.GetInt("乙", -1), -1);
    EXPECT_TRUE(store.HasKey("丙"));
  }
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(Db()));
    EXPECT_TRUE(store.HasKey("甲"));
    EXPECT_FALSE(store.HasKey("乙"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("甲"));
    EXPECT_FALSE(store.HasKey("丙"));
    store.SetInt("之后", 9);
  }
  SettingsStore store;
  ASSERT_TRUE(store.Open(Db()));
  EXPECT_FALSE(store.HasKey("甲"));
  EXPECT_FALSE(store.HasKey("丙"));
  EXPECT_EQ(store.GetInt("之后"), 9);
}

TEST_F(SettingsStoreTest, ClosedStoreGivesDefaultsAndLogsLostWrites) {
  SettingsStore store;
  LogCapture capture;
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(store.GetInt("音量", 5), 5);
  EXPECT_EQ(store.GetString("名字", "无"), "无");
  EXPECT_FALSE(store.HasKey("音量"));
  EXPECT_FALSE(HasErrors(capture));  // reads are quiet
  store.SetInt("音量", 1);
  EXPECT_TRUE(capture.ContainsSubstring("音量"));

  ASSERT_TRUE(store.Open(Db()));
  store.SetInt("音量", 1);
  store.Close();
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(store.GetInt("音量", 5), 5);
}

TEST_F(SettingsStoreTest, OpenCreatesMissingParentDirectories) {
  const fs::path file = dir_.path() / "存档" / "玩家一" / "设置.db";
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetInt("音量", 3);
  EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(SettingsStoreTest, OpenFailsWhenPathIsADirectory) {
  fs::create_directories(Db());
  LogCapture capture;
  SettingsStore store;
  EXPECT_FALSE(store.Open(Db()));
  EXPECT_FALSE(store.IsOpen());
  EXPECT_TRUE(HasErrors(capture));
  EXPECT_TRUE(fs::is_directory(Db()));
  EXPECT_TRUE(CorruptFiles(dir_.path()).empty());
}

TEST_F(SettingsStoreTest, WriteBlockedByAnotherWriterIsLoggedNotThrown) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(Db()));
  store.SetInt("音量", 1);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Db().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture capture;
    EXPECT_NO_THROW(store.SetInt("音量", 2));
    EXPECT_TRUE(HasErrors(capture));
    EXPECT_TRUE(capture.ContainsSubstring("音量"));
  }
  EXPECT_EQ(store.GetInt("音量"), 1);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  LogCapture capture;
  store.SetInt("音量", 3);
  EXPECT_FALSE(HasErrors(capture));
  EXPECT_EQ(store.GetInt("音量"), 3);
}

TEST_F(SettingsStoreTest, LockedFileIsLeftAloneNotMovedAside) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(Db()));
    store.SetInt("音量", 80);
  }
  // Another game instance holding the file exclusively.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Db().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    LogCapture capture;
    SettingsStore store;
    EXPECT_FALSE(store.Open(Db()));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(HasErrors(capture));
    EXPECT_TRUE(CorruptFiles(dir_.path()).empty());
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  SettingsStore store;
  ASSERT_TRUE(store.Open(Db()));
  EXPECT_EQ(store.GetInt("音量"), 80);
}

TEST_F(SettingsStoreTest, KilledWriterKeepsEveryReportedWrite) {
  std::mt19937 rng(20240611);
  int lastReported = -1;
  for (int round = 0; round < 20; ++round) {
    // Child: count up from what the previous child left, reporting each returned write.
    const auto countForever = [this](int out) {
      SettingsStore store;
      if (!store.Open(Db())) _exit(2);
      for (int i = store.GetInt("计数", -1) + 1;; ++i) {
        store.SetInt("计数", i);
        store.SetString("最后写入", "第" + std::to_string(i) + "次");
        test::Report(out, i);
      }
    };
    const int writesBeforeKill = std::uniform_int_distribution<int>(1, 120)(rng);
    // Land the kill at varying points inside the next write.
    const unsigned sleepUs = std::uniform_int_distribution<unsigned>(0, 3000)(rng);
    const test::KilledChildResult child = test::RunAndKill(countForever, writesBeforeKill, sleepUs, lastReported);
    ASSERT_TRUE(child.forked);
    ASSERT_TRUE(child.alive) << "child stopped early, status " << child.status;
    ASSERT_TRUE(child.killed()) << child.status;

    LogCapture capture;
    SettingsStore store;
    ASSERT_TRUE(store.Open(Db()));
    const int stored = store.GetInt("计数", -1);
    // Every reported write survived; at most the one in flight got further.
    EXPECT_GE(stored, lastReported) << "round " << round;
    EXPECT_LE(stored, lastReported + 1) << "round " << round;
    const std::string last = store.GetString("最后写入");
    EXPECT_TRUE(last == "第" + std::to_string(stored) + "次" ||
                last == "第" + std::to_string(stored - 1) + "次")
        << last << " with count " << stored;
    EXPECT_FALSE(HasErrors(capture)) << "round " << round;
    ASSERT_TRUE(CorruptFiles(dir_.path()).empty()) << "round " << round;
  }
  EXPECT_GT(lastReported, 20);
}

// A file as some earlier run, another program or a broken disk left it at the store's path.
struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

void MakeFullStore(const fs::path& file) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  for (int i = 0; i < 400; ++i) {
    store.SetString("键" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
  }
  store.SetInt("音量", 80);
}

const std::vector<BadFile>& BadFiles() {
  static const std::vector<BadFile> files = {
      {"random bytes", [](const fs::path& p) { WriteAll(p, RandomBytes(8192, 1)); }},
      {"text", [](const fs::path& p) { WriteAll(p, "音量=80\n这不是数据库\n"); }},
      {"sqlite header then garbage",
       [](const fs::path& p) {
         WriteAll(p, std::string("SQLite format 3\0", 16) + RandomBytes(4080, 2));
       }},
      {"truncated store",
       [](const fs::path& p) {
         MakeFullStore(p);
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
      {"damaged page",
       [](const fs::path& p) {
         MakeFullStore(p);
         std::string bytes = ReadFile(p);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         bytes.replace(2 * 4096 + 8, 600, RandomBytes(600, 3));
         WriteAll(p, bytes);
       }},
      {"prefs with other columns",
       [](const fs::path& p) {
         ExecSql(p, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('音量', 1)");
       }},
      {"prefs without kind",
       [](const fs::path& p) { ExecSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"); }},
      {"prefs key not primary",
       [](const fs::path& p) { ExecSql(p, "CREATE TABLE prefs(key TEXT, kind INTEGER, value)"); }},
      {"prefs is a view",
       [](const fs::path& p) {
         ExecSql(p, "CREATE TABLE t(key TEXT PRIMARY KEY, kind INTEGER, value);"
                    "CREATE VIEW prefs AS SELECT * FROM t");
       }},
      {"another program's database",
       [](const fs::path& p) { ExecSql(p, "CREATE TABLE scores(name TEXT, score INTEGER)"); }},
  };
  return files;
}

TEST_F(SettingsStoreTest, BadFileIsMovedAsideAndFreshStoreCreated) {
  const std::regex movedName(R"(设置\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    TempDir dir;
    const fs::path db = dir.path() / "设置.db";
    bad.make(db);
    ASSERT_FALSE(HasFatalFailure());
    const std::string original = ReadFile(db);

    LogCapture capture;
    SettingsStore store;
    ASSERT_TRUE(store.Open(db));
    const auto moved = CorruptFiles(dir.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(std::regex_match(moved[0].filename().string(), movedName)) << moved[0];
    EXPECT_EQ(moved[0].parent_path(), db.parent_path());
    EXPECT_TRUE(ReadFile(moved[0]) == original) << "moved copy differs from the original bytes";
    EXPECT_TRUE(capture.Contains("设置存储损坏，已移到 " + moved[0].string()));
    EXPECT_TRUE(capture.ContainsSubstring(db.string()));

    // The fresh store is empty and works.
    EXPECT_FALSE(store.HasKey("音量"));
    EXPECT_FALSE(store.HasKey("键1"));
    store.SetInt("音量", 55);
    store.Close();
    capture.Clear();
    ASSERT_TRUE(store.Open(db));
    EXPECT_EQ(store.GetInt("音量"), 55);
    EXPECT_FALSE(HasErrors(capture));
    EXPECT_EQ(CorruptFiles(dir.path()).size(), 1u);
  }
}

TEST_F(SettingsStoreTest, SideFilesMoveWithTheDatabase) {
  WriteAll(Db(), RandomBytes(4096, 4));
  const std::string walBytes = RandomBytes(5000, 5);
  WriteAll(Db().string() + "-wal", walBytes);
  WriteAll(Db().string() + "-shm", RandomBytes(32768, 6));

  SettingsStore store;
  ASSERT_TRUE(store.Open(Db()));
  const auto moved = CorruptFiles(dir_.path());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(ReadFile(moved[0].string() + "-wal") == walBytes);
  EXPECT_TRUE(fs::exists(moved[0].string() + "-shm"));
  store.SetInt("音量", 1);
  EXPECT_EQ(store.GetInt("音量"), 1);
}

TEST_F(SettingsStoreTest, MovedCopyKeepsRowsStillInTheWal) {
  // A foreign WAL-mode database whose only row has not been checkpointed into the main file.
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Db().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE prefs(name TEXT, data);"
                           "INSERT INTO prefs VALUES('音量', 80)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
  }
  ASSERT_TRUE(fs::exists(Db().string() + "-wal"));

  SettingsStore store;
  ASSERT_TRUE(store.Open(Db()));
  store.Close();
  const auto moved = CorruptFiles(dir_.path());
  ASSERT_EQ(moved.size(), 1u);

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(moved[0].c_str(), &db), SQLITE_OK);
  std::string data;
  sqlite3_exec(
      db, "SELECT data FROM prefs WHERE name = '音量'",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        return 0;
      },
      &data, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(data, "80");
}

TEST_F(SettingsStoreTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
  std::vector<std::string> originals;
  for (unsigned i = 0; i < 3; ++i) {
    originals.push_back(RandomBytes(4096, 10 + i));
    WriteAll(Db(), originals.back());
    SettingsStore store;
    ASSERT_TRUE(store.Open(Db()));
  }
  const auto moved = CorruptFiles(dir_.path());
  ASSERT_EQ(moved.size(), 3u);
  std::vector<std::string> kept;
  for (const auto& m : moved) kept.push_back(ReadFile(m));
  std::sort(kept.begin(), kept.end());
  std::sort(originals.begin(), originals.end());
  EXPECT_EQ(kept, originals);
}

TEST_F(SettingsStoreTest, UsableFilesAreNeverMoved) {
  struct Good {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool hasVolume;
  };
  const Good goods[] = {
      {"own store", [](const fs::path& p) { MakeFullStore(p); }, true},
      {"empty file", [](const fs::path& p) { WriteAll(p, ""); }, false},
      {"empty database", [](const fs::path& p) { ExecSql(p, "PRAGMA user_version = 1"); }, false},
      {"store with an extra table",
       [](const fs::path& p) {
         ExecSql(p,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                 "INSERT INTO prefs VALUES('音量', 1, 80);"
                 "CREATE TABLE extra(x)");
       },
       true},
  };
  for (const Good& good : goods) {
    SCOPED_TRACE(good.name);
    TempDir dir;
    const fs::path db = dir.path() / "设置.db";
    good.make(db);
    LogCapture capture;
    SettingsStore store;
    ASSERT_TRUE(store.Open(db));
    EXPECT_TRUE(CorruptFiles(dir.path()).empty());
    EXPECT_FALSE(HasErrors(capture));
    EXPECT_EQ(store.GetInt("音量", -1), good.hasVolume ? 80 : -1);
    store.SetInt("新键", 1);
    EXPECT_EQ(store.GetInt("新键"), 1);
  }
}

}  // namespace
}  // namespace eng

namespace {

// Several keys in one transaction: all of them are there afterwards, also
// for a store opened again.
TEST(SettingsStoreSetStringsTest, WritesEveryKeyTogether) {
  test::TempDir dir;
  {
    eng::SettingsStore s;
    ASSERT_TRUE(s.Open(dir / "s.db"));
    s.SetString("a", "old");
    EXPECT_TRUE(s.SetStrings({{"a", "new"}, {"b", "two"}, {"a", "newer"}}));
    EXPECT_EQ(s.GetString("a"), "newer");
    EXPECT_EQ(s.GetString("b"), "two");
    EXPECT_TRUE(s.SetStrings({}));
  }
  eng::SettingsStore again;
  ASSERT_TRUE(again.Open(dir / "s.db"));
  EXPECT_EQ(again.GetString("a"), "newer");
  EXPECT_EQ(again.GetString("b"), "two");
}

TEST(SettingsStoreSetStringsTest, AClosedStoreWritesNothingAndSaysSo) {
  eng::LogCapture log;
  eng::SettingsStore s;
  EXPECT_FALSE(s.SetStrings({{"a", "1"}}));
  EXPECT_TRUE(log.ContainsSubstring("设置存储未打开"));
}

}  // namespace
