/*
 * Turns a time fraction into an eased fraction and maps eases to and from their names.
 * EvaluateEase settles the end points first, then hands the open range between them to tweeny or
 * to the local Back and Expo formulas. EaseName and ParseEase share one name table indexed by the
 * enum's value.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <cctype>
#include <cmath>

namespace eng {

namespace {

using E = tweeny::easing;

// tweeny's functions interpolate between two values; between 0 and 1 they
// are the plain eased fraction.
template <class Fn>
float Run(const Fn& fn, float t) {
  return fn.run(t, 0.f, 1.f);
}

// Back eases with a chosen overshoot (tweeny fixes it at the default).
float InBack(float t, float s) { return t * t * ((s + 1.f) * t - s); }
float OutBack(float t, float s) {
  // Measured back from the end, so the curve passes 1 and returns to it. With s = 1.70158, t = 0.5
  // gives u = -0.5 and a result of about 1.088.
  float u = t - 1.f;
  return u * u * ((s + 1.f) * u + s) + 1.f;
}
float InOutBack(float t, float s) {
  // Each half is drawn at half height, so the overshoot is enlarged first: 1.70158 becomes about
  // 2.595.
  s *= 1.525f;
  float u = t * 2.f;
  if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
  u -= 2.f;
  return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
}

// tweeny's exponential eases start and end 2^-10 away from 0 and 1.
float InExpo(float t) { return std::pow(2.f, 10.f * (t - 1.f)); }
float OutExpo(float t) { return 1.f - std::pow(2.f, -10.f * t); }
float InOutExpo(float t) {
  float u = t * 2.f;
  if (u < 1.f) return 0.5f * std::pow(2.f, 10.f * (u - 1.f));
  return 0.5f * (2.f - std::pow(2.f, -10.f * (u - 1.f)));
}

// Must stay in the enum's order, since a position here is cast directly to an Ease: index 6 is
// OutQuad.
constexpr std::string_view kNames[] = {
    "Unset",     "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",      "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",    "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo",   "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack",   "OutBack",
    "InOutBack", "InBounce",   "OutBounce",    "InOutBounce",
};

}  // namespace

float EvaluateEase(Ease ease, float t, float s) {
  // The ends are answered before any formula runs. OutExpo alone would reach only about 0.999 at t
  // = 1, and a finished tween would miss its end value.
  if (!(t > 0.f)) return 0.f;  // also NaN
  if (t >= 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Run(E::sinusoidalIn, t);
    case Ease::OutSine: return Run(E::sinusoidalOut, t);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
    case Ease::InQuad: return Run(E::quadraticIn, t);
    case Ease::Unset:
    case Ease::OutQuad: return Run(E::quadraticOut, t);
    case Ease::InOutQuad: return Run(E::quadraticInOut, t);
    case Ease::InCubic: return Run(E::cubicIn, t);
    case Ease::OutCubic: return Run(E::cubicOut, t);
    case Ease::InOutCubic: return Run(E::cubicInOut, t);
    case Ease::InQuart: return Run(E::quarticIn, t);
    case Ease::OutQuart: return Run(E::quarticOut, t);
    case Ease::InOutQuart: return Run(E::quarticInOut, t);
    case Ease::InQuint: return Run(E::quinticIn, t);
    case Ease::OutQuint: return Run(E::quinticOut, t);
    case Ease::InOutQuint: return Run(E::quinticInOut, t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOutExpo(t);
    case Ease::InCirc: return Run(E::circularIn, t);
    case Ease::OutCirc: return Run(E::circularOut, t);
    case Ease::InOutCirc: return Run(E::circularInOut, t);
    case Ease::InElastic: return Run(E::elasticIn, t);
    case Ease::OutElastic: return Run(E::elasticOut, t);
    case Ease::InOutElastic: return Run(E::elasticInOut, t);
    case Ease::InBack: return InBack(t, s);
    case Ease::OutBack: return OutBack(t, s);
    case Ease::InOutBack: return InOutBack(t, s);
    case Ease::InBounce: return Run(E::bounceIn, t);
    case Ease::OutBounce: return Run(E::bounceOut, t);
    case Ease::InOutBounce: return Run(E::bounceInOut, t);
  }
  // Reached for a number outside the enum, such as one cast from data, which then eases linearly.
  return t;
}

std::string_view EaseName(Ease ease) {
  // A negative value becomes a huge size_t, so the single upper bound check rejects it too.
  auto i = static_cast<size_t>(ease);
  return i < std::size(kNames) ? kNames[i] : std::string_view{};
}

bool ParseEase(std::string_view name, Ease& out) {
  for (size_t i = 0; i < std::size(kNames); ++i) {
    std::string_view n = kNames[i];
    // Equal lengths keep name[k] in range in the loop below.
    if (n.size() != name.size()) continue;
    bool same = true;
    for (size_t k = 0; k < n.size() && same; ++k)
      same = std::tolower(static_cast<unsigned char>(n[k])) == std::tolower(static_cast<unsigned char>(name[k]));
    if (same) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  // out is left untouched when no name matches, so a caller may preset its fallback there.
  return false;
}

}  // namespace eng
