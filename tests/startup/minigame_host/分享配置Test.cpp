/*
 * Checks how the share table makes a card for a category. Small tables are built in memory from
 * Row, and one test loads the real table through the model manager. A matching category gives a
 * new card mixed from the pool's rows, an unknown one gives the first row itself, and an empty
 * table gives null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/table_format/全部表格.h"
#include "core/config_registry/Model管理器.h"
#include "engine/core/Resources.h"
#include "startup/minigame_host/分享配置.h"
#include "tests/support/EngineFixture.h"

namespace {

using startup::分享Data;
using startup::分享配置;

// Type is filled in on purpose: a new card with an empty Type shows that only title, url and sId
// are carried over.
std::shared_ptr<分享Data> Row(int id, const std::string& title, const std::string& url, const std::string& sId,
                            const std::string& cat) {
  auto r = std::make_shared<分享Data>();
  r->Id = id;
  r->title = title;
  r->Type = "图文";
  r->url = url;
  r->sId = sId;
  r->分类 = cat;
  return r;
}

class 分享配置Test : public test::EngineTest {
 protected:
  分享配置 table_;
};

TEST_F(分享配置Test, OneRowPoolGivesANewCardLikeIt) {
  table_.设置Datas({Row(1, "通用标题", "u1", "s1", "通用"), Row(2, "结算标题", "u2", "s2", "结算")});
  auto card = table_.随机组合("结算");
  ASSERT_TRUE(card);
  EXPECT_NE(card, table_.GetData()[1]) << "a new card";
  EXPECT_EQ(card->title, "结算标题");
  EXPECT_EQ(card->url, "u2");
  EXPECT_EQ(card->sId, "s2");
  EXPECT_EQ(card->Id, 0);
  EXPECT_EQ(card->Type, "");
  EXPECT_EQ(card->分类, "");
}

TEST_F(分享配置Test, UnknownCategoryGivesTheFirstRowItself) {
  table_.设置Datas({Row(1, "通用标题", "u1", "s1", "通用"), Row(2, "结算标题", "u2", "s2", "结算")});
  // Compares pointers, so the fallback is the table's own row and not a copy; changing it would
  // change the table.
  EXPECT_EQ(table_.随机组合("体力"), table_.GetData()[0]);
  EXPECT_EQ(table_.随机组合("结算 "), table_.GetData()[0]) << "the category matches exactly";
  分享配置 empty;
  EXPECT_EQ(empty.随机组合("通用"), nullptr);
  EXPECT_EQ(分享配置::随机data({}), nullptr);
}

TEST_F(分享配置Test, TitleAndPictureAreDrawnApart) {
  table_.设置Datas({Row(1, "A", "ua", "sa", "通用"), Row(2, "B", "ub", "sb", "通用"), Row(3, "C", "uc", "sc", "其他")});
  std::set<std::string> seen;
  // Two rows give 2 x 2 pairs of title and picture. With 200 draws, missing one of the four by
  // chance is practically impossible.
  for (int i = 0; i < 200; ++i) {
    auto card = table_.随机组合("通用");
    ASSERT_TRUE(card);
    // Cutting the first letter leaves the row's mark, so "ub" and "sb" both give "b" and a mixed
    // pair would show.
    EXPECT_EQ(card->url.substr(1), card->sId.substr(1)) << "picture and share id come from one row";
    seen.insert(card->title + card->url);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Aua", "Aub", "Bua", "Bub"})) << "both draws cover the pool, independently";
}

TEST_F(分享配置Test, ShippedTableLoads) {
  // Loading fills the instance that the next line fetches, so it has to come first.
  M1::Model管理器::Instance()->加载表格({"分享配置"});
  分享配置* t = 分享配置::Instance();
  ASSERT_TRUE(t);
  ASSERT_FALSE(t->GetData().empty());
  for (const auto& r : t->GetData()) EXPECT_FALSE(r->title.empty());
  auto card = t->随机组合("结算");
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->title.empty());
}

}  // namespace
