/*
 * Checks the small records 组合类, 组合类3 and 组合类4 as plain values and as JSON: their defaults, the
 * order t1, t2 and so on in written text, and how reading treats missing keys and values of the
 * wrong kind. Text is made with eng::ToJsonText and read with eng::FromJsonText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/persisted_record/组合类.h"
#include "core/persisted_record/组合类3.h"
#include "core/persisted_record/组合类4.h"
#include "engine/json/FieldTable.h"

namespace {

// The gap in the values shows that an enum is written as its number: 紫 stands at index 2 but must
// appear as 3.
enum class 品质 { 白 = 0, 绿 = 1, 紫 = 3 };

TEST(PairRecordTest, NewRecordHoldsDefaults) {
  组合类<std::string, float> p;
  EXPECT_EQ(p.t1, "");
  EXPECT_EQ(p.t2, 0.0f);
  组合类4<int, bool, double, std::vector<int>> q;
  EXPECT_EQ(q.t1, 0);
  EXPECT_FALSE(q.t2);
  EXPECT_EQ(q.t3, 0.0);
  EXPECT_TRUE(q.t4.empty());
}

TEST(PairRecordTest, ListsWriteKeysInOrderAndReadBack) {
  std::vector<组合类<std::string, bool>> list{{"震动", true}, {"性能", false}};
  const std::string text = eng::ToJsonText(list);
  EXPECT_EQ(text, R"([{"t1":"震动","t2":true},{"t1":"性能","t2":false}])");
  std::vector<组合类<std::string, bool>> back;
  ASSERT_TRUE(eng::FromJsonText(text, back));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].t1, "震动");
  EXPECT_TRUE(back[0].t2);
  EXPECT_EQ(back[1].t1, "性能");
  EXPECT_FALSE(back[1].t2);
}

TEST(PairRecordTest, WiderRecordsAndNestedValuesUseOrdinaryForms) {
  struct Case {
    std::string text;
    std::string expected;
  };
  组合类<std::string, std::vector<int>> shop{"武器", {}};
  组合类3<int, std::string, std::string> seat{2, "", "1767225600"};
  组合类4<品质, float, bool, std::vector<int>> four{品质::紫, 0.5f, true, {1, 2}};
  const std::vector<Case> cases{
      {eng::ToJsonText(shop), R"({"t1":"武器","t2":[]})"},
      {eng::ToJsonText(seat), R"({"t1":2,"t2":"","t3":"1767225600"})"},
      {eng::ToJsonText(four), R"({"t1":3,"t2":0.5,"t3":true,"t4":[1,2]})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);

  组合类4<品质, float, bool, std::vector<int>> back;
  ASSERT_TRUE(eng::FromJsonText(cases[2].text, back));
  EXPECT_EQ(back.t1, 品质::紫);
  EXPECT_EQ(back.t4, (std::vector<int>{1, 2}));
}

TEST(PairRecordTest, MissingKeyKeepsDefaultAndWrongKindFails) {
  组合类<int, int> p;
  ASSERT_TRUE(eng::FromJsonText(R"({"t1":101})", p));
  EXPECT_EQ(p.t1, 101);
  EXPECT_EQ(p.t2, 0);

  // The record starts with values other than the defaults, so t1 still being 1 shows that even the
  // readable 5 is dropped when t2 fails. The error text has to name the failing key.
  组合类<int, int> q{1, 2};
  std::string err;
  EXPECT_FALSE(eng::FromJsonText(R"({"t1":5,"t2":"多"})", q, &err));
  EXPECT_EQ(q.t1, 1) << "a failed read changes nothing";
  EXPECT_NE(err.find("t2"), std::string::npos);
}

}  // namespace
