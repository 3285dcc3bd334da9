#include <benchmark/benchmark.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace {

// N sprites over the screen, a few kinds of art, sorted into one order per
// kind so batches stay long (as a battle's carriages and bullets do).
void BuildSpriteField(int n, bool turned) {
  eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
  const eng::Sprite* art[] = {
      eng::Sprites::RegisterPlaceholder("车厢", eng::Color::FromBytes(138, 90, 60), {48, 48}, "", eng::PlaceholderShape::Rounded),
      eng::Sprites::RegisterPlaceholder("子弹", eng::Color::FromBytes(245, 240, 200), {16, 32}),
      eng::Sprites::RegisterPlaceholder("金币", eng::Color::FromBytes(242, 194, 48), {32, 32}, "", eng::PlaceholderShape::Circle),
  };
  for (int i = 0; i < n; ++i) {
    auto* g = eng::GameObject::Create("s");
    g->transform().set_position({-3.4f + 6.8f * ((i * 37) % 101) / 100.f, -6.2f + 12.4f * ((i * 53) % 97) / 96.f});
    if (turned) g->transform().set_rotation(static_cast<float>(i % 360));
    auto* sr = g->AddComponent<eng::SpriteRenderer>();
    sr->set_sprite(art[i % 3]);
    sr->set_sortingOrder(i % 3);
  }
}

// Time is per frame (ms); the counters are per frame too.
void Report(benchmark::State& state, eng::RenderSystem& rs) {
  state.counters["drawCalls"] = rs.lastFrameStats().drawCalls;
  state.counters["items"] = rs.lastFrameStats().items;
}

// Whole frames with the sprites drawn by the software renderer headless;
// the second argument turns every sprite (SDL's slow general triangle path
// instead of its upright-rectangle one).
void BM_RenderSoftwareSprites(benchmark::State& state) {
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  auto& rs = ctx.Service<eng::RenderSystem>();
  rs.UseOffscreen({720, 1280});
  rs.set_drawEveryFrame(true);
  BuildSpriteField(static_cast<int>(state.range(0)), state.range(1) != 0);
  ctx.RunFrame();
  for (auto _ : state) ctx.RunFrame();
  Report(state, rs);
  eng::Context::Shutdown();
}
BENCHMARK(BM_RenderSoftwareSprites)->Args({5000, 0})->Args({5000, 1})->Unit(benchmark::kMillisecond);

// Collecting and sorting only: the cost the renderer adds above rasterising.
void BM_RenderCollectSortNoDraw(benchmark::State& state) {
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  auto& rs = ctx.Service<eng::RenderSystem>();
  rs.UseNoDraw({720, 1280});
  BuildSpriteField(static_cast<int>(state.range(0)), true);
  rs.RenderFrame();
  for (auto _ : state) rs.RenderFrame();
  Report(state, rs);
  eng::Context::Shutdown();
}
BENCHMARK(BM_RenderCollectSortNoDraw)->Arg(5000)->Unit(benchmark::kMillisecond);

// The frame's sort of 16,000 items that come as runs each in order (a
// battle's world items, then its interface in draw order): 2 runs are the
// usual frame, 16 more than the merge takes (a full sort).
void BM_DrawListSortRuns(benchmark::State& state) {
  const int runs = static_cast<int>(state.range(0));
  constexpr int kItems = 16000;
  eng::DrawList list;
  for (int i = 0; i < kItems; ++i) {
    eng::DrawQuad q;
    const int run = i * runs / kItems;
    // Each run climbs from below the one before it.
    q.sort = {runs - run, i};
    list.Add(q);
  }
  std::vector<eng::DrawList::Item> out;
  for (auto _ : state) {
    list.SortInto(out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_DrawListSortRuns)->Arg(2)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
