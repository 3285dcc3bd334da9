#pragma once

// Value plumbing of the tween system: typed getter / setter pairs and
// offset paths (punch, shake). Internal to the tween sources.

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/TweenCore.h"

namespace eng::detail {

inline float TAdd(float a, float b) { return a + b; }
inline Vec2 TAdd(Vec2 a, Vec2 b) { return a + b; }
inline Color TAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float TSub(float a, float b) { return a - b; }
inline Vec2 TSub(Vec2 a, Vec2 b) { return a - b; }
inline Color TSub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float TMul(float a, float s) { return a * s; }
inline Vec2 TMul(Vec2 a, float s) { return a * s; }
inline Color TMul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

template <class T>
constexpr int kValueKind = 0;
template <>
inline constexpr int kValueKind<float> = 1;
template <>
inline constexpr int kValueKind<Vec2> = 2;
template <>
inline constexpr int kValueKind<Color> = 3;

template <class T>
struct ValuePlug : TweenPlug {
  ValuePlug(std::function<T()> g, std::function<void(T)> s, T endValue)
      : get(std::move(g)), set(std::move(s)), end(endValue) {}

  void Startup(bool relative) override {
    if (resolved) return;
    resolved = true;
    start = get();
    change = relative ? end : TSub(end, start);
    ResolveChange(relative);
  }
  void Apply(float eased, int cycles) override { set(TAdd(start, TMul(change, eased + static_cast<float>(cycles)))); }
  bool MakeFrom(bool relative) override {
    T now = get();
    start = relative ? TAdd(now, end) : end;
    change = TSub(now, start);
    resolved = true;
    set(start);
    return true;
  }
  // Starts from the given value and goes to the end value as usual.
  bool MakeFromValue(const void* value, int kind, bool relative) override {
    if (kind != kValueKind<T>) return false;
    start = *static_cast<const T*>(value);
    change = relative ? end : TSub(end, start);
    resolved = true;
    ResolveChange(relative);
    set(start);
    return true;
  }
  // Lets a derived plug reshape the change (rotation modes).
  virtual void ResolveChange(bool relative) { (void)relative; }

  std::function<T()> get;
  std::function<void(T)> set;
  T end{};
  T start{};
  T change{};
};

// Moves the value through offsets from its start value; the first and the
// last offset are zero, so the value ends where it began.
template <class T>
struct PathPlug : TweenPlug {
  PathPlug(std::function<T()> g, std::function<void(T)> s, std::vector<T> offsets)
      : get(std::move(g)), set(std::move(s)), points(std::move(offsets)) {}

  void Startup(bool) override {
    if (resolved) return;
    resolved = true;
    start = get();
  }
  void Apply(float eased, int) override {
    if (points.size() < 2) {
      set(start);
      return;
    }
    float x = std::clamp(eased, 0.f, 1.f) * static_cast<float>(points.size() - 1);
    size_t i = std::min(static_cast<size_t>(x), points.size() - 2);
    float f = x - static_cast<float>(i);
    T off = TAdd(points[i], TMul(TSub(points[i + 1], points[i]), f));
    set(TAdd(start, off));
  }

  std::function<T()> get;
  std::function<void(T)> set;
  std::vector<T> points;
  T start{};
};

// Paths for punches and shakes (see Tweens::Punch / Tweens::Shake).
std::vector<Vec2> PunchPath(Vec2 punch, float duration, int vibrato, float elasticity);
std::vector<float> PunchPath(float punch, float duration, int vibrato, float elasticity);
std::vector<Vec2> ShakePath(Vec2 strength, float duration, int vibrato, float randomness, bool fadeOut);
std::vector<float> ShakePath(float strength, float duration, int vibrato, float randomness, bool fadeOut);

}  // namespace eng::detail
