/*
 * Exercises the static Log interface and LogCapture: level parsing and filtering, captured
 * entries, file and stderr output, failed opens and writes from several threads. Level, stderr
 * switch and open file are shared by the whole process, so the fixture puts them into a known
 * state before each test. A capture sees messages without their prefix and as single entries,
 * whereas file and stderr output carry the "[I] ", "[W] " or "[E] " prefix.
 */
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

using test::TempDir;

using test::ReadFile;

// Every test starts from the defaults, with stderr quiet, and leaves them behind.
class LogTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::SetLevel(LogLevel::Info);
    Log::SetStderr(false);
    Log::CloseFile();
  }
  void TearDown() override {
    // The file is closed here because dir_ is a member and is destroyed only after TearDown, so no
    // log file is open in the folder by then.
    Log::CloseFile();
    Log::SetLevel(LogLevel::Info);
    Log::SetStderr(true);
  }
  TempDir dir_;
};

TEST_F(LogTest, ParseLevelAcceptsNamesInAnyCase) {
  const std::pair<const char*, LogLevel> cases[] = {
      {"info", LogLevel::Info},       {"INFO", LogLevel::Info},   {"Warning", LogLevel::Warning},
      {"wARNING", LogLevel::Warning}, {"error", LogLevel::Error}, {"ERROR", LogLevel::Error},
      {"off", LogLevel::Off},         {"Off", LogLevel::Off},
  };
  for (const auto& [text, want] : cases) {
    // Starts from a level other than the expected one (Off for "info", Info for the rest), so a
    // parser that returns true without setting the output fails.
    LogLevel got = want == LogLevel::Info ? LogLevel::Off : LogLevel::Info;
    EXPECT_TRUE(Log::ParseLevel(text, got)) << text;
    EXPECT_EQ(got, want) << text;
  }
}

TEST_F(LogTest, ParseLevelRejectsOtherTextAndLeavesOutputAlone) {
  // Shortened names, longer names, surrounding spaces and numbers are all refused: a level name
  // must match as a whole, apart from its case.
  for (const char* text : {"", "warn", "infos", " info", "info ", "err", "信息", "0", "none"}) {
    LogLevel out = LogLevel::Warning;
    EXPECT_FALSE(Log::ParseLevel(text, out)) << '"' << text << '"';
    EXPECT_EQ(out, LogLevel::Warning) << '"' << text << '"';
  }
}

TEST_F(LogTest, LevelFiltersLowerMessages) {
  struct Case {
    LogLevel min;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {LogLevel::Info, {"信息", "警告", "错误"}},
      {LogLevel::Warning, {"警告", "错误"}},
      {LogLevel::Error, {"错误"}},
      {LogLevel::Off, {}},
  };
  for (const Case& c : cases) {
    Log::SetLevel(c.min);
    EXPECT_EQ(Log::GetLevel(), c.min);
    // Created anew for each case, so the entries of the previous level do not count.
    LogCapture capture;
    Log::Info("信息");
    Log::Warning("警告");
    Log::Error("错误");
    // Off is a threshold and not a level to write at. With the minimum also at Off, a plain "level
    // >= minimum" test would let this message through.
    Log::Write(LogLevel::Off, "关闭级别的消息不写");
    EXPECT_EQ(capture.Lines(), c.kept) << "min level " << static_cast<int>(c.min);
  }
}

TEST_F(LogTest, CaptureRecordsExactTextsAndLevels) {
  LogCapture capture;
  Log::Info("读取存档 存档1");
  Log::Write(LogLevel::Warning, "贴图缺失：龙.png");
  // A message with a line break stays one entry in the capture.
  Log::Error("第一行\n第二行");
  Log::Info("");

  using E = std::pair<LogLevel, std::string>;
  const std::vector<E> want = {{LogLevel::Info, "读取存档 存档1"},
                               {LogLevel::Warning, "贴图缺失：龙.png"},
                               {LogLevel::Error, "第一行\n第二行"},
                               {LogLevel::Info, ""}};
  EXPECT_EQ(capture.Entries(), want);
  EXPECT_TRUE(capture.Contains("贴图缺失：龙.png"));
  EXPECT_FALSE(capture.Contains("贴图缺失"));          // exact match only
  EXPECT_FALSE(capture.Contains("[W] 贴图缺失：龙.png"));  // texts carry no prefix
  EXPECT_TRUE(capture.ContainsSubstring("龙.png"));
  EXPECT_TRUE(capture.ContainsSubstring("二行"));
  EXPECT_FALSE(capture.ContainsSubstring("凤凰"));

  capture.Clear();
  EXPECT_TRUE(capture.Lines().empty());
  Log::Info("清空之后");
  EXPECT_EQ(capture.Lines(), std::vector<std::string>{"清空之后"});
}

