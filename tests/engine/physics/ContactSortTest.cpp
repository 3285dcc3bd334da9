/*
 * Runs two record sorts on copies of generated input and compares the results with std::sort on
 * the untouched original. The generator draws distinct serial pairs from a fixed seed, packs each
 * into one 64-bit key and derives a tag from it. As no key occurs twice, there is only one right
 * order and ties need no rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "engine/physics/ContactSort.h"

namespace {

struct Rec {
  uint64_t key;
  uint64_t tag;  // travels with the key
};

// The lower serial fills the top 32 bits, so keys order by it first: Key(1, 5) is 0x100000005 and
// comes before Key(2, 3), 0x200000003.
uint64_t Key(uint32_t lower, uint32_t higher) { return (uint64_t{lower} << 32) | higher; }

// Distinct pairs, lower serial below the higher one. In mover order they come
// grouped by the higher serial, ascending (as the step lists them); otherwise
// shuffled.
std::vector<Rec> Pairs(size_t n, uint32_t max_lower, uint32_t max_higher, bool mover_order, unsigned seed) {
  std::mt19937 rng(seed);
  std::set<uint64_t> keys;
  // The set drops repeated draws, so the ranges must hold at least n distinct pairs or this loop
  // never ends.
  while (keys.size() < n) {
    // Gives 2 to max_higher; the modulus on the next line then keeps lower below both max_lower
    // and higher.
    const uint32_t higher = 2 + static_cast<uint32_t>(rng() % (max_higher - 1));
    const uint32_t lower = static_cast<uint32_t>(rng() % std::min(max_lower, higher));
    keys.insert(Key(lower, higher));
  }
  std::vector<Rec> v;
  for (uint64_t k : keys) v.push_back({k, k * 0x9E3779B97F4A7C15ull});
  if (mover_order) {
    // By the higher serial, the lower ones in no particular order within.
    std::shuffle(v.begin(), v.end(), rng);
    // The cast keeps only the higher serial, and stability preserves the shuffle among equal ones.
    std::stable_sort(v.begin(), v.end(), [](const Rec& a, const Rec& b) {
      return static_cast<uint32_t>(a.key) < static_cast<uint32_t>(b.key);
    });
  } else {
    std::shuffle(v.begin(), v.end(), rng);
  }
  return v;
}

void ExpectSorted(const std::vector<Rec>& got, std::vector<Rec> input, const char* name) {
  std::sort(input.begin(), input.end(), [](const Rec& a, const Rec& b) { return a.key < b.key; });
  ASSERT_EQ(got.size(), input.size()) << name;
  for (size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i].key, input[i].key) << name << " at " << i;
    ASSERT_EQ(got[i].tag, input[i].tag) << name << ": the record moves with its key, at " << i;
  }
}

TEST(ContactSortTest, EveryShapeOfInputComesOutInKeyOrder) {
  struct Case {
    const char* name;
    size_t n;
    uint32_t max_lower, max_higher;
    bool mover_order;
  };
  const Case cases[] = {
      {"few", 100, 60000, 60000, false},
      {"mover order, few lower serials", 5000, 4000, 9000, true},
      {"mover order, lower serials past 4096", 5000, 60000, 65000, true},
      {"mover order, lower serials crossing 4096", 5000, 5000, 9000, true},
      {"any order, narrow serials", 5000, 65000, 65000, false},
      {"any order, few lower serials", 5000, 3000, 9000, false},
  };
  unsigned seed = 1;
  for (const Case& c : cases) {
    // Each case gets its own seed, and input stays unsorted as the reference for both checks.
    const std::vector<Rec> input = Pairs(c.n, c.max_lower, c.max_higher, c.mover_order, seed++);
    std::vector<Rec> v = input, tmp;
    std::vector<uint64_t> words, words_tmp;
    eng::SortByNarrowKey(v, tmp, words, words_tmp);
    ExpectSorted(v, input, c.name);
    // Sorting again (already in order) changes nothing.
    eng::SortByNarrowKey(v, tmp, words, words_tmp);
    ExpectSorted(v, input, c.name);
  }
}

TEST(ContactSortTest, WideSerialsSortByTheWholeKey) {
  for (bool mover_order : {false, true}) {
    const std::vector<Rec> input = Pairs(5000, 0x7FFFFFFF, 0xFFFFFFF0u, mover_order, 99);
    std::vector<Rec> v = input, tmp;
    eng::SortByKey(v, tmp);
    ExpectSorted(v, input, mover_order ? "wide, mover order" : "wide, any order");
  }
}

}  // namespace
