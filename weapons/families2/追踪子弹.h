#pragma once

#include <string>

#include "battle/weapon/子弹.h"
#include "engine/core/Ref.h"

class 弓箭手;
class 小怪列车;

// The homing arrow: aimed once, at its release, at a train of the weakest
// carriage of a random dragon, then straight on. Shot by an archer's unit
// it weighs how weakened the carriage is: certain crits, extra damage,
// executions and splits.
class 追踪子弹 : public 子弹 {
  ENG_COMPONENT(追踪子弹)

 public:
  // Kept from the previous flight when no new target is found.
  eng::Ref<小怪列车> 目标;
  弓箭手* 专属 = nullptr;
  bool 分裂子弹 = false;

  void Init() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  using 子弹::执行分裂;
  子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) override;

  void 寻找目标();
  void 再次改坐标();
  static std::string 路径() { return "武器/追踪子弹"; }
};
