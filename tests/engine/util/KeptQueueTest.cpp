#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "engine/util/保留队列.h"

namespace {

// Mixed runs of pushes and pops (through the moves down of the taken
// places) give what a deque gives, front, size and walk alike.
TEST(KeptQueueTest, PushesAndPopsKeepTheOrderADequeKeeps) {
  eng::保留队列<int> q;
  std::deque<int> model;
  std::mt19937 rng(7);
  int next = 0;
  for (int step = 0; step < 5000; ++step) {
    const bool push = model.empty() || rng() % 5 < 3 || (step % 700 > 600 && rng() % 2);
    if (push) {
      q.push_back(next);
      model.push_back(next++);
    } else {
      ASSERT_EQ(q.front(), model.front()) << "step " << step;
      q.pop_front();
      model.pop_front();
    }
    ASSERT_EQ(q.size(), model.size()) << "step " << step;
    ASSERT_EQ(q.empty(), model.empty());
    if (step % 97 == 0) {
      ASSERT_EQ(std::vector<int>(q.begin(), q.end()), std::vector<int>(model.begin(), model.end()));
    }
  }
  q.clear();
  EXPECT_TRUE(q.empty());
  q.push_back(1);
  EXPECT_EQ(q.front(), 1);
}

// A taken entry lets go of what it held at once, not when its place is
// reused: a pooled record must not stay alive in the queue's storage.
TEST(KeptQueueTest, ATakenEntryLetsGoOfWhatItHeld) {
  eng::保留队列<std::shared_ptr<int>> q;
  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
  q.push_back(a);
  q.push_back(b);
  q.push_back(c);
  std::shared_ptr<int> taken = std::move(q.front());
  q.pop_front();
  EXPECT_EQ(taken, a);
  taken.reset();
  EXPECT_EQ(a.use_count(), 1);
  EXPECT_EQ(b.use_count(), 2);
  q.pop_front();
  EXPECT_EQ(b.use_count(), 1) << "popped without being moved out";
  EXPECT_EQ(q.front(), c);
}

}  // namespace
