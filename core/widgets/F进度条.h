#pragma once

#include <concepts>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "core/widgets/进度条类型.h"

// A value against a total as a filled bar with an optional text ("{0}/{1}"
// or a percentage), whose shown value can follow a new target smoothly:
// health bars, loading transitions, upgrade and shop progress. Float
// values. The easing counts frames: each frame the shown value moves a
// share 进度跟进 of the remaining way.
class F进度条 : public eng::Component {
  ENG_COMPONENT(F进度条)

 public:
  F进度条() = default;
  F进度条(const F进度条& o);

  进度条类型 Type = 进度条类型::Slider;
  场景引用<eng::Image> 进度条Img;
  场景引用<eng::Slider> 进度条Slider;
  场景引用<eng::Text> text;
  float 进度跟进 = 0.1f;
  float curValue = 0.f;
  float 目标值 = 0.f;
  // Nothing is drawn while it is 0 or below.
  float 经验总值 = 0.f;
  bool 使用百分比 = false;
  // Told the integer part of every value drawn.
  eng::UiEvent<int> 监听当前值;

  // Shown at once.
  void Set进度(float value, float total);
  // A full bar of the value, then the text "Max" (the flag is not read).
  // Only a real bool picks this form, so whole numbers read as value and
  // total.
  template <class B>
    requires std::same_as<B, bool>
  void Set进度(B Max, float value) {
    (void)Max;
    Set满(value);
  }
  // A target below what is shown drops to it at once; others are eased to.
  void 动态更新进度(float value);
  void 动态更新进度(float value, float total);
  // Draws the value without changing the shown value or the target.
  void 更新进度(float v);

 protected:
  void Update() override;

 private:
  void Set满(float value);
  float 已显示比例() const;
};

ENG_FIELDS(F进度条, Type, 进度条Img, 进度条Slider, text, 进度跟进, curValue, 目标值, 经验总值, 使用百分比)
