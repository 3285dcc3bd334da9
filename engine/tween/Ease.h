#pragma once

#include <string_view>

namespace eng {

// Shape of a tween's progress over its duration. The numbering follows the
// usual tweening libraries so that eases stored as numbers in data keep
// their meaning. Unset stands for the tween system's default (OutQuad).
enum class Ease {
  Unset = 0,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// Overshoot of the Back eases when none is given.
inline constexpr float kDefaultBackOvershoot = 1.70158f;

// Eased fraction for a time fraction t. t is clamped to [0, 1]; every ease
// gives exactly 0 at 0 and 1 at 1 (Back and Elastic leave [0, 1] between).
float EvaluateEase(Ease ease, float t, float backOvershoot = kDefaultBackOvershoot);

// "OutQuad" and the like; "" for values outside the enum.
std::string_view EaseName(Ease ease);
// Accepts the names of EaseName, in any letter case.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace eng
