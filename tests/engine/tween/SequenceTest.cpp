/*
 * Plays sequences frame by frame and compares the tweened floats and a log of callback names with
 * the timeline worked out by hand. A test builds its sequence first, since items are refused once
 * it has started, then steps frames, 60 of them making one second. The fixture's floats receive
 * the tween values and its log records callback order. Later tests cover who controls a nested
 * tween, which items are refused, and what a kill does in the middle of a timeline or before it
 * begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Sequence;
using eng::Tween;
using eng::Tweens;
using Log = std::vector<std::string>;

// The tweens keep references to these floats and the callbacks keep the fixture pointer, so the
// targets are members that last for the whole test.
class SequenceTest : public test::EngineTest {
 protected:
  float x = 0.f, y = 0.f, z = 0.f;
  Log log;

  // Linear ease makes a value proportional to time, so expected numbers can be read off the frame
  // count. The start is not passed in; the tween reads it through the getter when it begins.
  Tween Move(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float n) { v = n; }, end, duration).SetEase(Ease::Linear);
  }
  eng::TweenCallback Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksInTimeOrder) {
  Sequence s = Tweens::Sequence();
  // Join starts with the tween appended last, so B begins at 0 beside A. The callback and D go to
  // the end reached so far, 1 s, as C ends earlier at 0.75 s. D then runs from 1 s to 2 s.
  s.Append(Move(x, 10.f, 1.f).OnStart(Note("A start")).OnComplete(Note("A complete")))
      .Join(Move(y, 4.f, 0.5f).OnStart(Note("B start")).OnComplete(Note("B complete")))
      .Insert(0.25f, Move(z, 1.f, 0.5f).OnStart(Note("C start")).OnComplete(Note("C complete")))
      .AppendCallback(Note("callback at 1"))
      // A second tween of x: it starts from where the first one left it.
      .Append(Move(x, 0.f, 1.f).OnStart(Note("D start")).OnComplete(Note("D complete")))
      .InsertCallback(1.5f, Note("callback at 1.5"))
      .OnComplete(Note("sequence complete"));
  EXPECT_FLOAT_EQ(s.Duration(), 2.f);

  struct Check {
    int frames;  // since the start
    float x, y, z;
    Log newLines;
  };
  // Frame 1 is 1/60 s in: x is 10/60 = 1/6 and y is 4 · (1/60) / 0.5 = 4/30. At frame 60 A ends
  // and D starts in the same frame, so x still reads 10.
  const Check checks[] = {
      {1, 1.f / 6, 4.f / 30, 0.f, {"A start", "B start"}},
      {15, 2.5f, 2.f, 0.f, {"C start"}},
      {30, 5.f, 4.f, 0.5f, {"B complete"}},
      {45, 7.5f, 4.f, 1.f, {"C complete"}},
      {60, 10.f, 4.f, 1.f, {"A complete", "callback at 1", "D start"}},
      {90, 5.f, 4.f, 1.f, {"callback at 1.5"}},
      {120, 0.f, 4.f, 1.f, {"D complete", "sequence complete"}},
  };
  int done = 0;
  for (const Check& c : checks) {
    // The table counts frames from the start, so just the difference is run. Clearing the log
    // after each row leaves the next row with its own new lines.
    Frames(c.frames - done);
    done = c.frames;
    SCOPED_TRACE("frame " + std::to_string(c.frames));
    EXPECT_NEAR(x, c.x, 1e-3f);
    EXPECT_NEAR(y, c.y, 1e-3f);
    EXPECT_NEAR(z, c.z, 1e-3f);
    EXPECT_EQ(log, c.newLines);
    log.clear();
  }
  EXPECT_FALSE(s.IsActive());
}

// Callbacks at one time fire in the order they were put in, however many
// share it; a sequence made after another one ended (its lists' storage
// passed on) plays the same.
TEST_F(SequenceTest, CallbacksAtOneTimeFireInInsertionOrderInEverySequence) {
  const float times[] = {0.5f, 0.25f, 0.75f};
  Log expected;
  // Visits the time slots in playing order, 0.25 s, 0.5 s, 0.75 s, which are indices 1, 0, 2. The
  // list therefore begins 1, 4, 7 up to 58, then 0, 3, 6, then 2, 5, 8.
  for (int t : {1, 0, 2})
    for (int i = 0; i < 60; ++i)
      if (i % 3 == t) expected.push_back(std::to_string(i));
  for (int round = 0; round < 3; ++round) {
    Sequence s = Tweens::Sequence();
    for (int i = 0; i < 60; ++i) s.InsertCallback(times[i % 3], Note(std::to_string(i)));
    Frames(60);
    SCOPED_TRACE("sequence " + std::to_string(round));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(log, expected);
    log.clear();
  }
}

TEST_F(SequenceTest, RestartLoopsRewindEveryTweenAndRunStartCallbacksAgain) {
  int stepCount = 0;
  Sequence s = Tweens::Sequence();
  s.Append(Move(x, 5.f, 0.5f))
      .Append(Move(x, 10.f, 0.5f))
      .PrependCallback(Note("cycle start"))
      .SetLoops(2, LoopType::Restart)
      .OnStepComplete([&] { ++stepCount; });
  // At 0.75 s the first tween has left x at 5 and the second is half-way from 5 to 10. The
  // prepended callback takes no time, so a cycle stays 1 s long.
  Frames(45);
  EXPECT_NEAR(x, 7.5f, 1e-3f);
  Frames(30);  // 0.25 s into the second cycle
  EXPECT_NEAR(x, 2.5f, 1e-3f) << "both tweens of x went back to their start, the earlier one last";
  EXPECT_EQ(log, (Log{"cycle start", "cycle start"}));
  EXPECT_EQ(stepCount, 1);
  Frames(45);
  EXPECT_FLOAT_EQ(x, 10.f);
  EXPECT_EQ(stepCount, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwardsAndPassesCallbacksBothWays) {
  Sequence s = Tweens::Sequence();
  s.Append(Move(x, 10.f, 1.f)).InsertCallback(0.5f, Note("half")).SetLoops(2, LoopType::Yoyo);
  Frames(60);
  EXPECT_NEAR(x, 10.f, 1e-3f);
  // Frame 90 is half-way through the backward cycle, so the timeline stands at 0.5 s again and
  // crosses the callback a second time.
  Frames(30);
  EXPECT_NEAR(x, 5.f, 1e-3f);
  EXPECT_EQ(log, (Log{"half", "half"}));
  Frames(30);
  EXPECT_NEAR(x, 0.f, 1e-3f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EaseAndIntervalsShapeTheWholeTimeline) {
  Sequence s = Tweens::Sequence();
  s.Append(Move(x, 1.f, 1.f)).SetEase(Ease::InQuad);
  Frames(30);
  EXPECT_NEAR(x, 0.25f, 1e-3f) << "the sequence's ease bends its timeline";
  // Ended here because the next sequence also writes x, and two running writers would disturb each
  // other's values.
  s.Kill();

  x = 0.f;
  Sequence t = Tweens::Sequence();
  // The last call shifts everything by 0.25 s: x moves from 0.25 to 0.75 s and y from 1.25 to 1.75
  // s. The checks fall at frames 15, 45, 74 and 105; frame 74 is one short of y's start at frame
  // 75.
  t.Append(Move(x, 1.f, 0.5f)).AppendInterval(0.5f).Append(Move(y, 1.f, 0.5f)).PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(t.Duration(), 1.75f);
  Frames(15);
  EXPECT_NEAR(x, 0.f, 1e-4f) << "still in the prepended interval";
  Frames(30);
  EXPECT_NEAR(x, 1.f, 1e-4f);
  Frames(29);
  EXPECT_EQ(y, 0.f) << "in the appended interval";
  Frames(31);
  EXPECT_NEAR(y, 1.f, 1e-4f);
}

TEST_F(SequenceTest, NestedTweensAreDrivenByTheirSequence) {
  ctx().time().set_timeScale(0.f);
  auto* obj = eng::GameObject::Create("卡片");
  // The child carries its own unscaled flag, endless loop and target, so the checks below can show
  // which of these still count inside a sequence.
  Tween child = Move(x, 1.f, 1.f).SetUpdate(true).SetLoops(-1).SetTarget(obj);
  Sequence scaled = Tweens::Sequence();
  scaled.Append(child);
  EXPECT_TRUE(child.inSequence());
  EXPECT_FLOAT_EQ(scaled.Duration(), 1.f) << "an endless nested tween counts as one cycle";
  Frames(30);
  EXPECT_EQ(x, 0.f) << "its own unscaled flag is ignored";
  child.Pause();
  child.Kill();
  EXPECT_TRUE(child.IsActive()) << "only the sequence controls it";
  EXPECT_EQ(Tweens::Kill(obj), 0) << "kill by target reaches top-level tweens only";

  Sequence unscaled = Tweens::Sequence();
  unscaled.Append(Move(y, 1.f, 1.f)).SetUpdate(true);
  Frames(30);
  EXPECT_NEAR(y, 0.5f, 1e-3f);

  scaled.Kill();
  EXPECT_FALSE(child.IsActive()) << "killing a sequence ends its tweens";
}

TEST_F(SequenceTest, RefusesLateOrForeignItems) {
  // Must exist before the first refusal, as the four refused appends are expected to leave at
  // least four lines in it.
  eng::LogCapture capture;
  Tween a = Move(x, 1.f, 1.f);
  Sequence s1 = Tweens::Sequence();
  s1.Append(a);
  Sequence s2 = Tweens::Sequence();
  s2.Append(a);  // already owned by s1
  s2.Append(s2);  // itself
  Sequence never;  // not made by Tweens::Sequence()
  never.Append(Move(z, 1.f, 0.1f));
  EXPECT_FLOAT_EQ(s2.Duration(), 0.f);
  // One frame starts s1, which closes it to new items. Appending before this frame would still
  // have been accepted.
  Frames(1);
  Tween late = Move(y, 1.f, 1.f);
  s1.Append(late);  // s1 has started
  EXPECT_FLOAT_EQ(s1.Duration(), 1.f);
  EXPECT_FALSE(late.inSequence()) << "a refused tween plays on its own";
  EXPECT_GE(capture.Lines().size(), 4u);
  Frames(70);
  EXPECT_FLOAT_EQ(x, 1.f);
  EXPECT_FALSE(s2.IsActive()) << "an empty sequence completes at its first update";
}

TEST_F(SequenceTest, NestedSequencesAndCallbacksThatKill) {
  Sequence inner = Tweens::Sequence();
  inner.Append(Move(x, 1.f, 0.5f)).AppendCallback(Note("inner end"));
  Sequence outer = Tweens::Sequence();
  // The inner sequence fills 0.5 s to 1 s of the outer one, so frame 60 brings both the end of x
  // and the inner callback placed at that end.
  outer.AppendInterval(0.5f).Append(inner).Append(Move(y, 1.f, 0.5f));
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  Frames(60);
  EXPECT_NEAR(x, 1.f, 1e-4f);
  EXPECT_EQ(log, (Log{"inner end"}));
  Frames(30);
  EXPECT_NEAR(y, 1.f, 1e-4f);

  Sequence s = Tweens::Sequence();
  // Both callbacks sit at time 0 and would fire in the same update. The lambda holds s by
  // reference, so the handle has to stay in scope while the sequence can still run.
  s.AppendCallback([&] { s.Kill(); }).AppendCallback(Note("after kill")).Append(Move(z, 1.f, 0.1f));
  Frames(10);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(log, (Log{"inner end"})) << "a kill inside a callback stops the rest of the timeline";
  EXPECT_EQ(z, 0.f);
}

TEST_F(SequenceTest, CompletingAPendingSequenceRunsEverything) {
  Sequence s = Tweens::Sequence();
  s.AppendInterval(1.f).AppendCallback(Note("step")).Append(Move(x, 3.f, 1.f)).SetUpdate(true);
  // No frame has run yet, so the jump to the end has to pass the callback at 1 s and start and
  // finish the tween of x within this one call.
  s.Kill(true);
  EXPECT_EQ(log, (Log{"step"}));
  EXPECT_FLOAT_EQ(x, 3.f);
  EXPECT_TRUE(s.IsComplete());
}

}  // namespace
