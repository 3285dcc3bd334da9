#pragma once

#include <cstdint>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "core/widgets/进度条类型.h"

// The progress bar of whole values (settlement, defeat and settings
// screens): as F进度条 with a 64-bit target and total; the shown value is a
// float whose integer part is drawn, exact up to 2^24.
class 进度条 : public eng::Component {
  ENG_COMPONENT(进度条)

 public:
  进度条() = default;
  进度条(const 进度条& o);

  进度条类型 Type = 进度条类型::Image;
  场景引用<eng::Image> 进度条Img;
  场景引用<eng::Slider> 进度条Slider;
  场景引用<eng::Text> text;
  float 进度跟进 = 0.1f;
  float curValue = 0.f;
  int64_t 目标值 = 0;
  int64_t 经验总值 = 0;
  bool 百分数 = false;
  eng::UiEvent<int> 监听当前值;

  void Set进度(int64_t value, int64_t total);
  void 动态更新进度(int64_t value);
  void 更新进度(float v);

 protected:
  void Update() override;
};

ENG_FIELDS(进度条, Type, 进度条Img, 进度条Slider, text, 进度跟进, curValue, 目标值, 经验总值, 百分数)
