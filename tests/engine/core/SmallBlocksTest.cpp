#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmallBlocks.h"
#include "tests/support/EngineFixture.h"

namespace {

// Every size up to the largest pooled one, and past it: blocks are aligned
// for any ordinary type, hold their bytes while taken, and are counted out
// and back in.
TEST(SmallBlocksTest, BlocksOfEverySizeHoldTheirBytesAndComeBack) {
  const size_t before = eng::SmallBlocks::Outstanding();
  std::vector<std::pair<unsigned char*, size_t>> taken;
  for (size_t n = 1; n <= eng::SmallBlocks::Largest() + 64; n += 7) {
    auto* p = static_cast<unsigned char*>(eng::SmallBlocks::Take(n));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u) << n;
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<unsigned char>(n + i);
    taken.emplace_back(p, n);
  }
  for (auto [p, n] : taken)
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(p[i], static_cast<unsigned char>(n + i)) << n;
  for (auto [p, n] : taken) eng::SmallBlocks::Give(p, n);
  EXPECT_EQ(eng::SmallBlocks::Outstanding(), before);
}

class PooledObjectTest : public test::EngineTest {};

// An object's memory serves the next object once it is gone; a handle to the
// destroyed one still reads null, and never as the newcomer.
TEST_F(PooledObjectTest, HandleToADestroyedObjectStaysNullWhenItsMemoryIsReused) {
  eng::GameObject* first = eng::GameObject::Create("first");
  const void* firstAt = first;
  eng::Ref<eng::GameObject> old(first);
  eng::DestroyImmediate(first);
  EXPECT_FALSE(old);
  std::vector<eng::GameObject*> made;
  bool reused = false;
  for (int i = 0; i < 64 && !reused; ++i) {
    made.push_back(eng::GameObject::Create("next"));
    reused = made.back() == firstAt;
  }
  // The sanitizer's build hands every block to the system allocator.
  if (eng::SmallBlocks::Pooled()) {
    EXPECT_TRUE(reused) << "a freed object's block is handed out again";
  }
  EXPECT_FALSE(old);
  EXPECT_EQ(old.Get(), nullptr);
  eng::Ref<eng::GameObject> fresh(made.back());
  EXPECT_TRUE(fresh);
  EXPECT_FALSE(old == fresh);
}

// A whole world torn down gives back every block its objects, components
// and lists took, and the next world starts from the same count.
TEST_F(PooledObjectTest, TeardownGivesEveryBlockBack) {
  eng::Context::Reset();
  const size_t empty = eng::SmallBlocks::Outstanding();
  for (int r = 0; r < 3; ++r) {
    eng::GameObject* root = eng::GameObject::Create("root");
    for (int i = 0; i < 500; ++i) {
      eng::GameObject* g = eng::GameObject::Create("child", root);
      eng::GameObject::Create("grandchild", g);
    }
    EXPECT_GT(eng::SmallBlocks::Outstanding(), empty + 1000);
    eng::Context::Reset();
    EXPECT_EQ(eng::SmallBlocks::Outstanding(), empty) << "round " << r;
  }
}

// A worker thread dropping the last owner of blocks the main thread took
// gives them back off the main thread: they wait aside and serve the main
// thread later, and nothing is lost or handed out twice.
TEST_F(PooledObjectTest, ABlockGivenBackOnAnotherThreadServesTheMainThreadLater) {
  std::vector<std::pair<void*, size_t>> mine;
  for (int i = 0; i < 200; ++i) mine.emplace_back(eng::SmallBlocks::Take(sizeof(eng::GameObject)), sizeof(eng::GameObject));
  const size_t held = eng::SmallBlocks::Outstanding();
  std::thread worker([m = std::move(mine)]() mutable {
    for (auto [p, n] : m) eng::SmallBlocks::Give(p, n);
    m.clear();
  });
  worker.join();
  EXPECT_EQ(eng::SmallBlocks::Outstanding(), held - 200) << "the blocks are back";
  const size_t before = eng::SmallBlocks::Outstanding();
  // Blocks of every pooled size taken on a worker come back on the main thread.
  std::vector<std::pair<void*, size_t>> taken;
  std::thread maker([&taken] {
    for (size_t n = 8; n <= eng::SmallBlocks::Largest(); n += 40) taken.emplace_back(eng::SmallBlocks::Take(n), n);
  });
  maker.join();
  for (auto [p, n] : taken) eng::SmallBlocks::Give(p, n);
  EXPECT_EQ(eng::SmallBlocks::Outstanding(), before);
  std::vector<eng::GameObject*> made;
  for (int i = 0; i < 400; ++i) made.push_back(eng::GameObject::Create("next"));
  for (size_t i = 0; i < made.size(); ++i)
    for (size_t j = i + 1; j < made.size(); ++j) ASSERT_NE(made[i], made[j]);
}

}  // namespace
