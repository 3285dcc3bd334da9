/*
 * Runs a shield cycle on the hero: 发射子弹 works the cooldown while 护卫中 is false, 开局2把剑 raises the
 * shield, and 破碎 clears the flag so the cycle can start again. Init hooks two hero events and 解除武器
 * removes them, both with this weapon's pointer as key. Each handler first reacts to the blow
 * while 护卫中 holds, then reads cur护盾 to see whether the shield has broken. 添加词条 sets the switches
 * and factors these reactions use.
 */
#include "weapons/families2/玄武护盾.h"

#include <memory>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/enemy/龙主动触发武器.h"
#include "battle/hero/Player.h"
#include "battle/hero/小怪.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/击退子弹.h"
#include "weapons/families2/玄武全屏伤害子弹.h"
#include "weapons/families2/玄武反伤子弹.h"

namespace {
const 武器工厂::注册器 k注册(32000, [] { return std::make_unique<玄武护盾>(); });
const char* const k护盾名 = "玄武护盾";

void 播放(const char* name) {
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio(name);
}
}  // namespace

void 玄武护盾::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  // Starts a tenth of a second short of full, so the first shield comes up almost at once.
  cur冷却 = 冷却() - 0.1f;
  // Overwrites 护盾值, so the affix factors count only when they are added after Init.
  护盾值 = static_cast<float>(攻击力);
  if (主人) {
    主人->受伤事件[this] = [this](子弹* b, Player* hero, float d) { 主人受伤(b, hero, d); };
    主人->龙头攻击事件[this] = [this](龙头* h, Player* hero, float d) { 龙头攻击事件(h, hero, d); };
  }
}

void 玄武护盾::解除武器() {
  Base武器::解除武器();
  if (主人) {
    主人->受伤事件.erase(this);
    主人->龙头攻击事件.erase(this);
  }
  if (光) ResourceHelp::Instance()->F回收(光效, 光.Get(), false);
  光 = nullptr;
}

void 玄武护盾::发射子弹() {
  if (护卫中) return;
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(1); }, true);
}

void 玄武护盾::开局2把剑(int) {
  if (!主人) return;
  播放("玄武护盾发射");
  主人->加护盾(护盾值, k护盾名);
  if (!光) {
    eng::GameObject* g = ResourceHelp::Instance()->F创建或加载<eng::GameObject>(光效, 光效, 主人->gameObject(), false);
    光 = g;
    if (g) g->transform().set_localPosition({0, 0});
  }
  if (光) 光->SetActive(true);
  护卫中 = true;
  // Each new shield measures its losses from the full share again.
  cur触发累计伤害里程 = 1;
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"shield", 战斗日志::数(护盾值)}});
}

bool 玄武护盾::护盾在() const { return 主人 && 主人->cur护盾.has_value(); }

// Goes from the bullet to its weapon: a 小怪 owner leads through its carriage to the head, while a
// 龙主动触发武器 holds its dragon itself. Only the minion path fills 车.
龙头* 玄武护盾::攻击者(const 子弹* b, 车厢** 车) {
  if (车) *车 = nullptr;
  Base武器* w = b ? b->我的武器 : nullptr;
  if (!w) return nullptr;
  if (auto* minion = dynamic_cast<小怪*>(w->主人)) {
    if (车) *车 = minion->所属车厢;
    return minion->所属车厢 ? minion->所属车厢->龙头老大 : nullptr;
  }
  if (auto* skill = dynamic_cast<龙主动触发武器*>(w)) return skill->龙.Get();
  return nullptr;
}

void 玄武护盾::累计伤害检查(float 攻击力) {
  if (!累计伤害全屏伤害 || !主人) return;
  const float total = 主人->总护盾();
  const float left = total > 0 ? 主人->cur护盾.value_or(0) / total : 0;
  // With 累计多少伤害 at 0.2 and the mark at 1, a shield down to 0.7 has lost 0.3, so it blasts and the
  // mark drops to 0.8; the next blast needs less than 0.6 left. One call blasts at most once,
  // however much was lost.
  if (累计多少伤害 < cur触发累计伤害里程 - left) {
    发射全屏伤害(攻击力 * 累计伤害攻击百分比);
    cur触发累计伤害里程 -= 累计多少伤害;
  }
}

void 玄武护盾::破碎(bool 有攻击力, float 攻击力) {
  护卫中 = false;
  if (光) 光->SetActive(false);
  播放("玄武盾消失");
  if (护盾结束全屏伤害 && 有攻击力) 发射全屏伤害(攻击力 * 护盾结束攻击百分比);
}

