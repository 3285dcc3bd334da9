/*
 * Exercises the CSV template in both directions, from text to typed rows and from rows back to
 * text. Row structs are described through ENG_FIELDS, SetContent fills `v` by header name, and the
 * constructor taking a vector produces `content`. Bad cells are checked through the return value
 * and the captured log together. The last cases cover rejection of a whole text and loading from a
 * path, where the report also says where the bad line is.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/config_registry/CSV.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

namespace {

struct 名字行 {
  int Id = 0;
  std::string 名字;
};
ENG_FIELDS(名字行, Id, 名字)

struct 全类型行 {
  // Id and 名字 start with values that no empty cell produces, so a cell read as empty can be told
  // from a field that was not touched.
  int Id = -1;
  float 速度 = 0;
  std::string 名字 = "默认";
  std::vector<int> 列表;
  bool 开关 = false;
};
ENG_FIELDS(全类型行, Id, 速度, 名字, 列表, 开关)

struct 乱序行 {
  // b is declared before a, so declaration order and name order give different headers.
  int Id = 0;
  int b = 0;
  int a = 0;
};
ENG_FIELDS(乱序行, Id, b, a)

class CsvTest : public test::CoreTest {};

TEST_F(CsvTest, ReadsRowsByHeaderNamesWithOrWithoutCarriageReturns) {
  for (const std::string text : {"Id,名字\n1,甲\n", "Id,名字\r\n1,甲\r\n"}) {
    CSV<名字行> t;
    eng::LogCapture cap;
    ASSERT_TRUE(t.SetContent(text));
    ASSERT_EQ(t.v.size(), 1u) << "the empty text after the last line feed is skipped";
    EXPECT_EQ(t.v[0].Id, 1);
    EXPECT_EQ(t.v[0].名字, "甲");
    EXPECT_EQ(t.content, text);
    EXPECT_TRUE(cap.Lines().empty());
  }
}

TEST_F(CsvTest, HeaderOnlyGivesNoRows) {
  CSV<名字行> t;
  EXPECT_TRUE(t.SetContent("Id,名字"));
  EXPECT_TRUE(t.v.empty());
  EXPECT_TRUE(t.SetContent("Id,名字\n"));
  EXPECT_TRUE(t.v.empty());
}

TEST_F(CsvTest, UnknownColumnIsLoggedForEveryRowAndRowsAreKept) {
  CSV<名字行> t;
  eng::LogCapture cap;
  ASSERT_TRUE(t.SetContent("Id,备注,名字\n1,x,甲\n2,y,乙\n"));
  ASSERT_EQ(t.v.size(), 2u);
  EXPECT_EQ(t.v[1].名字, "乙");
  // Two rows give two identical messages. Comparing the whole list also fails on any extra line.
  EXPECT_EQ(cap.Lines(), (std::vector<std::string>(2, "字段与类不符合备注=>名字行")));
}

TEST_F(CsvTest, CellFormsByFieldType) {
  CSV<全类型行> t;
  eng::LogCapture cap;
  // The first row needs the blanks around 7 trimmed and its empty 名字 cell must override the
  // default. The last row ends in a comma, so its fourth cell exists but is empty, which gives an
  // empty list. 开关 is absent from the header, and that is not reported.
  ASSERT_TRUE(t.SetContent("Id,速度,名字,列表\n 7 ,1.5,,[3;4]\n+8,-2,乙,[]\n-9,3e2,丙,\n"));
  ASSERT_EQ(t.v.size(), 3u);
  EXPECT_EQ(t.v[0].Id, 7);
  EXPECT_FLOAT_EQ(t.v[0].速度, 1.5f);
  EXPECT_EQ(t.v[0].名字, "") << "an empty cell gives an empty text";
  EXPECT_EQ(t.v[0].列表, (std::vector<int>{3, 4}));
  EXPECT_EQ(t.v[1].Id, 8);
  EXPECT_TRUE(t.v[1].列表.empty());
  EXPECT_EQ(t.v[2].Id, -9);
  EXPECT_FLOAT_EQ(t.v[2].速度, 300.f);
  EXPECT_TRUE(t.v[2].列表.empty());
  EXPECT_TRUE(cap.Lines().empty());
}

TEST_F(CsvTest, IntegerCellConversions) {
  struct Case {
    std::string cell;
    std::optional<int> value;
  };
  // A cell must be an integer as a whole: "5.0" and "1x" fail on what follows the digits, "+-5" on
  // its second sign, and 99999999999 does not fit a 32-bit int.
  const std::vector<Case> cases{{"12", 12},
                                {" -3 ", -3},
                                {"+5", 5},
                                {"5.0", std::nullopt},
                                {"", std::nullopt},
                                {"+-5", std::nullopt},
                                {"1x", std::nullopt},
                                {"99999999999", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    eng::LogCapture cap;
    EXPECT_EQ(CSV<名字行>::ChangeObject<int>(c.cell), c.value);
    if (!c.value) {
      EXPECT_TRUE(cap.Contains("值不是int" + c.cell));
    }
  }
  eng::LogCapture cap;
  EXPECT_EQ(CSV<名字行>::ChangeObject<float>("快"), std::nullopt);
  EXPECT_TRUE(cap.Contains("值不是float快"));
}

TEST_F(CsvTest, BooleanIsWrittenButNotRead) {
  全类型行 r;
  r.开关 = true;
  CSV<全类型行> t(std::vector<全类型行>{r});
  EXPECT_NE(t.content.find("True"), std::string::npos);
  eng::LogCapture cap;
  // A bool column does not reject the text: the row is kept and the flag stays at its default.
  ASSERT_TRUE(t.SetContent("Id,开关\n1,True\n"));
  EXPECT_FALSE(t.v[0].开关);
  EXPECT_TRUE(cap.Contains("需要补充字段处理bool"));
}

TEST_F(CsvTest, WritesColumnsInNameOrderWithIdFirst) {
  // The braces fill Id=1, b=2, a=3 by declaration order, so 1,3,2 under Id,a,b shows that values
  // move with their columns.
  CSV<乱序行> t(std::vector<乱序行>{{1, 2, 3}});
  EXPECT_EQ(t.content, "Id,a,b\n1,3,2\n");
  EXPECT_EQ(t.ToString(), t.content);
}

TEST_F(CsvTest, WrittenTableReadsBackIntoEqualRows) {
  std::vector<全类型行> rows(2);
  rows[0] = {5, 0.25f, "甲", {1, 2, 3}, false};
  rows[1] = {6, -1.5f, "乙", {}, false};
  CSV<全类型行> out(rows);
  // After Id the columns follow the character codes of their names, and an empty list is written
  // as an empty cell, not as [].
  EXPECT_EQ(out.content, "Id,列表,名字,开关,速度\n5,[1;2;3],甲,False,0.25\n6,,乙,False,-1.5\n");
  // Booleans do not read back; leave them out of the round trip.
  std::string text = out.content;
  CSV<全类型行> back;
  ASSERT_TRUE(back.SetContent("Id,列表,名字,速度\n5,[1;2;3],甲,0.25\n6,,乙,-1.5\n"));
  ASSERT_EQ(back.v.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(back.v[i].Id, rows[i].Id);
    EXPECT_EQ(back.v[i].速度, rows[i].速度);
    EXPECT_EQ(back.v[i].名字, rows[i].名字);
    EXPECT_EQ(back.v[i].列表, rows[i].列表);
  }
}

TEST_F(CsvTest, MalformedLineRejectsTheTextAndKeepsTheCurrentRows) {
  struct Case {
    std::string text;
    std::string log;
  };
  const std::vector<Case> cases{
      {"Id,名字\n1,甲\nx,乙\n", "值不是intx (文本:3)"},
      {"Id,名字\n1,甲\n2\n", "列数不足: 需要2列，只有1列 (文本:3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CSV<名字行> t;
    ASSERT_TRUE(t.SetContent("Id,名字\n9,旧\n"));
    eng::LogCapture cap;
    EXPECT_FALSE(t.SetContent(c.text));
    EXPECT_TRUE(cap.Contains(c.log)) << testing::PrintToString(cap.Lines());
    ASSERT_EQ(t.v.size(), 1u);
    EXPECT_EQ(t.v[0].名字, "旧");
    EXPECT_EQ(t.content, "Id,名字\n9,旧\n");
  }
  CSV<全类型行> lists;
  eng::LogCapture cap;
  EXPECT_FALSE(lists.SetContent("Id,列表\n1,[1;a]\n"));
  // The report quotes the failing element a, not the whole list cell.
  EXPECT_TRUE(cap.Contains("值不是inta (文本:2)"));
}

TEST_F(CsvTest, FileConstructorNamesTheFileInReports) {
  {
    eng::LogCapture cap;
    CSV<名字行> missing(dir_ / "absent.csv");
    EXPECT_TRUE(missing.v.empty());
    EXPECT_TRUE(cap.Lines().empty());
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next line opens it.
  std::ofstream(dir_ / "levels.csv") << "Id,名字\n1,甲\n2,乙\n";
  CSV<名字行> ok(dir_ / "levels.csv");
  EXPECT_EQ(ok.v.size(), 2u);

  std::ofstream(dir_ / "bad.csv") << "Id,名字\n1,甲\n二,乙\n";
  eng::LogCapture cap;
  CSV<名字行> bad(dir_ / "bad.csv");
  EXPECT_TRUE(bad.v.empty());
  EXPECT_TRUE(cap.Contains("值不是int二 (bad.csv:3)"));
}

}  // namespace
