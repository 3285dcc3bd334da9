#pragma once

struct 关卡Data;

namespace startup {

// The battlefield's current level, as the host bridge reports it in its
// events and ad requests. Filled by whoever runs the battlefield; until a
// battle is running nothing is installed and the default answers that no
// battlefield exists.
class 战场关卡查询 {
 public:
  virtual ~战场关卡查询() = default;
  // The level row of the running battlefield; null when there is none.
  virtual const 关卡Data* 当前关卡() { return nullptr; }
};

}  // namespace startup
