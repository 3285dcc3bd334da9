#include "core/widgets/F进度条.h"

#include "engine/core/ComponentRegistry.h"
#include "core/widgets/进度显示.h"

ENG_REGISTER_COMPONENT(F进度条)

F进度条::F进度条(const F进度条& o)
    : eng::Component(o),
      Type(o.Type),
      进度条Img(场景引用<eng::Image>::ForCopy(o.进度条Img, o)),
      进度条Slider(场景引用<eng::Slider>::ForCopy(o.进度条Slider, o)),
      text(场景引用<eng::Text>::ForCopy(o.text, o)),
      进度跟进(o.进度跟进),
      curValue(o.curValue),
      目标值(o.目标值),
      经验总值(o.经验总值),
      使用百分比(o.使用百分比) {}

void F进度条::Set进度(float value, float total) {
  目标值 = curValue = value;
  经验总值 = total;
  更新进度(value);
}

void F进度条::Set满(float value) {
  目标值 = curValue = 经验总值 = value;
  更新进度(value);
  if (eng::Text* t = text.Get(this)) t->set_text("Max");
}

void F进度条::动态更新进度(float value) {
  目标值 = value;
  if (value < 已显示比例() * 经验总值) {
    curValue = value;
    更新进度(value);
  }
}

void F进度条::动态更新进度(float value, float total) {
  目标值 = value;
  经验总值 = total;
}

void F进度条::更新进度(float v) {
  if (经验总值 <= 0) return;
  const float fraction = v / 经验总值;
  if (Type == 进度条类型::Image) {
    进度显示::画(进度条Img.Get(this), nullptr, fraction);
  } else {
    进度显示::画(nullptr, 进度条Slider.Get(this), fraction);
  }
  if (eng::Text* t = text.Get(this)) {
    t->set_text(使用百分比 ? 进度显示::百分比文本(fraction) : 进度显示::数值文本(v, 经验总值));
  }
  监听当前值.Invoke(static_cast<int>(v));
}

float F进度条::已显示比例() const {
  // The slider's value when there is one, else what the image shows.
  if (eng::Slider* s = 进度条Slider.Get(this)) return s->value();
  if (eng::Image* i = 进度条Img.Get(this)) return i->fillAmount();
  return 0.f;
}

void F进度条::Update() {
  if (curValue == 目标值) return;
  curValue = 进度显示::跟进(curValue, 目标值, 进度跟进);
  更新进度(curValue);
}
