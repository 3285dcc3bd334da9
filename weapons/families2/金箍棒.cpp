/*
 * Launches the spinning staff and acts as the factory for the bullets that the spin sets off.
 * Affixes change the fields held here; 发射一把剑 copies some of them into a new staff, while the staff
 * reads others from the weapon as it spins. Burn hits from spinning and thrown staffs both come
 * back through 火焰命中.
 */
#include "weapons/families2/金箍棒.h"

#include "battle/dragon/小怪列车.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/无双剑气.h"
#include "weapons/families2/定海神针子弹.h"
#include "weapons/families2/燃烧助手.h"
#include "weapons/families2/金箍棒发射子弹.h"
#include "weapons/families2/金箍棒旋转子弹.h"
#include "weapons/families2/金箍棒棒击打子弹.h"

namespace {
const 武器工厂::注册器 k注册(26000, [] { return std::make_unique<金箍棒>(); });
constexpr const char* k火焰 = "金箍棒火焰Buff";
}  // namespace

void 金箍棒::发射子弹() {
  Base武器::发射子弹();
  // The cooldown step is skipped while any bullet is still out, so a thrown staff or pillar can
  // delay the next spin too.
  if (Get流落在外() != 0) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(一次发射数量()); }, true);
}

void 金箍棒::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  // 参数2 is in hundredths: 300 gives a spin of 3 s. Without a row the field keeps its value.
  if (const 武器Data* row = MyData()) 旋转时间 = static_cast<float>(row->参数2) / 100.f;
}

void 金箍棒::武器攻击距离(float f) {
  Base武器::武器攻击距离(f);
  // The range bonus also feeds the size affix, in whole percent: 0.25 adds 25.
  Common::字典添加或叠加(词条效果, 词条枚举::真气体积, static_cast<int>(f * 100));
}

void 金箍棒::开局2把剑(int count) {
  (void)count;
  // One staff is launched whatever the count, and the log below says 1 to match.
  金箍棒旋转子弹* s = 发射一把剑();
  if (!s) return;
  s->旋转时间 = 旋转时间;
  cur冷却额外(旋转时间);
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", 1}});
}

金箍棒旋转子弹* 金箍棒::发射一把剑() {
  auto* s = 创建并初始化子弹<金箍棒旋转子弹>(Get子弹路径());
  if (!s || s->已经销毁) return s;
  if (主人) s->transform().set_position(主人->transform().position());
  // Copied at launch, so affix 2600006 taken during a spin changes these two for the next staff.
  s->发射剑气间隔 = 发射剑气间隔;
  s->is发射剑气 = is发射剑气;
  s->播放动画(is带火焰);
  s->子弹放大(子弹放大);
  return s;
}

金箍棒发射子弹* 金箍棒::发射金箍棒() {
  auto* s = 创建并初始化子弹<金箍棒发射子弹>(Get金箍棒子弹路径());
  if (!s || s->已经销毁) return s;
  if (主人) s->transform().set_position(主人->transform().position());
  const 武器Data* row = MyData();
  const float base = row ? static_cast<float>(row->参数1) : 0.f;
  const auto it = 词条效果.find(词条枚举::真气伤害);
  // Starts from 参数1 of the level row instead of the bullet's own attack: 200 with a bonus of 50
  // gives 300. A missing row gives 0.
  s->攻击 = static_cast<int>(base * (it == 词条效果.end() ? 1.f : 1 + static_cast<float>(it->second) / 100.f));
  s->播放动画(is带火焰);
  s->子弹放大(子弹放大);
  return s;
}

bool 金箍棒::层级底边中点(eng::Vec2& out) const {
  M1::CompLayer* layer = 子弹层级.Get();
  const eng::RectTransform* r = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  if (!r) return false;
  const auto c = Common::Get四角坐标(*r);
  // Averages corners 0 and 3, the two ends of the bottom edge: (0, 0) and (10, 0) give (5, 0).
  out = (c[0] + c[3]) * 0.5f;
  return true;
}

