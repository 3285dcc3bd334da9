/*
 * Checks the deep copy and the shallow list copy in Common. Rows with nested shared parts, lists,
 * maps, optional fields and a sprite pointer go in; the tests then change the copy and look at the
 * source to see what is shared. The field visitors below tell the copy which members to walk, and
 * captured log lines pin down the order of its steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/common/Common.h"
#include "core/persisted_record/组合类.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "tests/core/common/CommonFixture.h"

namespace {

// A table row as the design data has them, with a nested shared part.
struct 测试奖励 {
  int Id = 0;
  int Count = 0;
};
ENG_FIELDS(测试奖励, Id, Count)

struct 测试行 {
  int Id = 0;
  std::string 名字;
  std::vector<组合类<int, int>> 参数;
  std::map<std::string, int> 计数;
  std::shared_ptr<测试奖励> 奖励;
  // The constructor fills it; a row read without it has none.
  std::optional<std::vector<int>> 默认列表 = std::vector<int>{1, 2, 3};
  // Like 默认列表, this starts out filled, so a copy that takes the constructor's value can be told
  // from one that stays empty.
  std::shared_ptr<测试奖励> 默认奖励 = std::make_shared<测试奖励>(测试奖励{9, 9});
  const eng::Sprite* 图 = nullptr;
  int 运行时 = 0;  // outside the field table
};
// Shared parts have no JSON form: the row's field table is written out.
template <class V>
void EngVisitFields(测试行& o, V&& v) {
  v("Id", o.Id);
  v("名字", o.名字);
  v("参数", o.参数);
  v("计数", o.计数);
  v("奖励", o.奖励);
  v("默认列表", o.默认列表);
  v("默认奖励", o.默认奖励);
  v("图", o.图);
}

// Can point to itself, which gives the copy a structure without an end.
struct 环节点 {
  int v = 0;
  std::shared_ptr<环节点> next;
};
template <class V>
void EngVisitFields(环节点& o, V&& v) {
  v("v", o.v);
  v("next", o.next);
}

class CommonCopyTest : public commontest::CommonTest {
 protected:
  // The values follow from the id, so Row(3) has the name 行3 and a reward count of 30. The two
  // default fields keep their initial contents.
  static std::shared_ptr<测试行> Row(int id) {
    auto r = std::make_shared<测试行>();
    r->Id = id;
    r->名字 = "行" + std::to_string(id);
    r->参数 = {{1, 10}, {2, 20}};
    r->计数 = {{"甲", 1}};
    r->奖励 = std::make_shared<测试奖励>(测试奖励{id, id * 10});
    return r;
  }
};

TEST_F(CommonCopyTest, ListsOfPairsBecomeNewPairsWithTheSameValues) {
  std::vector<组合类<std::string, int>> src{{"金币", 100}, {"灵玉", 5}};
  auto copy = Common::Copy(src);
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0].t1, "金币");
  EXPECT_EQ(copy[1].t2, 5);
  copy[0].t2 = 1;
  copy.push_back({"x", 0});
  EXPECT_EQ(src[0].t2, 100);
  EXPECT_EQ(src.size(), 2u);
}

TEST_F(CommonCopyTest, RowsAreCopiedDeeplyFieldByField) {
  eng::Sprite sprite;
  sprite.key = "龙头";
  auto src = Row(3);
  src->图 = &sprite;
  src->运行时 = 77;
  auto copy = Common::Copy(src);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), src.get());
  EXPECT_EQ(copy->Id, 3);
  EXPECT_EQ(copy->名字, "行3");
  EXPECT_EQ(copy->计数.at("甲"), 1);
  ASSERT_NE(copy->奖励, nullptr);
  EXPECT_NE(copy->奖励.get(), src->奖励.get()) << "nested rows are new objects";
  EXPECT_EQ(copy->奖励->Count, 30);
  EXPECT_EQ(copy->图, &sprite) << "sprites are shared, never copied";
  EXPECT_EQ(copy->运行时, 77) << "members outside the table come over with the type's own copy";
  // Changes in a map, a nested row and a list element of the copy must all leave the source as it
  // was.
  copy->计数["甲"] = 5;
  copy->奖励->Count = 0;
  copy->参数[0].t2 = -1;
  EXPECT_EQ(src->计数.at("甲"), 1);
  EXPECT_EQ(src->奖励->Count, 30);
  EXPECT_EQ(src->参数[0].t2, 10);
  // A null row copies to null, and a bare sprite pointer comes back as the same pointer.
  EXPECT_EQ(Common::Copy(std::shared_ptr<测试行>()), nullptr);
  EXPECT_EQ(Common::Copy(&sprite), &sprite);
}

TEST_F(CommonCopyTest, FieldsThatAreNoneTakeTheConstructorsValue) {
  测试行 src;
  // All three are emptied in the source, but only the first two have a constructor value to fall
  // back on; 奖励 therefore stays null in the copy.
  src.默认列表.reset();
  src.默认奖励.reset();
  src.奖励.reset();
  测试行 copy = Common::Copy(src);
  ASSERT_TRUE(copy.默认列表.has_value());
  EXPECT_EQ(*copy.默认列表, (std::vector<int>{1, 2, 3}));
  ASSERT_NE(copy.默认奖励, nullptr);
  EXPECT_EQ(copy.默认奖励->Id, 9);
  EXPECT_EQ(copy.奖励, nullptr);
}

TEST_F(CommonCopyTest, DictionariesGetCopiedKeysAndValues) {
  std::map<int, std::shared_ptr<测试奖励>> src{{1, std::make_shared<测试奖励>(测试奖励{1, 5})}};
  auto copy = Common::Copy(src);
  ASSERT_EQ(copy.size(), 1u);
  EXPECT_NE(copy[1].get(), src[1].get());
  copy[1]->Count = 99;
  // Adds a key to the copy only; the source must still have one entry.
  copy[2] = nullptr;
  EXPECT_EQ(src[1]->Count, 5);
  EXPECT_EQ(src.size(), 1u);
}

TEST_F(CommonCopyTest, ShallowListCopySharesTheRows) {
  std::vector<std::shared_ptr<测试行>> src{Row(1), Row(2)};
  auto list = Common::CopyList(src);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].get(), src[0].get());
  list.erase(list.begin());
  list.push_back(Row(9));
  EXPECT_EQ(src.size(), 2u);
  EXPECT_EQ(src[0]->Id, 1);
  // After the erase, the first row here is the source's second one, so the new name shows up in
  // src[1].
  list[0]->名字 = "改过";
  EXPECT_EQ(src[1]->名字, "改过") << "a row changed through either list is the same row";
  auto deep = Common::Copy(src);
  EXPECT_NE(deep[0].get(), src[0].get());
}

// Pins the exact log sequence. Each element goes through the copy twice, once before and once
// after its 再次复制 line, so 4 and 5 each log 准备复制 two times between the list's opening and closing
// lines.
TEST_F(CommonCopyTest, StepsAreLoggedAndListElementsCopiedTwice) {
  eng::LogCapture cap;
  auto copy = Common::Copy(std::vector<int>{4, 5});
  EXPECT_EQ(copy, (std::vector<int>{4, 5}));
  const std::vector<std::string> expected{
      "准备复制+List<int>", "属于List<>",      "转化值=List<int>",        "准备copy值=List<int>",
      "准备复制+4",         "属于string+IsValueType+", "再次复制+4=>4",    "准备复制+4",
      "属于string+IsValueType+", "准备复制+5", "属于string+IsValueType+", "再次复制+5=>5",
      "准备复制+5",         "属于string+IsValueType+", "最终copy+List<int>",
  };
  EXPECT_EQ(cap.Lines(), expected);

  cap.Clear();
  组合类<int, std::string> pair{7, "七"};
  auto p = Common::Copy(pair);
  EXPECT_EQ(p.t1, 7);
  EXPECT_EQ(p.t2, "七");
  EXPECT_FALSE(cap.Contains("属于List<>")) << "a pair is a record, not a generic list";
  EXPECT_TRUE(cap.Contains("属于string+"));
  EXPECT_TRUE(cap.ContainsSubstring("我的copy+组合类"));
  EXPECT_TRUE(cap.ContainsSubstring("我的copy T+组合类"));

  cap.Clear();
  Common::Copy(std::map<int, int>{{1, 2}});
  EXPECT_TRUE(cap.Contains("------------"));
  cap.Clear();
  Common::Copy(std::shared_ptr<测试奖励>());
  // A null pointer stops after the first line, with nothing after the plus sign.
  EXPECT_EQ(cap.Lines(), std::vector<std::string>{"准备复制+"});
}

TEST_F(CommonCopyTest, ACycleIsRefusedInsteadOfOverflowingTheStack) {
  auto n = std::make_shared<环节点>();
  n->next = n;
  // The level is global, so it is saved here and put back once the throwing copy is done.
  const eng::LogLevel level = eng::Log::GetLevel();
  eng::Log::SetLevel(eng::LogLevel::Warning);  // hundreds of step lines
  EXPECT_THROW(Common::Copy(n), std::runtime_error);
  eng::Log::SetLevel(level);
  // Breaks the cycle, which also lets the node be freed, since until now it owned itself. The copy
  // that follows shows that the refused one left nothing behind that blocks later calls.
  n->next.reset();
  auto ok = Common::Copy(n);
  EXPECT_NE(ok.get(), n.get()) << "copies work again afterwards";
}

}  // namespace
