/*
 * Checks coroutine tasks: when their waits end, how values and exceptions reach an awaiter, and
 * how tasks are ended from outside. Each coroutine runs at once up to its first wait and is then
 * resumed by the scheduler as the fixture steps frames of 1/60 s. Most coroutines report through
 * references to the test's locals, so those locals must outlive the task. The last test counts
 * small blocks around each way a task can end, to show that frames and states are given back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/SmallBlocks.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

class TaskTest : public test::EngineTest {};

// The flag is held by reference across the wait, so the caller's variable must live until the task
// ends; it is set only if the wait runs its course.
eng::Task<> WaitScaled(double s, bool& done) {
  co_await eng::WaitSeconds(s);
  done = true;
}

eng::Task<> WaitUnscaled(double s, bool& done) {
  co_await eng::WaitSecondsRealtime(s);
  done = true;
}

TEST_F(TaskTest, ScaledWaitStallsWhilePausedUnscaledCompletes) {
  bool scaled = false, unscaled = false;
  ctx().time().set_timeScale(0);
  auto a = WaitScaled(1.0, scaled);
  auto b = WaitUnscaled(1.0, unscaled);
  Frames(59);
  EXPECT_FALSE(unscaled);
  Frames(1);
  EXPECT_TRUE(unscaled) << "60 frames of 1/60 s are one real second";
  // Ten real seconds pass at time scale 0 and add nothing to the scaled wait, so after the scale
  // returns to 1 it still needs its full 60 frames.
  Frames(600);
  EXPECT_FALSE(scaled);
  ctx().time().set_timeScale(1);
  Frames(59);
  EXPECT_FALSE(scaled);
  Frames(1);
  EXPECT_TRUE(scaled);
}

TEST_F(TaskTest, ScaledWaitRunsFasterAtHigherTimeScale) {
  bool done = false;
  ctx().time().set_timeScale(2);
  auto t = WaitScaled(1.0, done);
  // Each frame counts for 2/60 s, so one scaled second takes 30 frames.
  Frames(29);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
}

eng::Task<> CountFrames(std::vector<int64_t>& seen) {
  seen.push_back(eng::Context::Current().time().frameCount());
  co_await eng::NextFrame();
  seen.push_back(eng::Context::Current().time().frameCount());
  // Made in frame 1, so it ends in frame 4.
  co_await eng::WaitFrames(3);
  seen.push_back(eng::Context::Current().time().frameCount());
}

TEST_F(TaskTest, FrameWaits) {
  std::vector<int64_t> seen;
  auto t = CountFrames(seen);
  EXPECT_EQ(seen, (std::vector<int64_t>{0})) << "runs at once up to its first wait";
  Frames(5);
  EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 4}));
  EXPECT_TRUE(t.IsDone());
}

// Each of many tasks notes itself each frame for a different number of
// frames, some of them also at the end of the frame.
eng::Task<> Note(int id, int frames, bool atEnd, std::vector<std::pair<int64_t, int>>& log) {
  for (int k = 0; k < frames; ++k) {
    co_await eng::NextFrame();
    log.emplace_back(eng::Context::Current().time().frameCount(), id);
    if (atEnd) {
      // Resumes within the same frame, so both notes carry the same frame number; the second is
      // marked by adding 100 to the id.
      co_await eng::WaitEndOfFrame();
      log.emplace_back(eng::Context::Current().time().frameCount(), 100 + id);
    }
  }
}

// The waits are resumed in the order they were made, frame after frame, as
// tasks finish and others start (the lists keep their room between frames):
// a wait made while resuming waits for the next pass, and the end-of-frame
// waits come after the frame's others.
TEST_F(TaskTest, WaitsResumeInTheirOrderAsTasksComeAndGo) {
  std::vector<std::pair<int64_t, int>> log;
  // Ids 0 to 5 run for 1, 2, 3, 1, 2 and 3 frames, and the odd ones also wait for the end of each
  // frame.
  for (int id = 0; id < 6; ++id) Note(id, 1 + id % 3, id % 2 == 1, log).Forget();
  Frames(1);
  Note(6, 2, true, log).Forget();
  Frames(3);
  // In frame 2, tasks 2 and 4 come before 1 and 5 because they made their next wait during frame
  // 1's main pass, while the odd ones did so only at its end. Task 6 started after that frame and
  // so comes last.
  const std::vector<std::pair<int64_t, int>> expected = {
      {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 101}, {1, 103}, {1, 105},
      {2, 2}, {2, 4}, {2, 1}, {2, 5}, {2, 6}, {2, 101}, {2, 105}, {2, 106},
      {3, 2}, {3, 5}, {3, 6}, {3, 105}, {3, 106},
  };
  EXPECT_EQ(log, expected);
}

eng::Task<int> Produce(int v) {
  co_await eng::WaitFrames(2);
  co_return v * 2;
}

// The two calls run one after the other, taking two frames each: 3 gives 6, 6 gives 12, and the
// sum is 18.
eng::Task<int> Consume() {
  int a = co_await Produce(3);
  int b = co_await Produce(a);
  co_return a + b;
}

TEST_F(TaskTest, AwaitAnotherTaskWithValue) {
  auto t = Consume();
  Frames(3);
  EXPECT_FALSE(t.IsDone());
  Frames(2);
  ASSERT_TRUE(t.IsDone());
  EXPECT_EQ(t.Result(), 18);
}

eng::Task<> WaitCondition(int& counter, bool& done) {
  // The condition and the wait are named locals, so they live in the coroutine's frame while it is
  // suspended.
  auto reached = [&] { return counter >= 3; };
  auto wait = eng::WaitUntil(reached);
  co_await wait;
  done = true;
}

TEST_F(TaskTest, WaitUntilCondition) {
  int counter = 0;
  bool done = false;
  auto t = WaitCondition(counter, done);
  Frames(3);
  EXPECT_FALSE(done);
  counter = 3;
  Frames(1);
  EXPECT_TRUE(done);
}

eng::Task<> Throws() {
  // Waiting first makes the throw happen when the scheduler resumes the task, not inside the call
  // that starts it.
  co_await eng::NextFrame();
  throw std::runtime_error("坏了");
}

eng::Task<int> CatchesChild(bool& caught) {
  try {
    co_await Throws();
  } catch (const std::runtime_error&) {
    caught = true;
  }
  co_return 1;
}

TEST_F(TaskTest, ExceptionsAreLoggedOrPassedToAwaiter) {
  eng::LogCapture log;
  Throws().Forget();
  Frames(2);
  EXPECT_TRUE(log.ContainsSubstring("坏了"));
  bool caught = false;
  // Empties the capture, as the forgotten task's message would otherwise make the last check fail.
  log.Clear();
  auto t = CatchesChild(caught);
  Frames(2);
  EXPECT_TRUE(caught);
  EXPECT_TRUE(t.IsDone());
  EXPECT_FALSE(log.ContainsSubstring("坏了")) << "an awaited failure is not also logged";
}

eng::Task<int> FailsAtOnce() {
  throw std::runtime_error("立刻失败");
  // Never reached, but a co_return in the body is what makes this function a coroutine, so that
  // the exception is kept in the task and not thrown at the caller.
  co_return 0;
}

eng::Task<> AwaitsLater(bool& caught) {
  auto t = FailsAtOnce();  // already failed here
  // Lets a frame pass while the failed task has no awaiter yet; the failure must wait in the task
  // without being logged.
  co_await eng::NextFrame();
  try {
    co_await t;
  } catch (const std::runtime_error&) {
    caught = true;
  }
}

TEST_F(TaskTest, EarlyFailureAwaitedLaterIsNotLogged) {
  eng::LogCapture log;
  bool caught = false;
  AwaitsLater(caught).Forget();
  Frames(2);
  EXPECT_TRUE(caught);
  EXPECT_FALSE(log.ContainsSubstring("立刻失败"));
}

eng::Task<> Owned(eng::GameObject* owner, int& steps) {
  // Ties this task to the object. The loop below has no exit of its own, so the owner's death is
  // what ends it.
  co_await eng::BindOwner{owner};
  for (;;) {
    ++steps;
    co_await eng::NextFrame();
  }
}

eng::Task<> Parent(eng::GameObject* owner, int& steps, bool& after) {
  co_await Owned(owner, steps);
  after = true;
}

TEST_F(TaskTest, TaskEndsWhenOwnerDies) {
  auto* owner = eng::GameObject::Create("owner");
  int steps = 0;
  bool after = false;
  auto t = Parent(owner, steps, after);
  Frames(3);
  // One step ran at once in the call and one in each of the three frames.
  EXPECT_EQ(steps, 4);
  eng::Destroy(owner);
  Frames(5);
  EXPECT_EQ(steps, 5) << "one more step in the frame of the destroy, then nothing";
  EXPECT_FALSE(after) << "the task awaiting it ends too";
  // The parent never bound itself to the owner; it is cancelled because the task it awaits was.
  EXPECT_TRUE(t.IsCancelled());
  EXPECT_EQ(ctx().scheduler().pending(), 0u);
}

TEST_F(TaskTest, ResetEndsSuspendedTasks) {
  bool done = false;
  // The handle is given up, so the scheduler's one pending wait is all the test can still see of
  // the task.
  WaitScaled(100, done).Forget();
  EXPECT_EQ(ctx().scheduler().pending(), 1u);
  eng::Context::Reset();
  EXPECT_FALSE(done);
  EXPECT_EQ(eng::Context::Current().scheduler().pending(), 0u);
}

// A task's frame and state come from the small-block pools and go back to
// them however it ends: finished, failed and caught by its awaiter, ended
// with its owner, or at a reset; a frame given back serves the next task.
TEST_F(TaskTest, FramesAndStatesGoBackHoweverATaskEnds) {
  // An object made and destroyed first, so the scene's lists have their room.
  eng::Destroy(eng::GameObject::Create("warm-up"));
  Frames(1);
  // The baseline is taken after the warm-up, so blocks kept by the scene itself are not counted
  // against the tasks.
  const size_t empty = eng::SmallBlocks::Outstanding();
  // The second round runs after blocks have been given back, so it also covers their reuse.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    {
      auto t = Consume();
      EXPECT_GT(eng::SmallBlocks::Outstanding(), empty) << "a running task holds its frames and states";
      Frames(5);
      ASSERT_TRUE(t.IsDone());
      EXPECT_EQ(t.Result(), 18);
    }
    // The task handle went out of scope with the block above; it must be gone before counting, as
    // it can still hold the task's state.
    EXPECT_EQ(eng::SmallBlocks::Outstanding(), empty) << "finished";
    {
      bool caught = false;
      auto t = CatchesChild(caught);
      Frames(2);
      EXPECT_TRUE(caught);
    }
    EXPECT_EQ(eng::SmallBlocks::Outstanding(), empty) << "failed and caught";
    {
      auto* owner = eng::GameObject::Create("owner");
      int steps = 0;
      bool after = false;
      auto t = Parent(owner, steps, after);
      Frames(2);
      eng::Destroy(owner);
      Frames(2);
      EXPECT_TRUE(t.IsCancelled());
    }
    EXPECT_EQ(eng::SmallBlocks::Outstanding(), empty) << "ended with its owner";
  }
  eng::Context::Reset();
  // A new baseline is needed, since the reset replaces the context and may change what is
  // outstanding.
  const size_t reset = eng::SmallBlocks::Outstanding();
  bool done = false;
  // With their handles given up and 100 s to wait, these tasks can end here only through the
  // reset.
  for (int k = 0; k < 50; ++k) WaitScaled(100, done).Forget();
  EXPECT_GT(eng::SmallBlocks::Outstanding(), reset);
  eng::Context::Reset();
  EXPECT_FALSE(done);
  EXPECT_EQ(eng::SmallBlocks::Outstanding(), reset) << "ended at a reset";
}

}  // namespace