void 玄武护盾::主人受伤(子弹* b, Player* p, float d) {
  if (!b || !p) return;
  // The reactions below may end the hero, so this reference is tested before p is read again.
  eng::Ref<Player> hero(p);
  if (护卫中 && 击退距离 > 0) {
    车厢* car = nullptr;
    龙头* dragon = 攻击者(b, &car);
    if (反伤效果) {
      // A minion's blow goes back to its own carriage; a dragon skill has none, so the front
      // carriage takes it.
      if (car) {
        发射反伤子弹(car, d);
      } else if (dragon && !car && !dragon->龙龙车厢.empty()) {
        发射反伤子弹(dragon->龙龙车厢.front(), d);
      }
    }
    if (dragon && 护盾在()) {
      发射击退子弹(dragon, 击退距离);
      累计伤害检查(dragon->攻击力());
    }
  }
  if (!hero) return;
  if ((!p->cur护盾 || *p->cur护盾 <= 0) && 护卫中) {
    龙头* dragon = 攻击者(b, nullptr);
    破碎(dragon != nullptr, dragon ? dragon->攻击力() : 0);
    // The loop walks a copy of all龙头, so changes to that list meanwhile do not disturb it.
    if (护盾结束全屏击退)
      if (战场管理* field = 战场管理::GetInstance())
        for (龙头* h : std::vector<龙头*>(field->all龙头))
          if (h) 发射击退子弹(h, 护盾结束全屏击退距离);
  }
}

void 玄武护盾::龙头攻击事件(龙头* h, Player* p, float d) {
  if (!p) return;
  if (护卫中 && 击退距离 > 0 && 护盾在()) {
    if (反伤效果 && h && !h->龙龙车厢.empty()) 发射反伤子弹(h->龙龙车厢.front(), d);
    if (h) 累计伤害检查(h->攻击力());
    if (h && p->cur护盾 && *p->cur护盾 >= 0) 发射击退子弹(h, 击退距离);
  }
  // A head's strike always allows the closing blast, with d standing in for the attack when h is
  // null.
  if ((!p->cur护盾 || *p->cur护盾 <= 0) && 护卫中) 破碎(true, h ? h->攻击力() : d);
}

击退子弹* 玄武护盾::发射击退子弹(龙头* 龙, int 击退单位) {
  auto* b = 创建并初始化子弹<击退子弹>("武器/玄武护盾/地震", false);
  if (!b || b->已经销毁) return b;
  if (主人) b->transform().set_position(主人->transform().position());
  b->击退哪条龙 = 龙;
  b->击退距离 = 击退单位;
  return b;
}

void 玄武护盾::发射全屏伤害(float 龙头老大攻击力) {
  auto* b = 创建并初始化子弹<玄武全屏伤害子弹>("武器/玄武护盾/地震全屏伤害", false);
  if (!b || b->已经销毁) return;
  if (主人) b->transform().set_position(主人->transform().position());
  b->攻击 = static_cast<int>(龙头老大攻击力);
}

void 玄武护盾::发射反伤子弹(车厢* 怪所属车厢, float 收到的攻击) {
  auto* b = 创建并初始化子弹<玄武反伤子弹>("武器/玄武护盾/地震反伤", false);
  if (!b || b->已经销毁) return;
  if (主人) b->transform().set_position(主人->transform().position());
  b->受到攻击的车厢 = 怪所属车厢;
  // The fraction is cut: 0.5 of a blow of 25 gives 12.
  b->攻击 = static_cast<int>(反伤百分比 * 收到的攻击);
}

void 玄武护盾::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 3200000:
      击退距离 = data.参数3;
      break;
    case 3200001:
    case 3200004:
      护盾值 *= 1 + static_cast<float>(data.参数1) / 100.f;
      break;
    case 3200003:
      // Scales the distance held at this moment, so 3200000 has to come first: 50 percent turns 3
      // into 4, and 0 stays 0.
      击退距离 = static_cast<int>((1 + static_cast<float>(data.参数1) / 100.f) * static_cast<float>(击退距离));
      break;
    case 3200005:
      反伤效果 = true;
      反伤百分比 = static_cast<float>(data.参数1) / 100.f;
      break;
    case 3200006:
      累计伤害全屏伤害 = true;
      累计多少伤害 = static_cast<float>(data.参数1) / 100.f;
      累计伤害攻击百分比 = static_cast<float>(data.参数2) / 100.f;
      break;
    case 3200007:
      护盾结束全屏伤害 = true;
      护盾结束攻击百分比 = static_cast<float>(data.参数2) / 100.f;
      break;
    case 3200008:
      护盾结束全屏击退 = true;
      护盾结束全屏击退距离 = data.参数3;
      break;
    default:
      break;
  }
}
