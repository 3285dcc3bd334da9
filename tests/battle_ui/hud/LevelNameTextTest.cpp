/*
 * Loads the shipped tables, confirms that the first level's name is among the texts in use, then
 * changes that name to one without a translation and expects the check to report it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/level_tables/关卡配置.h"
#include "config/table_format/data_check.h"
#include "config/table_format/全部表格.h"
#include "core/config_registry/Model管理器.h"
#include "tests/core/support/CoreTest.h"
#include "ui/localization/翻译检查.h"

namespace {

class LevelNameTextTest : public test::CoreTest {};

TEST_F(LevelNameTextTest, TheTranslationCheckNamesALevelNameWithoutARow) {
  ASSERT_TRUE(cfg::加载全部表格());
  auto* levels = M1::Model管理器::Instance()->GetModel<关卡配置>();
  ASSERT_NE(levels, nullptr);
  auto rows = levels->GetData();
  ASSERT_FALSE(rows.empty());
  bool listed = false;
  for (const auto& use : ZanvLocalization::文本清单::收集(DRAGON_TEST_DATA_DIR))
    listed = listed || (use.id == rows.front()->关卡名字 && use.出处.find("关卡配置") != std::string::npos);
  EXPECT_TRUE(listed) << "the shipped level names are ids in use";
  // The change is made to the loaded row, not to the data on disk, so the check has to work from
  // the tables in memory.
  rows.front()->关卡名字 = "第99章:无人之境";
  std::vector<std::string> problems;
  for (const auto& e : ZanvLocalization::检查翻译(DRAGON_TEST_DATA_DIR)) problems.push_back(e.Text());
  // Exactly one problem also means that the rest of the shipped texts must pass the check.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find("no row for \"第99章:无人之境\" (关卡配置 Id " + std::to_string(rows.front()->Id)),
            std::string::npos)
      << problems.front();
}

}  // namespace
