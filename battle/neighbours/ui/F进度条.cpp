/*
 * Drives a bar from a total, a target and a shown value. Set进度 sets them at once, while 动态更新进度
 * drops immediately but leaves a rise to Update, which closes the gap frame by frame.
 */
#include "battle/neighbours/ui/F进度条.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENG_REGISTER_COMPONENT(F进度条)

F进度条::F进度条(const F进度条& o)
    : eng::Component(o),
      填充(场景引用<eng::Image>::ForCopy(o.填充, o)),
      文本(场景引用<eng::Text>::ForCopy(o.文本, o)),
      追赶速度(o.追赶速度) {}

void F进度条::Set进度(float f, float 总值) {
  总值_ = 总值;
  目标_ = 显示_ = f;
  刷新();
}

void F进度条::Set进度(bool Max, float f) {
  总值_ = 目标_ = 显示_ = f;
  刷新(Max);
}

void F进度条::动态更新进度(float f) {
  目标_ = f;
  if (f < 显示_) 显示_ = f;
  刷新();
}

void F进度条::Update() {
  if (显示_ >= 目标_) return;
  // With speed 2, total 100 and a frame of 0.01 s the step is 2; min keeps it from passing the
  // target.
  显示_ = std::min(目标_, 显示_ + 追赶速度 * 总值_ * eng::Context::Current().time().deltaTime());
  刷新();
}

void F进度条::刷新(bool max) {
  const float fraction = 总值_ > 0 ? std::clamp(显示_ / 总值_, 0.f, 1.f) : 0.f;
  if (eng::Image* fill = 填充.Get(this)) fill->set_fillAmount(fraction);
  if (eng::Text* text = 文本.Get(this))
    text->set_text(max ? std::string("Max") : std::to_string(static_cast<int>(显示_)));
}
