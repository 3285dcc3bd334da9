#pragma once

#include <memory>
#include <string>

#include "battle/buff/BaseBuff.h"
#include "core/event_bus/事件回调.h"

// The limited life of a companion unit: 攻击 hit points a second of game
// time (times the time scale once more), taken on the boot object's
// per-frame event from the moment the effect exists until it is recycled.
class 时间扣血Buff : public BaseBuff {
 public:
  explicit 时间扣血Buff(std::string name);
  ~时间扣血Buff() override;

  float 攻击 = 1;
  // The safety blow: 保险几秒 arms nothing by itself; once 开始保险 is set
  // the unit is struck down when 保险 runs out.
  float 保险 = 0;
  bool 开始保险 = false;

  void 中毒执行();
  void 保险几秒(float 角色存活) { 保险 = 角色存活 + 2; }
  void 处理特效() override {}
  void 回收buff(bool 并移除) override;

 private:
  M0::事件回调<> 订阅() const;
  // Alive while the effect is: a subscriber outliving it goes quiet.
  std::shared_ptr<bool> 活着_ = std::make_shared<bool>(true);
  bool 已订阅_ = false;
};
