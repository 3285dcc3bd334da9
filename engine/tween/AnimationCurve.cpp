/*
 * Builds, edits, evaluates and converts keyed curves, all on one vector of keys held in time
 * order. The constructors sort and AddKey inserts in place, because Evaluate finds its segment by
 * binary search and needs that order. Reading JSON checks each key, then goes through the vector
 * constructor, so loaded curves are ordered the same way.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::ZeroTangents(std::initializer_list<std::pair<float, float>> timeValues) {
  return ZeroTangents(std::vector<std::pair<float, float>>(timeValues));
}

AnimationCurve AnimationCurve::ZeroTangents(const std::vector<std::pair<float, float>>& timeValues) {
  std::vector<Keyframe> keys;
  keys.reserve(timeValues.size());
  for (auto [t, v] : timeValues) keys.emplace_back(t, v);
  return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at the same time have no slope, so 0 avoids a division by zero. For (0, 0) to (2, 10)
  // the slope is 5, and Evaluate(1) gives 5.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return AnimationCurve{Keyframe(t0, v0, 0.f, slope), Keyframe(t1, v1, slope, 0.f)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{Keyframe(t0, v0), Keyframe(t1, v1)};
}

void AnimationCurve::Sort() {
  // Non-finite times would break the ordering; such keys are dropped.
  keys_.erase(std::remove_if(keys_.begin(), keys_.end(), [](const Keyframe& k) { return !std::isfinite(k.time); }),
              keys_.end());
  // Stable, so keys sharing a time keep the order they were given in and both remain. With values
  // 1 and 2 at one inner time, the curve arrives at 1 and leaves from 2.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!std::isfinite(key.time)) return -1;
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  // An exact time match overwrites the key, tangents included, instead of adding a second one.
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    it = keys_.insert(it, key);
  }
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  // Written as a negated comparison so that a NaN time also returns the first value and never
  // reaches the search.
  if (keys_.size() == 1 || !(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than time. The two checks above ensure that it is neither the first
  // key nor the end, so the key before it exists.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float dt = b.time - a.time;
  if (!(dt > 0.f)) return b.value;
  float m0 = a.outTangent, m1 = b.inTangent;
  if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;  // stepped key
  // s is the fraction of the segment. Tangents are per time unit, so they are multiplied by dt
  // below. From 0 to 10 over 2 units with zero tangents, time 0.5 gives s = 0.25, h01 = 0.15625
  // and a value of 1.5625.
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * m0 + h01 * b.value + h11 * dt * m1;
}

void to_json(Json& j, const AnimationCurve& c) {
  j = Json::array();
  for (const Keyframe& k : c.keys()) {
    if (k.inTangent == 0.f && k.outTangent == 0.f) {
      j.push_back({k.time, k.value});
    } else {
      j.push_back({k.time, k.value, k.inTangent, k.outTangent});
    }
  }
}

void from_json(const Json& j, AnimationCurve& c) {
  if (!j.is_array()) throw std::invalid_argument("curve: expected an array of keys");
  // Keys gather in a local vector, so a throw on a bad key leaves c as it was.
  std::vector<Keyframe> keys;
  for (const Json& k : j) {
    Keyframe key;
    if (k.is_array() && (k.size() == 2 || k.size() == 4)) {
      for (const Json& n : k)
        if (!n.is_number()) throw std::invalid_argument("curve key: expected numbers");
      key.time = k[0].get<float>();
      key.value = k[1].get<float>();
      if (k.size() == 4) {
        key.inTangent = k[2].get<float>();
        key.outTangent = k[3].get<float>();
      }
    } else if (k.is_object()) {
      auto num = [&](const char* name, float& out, bool required) {
        auto it = k.find(name);
        if (it == k.end()) {
          if (required) throw std::invalid_argument(std::string("curve key: missing ") + name);
          return;
        }
        if (!it->is_number()) throw std::invalid_argument(std::string("curve key: ") + name + " is not a number");
        out = it->get<float>();
      };
      num("time", key.time, true);
      num("value", key.value, true);
      num("inTangent", key.inTangent, false);
      num("outTangent", key.outTangent, false);
    } else {
      throw std::invalid_argument("curve key: expected [time, value] or an object");
    }
    keys.push_back(key);
  }
  c = AnimationCurve(std::move(keys));
}

}  // namespace eng