金箍棒棒击打子弹* 金箍棒::发射最后一棒() {
  auto* s = 创建并初始化子弹<金箍棒棒击打子弹>(Get最后一棒());
  if (!s || s->已经销毁) return s;
  战场管理* field = 战场管理::GetInstance();
  eng::Vec2 at;
  // The ring battlefield strikes from the layer's bottom edge. If that point cannot be found, the
  // strike falls back to the owner's position.
  if (field && field->Type == 战场类型::环形 && 层级底边中点(at)) {
    s->transform().set_position(at);
    s->transform().set_localRotation(0);
  } else if (主人) {
    s->transform().set_position(主人->transform().position());
  }
  s->攻击 = static_cast<int>(棒打击伤害百分比 * static_cast<float>(s->攻击));
  return s;
}

定海神针子弹* 金箍棒::发射定海神针() {
  auto* s = 创建并初始化子弹<定海神针子弹>(Get定海神针());
  if (!s || s->已经销毁) return s;
  // Scales the attack the pillar was created with: a share of 1.5 turns 200 into 300.
  s->攻击 = static_cast<int>(定海神针伤害百分比 * static_cast<float>(s->攻击));
  s->transform().set_rotation(0);
  return s;
}

无双剑气* 金箍棒::发射剑气() {
  auto* s = 创建并初始化子弹<无双剑气>(Get棒气子弹路径());
  // Just places the wave; its direction, progress and attack are set by the staff's 产生剑气.
  if (s && !s->已经销毁 && 主人) s->transform().set_position(主人->transform().position());
  return s;
}

金箍棒棒击打子弹* 金箍棒::发射最后一棒击打() {
  auto* s = 创建并初始化子弹<金箍棒棒击打子弹>(Get最后一棒());
  if (!s || s->已经销毁) return s;
  if (主人) s->transform().set_position(主人->transform().position());
  const 武器Data* row = MyData();
  const auto it = 词条效果.find(词条枚举::真气伤害);
  const float v = it == 词条效果.end() ? 0.f : static_cast<float>(it->second);
  s->攻击 = static_cast<int>(static_cast<float>(row ? row->攻击 : 0) * (1 + v / 100.f) * 最后一棒攻击力加成);
  return s;
}

void 金箍棒::火焰命中(const 子弹& b, 车厢* 车, const eng::GameObject* 特效) const {
  if (!is带火焰) return;
  // The burn is a share of the hitting bullet's attack: 火焰伤害 0.2 with an attack of 500 passes 100.
  燃烧助手::灼烧(b, 车, k火焰, 火焰伤害 * static_cast<float>(b.攻击), 火焰持续时间, 火焰伤害间隔, 特效, true);
}

void 金箍棒::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  const float p1 = static_cast<float>(data.参数1), p2 = static_cast<float>(data.参数2);
  switch (data.Id) {
    case 2600001:
      // Lengthens later spins; a staff already in flight keeps the time it was given.
      旋转时间 += p2 / 100.f;
      break;
    case 2600002:
      子弹放大 += p1 / 100.f;
      break;
    case 2600006:
      is发射剑气 = true;
      // Taking the affix again adds to the count but replaces the interval.
      发射剑气数量 += data.参数1;
      发射剑气间隔 = p2 / 100.f;
      剑气伤害百分比 = p1 / 100.f;
      break;
    case 2600007:
      is带火焰 = true;
      火焰伤害 = p1 / 100.f;
      // 参数2 packs two times in hundredths of a second: 300050 gives an interval of 50 / 100 = 0.5
      // s and a duration of 300 / 100 = 3 s.
      火焰伤害间隔 = static_cast<float>(data.参数2 % 1000) / 100.f;
      火焰持续时间 = static_cast<float>(data.参数2 / 1000) / 100.f;
      Common::字典添加或叠加(词条效果, 词条枚举::真气体积, data.参数3);
      break;
    case 2600008:
      is最后棒打击 = true;
      棒打击伤害百分比 = p1 / 100.f;
      break;
    case 2600009:
      is定海神针 = true;
      定海神针伤害百分比 = p1 / 100.f;
      定海神针间隔 = p2 / 100.f;
      break;
    case 2600010:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数1);
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击, data.参数2);
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击伤害, data.参数3);
      break;
    default:
      break;
  }
}
