#include "weapons/families1/无双剑.h"

#include "battle/dragon/小怪列车.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/无双剑子弹.h"
#include "weapons/families1/无双剑气.h"

namespace {
const 武器工厂::注册器 k注册(7000, [] { return std::make_unique<无双剑>(); });
}  // namespace

void 无双剑::发射子弹() {
  if (!同意再次发射) return;
  Base武器::发射子弹();
  Common::冷却触发事件(
      冷却(), cur冷却,
      [this] {
        开局2把剑(攻击次数);
        同意再次发射 = false;
      },
      false);
}

void 无双剑::武器攻击距离(float f) {
  Base武器::武器攻击距离(f);
  剑气射程百分比 += f;
}

void 无双剑::Init(Player* p, int 武器ID) { Base武器::Init(p, 武器ID); }

int 无双剑::Get剑气攻击力() {
  const 武器Data* row = MyData();
  const int p1 = row ? row->参数1 : 0;
  剑气攻击力 = p1;
  if (auto it = 词条效果.find(词条枚举::真气伤害); it != 词条效果.end())
    剑气攻击力 = static_cast<int>(static_cast<float>(p1) * (1 + static_cast<float>(it->second) / 100.f));
  return 剑气攻击力;
}

void 无双剑::开局2把剑(int c) {
  战场管理* field = 战场管理::GetInstance();
  小怪列车* target = field ? field->找目标() : nullptr;
  无双剑子弹* sword = 发射一把剑();
  cur冷却 = 0;
  // Without a sword (no layer or template) the cooldown simply runs again.
  if (!sword || sword->已经销毁) return;
  sword->set目标(target);
  sword->攻击次数 = c;
  if (主人) {
    sword->gameObject()->SetParent(主人->gameObject(), false);
    sword->transform().set_localPosition({0, 0});
    sword->transform().set_localRotation(0);
  }
  不可继承子子弹词条(sword);
  sword->异步攻击(红色路径, 剑刃数量);
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"swings", c}, {"qi", 剑刃数量}, {"red", 红色路径}});
  // Not armed: the sword went at once; the next volley may come.
  if (sword->已经销毁) 同意再次发射 = true;
}

无双剑子弹* 无双剑::发射一把剑() {
  auto* sword = 创建并初始化子弹<无双剑子弹>(Get子弹路径(), false);
  if (!sword) return nullptr;
  sword->攻击 = static_cast<int>(static_cast<float>(sword->攻击) * 剑刃伤害加成);
  if (主人) sword->transform().set_position(主人->transform().position());
  return sword;
}

void 无双剑::不可继承子子弹词条(子弹* b) {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

无双剑气* 无双剑::产生剑气(bool 红色, bool 从左往右) {
  auto* qi = 创建并初始化子弹<无双剑气>(Get剑气路径(红色), true);
  if (!qi) return nullptr;
  qi->剑气攻击射程 = 剑气射程百分比 * qi->基础射程();
  qi->攻击 = Get剑气攻击力();
  if (主人) qi->transform().set_position(主人->transform().position());
  qi->Set进度(0);
  qi->Set方向(从左往右);
  if (红色) qi->暴击 = 1;
  return qi;
}

void 无双剑::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 700003:
    case 700007:
    case 700009:
      剑刃数量 += data.参数1;
      break;
    case 700004:
      攻击次数 += data.参数1;
      break;
    case 700006:
      Common::字典添加或叠加(词条效果, 词条枚举::真气体积, data.参数1);
      break;
    case 700008:
      红色路径 = true;
      break;
    case 700010:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数1);
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击伤害, data.参数2);
      Self冷却 *= 1 - static_cast<float>(data.参数3) / 100.f;
      break;
    case 700011:
      剑气射程百分比 += static_cast<float>(data.参数1) / 100.f;
      break;
    default:
      break;
  }
}
