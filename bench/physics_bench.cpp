#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int kEdgeLayer = 8;
constexpr int kBulletLayer = 9;
constexpr int kSegmentLayer = 12;

// Stands in for the game's bullet and edge handlers: the callbacks are paid for.
class CountingHandler : public eng::Component, public eng::TriggerHandler2D {
 public:
  ENG_COMPONENT(CountingHandler)
  int calls = 0;
  void OnTriggerEnter2D(eng::Collider2D*) override { ++calls; }
  void OnTriggerStay2D(eng::Collider2D*) override { ++calls; }
  void OnTriggerExit2D(eng::Collider2D*) override { ++calls; }
};

eng::GameObject* Bullet(eng::GameObject* parent, eng::Vec2 pos, int layer) {
  auto* g = eng::GameObject::Create("bullet", parent);
  g->set_layer(layer);
  g->transform().set_localPosition(pos);
  auto* c = g->AddComponent<eng::CircleCollider2D>();
  c->radius = 0.1f;
  c->isTrigger = true;
  g->AddComponent<CountingHandler>();
  return g;
}

void Edges() {
  struct E {
    eng::Vec2 pos, size;
  };
  const E edges[] = {{{0, 12.5f}, {20, 1}}, {{0, -12.5f}, {20, 1}}, {{-9.5f, 0}, {1, 26}}, {{9.5f, 0}, {1, 26}}};
  for (const E& e : edges) {
    auto* g = eng::GameObject::Create("edge");
    g->set_layer(kEdgeLayer);
    g->transform().set_localPosition(e.pos);
    auto* c = g->AddComponent<eng::BoxCollider2D>();
    c->size = e.size;
    c->isTrigger = true;
    g->AddComponent<CountingHandler>();
  }
  eng::Physics2D::SetLayerCollisionMask(kEdgeLayer, (1 << 9) | (1 << 11));
}

eng::Context& Arena() {
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  ctx.time().set_fixedDeltaTime(1.f / 60.f);
  Edges();
  return ctx;
}

// One contact step: 5,000 moving trigger bullets on a self-ignoring layer,
// 3,000 segment areas along a winding path, the 4 arena edges. At full size
// (argument 100: 0.4 x 0.3 boxes) the segments cover most of the arena and
// every bullet touches about two; 50 halves them; 5 leaves almost no
// contacts (the cost of the colliders alone).
void BM_PhysicsBattleStep(benchmark::State& state) {
  eng::Context& ctx = Arena();
  const float scale = static_cast<float>(state.range(0)) / 100.f;  // segment size
  eng::Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  // Segments: a train winding down the arena in rows joined by half turns,
  // one box every 0.25 units, each turned along the path.
  auto* dragon = eng::GameObject::Create("dragon");
  const int segments = 3000;
  const float spacing = 0.25f, rowLength = 16.f, rowGap = 0.5f, turn = 3.14159265f * rowGap / 2;
  for (int i = 0; i < segments; ++i) {
    float s = spacing * static_cast<float>(i);
    int row = static_cast<int>(s / (rowLength + turn));
    float along = s - static_cast<float>(row) * (rowLength + turn);
    float dir = row % 2 ? -1.f : 1.f;
    float y0 = 11.f - rowGap * static_cast<float>(row), x, y, heading;
    if (along < rowLength) {
      x = dir * (along - rowLength / 2);
      y = y0;
      heading = dir > 0 ? 0.f : 180.f;
    } else {  // half turn down to the next row
      float a = (along - rowLength) / (rowGap / 2);
      x = dir * (rowLength / 2 + rowGap / 2 * std::sin(a));
      y = y0 - rowGap / 2 * (1 - std::cos(a));
      heading = (dir > 0 ? 0.f : 180.f) - dir * a * 57.29578f;
    }
    auto* g = eng::GameObject::Create("segment", dragon);
    g->set_layer(kSegmentLayer);
    g->transform().set_localPosition({x, y});
    g->transform().set_localRotation(heading);
    g->AddComponent<eng::BoxCollider2D>()->size = {0.4f * scale, 0.3f * scale};
  }
  auto* layer = eng::GameObject::Create("bullets");
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> px(-9, 9), py(-12, 12), ang(0, 6.2831853f);
  std::vector<eng::Transform*> bullets;
  std::vector<eng::Vec2> vel;
  for (int i = 0; i < 5000; ++i) {
    bullets.push_back(&Bullet(layer, {px(rng), py(rng)}, kBulletLayer)->transform());
    float a = ang(rng);
    vel.push_back({0.15f * std::cos(a), 0.15f * std::sin(a)});
  }
  auto& world = eng::Physics2D::world();
  ctx.RunFrame();  // Starts, then the first step
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t i = 0; i < bullets.size(); ++i) {
      eng::Vec2 p = bullets[i]->localPosition() + vel[i];
      if (p.x < -9.5f) p.x += 19.f;
      if (p.x > 9.5f) p.x -= 19.f;
      if (p.y < -12.5f) p.y += 25.f;
      if (p.y > 12.5f) p.y -= 25.f;
      bullets[i]->set_localPosition(p);
    }
    state.ResumeTiming();
    world.Step();
  }
  state.counters["contacts"] = static_cast<double>(world.contactCount());
  state.counters["candidates"] = static_cast<double>(world.lastCandidatePairs());
  eng::Context::Shutdown();
}
BENCHMARK(BM_PhysicsBattleStep)->Arg(100)->Arg(50)->Arg(5)->Unit(benchmark::kMillisecond);

