/*
 * Simulates particles in a reused pool and turns the living ones into quads for the draw list.
 * Update passes the frame's time step to Simulate, which first ages and moves particles and then
 * adds what the emission rate owes through Emit. CollectDraw only reads the result. The living
 * particles fill the first live_ entries of the pool, and the code that adds or removes them must
 * keep it so.
 */
#include "engine/render/ParticleEffect.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/util/Random.h"

namespace eng {

ENG_REGISTER_COMPONENT(ParticleEffect)

namespace {

constexpr int kParticleLimit = 100000;
const char* const kDotKey = "__粒子";

// A soft round dot, white, so the particle colours show as they are.
const Sprite* SoftDot() {
  if (Sprites::Exists(kDotKey)) return Sprites::Get(kDotKey);
  const int n = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < n; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < n; ++x) {
      float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = std::clamp(1.f - d, 0.f, 1.f);
      uint8_t* p = row + x * 4;
      p[0] = p[1] = p[2] = 255;
      // The square root widens the bright middle: at distance 0.75 from the centre a is 0.25, and
      // alpha becomes 128 instead of 64.
      p[3] = static_cast<uint8_t>(std::lround(255.f * std::sqrt(a)));
    }
  }
  TextureId id = Context::Current().Service<RenderSystem>().RegisterTexture(s);
  SDL_FreeSurface(s);
  return Sprites::Register(kDotKey, id);
}

}  // namespace

void ParticleEffect::Update() { Simulate(Context::Current().time().deltaTime()); }

int ParticleEffect::Capacity() const { return std::clamp(maxParticles, 0, kParticleLimit); }

void ParticleEffect::OnDrawableEnable() {
  // The flag limits the automatic start to the first enabling; later ones do not restart the
  // effect.
  if (playOnAwake && !auto_played_) {
    auto_played_ = true;
    Play();
  }
}

void ParticleEffect::Play() {
  playing_ = true;
  stopped_ = false;
  elapsed_ = 0;
  emit_debt_ = 0;
  if (burstCount > 0) Emit(burstCount);
}

void ParticleEffect::Stop(bool clear) {
  playing_ = false;
  stopped_ = true;
  if (clear) Clear();
}

void ParticleEffect::Emit(int count) {
  const size_t cap = static_cast<size_t>(Capacity());
  if (pool_.size() < cap) pool_.reserve(cap);
  Random& rng = Context::Current().random();
  Vec2 origin = gameObject() ? transform().position() : Vec2{};
  Vec2 up = gameObject() ? transform().up() : Vec2{0, 1};
  for (int i = 0; i < count && live_ < cap; ++i) {
    float angle = spreadAngle > 0 ? rng.Range(-spreadAngle * 0.5f, spreadAngle * 0.5f) : 0.f;
    Particle p;
    p.pos = origin;
    p.vel = up.Rotated(angle) * startSpeed;
    // The floor keeps life above zero, because CollectDraw divides age by it.
    p.life = std::max(lifetime, 1e-3f);
    // Entries past live_ belong to dead particles and are overwritten before the pool grows.
    if (live_ < pool_.size()) {
      pool_[live_] = p;
    } else {
      pool_.push_back(p);
    }
    ++live_;
  }
}

void ParticleEffect::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move; the dead swap with the last live one.
  for (size_t i = 0; i < live_;) {
    Particle& p = pool_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // i stays where it is, so the particle moved into this slot is aged in the next round.
      p = pool_[--live_];
      continue;
    }
    p.vel += gravity * dt;
    p.pos += p.vel * dt;
    ++i;
  }
  // maxParticles may have been lowered since the last step; the surplus at the end of the pool is
  // cut.
  if (live_ > static_cast<size_t>(Capacity())) live_ = static_cast<size_t>(Capacity());
  if (!playing_) return;
  elapsed_ += dt;
  if (!looping && elapsed_ >= duration) {
    playing_ = false;
    return;
  }
  // Fractions of a particle carry over between steps. At 10 per second and steps of 0.016 s the
  // debt grows by 0.16; the seventh step reaches 1.12, emits one and keeps 0.12.
  emit_debt_ += std::max(emissionRate, 0.f) * dt;
  int n = static_cast<int>(std::floor(emit_debt_));
  if (n > 0) {
    emit_debt_ -= static_cast<float>(n);
    Emit(n);
  }
  // Emission beyond the cap is dropped, not stored up for later.
  if (live_ >= static_cast<size_t>(Capacity())) emit_debt_ = 0;
}

void ParticleEffect::CollectDraw(DrawList& out, const Camera* cam) {
  if (!cam || live_ == 0) return;
  const Sprite* s = sprite.empty() ? SoftDot() : Sprites::Get(sprite);
  if (!s) return;
  Camera::Projection proj = cam->projection();
  Color tint = materialTint();
  SortKey key = sortKey();
  for (size_t i = 0; i < live_; ++i) {
    const Particle& p = pool_[i];
    float t = std::clamp(p.age / p.life, 0.f, 1.f);
    // Size is interpolated over the life and halved, since the corners lie half a size to each
    // side of the centre.
    float half = 0.5f * (startSize + (endSize - startSize) * t) * proj.ppu;
    Vec2 c = proj.ToDraw(p.pos);
    DrawQuad q;
    // Corners run bottom left, top left, top right, bottom right with y pointing down; the uv
    // entries follow the same order.
    q.corners[0] = {c.x - half, c.y + half};
    q.corners[1] = {c.x - half, c.y - half};
    q.corners[2] = {c.x + half, c.y - half};
    q.corners[3] = {c.x + half, c.y + half};
    q.uv[0] = {s->uvMin.x, s->uvMax.y};
    q.uv[1] = {s->uvMin.x, s->uvMin.y};
    q.uv[2] = {s->uvMax.x, s->uvMin.y};
    q.uv[3] = {s->uvMax.x, s->uvMax.y};
    q.color = Color::Lerp(startColor, endColor, t) * tint;
    q.texture = s->texture;
    q.sort = key;
    out.Add(q);
  }
}

}  // namespace eng
