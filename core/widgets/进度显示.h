#pragma once

#include <cstdint>
#include <string>

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng

// The drawing and easing rule the progress bars share.
namespace 进度显示 {

// One frame of easing: a share k (limited to 0..1) of the way to the
// target; within 0.01 it lands on the target exactly.
float 跟进(float cur, float target, float k);

// "{0}/{1}": the value's integer part (toward zero) over the total, a float
// total written without trailing zeros (100 prints 100).
std::string 数值文本(float v, float total);
std::string 数值文本(float v, int64_t total);
// "0%": the fraction times 100, rounded to a whole number, with a percent sign.
std::string 百分比文本(double fraction);

// Sets the fraction on the image or the slider (whichever is given).
void 画(eng::Image* image, eng::Slider* slider, float fraction);

}  // namespace 进度显示
