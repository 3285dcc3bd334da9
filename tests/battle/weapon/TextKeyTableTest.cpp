#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "battle/weapon/文本键表.h"

namespace {

// The table against a plain list of (key, value) in order of addition: every
// operation, on tables small enough to be scanned and large enough to go
// through the index, with removals and emptyings in between.
using 参考 = std::vector<std::pair<std::string, int>>;

参考::iterator 参考找(参考& ref, const std::string& k) {
  return std::find_if(ref.begin(), ref.end(), [&](const auto& e) { return e.first == k; });
}

// The keys of a case: short ones, carriage GUIDs (36 characters, the same
// but for their last digits) and texts too long for an entry.
std::string 键(int shape, int k) {
  const std::string n = std::to_string(k);
  switch (shape) {
    case 0:
      return "车厢" + n;
    case 1:
      return "3f2a9c1e-77b0-4d21-8e5a-" + std::string(12 - n.size(), '0') + n;
    default:
      return std::string(60, 'k') + n;
  }
}

void 对照(文本键表<int>& t, 参考& ref, int shape, int pool, const std::string& step) {
  ASSERT_EQ(t.数量(), ref.size()) << step;
  size_t i = 0;
  for (const auto& e : t) {
    ASSERT_LT(i, ref.size()) << step;
    EXPECT_EQ(e.键.文本(), ref[i].first) << step << " entry " << i;
    EXPECT_EQ(e.值, ref[i].second) << step << " entry " << i;
    ++i;
  }
  for (int k = 0; k < pool; ++k) {
    const std::string key = 键(shape, k);
    auto it = 参考找(ref, key);
    const int* v = t.找(key);
    ASSERT_EQ(v != nullptr, it != ref.end()) << step << " key " << key;
    if (v) {
      EXPECT_EQ(*v, it->second) << step << " key " << key;
    }
  }
}

TEST(TextKeyTableTest, EveryOperationAgreesWithAPlainListAtEverySize) {
  struct Case {
    int shape;  // of the keys (see 键)
    int pool;   // distinct keys in play
    int steps;
  };
  const Case cases[] = {{0, 4, 400},  {0, 12, 1500}, {0, 60, 3000}, {0, 400, 6000},
                        {1, 12, 1500}, {1, 60, 3000}, {1, 400, 6000}, {2, 12, 1500}, {2, 60, 2000}};
  for (const Case& c : cases) {
    std::mt19937 rng(static_cast<unsigned>(c.pool));
    文本键表<int> t;
    参考 ref;
    for (int s = 0; s < c.steps; ++s) {
      const std::string key = 键(c.shape, static_cast<int>(rng() % static_cast<unsigned>(c.pool)));
      const int value = static_cast<int>(rng() % 1000);
      const unsigned op = rng() % 100;
      const std::string step =
          "shape " + std::to_string(c.shape) + " pool " + std::to_string(c.pool) + " step " + std::to_string(s);
      if (op < 45) {
        auto [p, added] = t.加入(key, value);
        auto it = 参考找(ref, key);
        EXPECT_EQ(added, it == ref.end()) << step;
        if (it == ref.end()) {
          ref.emplace_back(key, value);
          it = ref.end() - 1;
        }
        EXPECT_EQ(*p, it->second) << step << ": an entry present keeps its value";
        *p += 1;  // the pointer is the entry's own value
        it->second += 1;
      } else if (op < 70) {
        t.设(key, value);
        if (auto it = 参考找(ref, key); it != ref.end()) {
          it->second = value;
        } else {
          ref.emplace_back(key, value);
        }
      } else if (op < 85) {
        auto it = 参考找(ref, key);
        EXPECT_EQ(t.移除(key), it != ref.end()) << step;
        if (it != ref.end()) ref.erase(it);
      } else if (op < 97) {
        const int below = static_cast<int>(rng() % 300);
        t.移除如果([&](std::string_view, int v) { return v < below; });
        ref.erase(std::remove_if(ref.begin(), ref.end(), [&](const auto& e) { return e.second < below; }), ref.end());
      } else {
        t.清空();
        ref.clear();
      }
      // Values changed in place through iteration stay found.
      if (s % 7 == 0) {
        for (auto& e : t) e.值 += 3;
        for (auto& e : ref) e.second += 3;
      }
      对照(t, ref, c.shape, c.pool, step);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

// Keys kept inside the entries and keys too long for them, around the limit:
// an entry that held one kind and takes the other (after a removal or an
// emptying) answers for the new key only.
TEST(TextKeyTableTest, KeysOfEveryLengthAroundTheInlineLimitSwapPlaces) {
  const size_t lim = 键文本::k内长;
  const size_t lengths[] = {0, 1, 15, 16, 36, lim - 1, lim, lim + 1, 100};
  for (size_t a : lengths) {
    for (size_t b : lengths) {
      const std::string ka(a, 'a'), kb = std::string(b, 'b') + "!";
      const std::string step = std::to_string(a) + " then " + std::to_string(b);
      文本键表<int> t;
      t.设(ka, 1);
      t.设(kb, 2);
      ASSERT_EQ(t.数量(), 2u) << step;
      EXPECT_EQ(*t.找(ka), 1) << step;
      EXPECT_EQ(*t.找(kb), 2) << step;
      EXPECT_TRUE(t.移除(ka)) << step;
      EXPECT_EQ(t.找(ka), nullptr) << step;
      // The removed entry's place goes to another key of the other length.
      t.设(ka + "x", 3);
      EXPECT_EQ(t.找(ka), nullptr) << step;
      EXPECT_EQ(*t.找(ka + "x"), 3) << step;
      EXPECT_EQ(*t.找(kb), 2) << step;
      t.清空();
      EXPECT_EQ(t.找(kb), nullptr) << step;
      t.设(kb.substr(0, b), 4);  // a prefix of an earlier key is a key of its own
      EXPECT_EQ(t.找(kb), nullptr) << step;
      EXPECT_EQ(*t.找(kb.substr(0, b)), 4) << step;
      std::vector<std::string> seen;
      for (const auto& e : t) seen.emplace_back(e.键.文本());
      EXPECT_EQ(seen, std::vector<std::string>{kb.substr(0, b)}) << step;
    }
  }
}

}  // namespace
