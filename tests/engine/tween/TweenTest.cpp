/*
 * Follows single tweens through their whole life: delay, start, updates, loops, completion and
 * kill, with the fixture's value as the tweened number and its log as the record of callbacks.
 * Frames move time on by 1/60 s unless a test sets another step or time scale. Handles are kept
 * past the end of their tweens on purpose, because state queries and repeated kills have to work
 * on them. The last tests cover the end of the world, delayed calls and coroutines waiting for a
 * tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::Tweens;

class TweenTest : public test::EngineTest {
 protected:
  float value = 0.f;
  std::vector<std::string> log;

  // Leaves out the start value, which is read from the member when the tween begins. Tests
  // therefore set value before the first frame, or before From, which acts at once.
  Tween Linear(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
  }
  // Copies the text into the callback, so temporaries may be passed; the log is reached through
  // the fixture pointer.
  eng::TweenCallback Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(TweenTest, ReadsStartAfterDelayAndFollowsEase) {
  value = 1.f;
  Tween t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 3.f, 1.f)
                .SetDelay(0.5f)
                .OnStart(Note("start"))
                .OnComplete(Note("complete"));
  EXPECT_EQ(t.Duration(), 1.f);
  // The delay is 30 frames. 15 + 14 = 29 leaves the tween one frame short of starting, and the
  // next single frame fires the start callback.
  Frames(15);
  value = 2.f;  // changed during the delay: the start is read when the delay ends
  Frames(14);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  Frames(30);  // half-way, default ease OutQuad: 0.75 of the change
  EXPECT_NEAR(value, 2.f + 0.75f, 1e-3f);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  EXPECT_TRUE(t.IsPlaying());
  Frames(30);
  EXPECT_FLOAT_EQ(value, 3.f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsActive()) << "killed once complete (autoKill)";
  value = 9.f;
  Frames(5);
  EXPECT_EQ(value, 9.f) << "a finished tween never writes again";
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroWhileScaledOneStalls) {
  float scaled = 0.f, unscaled = 0.f;
  ctx().time().set_timeScale(0.f);
  // Both tweens are alike except for SetUpdate(true) on the second, so any difference in progress
  // comes from the time scale.
  auto a = Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f).SetEase(Ease::Linear);
  auto b = Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f)
               .SetEase(Ease::Linear)
               .SetUpdate(true);
  Frames(30);
  EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
  EXPECT_EQ(scaled, 0.f);
  Frames(30);
  EXPECT_FLOAT_EQ(unscaled, 1.f);
  EXPECT_TRUE(b.IsComplete());
  EXPECT_TRUE(a.IsPlaying()) << "stalled, not finished";
  ctx().time().set_timeScale(2.f);
  // At scale 2 these 15 frames count as 15 · 2 / 60 = 0.5 s. The time stalled at scale 0 is not
  // made up.
  Frames(15);
  EXPECT_NEAR(scaled, 0.5f, 1e-3f) << "scaled time runs twice as fast";
}

TEST_F(TweenTest, KillLeavesTheValueWhileKillCompleteJumpsToTheEnd) {
  struct Case {
    bool complete;
    float expected;
    std::vector<std::string> callbacks;
  };
  // A completing kill runs the last update first, then the step and completion callbacks, and the
  // kill callback last. A plain kill leaves 0.5 where it was after 30 frames.
  const Case cases[] = {
      {false, 0.5f, {"kill"}},
      {true, 1.f, {"update", "step", "complete", "kill"}},
  };
  for (const Case& c : cases) {
    value = 0.f;
    log.clear();
    Tween t = Linear(1.f, 1.f);
    Frames(30);
    // Attached after the 30 frames so that the log holds the kill's own callbacks and no updates
    // from ordinary frames.
    t.OnUpdate(Note("update")).OnStepComplete(Note("step")).OnComplete(Note("complete")).OnKill(Note("kill"));
    t.Kill(c.complete);
    EXPECT_NEAR(value, c.expected, 1e-3f) << c.complete;
    EXPECT_EQ(log, c.callbacks) << c.complete;
    EXPECT_FALSE(t.IsActive());
    Frames(40);
    EXPECT_NEAR(value, c.expected, 1e-3f) << "nothing moves after the kill";
    t.Kill(true);  // a no-op on an ended tween
    EXPECT_EQ(log, c.callbacks);
  }
}

TEST_F(TweenTest, KillByTargetAndById) {
  auto* a = eng::GameObject::Create("a");
  auto* b = eng::GameObject::Create("b");
  float va = 0, vb = 0, vc = 0;
  auto ta = Tweens::To([&] { return va; }, [&](float v) { va = v; }, 1.f, 1.f).SetTarget(a);
  auto ta2 = Tweens::To([&] { return va; }, [&](float v) { va = v; }, 1.f, 1.f).SetTarget(a).OnComplete(Note("a2"));
  auto tb = Tweens::To([&] { return vb; }, [&](float v) { vb = v; }, 1.f, 1.f).SetTarget(b);
  auto tc = Tweens::To([&] { return vc; }, [&](float v) { vc = v; }, 1.f, 1.f).SetId("弹窗");
  Frames(10);
  EXPECT_TRUE(Tweens::IsTweening(a));
  EXPECT_EQ(Tweens::TweensOf(a).size(), 2u);
  // The flag finishes both tweens before they end, which is why va reaches 1 and the completion
  // note of the second one appears.
  EXPECT_EQ(Tweens::Kill(a, true), 2);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_FLOAT_EQ(va, 1.f);
  EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
  EXPECT_TRUE(tb.IsPlaying()) << "other targets go on";
  EXPECT_EQ(Tweens::KillById("弹窗"), 1);
  EXPECT_FALSE(tc.IsActive());
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
  // Just tb is left: the two tweens of a went by target and tc by id.
  EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_FALSE(tb.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
  auto* obj = eng::GameObject::Create("目标");
  struct Box {
    float v = 0;
  };
  auto box = std::make_unique<Box>();
  // The tween sees the box through a bare pointer. Once the box is freed below, one more getter or
  // setter call would touch freed memory.
  Box* raw = box.get();
  Tween t = Tweens::To([raw] { return raw->v; }, [raw](float v) { raw->v = v; }, 1.f, 1.f)
                .SetTarget(obj)
                .OnUpdate(Note("update"))
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  Frames(10);
  // Drops the update notes of the first ten frames, so that anything found later was logged after
  // the destruction.
  log.clear();
  eng::Destroy(obj);
  // The owner of the value goes with the object; the setter must not run.
  Frames(1);
  box.reset();
  Frames(60);
  EXPECT_TRUE(log.empty()) << "no callback after the target went";
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsComplete());
  // Neither call may revive the ended tween, as its getter and setter now point at nothing.
  t.Kill(true);
  t.Restart();
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndStepCallbacks) {
  struct Case {
    LoopType type;
    float atMidSecondCycle;  // 1.5 s into three cycles of 1 s from 0 to 1
    float atEnd;
  };
  // A yoyo of three cycles goes 0 to 1, back to 0 and up to 1, so it ends at 1. Incremental shifts
  // each cycle by the whole change: the second runs from 1 to 2 and reads 1.5 half-way, the third
  // ends at 3.
  const Case cases[] = {
      {LoopType::Restart, 0.5f, 1.f},
      {LoopType::Yoyo, 0.5f, 1.f},
      {LoopType::Incremental, 1.5f, 3.f},
  };
  for (const Case& c : cases) {
    value = 0.f;
    int steps = 0, completes = 0;
    Tween t = Linear(1.f, 1.f).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    Frames(75);  // 1.25 s
    // Taken at 1.25 s, a quarter into the second cycle. Compared with the value at 1.5 s it shows
    // the direction, which the 0.5 shared by Restart and Yoyo cannot.
    float rising = value;
    Frames(15);
    EXPECT_NEAR(value, c.atMidSecondCycle, 1e-3f) << int(c.type);
    if (c.type == LoopType::Yoyo) {
      EXPECT_LT(value, rising) << "the second cycle of a yoyo runs backwards";
    } else {
      EXPECT_GT(value, rising);
    }
    EXPECT_EQ(steps, 1);
    Frames(90);
    EXPECT_NEAR(value, c.atEnd, 1e-4f) << int(c.type);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    // Read after the tween has completed, so the handle must keep the loop count past the end.
    EXPECT_EQ(t.CompletedLoops(), 3);
  }
}

TEST_F(TweenTest, EndlessLoopCountsStepsAndCannotBeCompleted) {
  int steps = 0;
  Tween t = Linear(1.f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  EXPECT_TRUE(std::isinf(t.Duration()));
  // One second holds 1 / 0.25 = 4 cycles, each with its step callback.
  Frames(60);
  EXPECT_EQ(steps, 4);
  t.Complete();
  EXPECT_TRUE(t.IsPlaying()) << "an endless loop has no end to jump to";
  // With no end to jump to, the completing kill just stops the tween, so it is no longer active
  // but not complete either.
  t.Kill(true);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsComplete());
}

TEST_F(TweenTest, ZeroDurationTweensAndLongFramesRunEveryCycle) {
  int steps = 0;
  Tween once = Linear(5.f, 0.f).OnComplete([&] { ++steps; });
  Frames(1);
  EXPECT_FLOAT_EQ(value, 5.f);
  EXPECT_EQ(steps, 1);
  steps = 0;
  value = 0.f;
  // A frame much longer than the cycles runs each cycle's step callback.
  Tween fast = Linear(1.f, 0.01f).SetLoops(20).OnStepComplete([&] { ++steps; });
  // The 20 cycles take 20 · 0.01 = 0.2 s, so they all fit into a single 0.3 s frame.
  ctx().time().set_fixedFrameStep(0.3f);
  Frames(1);
  EXPECT_EQ(steps, 20);
  EXPECT_TRUE(fast.IsComplete());
  // A cycle of no length uses up no time, so without a limit per frame the loop would never leave
  // its first update.
  Tween endlessZero = Linear(1.f, 0.f).SetLoops(-1).OnStepComplete([&] { ++steps; });
  steps = 0;
  Frames(3);
  EXPECT_EQ(steps, 3) << "a zero-length endless loop makes one cycle per frame";
  endlessZero.Kill();
}

TEST_F(TweenTest, GotoRewindRestartWithoutAutoKill) {
  Tween t = Linear(10.f, 2.f).SetAutoKill(false).OnStart(Note("start")).OnComplete(Note("complete"));
  Frames(120);
  EXPECT_FLOAT_EQ(value, 10.f);
  EXPECT_TRUE(t.IsActive()) << "kept for replay";
  EXPECT_FALSE(t.IsPlaying());
  // 0.5 s of a 2 s tween to 10 gives 10 · 0.5 / 2 = 2.5. Going back from the end also clears the
  // completed state.
  t.Goto(0.5f);
  EXPECT_NEAR(value, 2.5f, 1e-4f);
  EXPECT_FALSE(t.IsComplete());
  Frames(10);
  EXPECT_NEAR(value, 2.5f, 1e-4f) << "Goto pauses";
  t.Rewind();
  EXPECT_FLOAT_EQ(value, 0.f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.f);
  // Counts as a new run, so the start callback fires again; Goto and Rewind before it added
  // nothing to the log.
  t.Restart();
  Frames(60);
  EXPECT_NEAR(value, 5.f, 1e-3f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "start"}));
  t.Goto(2.f, true);
  EXPECT_FLOAT_EQ(value, 10.f);
  EXPECT_EQ(log.back(), "complete");
  // Automatic killing is off, so the tween stays active after completing until it is ended by
  // hand.
  t.Kill();
}

TEST_F(TweenTest, PauseRelativeFromAndTimeScale) {
  value = 2.f;
  Tween t = Linear(3.f, 1.f).SetRelative();
  Frames(30);
  t.Pause();
  float paused = value;
  Frames(30);
  EXPECT_EQ(value, paused);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Frames(30);
  EXPECT_FLOAT_EQ(value, 5.f) << "relative: start + end";

  value = 1.f;
  // The handle is dropped at once and the tween still runs, so a handle does not own its tween. It
  // plays from 4 back to 1, the value held before the call.
  Linear(4.f, 1.f).From();
  EXPECT_FLOAT_EQ(value, 4.f) << "From jumps to the end value at once";
  Frames(60);
  EXPECT_FLOAT_EQ(value, 1.f) << "and goes back to the value it had";

  value = 1.f;
  // With an argument From sets the start and keeps the end: value jumps from 1 to 0 and then runs
  // to 4.
  Linear(4.f, 1.f).From(0.f);
  EXPECT_FLOAT_EQ(value, 0.f);
  Frames(60);
  EXPECT_FLOAT_EQ(value, 4.f);

  value = 0.f;
  Linear(1.f, 1.f).SetTimeScale(2.f);
  Frames(15);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(TweenTest, CallbacksMayKillReplaceOrCreateTweens) {
  // Declared before it is assigned so that the lambda can hold a reference to it. The handle has
  // to outlive the callback that uses it.
  Tween t;
  int updates = 0;
  t = Linear(1.f, 1.f).OnUpdate([&] {
    ++updates;
    if (value >= 0.5f) t.Kill();  // stops its own update
  });
  Frames(60);
  EXPECT_FALSE(t.IsActive());
  EXPECT_NEAR(value, 0.5f, 0.02f);
  // After 30 frames the value is 30/60 = 0.5, so the kill comes in the thirtieth update and none
  // follows.
  EXPECT_EQ(updates, 30);

  Tween u;
  u = Linear(2.f, 0.1f).OnComplete([&] {
    // The lambda goes on using its captures after this line, so the callback being run must stay
    // alive although it has just been replaced.
    u.OnComplete(Note("replaced"));  // replaces the running callback
    log.push_back("first");
    Linear(0.f, 0.1f).OnStart(Note("second tween"));
  });
  Frames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second tween"})) << "a tween made in a callback starts next frame";

  int killed = 0;
  // The sweep started here also hits the tween whose start callback is running. Its kill callback
  // must still come exactly once.
  Tween v = Linear(1.f, 1.f).OnStart([&] { Tweens::KillAll(); }).OnKill([&] { ++killed; });
  Frames(2);
  EXPECT_FALSE(v.IsActive());
  EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, HandlesOutliveTweensAndTheWorld) {
  Tween empty;
  empty.Kill(true);
  empty.SetEase(Ease::InQuad).OnComplete(Note("never"));
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(empty.Duration(), 0.f);

  Tween t = Linear(1.f, 1.f).OnKill(Note("kill"));
  eng::Context::Reset();
  // The reset put a new context in place, so the frame step has to be set again before frames are
  // counted.
  ctx().time().set_fixedFrameStep(1.f / 60.f);
  EXPECT_FALSE(t.IsActive()) << "the world's end kills every tween";
  t.Kill(true);
  t.Restart();
  Frames(60);
  EXPECT_TRUE(log.empty()) << "quietly";
}

TEST_F(TweenTest, DelayedCallUnscaledByDefaultAndCompletable) {
  ctx().time().set_timeScale(0.f);
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  // Adds 10 where the first call adds 1, so the total tells which of the two ran. With false it
  // follows scaled time and stands still at scale 0.
  auto scaled = Tweens::DelayedCall(0.5f, [&] { calls += 10; }, false);
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  scaled.Kill(true);
  EXPECT_EQ(calls, 11) << "completing a pending delayed call runs it at once";

  float seen = -1;
  Tweens::Float(10.f, 20.f, 1.f, [&](float v) { seen = v; }).SetEase(Ease::Linear).SetUpdate(true);
  Frames(30);
  EXPECT_NEAR(seen, 15.f, 0.01f);
}

// The tween handle is taken by value and so lives in the coroutine itself, while the log is a
// reference and must outlast the task.
eng::Task<> WaitTween(Tween t, std::vector<std::string>& log) {
  co_await t.WaitForCompletion();
  log.push_back("resumed");
}

TEST_F(TweenTest, CoroutineWaitsForCompletion) {
  Tween t = Linear(1.f, 0.5f).OnComplete(Note("complete"));
  auto task = WaitTween(t, log);
  // 30 frames finish the 0.5 s tween, but the waiting coroutine goes on one frame later, after the
  // completion callback.
  Frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"complete"})) << "resumes in the coroutine phase of the next frame";
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "resumed"}));
  EXPECT_TRUE(task.IsDone());

  Tween k = Linear(1.f, 5.f);
  auto task2 = WaitTween(k, log);
  // The wait ends in the same way for a kill as for a completion, so code after the co_await must
  // ask the tween itself which one happened.
  k.Kill();
  Frames(1);
  EXPECT_TRUE(task2.IsDone()) << "a kill ends the wait too";
}

}  // namespace
