#pragma once

#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

class 神兽万马奔腾;

// A horse of the stampede: runs forward from below the screen with a small
// random tilt, hitting every carriage it crosses. Once inside the battle
// area, an edge destroys it, unless the horses may turn back: then at the
// top or bottom edge it turns toward a point beyond a side chosen at
// random, passes every other edge and ends at that side's edge.
class 神兽马儿 : public 子弹 {
  ENG_COMPONENT(神兽马儿)

 public:
  神兽马儿() = default;
  神兽马儿(const 神兽马儿& o);

  float 转弯速度 = 3;     // editor
  float 掉头速度1 = 0.02f;  // editor: turning share at a far side
  float cur掉头速度 = 0;
  float 掉头速度2 = 0.08f;  // editor: turning share at a near side
  float 满转弯 = 1;
  float 掉头满转弯 = 2;
  eng::Vec2 马儿角度偏移{20, -20};
  神兽万马奔腾* 专属 = nullptr;
  eng::Vec2 底部中间坐标;
  float max掉头最大X = 0;
  float min掉头最小X = 0;
  std::vector<eng::Vec2> 子弹层级四角坐标;
  eng::Ref<eng::RectTransform> 子弹层级;
  eng::Ref<eng::RectTransform> 神兽9层级;
  int 伤害叠加层数 = 0;
  int 初始伤害 = 0;
  int 掉头方向 = -1;
  float 恐惧保护时间 = 1;
  eng::Ref<边界> 刽子手;
  eng::Vec2 随机坐标;
  bool 可回头 = false;
  bool 进入范围 = false;
  bool 触碰目标 = false;
  bool 开始掉头 = false;
  eng::Ref<小怪列车> 目标;
  float cur转弯 = 0;

  bool 特殊反弹处理(边界* 对面) override;
  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  void 初始化角度偏移();
  void RotatePos();
  void Rotate();
};

ENG_FIELDS_DERIVED(神兽马儿, 子弹, 转弯速度, 掉头速度1, 掉头速度2, 满转弯, 掉头满转弯, 恐惧保护时间)
