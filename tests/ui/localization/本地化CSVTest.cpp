/*
 * Checks the CSV loader in both directions: unescaping cells, reading text and image tables from
 * lines, writing a table back, and validating outside text before use. Reading a text table also
 * replaces the manager's static list of languages, while reading images or a table that is too
 * short must leave it alone. Several tests therefore put a marker language into that list first.
 * The writer in turn takes its columns from the same list, so it has to be set before a table is
 * written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/localization/本地化CSV加载器.h"
#include "ui/localization/本地化管理器.h"

namespace {

using ZanvLocalization::本地化CSV加载器;
using ZanvLocalization::本地化管理器;

class 本地化CSVTest : public test::UiKitTest {};

TEST_F(本地化CSVTest, CellsAreUnescapedInOrderAndOtherwiseTakenAsWritten) {
  struct Row {
    std::string cell, text;
  };
  // Doubled quotes shrink to one while single quotes and blanks stay. In the last row the replaced
  // {comma} takes its own braces with it, so the remaining newLine} has no opening brace and is
  // left as text.
  const std::vector<Row> rows = {
      {"第{0}关{newLine}解锁", "第{0}关\n解锁"},
      {"第{0}关\\n解锁", "第{0}关\n解锁"},
      {"上限{comma}请开宝箱", "上限,请开宝箱"},
      {"a\\,b", "a,b"},
      {"说\"\"好\"\"", "说\"好\""},
      {"\"引号\"", "\"引号\""},
      {" 空格 ", " 空格 "},
      {"{comma}newLine}", ",newLine}"},
  };
  for (const Row& r : rows) EXPECT_EQ(本地化CSV加载器::反转义(r.cell), r.text) << r.cell;
}

TEST_F(本地化CSVTest, TheTextTableReadsItsHeaderAndRows) {
  eng::LogCapture log;
  auto t = 本地化CSV加载器::从路径加载CSV(std::vector<std::string>{
      "ID, 中文 ,英文\r",
      "金币,金币,Gold\r",
      "",
      "只有ID",
      "{0}不足{comma}快去,{0}不足{comma}快去,Not enough {0}{comma} go",
      "少一格,少一格",
      "多一格,多一格,More,多余",
      "金币,第二行,Second",
  });
  EXPECT_EQ(本地化管理器::所有语言(), (std::vector<std::string>{"中文", "英文"})) << "names trimmed";
  ASSERT_EQ(t.所有文本.size(), 5u) << "the empty line and the row without a comma are skipped";
  EXPECT_EQ(t.所有文本[0].ID, "金币");
  EXPECT_EQ(t.所有文本[0].获取文本("英文"), "Gold") << "the carriage return is trimmed";
  EXPECT_EQ(t.所有文本[0].枚举ID, 0);
  EXPECT_EQ(t.所有文本[1].ID, "{0}不足{comma}快去") << "the id keeps its escapes";
  EXPECT_EQ(t.所有文本[1].枚举ID, 3) << "skipped lines still count";
  EXPECT_EQ(t.所有文本[1].获取文本("英文"), "Not enough {0}, go");
  EXPECT_EQ(t.所有文本[2].获取文本("英文"), "") << "a missing cell gives no entry";
  EXPECT_EQ(t.所有文本[2].翻译列表.size(), 1u);
  EXPECT_EQ(t.所有文本[3].翻译列表.size(), 2u) << "cells past the languages are ignored";
  EXPECT_TRUE(log.Contains("从CSV加载了 5 条翻译"));
}

TEST_F(本地化CSVTest, ASecondColumnOfTheSameLanguageWins) {
  // Both columns bear the same name, so the second value overwrites the first and one entry
  // remains.
  auto t = 本地化CSV加载器::从路径加载CSV(std::vector<std::string>{"ID,英文,英文", "a,first,second"});
  EXPECT_EQ(t.所有文本[0].获取文本("英文"), "second");
  EXPECT_EQ(t.所有文本[0].翻译列表.size(), 1u);
}

TEST_F(本地化CSVTest, TooShortTablesAndMissingAssetsAreReported) {
  // A marker that would be gone if the failed load had already stored its header's languages.
  本地化管理器::设置语言列表({"旧"});
  eng::LogCapture log;
  EXPECT_TRUE(本地化CSV加载器::从路径加载CSV(std::vector<std::string>{"ID,中文"}).所有文本.empty());
  EXPECT_TRUE(log.Contains("CSV文件为空或没有数据行"));
  EXPECT_EQ(本地化管理器::所有语言(), std::vector<std::string>{"旧"}) << "the language list stays";
  EXPECT_TRUE(本地化CSV加载器::从路径加载CSV(ZanvLocalization::文本资源()).所有文本.empty());
  EXPECT_TRUE(log.Contains("CSV文件未找到: "));
  auto none = 本地化CSV加载器::从路径加载CSV(test::TempDir() / "没有.csv");
  EXPECT_TRUE(none.所有文本.empty());
  EXPECT_TRUE(log.ContainsSubstring("没有.csv"));
}

TEST_F(本地化CSVTest, AHeaderWithOnlyTheIdGivesNoLanguages) {
  auto t = 本地化CSV加载器::从路径加载CSV(std::vector<std::string>{"ID", "金币,金币"});
  EXPECT_TRUE(本地化管理器::所有语言().empty());
  ASSERT_EQ(t.所有文本.size(), 1u);
  EXPECT_TRUE(t.所有文本[0].翻译列表.empty());
}

TEST_F(本地化CSVTest, ImageRowsTakeTheirMarkAndAPathPerLanguage) {
  本地化管理器::设置语言列表({"不动"});
  // The four-character mark picks the way of loading and is cut from the id, and the path is built
  // from the language and the cell, as in 多语言/英文/title_en. The last row's first cell, [A], has
  // three characters and cannot hold a mark.
  auto t = 本地化CSV加载器::从路径加载多语言图片(std::vector<std::string>{
      "ID,中文,英文", "[AB]标题,标题_cn,title_en", "[RL]按钮,按钮,button", "[A],短,short"});
  EXPECT_EQ(本地化管理器::所有语言(), std::vector<std::string>{"不动"}) << "the image header is its own";
  ASSERT_EQ(t.所有文本.size(), 2u) << "a first cell shorter than its mark is no row";
  EXPECT_EQ(t.所有文本[0].ID, "标题");
  EXPECT_EQ(t.所有文本[0].翻译列表[1].加载参数, "多语言/英文/title_en");
  EXPECT_EQ(t.所有文本[0].翻译列表[1].加载方式, ZanvLocalization::加载方式::AB加载);
  EXPECT_EQ(t.所有文本[1].翻译列表[0].加载方式, ZanvLocalization::加载方式::Resource加载);
}

TEST_F(本地化CSVTest, TheWriterQuotesWhatTheReaderWouldSplit) {
  struct Row {
    std::string field, written;
  };
  // Besides commas and quotes, the tokens {comma} and {newLine} cause quoting too, though the
  // tokens themselves are written unchanged.
  for (const Row& r : std::vector<Row>{{"", ""},
                                       {"plain", "plain"},
                                       {"a,b", "\"a,b\""},
                                       {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                       {"x{comma}y", "\"x{comma}y\""},
                                       {"x{newLine}y", "\"x{newLine}y\""}})
    EXPECT_EQ(本地化CSV加载器::转义CSV字段(r.field), r.written) << r.field;

  本地化管理器::设置语言列表({"中文", "英文"});
  ZanvLocalization::所有翻译文本 table;
  ZanvLocalization::翻译词条 row;
  row.ID = "休息中{newLine}{0}";
  row.设置文本("休息中\n{0}", "中文");
  row.设置文本("Resting, {0}", "英文");
  table.所有文本.push_back(row);
  // The id goes out as it stands, while the texts are escaped: the real line break becomes
  // {newLine} and the comma in the English text {comma}. Cells that hold a token are then quoted.
  EXPECT_EQ(本地化CSV加载器::转换为CSV(table),
            "ID,中文,英文\n\"休息中{newLine}{0}\",\"休息中{newLine}{0}\",\"Resting{comma} {0}\"\n");

  test::TempDir dir;
  本地化CSV加载器::保存CSV(table, dir / "表.csv");
  const std::string bytes = test::ReadFile(dir / "表.csv");
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << "UTF-8 with a byte-order mark";
}

TEST_F(本地化CSVTest, OutsideTablesAreCheckedLineByLine) {
  using 问题 = 本地化CSV加载器::问题;
  struct Row {
    std::string text;
    bool image;
    std::vector<问题> faults;
  };
  const std::vector<Row> rows = {
      {"ID,中文,英文\n金币,金币,Gold\n", false, {}},
      {"\xEF\xBB\xBFID,中文\n金币,金币\n", false, {}},
      {"ID,中文,英文\n金币,金币\n", false, {{2, "2 cells, the header has 3"}}},
      {"名字,中文\n金币,金币\n", false, {{1, "the header does not start with ID"}}},
      {"ID\n金币\n", false, {{1, "the header names no language"}}},
      {"ID,中文\n", false, {{1, "no rows"}}},
      {"ID,中文\n\xFF\xFE,x\n", false, {{1, "not UTF-8 text"}}},
      {"ID,中文\n[A],x\n", true, {{2, "the image id has no [AB] or [RL] mark"}}},
  };
  for (const Row& r : rows) EXPECT_EQ(本地化CSV加载器::校验(r.text, r.image), r.faults) << r.text;
}

}  // namespace
