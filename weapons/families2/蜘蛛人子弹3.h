#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Vec2.h"
#include "weapons/families2/带血条子弹.h"

class 蜘蛛花3;

// A spider-man: walks to a random point of the spider area (growing when
// the weapon has the growth affix), shows up there and attacks in a loop
// until its life runs out; may throw webs and spawn one small spider.
class 蜘蛛人子弹3 : public 带血条子弹 {
  ENG_COMPONENT(蜘蛛人子弹3)

 public:
  bool 小蜘蛛 = false;
  float 最小位移 = 0.1f;  // editor
  bool 产生蛛网 = false;
  float 蛛网间隔 = 0;
  蜘蛛花3* 爷爷 = nullptr;
  std::vector<eng::Vec2> 转圈目标偏移;
  float 转圈速度 = 0.1f;
  float 转弯时间1 = 0.05f, 转弯时间2 = 0.2f, 满转弯时间 = 1, cur转弯时间 = 0;
  // Not reset by Init: a pooled unit continues from its last use.
  float 蛛网冷却 = 0;
  bool 开始转圈 = false;
  eng::Vec2 目标;
  float 出现跳帧 = 0.1f;  // editor
  bool 打到敌人 = false;
  bool 播放动画 = false;
  bool 已经产生蛛之灵 = false;

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  eng::Task<> 减速前往指定地点();
  void Set生产蛛网(bool b, float 间隔) {
    产生蛛网 = b;
    蛛网间隔 = 间隔;
  }

 private:
  static eng::Task<> 行走(eng::Ref<蜘蛛人子弹3> self);
  void 循环播放攻击动画();
  void 产生蛛之灵(bool 小蜘蛛);
  void 出现();
  uint32_t 代_ = 0;
};

ENG_FIELDS_DERIVED(蜘蛛人子弹3, 带血条子弹, 最小位移, 出现跳帧)
