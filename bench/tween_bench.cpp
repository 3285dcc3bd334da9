/*
 * Times the per-frame cost of tweens, skeleton states and animators in a world without a scene
 * file. Each benchmark starts from Fresh, prepares its objects before the timed loop, advances
 * them in steps of 1/60 s and shuts the context down at the end. The tween and skeleton runs call
 * Update directly, so the rest of the frame is not timed, while the animator run goes through
 * RunFrame. The sequence benchmark also creates its tweens inside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

namespace {

eng::Context& Fresh() {
  // Reset has to come first, because the fixed step is set on the context it returns. With that
  // step, a number of frames covers the same game time however long each one takes to run.
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  return ctx;
}

// N endless transform tweens updated by the manager each frame.
void BM_TweenUpdate(benchmark::State& state) {
  Fresh();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* g = eng::GameObject::Create("t");
    // A loop count of -1 keeps the tweens from ending, so each iteration updates the same n. Even
    // and odd tweens get opposite SetUpdate flags, and Update below receives the same step for
    // both of its arguments.
    eng::DOScale(g->transform(), 1.2f, 0.5f).SetLoops(-1, eng::LoopType::Yoyo).SetUpdate(i % 2 == 0);
  }
  auto& m = eng::Context::Current().Service<eng::TweenManager>();
  for (auto _ : state) m.Update(1.f / 60.f, 1.f / 60.f);
  state.counters["tweens"] = n;
  eng::Context::Shutdown();
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Window-preset-like sequences (two joined curve tweens and a callback)
// created, played to their end and removed: the cost of an open animation.
void BM_TweenSequenceLifecycle(benchmark::State& state) {
  Fresh();
  auto* g = eng::GameObject::Create("窗口");
  auto curve = eng::AnimationCurve::ZeroTangents({{0, 0}, {0.3f, 1.1f}, {0.6f, 0.95f}, {0.8f, 1.02f}, {1, 1}});
  auto& m = eng::Context::Current().Service<eng::TweenManager>();
  int done = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      eng::Sequence s = eng::Tweens::Sequence();
      s.Append(eng::DOScaleX(g->transform(), 1, 0.8f).SetEase(curve))
          .Join(eng::DOScaleY(g->transform(), 1, 0.8f).SetEase(curve))
          .AppendCallback([&] { ++done; })
          .SetUpdate(true);
    }
    // Fifty steps of 1/60 s make about 0.83 s, just past the 0.8 s of the joined tweens, so the
    // 100 sequences end in the iteration that made them. With fewer than 48 steps, unfinished ones
    // would pile up from one iteration to the next.
    for (int f = 0; f < 50; ++f) m.Update(1.f / 60.f, 1.f / 60.f);
  }
  benchmark::DoNotOptimize(done);
  eng::Context::Shutdown();
}
BENCHMARK(BM_TweenSequenceLifecycle)->Unit(benchmark::kMillisecond);

// N skeleton states looping an animation with events.
void BM_SkeletonStateUpdate(benchmark::State& state) {
  Fresh();
  std::string err;
  std::shared_ptr<const eng::SkeletonData> data = eng::SkeletonData::FromJson(
      *eng::ParseJson(R"({"animations": {"idle": {"duration": 0.5, "events": [{"time": 0.1, "name": "a"},
                                                                      {"time": 0.4, "name": "b"}]}}})"),
      "bench", err);
  const int n = static_cast<int>(state.range(0));
  std::vector<std::shared_ptr<eng::AnimationState>> states;
  int events = 0;
  for (int i = 0; i < n; ++i) {
    auto s = std::make_shared<eng::AnimationState>(data);
    s->Event += [&](eng::TrackEntry*, const eng::SkeletonEvent&) { ++events; };
    s->SetAnimation(0, "idle", true);
    states.push_back(std::move(s));
  }
  // One iteration moves all n states by a single step; the 0.5 s animation comes round after 30
  // iterations.
  for (auto _ : state)
    for (auto& s : states) s->Update(1.f / 60.f);
  benchmark::DoNotOptimize(events);
  state.counters["skeletons"] = n;
  eng::Context::Shutdown();
}
BENCHMARK(BM_SkeletonStateUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

// N animators stepping a looping state with an event, in whole frames.
void BM_AnimatorFrame(benchmark::State& state) {
  eng::Context& ctx = Fresh();
  std::string err;
  std::shared_ptr<const eng::AnimatorController> ctrl = eng::AnimatorController::FromJson(
      *eng::ParseJson(R"({"parameters": {"on": "bool"},
                          "states": {"a": {"duration": 0.5, "loop": true, "events": [{"time": 0.25, "method": "M"}]},
                                     "b": {"duration": 0.5, "loop": true}},
                          "transitions": [{"from": "a", "to": "b", "conditions": [{"param": "on"}]}]})"),
      "bench", err);
  const int n = static_cast<int>(state.range(0));
  int calls = 0;
  for (int i = 0; i < n; ++i) {
    auto* a = eng::GameObject::Create("a")->AddComponent<eng::Animator>();
    a->set_runtimeAnimatorController(ctrl);
    // The name must equal the event's method in the JSON above, or the counter is not reached.
    a->AddEventMethod("M", [&](const std::string&) { ++calls; });
  }
  for (auto _ : state) ctx.RunFrame();
  benchmark::DoNotOptimize(calls);
  state.counters["animators"] = n;
  eng::Context::Shutdown();
}
BENCHMARK(BM_AnimatorFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
