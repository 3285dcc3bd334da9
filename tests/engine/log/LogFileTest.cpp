#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// The log file as a game run leaves it: stderr quiet, defaults restored after.
class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetLevel(eng::LogLevel::Info);
    eng::Log::SetStderr(false);
    eng::Log::CloseFile();
  }
  void TearDown() override {
    eng::Log::CloseFile();
    eng::Log::SetStderr(true);
  }
  fs::path File() const { return dir_ / "logs" / "dragon.log"; }
  fs::path Kept(int n) const { return File().string() + "." + std::to_string(n); }

  // The lines of a text, each required to end with a newline.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      EXPECT_NE(end, std::string::npos) << "a line without its newline: " << text.substr(start);
      if (end == std::string::npos) end = text.size();
      out.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return out;
  }

  test::TempDir dir_;
};

TEST_F(LogFileTest, EveryLineEndsWithANewlineAndCarriesTheLevel) {
  ASSERT_TRUE(eng::Log::OpenFile(File()));
  struct Case {
    eng::LogLevel level;
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {eng::LogLevel::Info, "一行", {"[I] 一行"}},
      {eng::LogLevel::Info, "", {"[I] "}},
      {eng::LogLevel::Error, "第一行\n第二行", {"[E] 第一行", "[E] 第二行"}},
      {eng::LogLevel::Warning, "以换行结尾\n", {"[W] 以换行结尾"}},
      {eng::LogLevel::Info, "回车换行\r\n下一行\r\n", {"[I] 回车换行", "[I] 下一行"}},
      {eng::LogLevel::Info, "只有回车\r覆盖", {"[I] 只有回车", "[I] 覆盖"}},
      {eng::LogLevel::Info, "假装\n[E] 错误", {"[I] 假装", "[I] [E] 错误"}},
      {eng::LogLevel::Info, "空行\n\n之后", {"[I] 空行", "[I] ", "[I] 之后"}},
  };
  std::vector<std::string> want;
  for (const Case& c : cases) {
    eng::Log::Write(c.level, c.text);
    want.insert(want.end(), c.lines.begin(), c.lines.end());
  }
  const std::string text = test::ReadFile(File());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(Lines(text), want);

  // stderr gets the same lines.
  eng::Log::SetStderr(true);
  ::testing::internal::CaptureStderr();
  eng::Log::Warning("标准错误\n");
  eng::Log::Error("甲\n乙");
  eng::Log::SetStderr(false);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[W] 标准错误\n[E] 甲\n[E] 乙\n");
}

// A file an earlier run left at the cap or beyond is set aside whole before
// this run writes, with the game's own call and the default cap.
TEST_F(LogFileTest, AFullFileFromEarlierRunsIsSetAsideAtOpen) {
  fs::create_directories(File().parent_path());
  const std::string old(eng::LogRotation{}.maxBytes, 'x');
  std::ofstream(File(), std::ios::binary) << old << "\n";
  ASSERT_TRUE(eng::Log::OpenFile(File()));
  eng::Log::Info("本次运行");
  EXPECT_EQ(test::ReadFile(File()), "[I] 本次运行\n");
  EXPECT_EQ(test::ReadFile(Kept(1)), old + "\n");
}

TEST_F(LogFileTest, RotatesAtTheCapAndKeepsOnlyAFewOldFiles) {
  const eng::LogRotation rotation{100, 2};
  ASSERT_TRUE(eng::Log::OpenFile(File(), rotation));
  std::vector<std::string> written;
  // 22 bytes a line: four to a file.
  for (int i = 0; i < 40; ++i) {
    written.push_back("[I] 第" + std::to_string(100 + i) + "行xxxxxxxx");
    eng::Log::Info(written.back().substr(4));
  }
  EXPECT_FALSE(fs::exists(Kept(3))) << "older files beyond the kept ones are deleted";
  // Newest last: the kept files and the current one hold the latest lines
  // in order, each file within the cap and made of whole lines.
  std::vector<std::string> kept;
  for (const fs::path& p : {Kept(2), Kept(1), File()}) {
    ASSERT_TRUE(fs::exists(p)) << p;
    const std::string text = test::ReadFile(p);
    EXPECT_LE(text.size(), rotation.maxBytes) << p;
    for (auto& line : Lines(text)) kept.push_back(line);
  }
  EXPECT_EQ(kept, std::vector<std::string>(written.end() - 12, written.end())) << "the latest lines, none lost between";

  // A later run goes on appending to the current file until it is full.
  const std::string before = test::ReadFile(File());
  eng::Log::CloseFile();
  ASSERT_TRUE(eng::Log::OpenFile(File(), rotation));
  eng::Log::Info("x");
  EXPECT_EQ(test::ReadFile(File()), before + "[I] x\n");
}

TEST_F(LogFileTest, WithoutKeptFilesTheFileStartsAfresh) {
  ASSERT_TRUE(eng::Log::OpenFile(File(), eng::LogRotation{50, 0}));
  // 22 bytes a line: two fit under the cap.
  for (int i = 0; i < 10; ++i) eng::Log::Info("第" + std::to_string(i) + "行xxxxxxxxxx");
  EXPECT_FALSE(fs::exists(Kept(1)));
  EXPECT_EQ(test::ReadFile(File()), "[I] 第8行xxxxxxxxxx\n[I] 第9行xxxxxxxxxx\n");
}

}  // namespace
