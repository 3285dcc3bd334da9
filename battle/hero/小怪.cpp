#include "battle/hero/小怪.h"

#include "config/misc_tables/小怪配置.h"
#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(小怪)

void 小怪::SetUp(const 小怪Data* row) {
  配置 = row ? std::make_shared<小怪Data>(*row) : nullptr;
  死亡状态 = false;
  发射子弹 = true;
}
