/*
 * Reduces a level row to the number and type sent to the host.
 */
#include "startup/host_bridge/关卡打点.h"

#include "battle/战场管理.h"
#include "config/level_tables/关卡配置.h"

namespace startup {

关卡打点 关卡打点::Of(const 关卡Data& row) {
  // Id 10003 gives number 10003 and type 2.
  if (row.Id < 10000) return {row.关卡序号, 1};
  return {row.Id, 2};
}

std::optional<关卡打点> 关卡打点::当前() {
  const 战场管理* battle = 战场管理::GetInstance();
  // A battlefield may exist before its level row is set.
  if (!battle || !battle->Cur关卡Data) return std::nullopt;
  return Of(*battle->Cur关卡Data);
}

}  // namespace startup
