/*
 * Runs 检查翻译 on a data directory and compares the text of the errors it returns, first for the
 * shipped tables and then for overlays with broken ones. The overlay's path is passed in directly,
 * so these tests need no Use(). The last test starts the game executable with --check-data and
 * reads the result from its output and exit code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "config/table_format/data_check.h"
#include "tests/core/support/CoreTest.h"
#include "tests/ui/support/UiDataDir.h"
#include "ui/localization/翻译检查.h"

namespace {

using ZanvLocalization::检查翻译;

class 翻译检查Test : public test::CoreTest {
 protected:
  static std::vector<std::string> Texts(const std::vector<cfg::DataError>& errors) {
    std::vector<std::string> out;
    for (const auto& e : errors) out.push_back(e.Text());
    return out;
  }
};

TEST_F(翻译检查Test, TheShippedTablesCoverEveryIdInThreeLanguages) {
  EXPECT_EQ(Texts(检查翻译(DRAGON_TEST_DATA_DIR)), std::vector<std::string>{});
}

TEST_F(翻译检查Test, BrokenRowsAreReportedByLine) {
  test::UiDataDir data;
  // Every id in use, then rows with faults of their own.
  std::string table = test::ReadFile(std::string(DRAGON_TEST_DATA_DIR) + "/localization/多语言.csv");
  // One fault per row: an empty 繁体中文 cell, {1} in 英文 against {0} in 中文, and an id the table
  // already holds. The shipped table has to end in a newline, or the first of these would join its
  // last row.
  table += "漏译,漏译,,Missing\n";
  table += "占位{0},占位{0},佔位{0},Slot {1}\n";
  table += "金币,重复,重複,Again\n";
  data.Write("localization/多语言.csv", table);
  // With a newline after each row, the number of newlines is the line number of the last row.
  const int last = static_cast<int>(std::count(table.begin(), table.end(), '\n'));
  EXPECT_EQ(Texts(检查翻译(data.path())),
            (std::vector<std::string>{
                "localization/多语言.csv:" + std::to_string(last - 2) + ": no 繁体中文 text for \"漏译\"",
                "localization/多语言.csv:" + std::to_string(last - 1) +
                    ": the placeholders of 英文 differ from 中文 in \"占位{0}\"",
                "localization/多语言.csv:" + std::to_string(last) + ": \"金币\" has an earlier row",
            }));
}

TEST_F(翻译检查Test, AnIdInUseWithoutARowAndAMalformedTableAreReported) {
  test::UiDataDir data;
  data.Write("localization/多语言.csv", "ID,中文,繁体中文,英文\n金币,金币,金幣,Gold\n");
  const std::vector<std::string> got = Texts(检查翻译(data.path()));
  // A missing row has no line, so a dash takes the place of the line number.
  EXPECT_NE(std::find(got.begin(), got.end(), "localization/多语言.csv:-: no row for \"{0}不足\" (code)"), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), "localization/多语言.csv:-: no row for \"噩梦\" (关卡配置 Id 1012)"),
            got.end());

  data.Write("localization/多语言图片.csv", "ID,中文\n[A],x\n");
  data.Write("localization/多语言.csv", "ID,中文,英文\n金币,金币\n");
  EXPECT_EQ(Texts(检查翻译(data.path())),
            (std::vector<std::string>{"localization/多语言.csv:2: 2 cells, the header has 3",
                                      "localization/多语言图片.csv:2: the image id has no [AB] or [RL] mark"}));
}

// --check-data counts the translation problems with the tables' own.
TEST_F(翻译检查Test, CheckDataReportsTranslationProblems) {
  test::UiDataDir data;
  data.Write("localization/多语言.csv",
             test::ReadFile(std::string(DRAGON_TEST_DATA_DIR) + "/localization/多语言.csv") + "坏,坏{0},壞{0},Bad\n");
  test::TempDir user;
  const std::string cmd = std::string("\"") + DRAGON_GAME_EXE + "\" --check-data --log-level off --data-dir \"" +
                          data.path().string() + "\" --user-dir \"" + (user / "u").string() + "\"";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_TRUE(p);
  std::array<char, 4096> buf;
  std::string out;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  // pclose waits for the child and returns a wait status, which has to be unpacked; a child ended
  // by a signal becomes -1 and fails the check.
  const int st = pclose(p);
  EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 1);
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 2u) << out;
  EXPECT_TRUE(lines[0].ends_with(": the placeholders of 英文 differ from 中文 in \"坏\"")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(", 1 error")) << lines[1];
}

}  // namespace
