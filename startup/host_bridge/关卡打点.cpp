#include "startup/host_bridge/关卡打点.h"

#include "config/level_tables/关卡配置.h"
#include "engine/core/Seam.h"
#include "startup/neighbours/战场关卡查询.h"

namespace startup {

关卡打点 关卡打点::Of(const 关卡Data& row) {
  if (row.Id < 10000) return {row.关卡序号, 1};
  return {row.Id, 2};
}

std::optional<关卡打点> 关卡打点::当前() {
  const 关卡Data* row = eng::Seam<战场关卡查询>::Get().当前关卡();
  if (!row) return std::nullopt;
  return Of(*row);
}

}  // namespace startup
