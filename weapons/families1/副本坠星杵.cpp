/*
 * Registers the weapon under 52 and lets affix 5205 fill the black star's burn fields: 参数2 of 40
 * becomes 0.4.
 */
#include "weapons/families1/副本坠星杵.h"

#include "battle/weapon/武器工厂.h"
#include "config/weapon_tables/武器词条配置.h"

namespace {
const 武器工厂::注册器 k注册(52, [] { return std::make_unique<副本坠星杵>(); });
}  // namespace

void 副本坠星杵::添加词条(const 武器词条Data& data) {
  坠星杵::添加词条(data);
  if (data.Id == 5205) {
    副本灼烧 = true;
    黑星灼烧伤害 = static_cast<float>(data.参数2) / 100.f;
    黑星灼烧间隔 = static_cast<float>(data.参数3) / 100.f;
  }
}
