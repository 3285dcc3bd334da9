#pragma once

// A dragon carriage of the running battle as the tables act on it (the
// battle core's 车厢 implements it).
class 车厢接口 {
 public:
  virtual ~车厢接口() = default;
  // The current hit points.
  virtual int cur生命() const = 0;
  // 车厢.修改cur生命值: sets the hit points and pulses the rider of the first
  // segment that has one.
  virtual void 修改cur生命值(int vCur生命) = 0;
  // 车厢.受伤 with no bullet: the single damage entry of the carriage (effects,
  // element counter, damage number; at 0 hit points it dies and is removed).
  virtual void 受伤(int 攻击力, bool 暴击, bool 允许宝箱, bool 使用大爆炸, int 克制) = 0;
};