TEST_F(LogTest, NestedCapturesBothReceiveAndStopWhenDestroyed) {
  LogCapture outer;
  Log::Info("外");
  {
    // Lives only for this block. The message after it must reach the outer capture alone, which
    // shows that destroying the inner one leaves the outer one registered.
    LogCapture inner;
    Log::Info("内外都有");
    EXPECT_EQ(inner.Lines(), std::vector<std::string>{"内外都有"});
  }
  Log::Info("内已结束");
  EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"外", "内外都有", "内已结束"}));
}

TEST_F(LogTest, FileGetsPrefixedLinesImmediatelyAndAppends) {
  // The test creates neither of these folders, so OpenFile has to make the missing parents itself.
  const fs::path file = dir_.path() / "新目录" / "子目录" / "游戏.log";
  ASSERT_TRUE(Log::OpenFile(file));
  Log::Info("开始");
  Log::Warning("小心");
  Log::Error("失败");
  // Read while the file is still open: each line must already be out of any buffer.
  EXPECT_EQ(ReadFile(file), "[I] 开始\n[W] 小心\n[E] 失败\n");

  Log::SetLevel(LogLevel::Error);
  Log::Warning("被过滤");
  Log::CloseFile();
  // An error passes the current minimum level, so only the closed file can keep this line out. The
  // warning above is the opposite case: file open, level too low.
  Log::Error("关闭后不写入文件");
  Log::SetLevel(LogLevel::Info);

  // Opening the same path again must keep the earlier lines and add after them.
  ASSERT_TRUE(Log::OpenFile(file));
  Log::Info("第二次运行");
  Log::CloseFile();
  EXPECT_EQ(ReadFile(file), "[I] 开始\n[W] 小心\n[E] 失败\n[I] 第二次运行\n");
}

TEST_F(LogTest, StderrGetsPrefixedLinesUnlessTurnedOff) {
  Log::SetStderr(true);
  ::testing::internal::CaptureStderr();
  Log::Info("标准错误");
  Log::Error("出错了");
  // Turned off while stderr is still being captured, so a warning that slipped through would
  // appear in the compared text.
  Log::SetStderr(false);
  Log::Warning("不应出现");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[I] 标准错误\n[E] 出错了\n");
}

TEST_F(LogTest, OpenFileFailureReportsOnStderrAndKeepsLogging) {
  const fs::path good = dir_.path() / "good.log";
  ASSERT_TRUE(Log::OpenFile(good));
  const fs::path blocker = dir_.path() / "普通文件";
  // A regular file where the path below needs a folder, so the parent folder cannot be created.
  std::ofstream(blocker) << "x";

  LogCapture capture;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Log::OpenFile(blocker / "sub" / "a.log"));  // parent is a regular file
  EXPECT_FALSE(Log::OpenFile(dir_.path()));                 // a directory
  // SetUp turned stderr output off, yet the failure is expected here: a file that cannot be opened
  // is reported on stderr whatever the switch says.
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[E] "), std::string::npos) << err;
  EXPECT_NE(err.find((blocker / "sub" / "a.log").string()), std::string::npos) << err;
  // Each failed open also arrives in the capture as one message, two in all.
  EXPECT_EQ(capture.Lines().size(), 2u);

  // A failed open must not close or replace the file that was open before it.
  Log::Info("仍写入原文件");
  EXPECT_EQ(ReadFile(good), "[I] 仍写入原文件\n");
}

TEST_F(LogTest, ConcurrentWritesKeepLinesWhole) {
  const fs::path file = dir_.path() / "threads.log";
  ASSERT_TRUE(Log::OpenFile(file));
  constexpr int kThreads = 8;
  constexpr int kPerThread = 500;
  // Thread and message number make each text unique, so the set ends up with 8 * 500 = 4000
  // entries. Comparing the number of lines finds lost or doubled messages, comparing the sets
  // finds mixed ones.
  std::set<std::string> expected;
  {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      // Takes t by value, since the loop goes on changing it while the threads run.
      threads.emplace_back([t] {
        for (int i = 0; i < kPerThread; ++i) {
          Log::Info("线程" + std::to_string(t) + "消息" + std::to_string(i));
        }
      });
    }
    // All writers must have ended before the capture is read, or the count could fall short.
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) {
      for (int i = 0; i < kPerThread; ++i) {
        expected.insert("线程" + std::to_string(t) + "消息" + std::to_string(i));
      }
    }
    const auto lines = capture.Lines();
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), expected);
  }
  Log::CloseFile();

  std::istringstream in(ReadFile(file));
  std::set<std::string> fromFile;
  size_t count = 0;
  for (std::string line; std::getline(in, line); ++count) {
    // rfind with position 0 matches only at the start of the line. The prefix is 4 bytes long,
    // which is what substr(4) removes below.
    ASSERT_EQ(line.rfind("[I] ", 0), 0u) << line;
    fromFile.insert(line.substr(4));
  }
  EXPECT_EQ(count, expected.size());
  EXPECT_EQ(fromFile, expected);
}

}  // namespace
}  // namespace eng
