#include <benchmark/benchmark.h>

#include <vector>

#include "core/object_pool/ResourceHelp.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace {

// A bullet-like template: an object with a few children.
eng::GameObject* MakeTemplate() {
  eng::GameObject* t = eng::GameObject::Create("子弹模板");
  for (int i = 0; i < 3; ++i) eng::GameObject::Create("部件", t);
  return t;
}

// A burst of 200 objects taken and returned each frame once the pool is
// warm: the steady state of a battle's bullets.
void BM_ObjectPoolTakeReturn(benchmark::State& state) {
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  ResourceHelp* pool = ResourceHelp::Instance();
  eng::GameObject* tpl = MakeTemplate();
  eng::GameObject* parent = eng::GameObject::Create("战场");
  std::vector<eng::GameObject*> out;
  out.reserve(200);
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) out.push_back(pool->F创建<eng::GameObject>("子弹", tpl, parent, false));
    for (eng::GameObject* g : out) pool->F回收("子弹", g, false);
    out.clear();
    ctx.RunFrame();
  }
  state.counters["pooled"] = pool->监听当前缓存数;
  eng::Context::Shutdown();
}
BENCHMARK(BM_ObjectPoolTakeReturn)->Unit(benchmark::kMicrosecond);

// The same burst without the pool: copies made and destroyed every frame.
void BM_ObjectCopyDestroy(benchmark::State& state) {
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  eng::GameObject* tpl = MakeTemplate();
  eng::GameObject* parent = eng::GameObject::Create("战场");
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) eng::Destroy(eng::GameObject::Instantiate(*tpl, parent));
    ctx.RunFrame();
  }
  eng::Context::Shutdown();
}
BENCHMARK(BM_ObjectCopyDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Tearing down a world of N objects (roots, and children of one parent,
// each with an updating component), after a frame or before any (its
// components still waiting for Start): the end of a battle and the start of
// every test. It must grow with N, not N squared.
class 空行为 : public eng::Component {
 protected:
  void Update() override {}
};

void BM_WorldTeardown(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    eng::Context::Reset();
    eng::GameObject* parent = eng::GameObject::Create("池");
    for (int i = 0; i < n; ++i) {
      eng::GameObject* g = eng::GameObject::Create("物体", i % 2 ? parent : nullptr);
      g->AddComponent<空行为>();
    }
    if (state.range(1)) eng::Context::Current().RunFrame();
    state.ResumeTiming();
    eng::Context::Reset();
  }
  eng::Context::Shutdown();
}
BENCHMARK(BM_WorldTeardown)
    ->ArgsProduct({{1000, 4000, 16000}, {0, 1}})
    ->ArgNames({"objects", "ran"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
