#pragma once

#include <optional>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

// A black whirlwind of the tornado: wanders from a random segment or a
// random point of the field to the next (a fixed step a frame, scaled by
// the time scale), for 呆多久 seconds; hits split it into small black
// whirlwinds and call a lightning strike onto the segment, at most once a
// 出现雷霆间隔.
class 龙卷风黑子弹 : public 子弹 {
  ENG_COMPONENT(龙卷风黑子弹)

 public:
  龙卷风黑子弹() = default;
  龙卷风黑子弹(const 龙卷风黑子弹& o);

  eng::Ref<小怪列车> 目标;
  std::optional<eng::Vec2> 空地目标;
  车厢* 历史目标 = nullptr;  // not read
  int 转弯相反 = -1;
  float 雷霆巨力速度 = 0.1f;  // editor
  float 呆多久 = 3;           // editor
  场景引用<eng::RectTransform> 形象;  // editor
  float 出现雷霆间隔 = 1;  // editor
  float cur出现雷霆间隔 = 0, cur运行 = 0, cur存活 = 0, cur几秒 = 0;
  float 几秒跟换目标 = 1;  // editor
  int 找小怪权重 = 50;     // editor
  int 找空地权重 = 50;     // editor
  bool 雷电冷却 = false;

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) override;

  void 寻找目标();
  void 更换目标();
  void 时间到的更换目标() { 更换目标(); }
  void 出现雷霆处理(小怪列车* 怪);
  void 扶正形象();
  小怪列车* 活目标() const;

 private:
  std::vector<小怪列车*> 候选_;  // 寻找目标's scratch list
};

ENG_FIELDS_DERIVED(龙卷风黑子弹, 子弹, 雷霆巨力速度, 呆多久, 形象, 出现雷霆间隔, 几秒跟换目标, 找小怪权重, 找空地权重)
