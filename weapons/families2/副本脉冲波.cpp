/*
 * Registers weapon 53; affix 5306 passes through the shared handling first, then switches the
 * bullet path.
 */
#include "weapons/families2/副本脉冲波.h"

#include <memory>

#include "battle/weapon/武器工厂.h"
#include "config/weapon_tables/武器词条配置.h"

namespace {
const 武器工厂::注册器 k注册(53, [] { return std::make_unique<副本脉冲波>(); });
}  // namespace

void 副本脉冲波::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  脉冲词条(data);
  if (data.Id == 5306) 大脉冲 = true;
}