// One contact step of 4,000 trigger bullets streaming out of one muzzle in
// a fan, 20 per step; argument 1 puts them on a layer that collides with
// itself (every overlapping bullet pair reports).
void BM_PhysicsMuzzleStep(benchmark::State& state) {
  eng::Context& ctx = Arena();
  const bool selfColliding = state.range(0) != 0;
  if (!selfColliding) eng::Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  const eng::Vec2 muzzle{0, -10};
  const int perVolley = 20, volleys = 200;
  auto* layer = eng::GameObject::Create("bullets");
  std::vector<eng::Transform*> bullets;
  std::vector<eng::Vec2> dirs;
  std::vector<int> age;
  for (int v = 0; v < volleys; ++v)
    for (int k = 0; k < perVolley; ++k) {
      float a = (60.f + 60.f * k / (perVolley - 1)) * 0.017453292f;
      dirs.push_back({std::cos(a), std::sin(a)});
      age.push_back(v);
      bullets.push_back(&Bullet(layer, muzzle, kBulletLayer)->transform());
    }
  auto place = [&] {
    for (size_t i = 0; i < bullets.size(); ++i) {
      age[i] = (age[i] + 1) % volleys;
      bullets[i]->set_localPosition(muzzle + dirs[i] * (0.1f * static_cast<float>(age[i])));
    }
  };
  auto& world = eng::Physics2D::world();
  place();
  ctx.RunFrame();
  for (auto _ : state) {
    state.PauseTiming();
    place();
    state.ResumeTiming();
    world.Step();
  }
  state.counters["contacts"] = static_cast<double>(world.contactCount());
  state.counters["candidates"] = static_cast<double>(world.lastCandidatePairs());
  eng::Context::Shutdown();
}
BENCHMARK(BM_PhysicsMuzzleStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Queries against the battle-sized world (targeting-style lookups).
void BM_PhysicsQueries(benchmark::State& state) {
  eng::Context& ctx = Arena();
  auto* layer = eng::GameObject::Create("bullets");
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> px(-9, 9), py(-12, 12);
  for (int i = 0; i < 8000; ++i) Bullet(layer, {px(rng), py(rng)}, kBulletLayer);
  ctx.RunFrame();
  size_t found = 0;
  for (auto _ : state) {
    eng::Vec2 p{px(rng), py(rng)};
    found += eng::Physics2D::OverlapCircleAll(p, 0.5f).size();
    found += eng::Physics2D::Raycast(p, {0, 1}, 5.f) ? 1 : 0;
  }
  benchmark::DoNotOptimize(found);
  eng::Context::Shutdown();
}
BENCHMARK(BM_PhysicsQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
