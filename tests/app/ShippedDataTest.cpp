#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_format/data_check.h"
#include "tests/support/EngineFixture.h"

// The shipped design data against every table the game links: the later
// layers bring tables of their own (the share texts of the launch layer),
// which a suite of the table layer alone does not know.
namespace {

std::vector<std::string> Lines(const cfg::CheckResult& r) {
  std::vector<std::string> out;
  for (const auto& e : r.errors) out.push_back(e.Text());
  return out;
}

class DataCheckTest : public test::EngineTest {};

TEST_F(DataCheckTest, ShippedDataHasNoErrors) {
  cfg::CheckResult r = cfg::CheckDataDir(DRAGON_TEST_DATA_DIR);
  EXPECT_TRUE(r.ok()) << ::testing::PrintToString(Lines(r));
  EXPECT_EQ(r.tables, static_cast<int>(cfg::TableCatalog::Tables().size()));
  EXPECT_GT(r.rows, 2000);
}

}  // namespace
