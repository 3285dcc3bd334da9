#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "config/table_format/data_check.h"
#include "tests/core/support/CoreTest.h"
#include "tests/ui/support/UiDataDir.h"
#include "ui/localization/翻译检查.h"

// The translation check knows what the affix cards show besides the affix
// texts: the weapons' names and ranges.
namespace {

class AffixTextsTest : public test::CoreTest {};

TEST_F(AffixTextsTest, AWeaponNameOrRangeWithoutARowIsReportedByItsWeapon) {
  test::UiDataDir data;
  // The shipped table without the pistol's name and the long range.
  std::string kept;
  std::istringstream in(test::ReadFile(std::string(DRAGON_TEST_DATA_DIR) + "/localization/多语言.csv"));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("手枪,", 0) != 0 && line.rfind("远,", 0) != 0) kept += line + "\n";
  data.Write("localization/多语言.csv", kept);
  std::vector<std::string> got;
  for (const auto& e : ZanvLocalization::检查翻译(data.path())) got.push_back(e.Text());
  EXPECT_NE(std::find(got.begin(), got.end(), "localization/多语言.csv:-: no row for \"手枪\" (武器单独配置 武器ID 1000)"),
            got.end());
  EXPECT_TRUE(std::any_of(got.begin(), got.end(), [](const std::string& s) {
    return s.find("no row for \"远\" (武器单独配置 武器ID") != std::string::npos;
  }));
  // The shipped table has every one.
  EXPECT_TRUE(ZanvLocalization::检查翻译(DRAGON_TEST_DATA_DIR).empty());
}

}  // namespace
