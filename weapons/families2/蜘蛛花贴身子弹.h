#pragma once

#include "battle/weapon/子弹.h"
#include "engine/async/Task.h"

class 蜘蛛花2代;

// A spider companion's attached bullet: it drags its companion to a random
// point of the spider area, stops at its first hit and strikes in a loop.
// Under a grandparent other than 蜘蛛花2代 it has no 爷爷: the growth, the
// slow and the small spider it would read from there are skipped.
class 蜘蛛花贴身子弹 : public 子弹 {
  ENG_COMPONENT(蜘蛛花贴身子弹)

 public:
  蜘蛛花2代* 爷爷 = nullptr;
  bool 播放动画 = false;
  bool 打到敌人 = false;
  bool is小蜘蛛 = false;
  bool 已经产生蛛之灵 = false;

  void Init() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  void 重置我的武器(Base武器* 武器);
  eng::Task<> 减速前往指定地点(bool 小蜘蛛);
  void 播放打击动画();
  void 产生蛛之灵(bool 小蜘蛛);

 private:
  static eng::Task<> 行走(eng::Ref<蜘蛛花贴身子弹> self, bool 小蜘蛛);
  uint32_t 代_ = 0;
};
