/*
 * Draws a bar on an image or a slider, with its text as a percentage or as amounts. Set进度 jumps to
 * a value and draws it at once, while 动态更新进度 only moves the target, which Update then approaches
 * and redraws until it is reached.
 */
#include "ui/widgets/进度条.h"

#include "engine/core/ComponentRegistry.h"
#include "core/widgets/进度显示.h"

ENG_REGISTER_COMPONENT(进度条)

进度条::进度条(const 进度条& o)
    : eng::Component(o),
      Type(o.Type),
      进度条Img(场景引用<eng::Image>::ForCopy(o.进度条Img, o)),
      进度条Slider(场景引用<eng::Slider>::ForCopy(o.进度条Slider, o)),
      text(场景引用<eng::Text>::ForCopy(o.text, o)),
      进度跟进(o.进度跟进),
      curValue(o.curValue),
      目标值(o.目标值),
      经验总值(o.经验总值),
      百分数(o.百分数) {}

void 进度条::Set进度(int64_t value, int64_t total) {
  目标值 = value;
  curValue = static_cast<float>(value);
  经验总值 = total;
  更新进度(curValue);
}

void 进度条::动态更新进度(int64_t value) { 目标值 = value; }

void 进度条::更新进度(float v) {
  if (经验总值 <= 0) return;
  // Dividing in double keeps a large 64-bit total from being rounded to float first.
  const double fraction = static_cast<double>(v) / static_cast<double>(经验总值);
  if (Type == 进度条类型::Image) {
    进度显示::画(进度条Img.Get(this), nullptr, static_cast<float>(fraction));
  } else {
    进度显示::画(nullptr, 进度条Slider.Get(this), static_cast<float>(fraction));
  }
  if (eng::Text* t = text.Get(this)) t->set_text(百分数 ? 进度显示::百分比文本(fraction) : 进度显示::数值文本(v, 经验总值));
  监听当前值.Invoke(static_cast<int>(v));
}

void 进度条::Update() {
  // The target is compared as a float because curValue is one: 16777217 becomes 16777216, which
  // curValue can equal, so the easing can end.
  const float target = static_cast<float>(目标值);
  if (curValue == target) return;
  curValue = 进度显示::跟进(curValue, target, 进度跟进);
  更新进度(curValue);
}
