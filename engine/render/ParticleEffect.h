#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Renderer.h"

namespace eng {

// A simple particle system simulated in game (scaled) time. Particles leave
// from the object's position along its up axis, spread over spreadAngle
// degrees, live `lifetime` seconds, fall with `gravity` (world units/s²),
// and go from startSize / startColor to endSize / endColor over their life.
// Play emits burstCount at once and then emissionRate per second; a
// non-looping effect stops emitting after `duration`. Never more than
// maxParticles live; their storage is reused.
class ParticleEffect : public Renderer {
  ENG_COMPONENT(ParticleEffect)
 public:
  float emissionRate = 10.f;  // per second
  int burstCount = 0;
  float lifetime = 1.f;
  float startSpeed = 2.f;
  float spreadAngle = 30.f;  // degrees, centred on the up axis
  float startSize = 0.2f;    // world units
  float endSize = 0.2f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0.f);
  Vec2 gravity{0, 0};
  int maxParticles = 200;
  bool looping = true;
  float duration = 5.f;
  bool playOnAwake = true;
  std::string sprite;  // empty: a soft round dot

  void Play();
  // Ends emission; live particles finish their life unless cleared.
  void Stop(bool clear = false);
  void Clear() { live_ = 0; }
  // Adds particles now (bounded by maxParticles).
  void Emit(int count);
  // Emitting, or not yet stopped with particles alive.
  bool isPlaying() const { return playing_ || (live_ > 0 && !stopped_); }
  bool isEmitting() const { return playing_; }
  int particleCount() const { return static_cast<int>(live_); }
  // Advances by dt seconds (the frame does this with the scaled delta).
  void Simulate(float dt);

  void CollectDraw(DrawList& out, const Camera* worldCamera) override;

  template <class V>
  friend void EngVisitFields(ParticleEffect& o, V&& v) {
    v("emissionRate", o.emissionRate);
    v("burstCount", o.burstCount);
    v("lifetime", o.lifetime);
    v("startSpeed", o.startSpeed);
    v("spreadAngle", o.spreadAngle);
    v("startSize", o.startSize);
    v("endSize", o.endSize);
    v("startColor", o.startColor);
    v("endColor", o.endColor);
    v("gravity", o.gravity);
    v("maxParticles", o.maxParticles);
    v("looping", o.looping);
    v("duration", o.duration);
    v("playOnAwake", o.playOnAwake);
    v("sprite", o.sprite);
    v("sortingLayer", o.sorting_layer_);
    v("sortingOrder", o.sorting_order_);
    v("material", o.material_name_);
  }

 protected:
  void Update() override;
  void OnDrawableEnable() override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float age = 0, life = 1;
  };
  int Capacity() const;

  std::vector<Particle> pool_;  // the first live_ entries are alive
  size_t live_ = 0;
  bool playing_ = false;
  bool stopped_ = true;
  bool auto_played_ = false;
  float elapsed_ = 0;
  float emit_debt_ = 0;
};

}  // namespace eng
