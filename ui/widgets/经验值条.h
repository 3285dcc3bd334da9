#pragma once

#include <functional>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

// A level and the experience inside it (the shop's chest level): "Lv:"
// with the level, a slider bar of the experience between the level's start
// (last值) and the next level's (next值), "Max" at the last level. It eases
// as F进度条 does and can tell once when the bar has filled.
class 经验值条 : public eng::Component {
  ENG_COMPONENT(经验值条)

 public:
  经验值条() = default;
  经验值条(const 经验值条& o);

  场景引用<eng::Slider> 进度条Slider;
  场景引用<eng::Text> textLevel;
  场景引用<eng::Text> text;
  float 进度跟进 = 0.1f;
  float curValue = 0.f;
  float 目标值 = 0.f;
  float 经验总值 = 0.f;
  float last值 = 0.f;
  // 0 at the last level.
  float next值 = 0.f;
  std::function<void()> 临时监听下一级;
  eng::UiEvent<int> 监听当前值;

  // Level text, then a full "Max" bar when next is 0, else the bar eases
  // toward current − last out of next − last.
  void Set等级详情(int level, float last, float next, float current);
  void Set进度(float value, float total);
  void 动态更新进度(float value, float total);
  // Eases toward current within the level; at or past the next level's
  // start it fills the bar and tells 下一级 once the full bar is drawn.
  void 动态更新进度(float current, std::function<void()> 下一级);
  // Tells 下一级 once, at the first drawn value at or above the target.
  void Set临时监听(std::function<void()> 下一级);
  void 更新等级详情() {}
  void 更新进度(float v);

 protected:
  void Update() override;
};

ENG_FIELDS(经验值条, 进度条Slider, textLevel, text, 进度跟进, curValue, 目标值, 经验总值, last值, next值)
