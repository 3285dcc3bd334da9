/*
 * Drags a companion towards a random point and plays its strike animation on the first hit or at
 * the end of the walk. 重置我的武器 must run first, since the walk takes the companion from 我的武器 and the
 * growth from 爷爷. Hits and the walk run side by side and meet in three flags: 打到敌人 halts movement,
 * 播放动画 allows one strike, and 已经产生蛛之灵 one small spider.
 */
#include "weapons/families2/蜘蛛花贴身子弹.h"

#include <algorithm>
#include <cmath>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families2/蜘蛛花2代.h"

ENG_REGISTER_COMPONENT(蜘蛛花贴身子弹)

void 蜘蛛花贴身子弹::Init() {
  子弹::Init();
  播放动画 = false;
  打到敌人 = false;
  已经产生蛛之灵 = false;
  // Outdates a walk still suspended from an earlier use; it sees the changed number and stops.
  ++代_;
  if (我的武器 && 我的武器->主人) 我的武器->主人->Play动画("idle");
}

void 蜘蛛花贴身子弹::重置我的武器(Base武器* 武器) {
  我的武器 = 武器;
  爷爷 = 武器 ? dynamic_cast<蜘蛛花2代*>(武器->爷爷武器) : nullptr;
}

void 蜘蛛花贴身子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  子弹::子弹打中我(怪, 车);
  if (爷爷) 爷爷->处理攻击事件(车);
  if (!播放动画) {
    播放动画 = true;
    播放打击动画();
  }
  打到敌人 = true;
}

eng::Task<> 蜘蛛花贴身子弹::减速前往指定地点(bool 小蜘蛛) {
  eng::Task<> t = 行走(eng::Ref<蜘蛛花贴身子弹>(this), 小蜘蛛);
  if (我的武器 && 我的武器->主人) t.BindOwner(我的武器->主人);
  return t;
}

eng::Task<> 蜘蛛花贴身子弹::行走(eng::Ref<蜘蛛花贴身子弹> self, bool small) {
  const uint32_t flight = self->代_;
  self->is小蜘蛛 = small;
  Player* owner = self->我的武器 ? self->我的武器->主人 : nullptr;
  if (owner) self->transform().set_position(owner->transform().position());
  M1::Window管理器* wm = M1::Window管理器::Instance();
  M1::CompLayer* layer = wm ? wm->GetLayer(3) : nullptr;
  const eng::Vec2 dest =
      Common::获得范围内的随机坐标(layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr);
  self->transform().set_rotation(Common::朝向目标的角度(dest, self->transform().position()));
  float c = 1;
  float distance = (dest - self->transform().position()).Length();
  // Each step covers a fraction of what remains, so the distance can shrink without quite reaching
  // zero; the threshold ends it.
  while (distance > 0.01f) {
    co_await eng::NextFrame();
    if (!self || self->代_ != flight || self->已经销毁 || !战场管理::GetInstance()) co_return;
    // With 速度 0.1 a distance of 10 becomes 9, then 8.1; a time scale of 0 stops movement and
    // growth.
    const float k = std::clamp(self->速度, 0.f, 1.f) * eng::Context::Current().time().timeScale();
    蜘蛛花2代* g = self->爷爷;
    if (!self->打到敌人) {
      const eng::Vec2 at = self->transform().position() + (dest - self->transform().position()) * k;
      self->transform().set_position(at);
      if (owner && owner->gameObject()->activeInHierarchy()) owner->transform().set_position(at);
      distance = (dest - at).Length();
    }
    // Growth goes on after a hit, so the loop stays alive until the size is nearly reached;
    // without growth the hit ends it.
    if (!small && g && g->持续变大 && g->最终大小 > c && k > 0) {
      c += (g->最终大小 - c) * k;
      self->transform().set_localScale({c, c});
      if (owner) owner->transform().set_localScale({c, c});
      if (std::fabs(c - g->最终大小) < 0.01f) break;
    } else if (self->打到敌人) {
      break;
    }
  }
  self->产生蛛之灵(small);
  if (!self->播放动画) {
    self->播放动画 = true;
    self->播放打击动画();
  }
}

void 蜘蛛花贴身子弹::播放打击动画() {
  Player* owner = 我的武器 ? 我的武器->主人 : nullptr;
  if (owner) owner->Play动画("蜘蛛打击" + std::to_string(eng::Context::Current().random().Range(1, 3)));
  产生蛛之灵(is小蜘蛛);
}

void 蜘蛛花贴身子弹::产生蛛之灵(bool small) {
  if (small || 已经产生蛛之灵) return;
  已经产生蛛之灵 = true;
  if (!爷爷 || !爷爷->产生蛛之灵) return;
  if (Player* c = 爷爷->新配角(true, transform().position())) {
    // Applied after 新配角, which resets the scale to 1.
    c->transform().set_localScale({爷爷->产生蛛之灵大小, 爷爷->产生蛛之灵大小});
    爷爷->送出小蜘蛛(c);
  }
}
