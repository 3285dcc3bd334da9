#include <gtest/gtest.h>

#include "core/common/Common.h"

namespace {

// The element numbers: 普 0, 木 1, 土 2, 水 3, 火 4, 金 5, 无 6, 五行 7, All 8.
enum class 元素 { 普, 木, 土, 水, 火, 金, 无, 五行, All };

TEST(CommonElementTest, CounterTableOverEveryPair) {
  // Rows: the first element; columns: the second.
  const int table[9][9] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0},   // 普
      {0, 0, 1, 0, 0, -1, 0, 0, 0},  // 木
      {0, -1, 0, 1, 0, 0, 0, 0, 0},  // 土
      {0, 0, -1, 0, 1, 0, 0, 0, 0},  // 水
      {0, 0, 0, -1, 0, 1, 0, 0, 0},  // 火
      {0, 1, 0, 0, -1, 0, 1, 0, 0},  // 金
      {0, 0, 0, 0, 0, -1, 0, 1, 0},  // 无
      {0, 0, 0, 0, 0, 0, -1, 0, 1},  // 五行
      {0, 0, 0, 0, 0, 0, 0, -1, 0},  // All
  };
  for (int a = 0; a < 9; ++a)
    for (int b = 0; b < 9; ++b) {
      EXPECT_EQ(Common::属性克制(a, b), table[a][b]) << a << " vs " << b;
      EXPECT_EQ(Common::属性克制(static_cast<元素>(a), static_cast<元素>(b)), table[a][b]) << "as an enumeration";
    }
}

}  // namespace
