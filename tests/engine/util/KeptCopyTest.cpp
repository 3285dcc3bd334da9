#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/util/保留副本.h"

namespace {

// A walk over a copy sees the list as it was, whatever the walk does to the
// list; a walk begun inside it copies into its own list and leaves the
// outer one as it was; the next outer walk reuses the kept storage.
TEST(KeptCopyTest, NestedWalksKeepTheirOwnListsAndTheOuterStorageStays) {
  std::vector<int> list = {1, 2, 3};
  std::vector<int> seen, nestedSeen;
  const int* outerStorage = nullptr;
  {
    eng::保留副本<int> outer(list.begin(), list.end());
    outerStorage = outer.items().data();
    for (int v : outer.items()) {
      seen.push_back(v);
      list.push_back(v * 10);  // the walk grows the list it walks
      if (v == 2) {
        eng::保留副本<int> nested(list.begin(), list.end());
        EXPECT_NE(nested.items().data(), outerStorage) << "a nested walk must not reuse the walk's list";
        for (int n : nested.items()) nestedSeen.push_back(n);
      }
    }
    EXPECT_EQ(outer.items(), (std::vector<int>{1, 2, 3})) << "the nested walk left the outer copy as it was";
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(nestedSeen, (std::vector<int>{1, 2, 3, 10, 20}));
  {
    eng::保留副本<int> again(list.begin(), list.begin() + 3);
    EXPECT_EQ(again.items().data(), outerStorage) << "a later walk takes the kept storage";
    EXPECT_EQ(again.items(), (std::vector<int>{1, 2, 3}));
  }
}

// The filling form keeps what is added in order, nested or not, and no copy
// holds its elements after its walk (a handle kept there would keep its
// object alive until the next walk).
TEST(KeptCopyTest, AddedElementsKeepTheirOrderAndAreReleasedAfterTheWalk) {
  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
  {
    eng::保留副本<std::shared_ptr<int>> outer;
    outer.Add(a);
    {
      eng::保留副本<std::shared_ptr<int>> nested;
      nested.Add(b);
      nested.Add(a);
      ASSERT_EQ(nested.items().size(), 2u);
      EXPECT_EQ(nested.items()[0], b);
      EXPECT_EQ(nested.items()[1], a);
      EXPECT_EQ(a.use_count(), 3);
    }
    EXPECT_EQ(a.use_count(), 2) << "the nested copy let go of its elements";
    outer.Add(b);
    ASSERT_EQ(outer.items().size(), 2u);
    EXPECT_EQ(outer.items()[0], a);
    EXPECT_EQ(outer.items()[1], b);
  }
  EXPECT_EQ(a.use_count(), 1);
  EXPECT_EQ(b.use_count(), 1);
}

}  // namespace
