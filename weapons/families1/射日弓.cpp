/*
 * Fires a fan of arrows each time the cooldown fills and works out the damage figures for sword
 * energy and explosions. A volley creates its arrows at the hero, gives them their rebounds and
 * splits, and only then turns them, since the angles depend on how many were really created.
 * Affixes change weapon values that the next volley or damage query reads.
 */
#include "weapons/families1/射日弓.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/射日弓子弹.h"

namespace {
const 武器工厂::注册器 k注册(18000, [] { return std::make_unique<射日弓>(); });
}  // namespace

void 射日弓::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 主觉发射子弹有连发(); }, true);
}

int 射日弓::Get剑气攻击力() {
  const 武器Data* row = MyData();
  const int p1 = row ? row->参数1 : 0;
  剑气攻击力 = p1;
  if (auto it = 词条效果.find(词条枚举::真气伤害); it != 词条效果.end())
    剑气攻击力 = static_cast<int>(static_cast<float>(p1) * (1 + static_cast<float>(it->second) / 100.f));
  return 剑气攻击力;
}

int 射日弓::Get爆炸伤害() const {
  int a = 攻击力;
  if (auto it = 词条效果.find(词条枚举::真气伤害); it != 词条效果.end())
    a = static_cast<int>(static_cast<float>(a) * (1 + static_cast<float>(it->second) / 100.f));
  // The affix raise comes first and each step cuts the fraction: 攻击力 55 raised by 50 percent is
  // 82, and a 爆炸伤害 of 0.5 makes it 41.
  return static_cast<int>(static_cast<float>(a) * 爆炸伤害);
}

void 射日弓::主角发射子弹() {
  const int n = 一次发射数量();
  std::vector<eng::Transform*> arrows;
  float step = 15;
  for (int i = 0; i < n; ++i) {
    auto* a = 创建并初始化子弹<射日弓子弹>(Get子弹路径(), false);
    if (!a) continue;
    a->反弹次数 = 反弹次数;
    if (主人) a->transform().set_position(主人->transform().position());
    不可继承子子弹词条(a);
    arrows.push_back(&a->transform());
    step = a->间隔角度;
  }
  // A single arrow keeps the angle it was created with.
  if (arrows.size() >= 2) 整理子弹(arrows, step);
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", static_cast<int>(arrows.size())}});
}

void 射日弓::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  b->分裂数量 = 词条(词条枚举::真气分裂);
}

void 射日弓::整理子弹(const std::vector<eng::Transform*>& 子弹集合, float 间隔角度) const {
  // The fan is centred on the hero's own angle: two arrows with a step of 15 stand 7.5 degrees to
  // either side of it.
  const float z = 主人 ? 主人->transform().localRotation() : 0.f;
  const float n = static_cast<float>(子弹集合.size());
  for (size_t i = 0; i < 子弹集合.size(); ++i)
    if (子弹集合[i]) 子弹集合[i]->set_localRotation(z + static_cast<float>(i) * 间隔角度 - (n - 1) * 间隔角度 * 0.5f);
}

void 射日弓::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 1800009:
      Common::字典添加或叠加(词条效果, 词条枚举::飞行速度, data.参数1);
      反弹次数 += data.参数3;
      break;
    case 1800010:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数1);
      Common::字典添加或叠加(词条效果, 词条枚举::真气穿透, data.参数3);
      break;
    case 1800011:
      产生爆炸 = true;
      爆炸伤害 = static_cast<float>(data.参数1) / 100.f;
      // A 参数2 of zero leaves the present duration as it is.
      if (data.参数2 > 0) 爆炸持续时间 = static_cast<float>(data.参数2) / 100.f;
      break;
    default:
      break;
  }
}
