#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace eng {

// One key of a curve. Tangents are slopes (value per time unit) on either
// side of the key; an infinite tangent holds the value until the next key.
struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v, float in = 0.f, float out = 0.f) : time(t), value(v), inTangent(in), outTangent(out) {}
  constexpr bool operator==(const Keyframe&) const = default;
};

// A curve of keys evaluated piecewise as cubic Hermite segments; before the
// first key and after the last one it holds the end values. Used as a
// custom tween ease and for data-driven motion.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Keys with zero tangents: each segment eases out of one value and into
  // the next, never leaving the range of its two key values.
  static AnimationCurve ZeroTangents(std::initializer_list<std::pair<float, float>> timeValues);
  static AnimationCurve ZeroTangents(const std::vector<std::pair<float, float>>& timeValues);
  // Straight line between two keys (tangents set to the slope).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Two zero-tangent keys.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;

  // Inserts in time order; a key at an existing time replaces it. Returns
  // its index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  // Time of the first and of the last key (0 when empty).
  float startTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

  bool operator==(const AnimationCurve&) const = default;

 private:
  void Sort();
  std::vector<Keyframe> keys_;
};

// JSON form for data files: an array of keys, each [time, value] (zero
// tangents), [time, value, in, out] or {"time", "value", "inTangent",
// "outTangent"}. Reading throws on a malformed key.
void to_json(Json& j, const AnimationCurve& c);
void from_json(const Json& j, AnimationCurve& c);

}  // namespace eng
