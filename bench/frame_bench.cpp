/*
 * Measures the engine's frame loop without any battle content: one benchmark updates many trivial
 * components, the other creates and destroys objects before each frame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace {

class Spinner : public eng::Component {
 public:
  ENG_COMPONENT(Spinner)
  float angle = 0;

 protected:
  // With a delta of 1/60 s this adds 90 / 60 = 1.5 a frame.
  void Update() override { angle += 90.f * eng::Context::Current().time().deltaTime(); }
};

// One frame of the loop with N active components updating.
void BM_FrameLoop(benchmark::State& state) {
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) eng::GameObject::Create("s")->AddComponent<Spinner>();
  // Untimed, so work done only on the components' first frame stays out of the figure.
  ctx.RunFrame();
  for (auto _ : state) ctx.RunFrame();
  state.counters["components"] = n;
  eng::Context::Shutdown();
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMillisecond);

// Objects created and destroyed every frame (bullets, effects).
void BM_CreateDestroy(benchmark::State& state) {
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  for (auto _ : state) {
    // One iteration covers 1,000 pairs plus a frame, so 1 ms means about 1 µs a pair.
    for (int i = 0; i < 1000; ++i) eng::Destroy(eng::GameObject::Create("b"));
    ctx.RunFrame();
  }
  eng::Context::Shutdown();
}
BENCHMARK(BM_CreateDestroy)->Unit(benchmark::kMillisecond);

}  // namespace
