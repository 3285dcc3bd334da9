#include "weapons/families1/副本手枪.h"

#include "battle/weapon/武器工厂.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"

namespace {
const 武器工厂::注册器 k注册(50, [] { return std::make_unique<副本手枪>(); });
}  // namespace

void 副本手枪::添加词条(const 武器词条Data& data) {
  手枪::添加词条(data);
  if (data.Id == 5005) Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数2);
  // The burst to restore after the unlimited spell stays as it was.
  if (data.Id == 5007) Common::字典添加或叠加(词条效果, 词条枚举::真气连发数量, data.参数1);
}
