#include "core/widgets/进度显示.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace 进度显示 {

float 跟进(float cur, float target, float k) {
  k = std::clamp(k, 0.f, 1.f);
  cur += k * (target - cur);
  if (std::fabs(target - cur) <= 0.01f) cur = target;
  return cur;
}

namespace {

// The shortest plain decimal that reads back as the same float: 100, 2.5,
// 0.1 (never an exponent).
std::string 浮点(float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

std::string 整数部分(float v) {
  // Through a double so that large values keep their figures.
  return std::to_string(static_cast<int64_t>(std::trunc(static_cast<double>(v))));
}

}  // namespace

std::string 数值文本(float v, float total) { return 整数部分(v) + "/" + 浮点(total); }
std::string 数值文本(float v, int64_t total) { return 整数部分(v) + "/" + std::to_string(total); }

std::string 百分比文本(double fraction) {
  return std::to_string(static_cast<int64_t>(std::round(fraction * 100.0))) + "%";
}

void 画(eng::Image* image, eng::Slider* slider, float fraction) {
  if (image) image->set_fillAmount(fraction);
  if (slider) slider->set_value(fraction);
}

}  // namespace 进度显示
