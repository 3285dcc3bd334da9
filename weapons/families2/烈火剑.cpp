#include "weapons/families2/烈火剑.h"

#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/烈火剑子弹.h"

void 烈火剑::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(); }, true);
}

void 烈火剑::开局2把剑() {
  for (int i = 0; i < 连击次数; ++i) 不可继承子子弹词条(发射一把剑());
}

烈火剑子弹* 烈火剑::发射一把剑() {
  eng::GameObject* layer = 子弹层级 ? 子弹层级->gameObject() : nullptr;
  eng::GameObject* g = ResourceHelp::Instance()->F创建或加载<eng::GameObject>(Get子弹路径(), Get子弹路径(), layer, true);
  if (!g) return nullptr;
  g->set_name(Get子弹路径());
  eng::GameObject* part = g->FindChild("范围/子弹");
  auto* b = part ? part->GetComponent<烈火剑子弹>() : nullptr;
  if (!b) return nullptr;
  // Not a live bullet of the weapon: its Init does not run.
  b->我的武器 = this;
  简单处理子弹词条(b);
  return b;
}

void 烈火剑::不可继承子子弹词条(子弹* b) {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

void 烈火剑::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 400001:
    case 400003:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数1);
      break;
    case 400002:
      Common::字典添加或叠加(词条效果, 词条枚举::飞行速度, data.参数1);
      break;
    case 400004:
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击伤害, data.参数1);
      break;
    case 400005:
      Common::字典添加或叠加(词条效果, 词条枚举::真气体积, data.参数1);
      break;
    default:
      break;
  }
}
