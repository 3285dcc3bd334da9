/*
 * Moves an arrow twice per frame, measures its flight and ends it past the limit. A hit runs the
 * base handling first, then the split, then at most one explosion per flight.
 */
#include "weapons/families1/射日弓子弹.h"

#include <cmath>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "weapons/families1/射日弓.h"
#include "weapons/families1/射日弓反射.h"
#include "weapons/families1/射日箭爆炸.h"

ENG_REGISTER_COMPONENT(射日弓子弹)

射日弓子弹::射日弓子弹(const 射日弓子弹& o) : 子弹(o), 间隔角度(o.间隔角度), 特效上限(o.特效上限) {}

void 射日弓子弹::Init() {
  子弹::Init();
  产生爆炸2 = false;
  飞行距离 = 0;
  专属 = dynamic_cast<射日弓*>(我的武器);
}

void 射日弓子弹::子弹运行() {
  const eng::Vec2 from = transform().position();
  子弹::子弹运行();
  // The base step may already have ended the arrow, and an ended arrow must not be moved or
  // counted.
  if (已经销毁) return;
  // A second step of 速度 per frame in the same direction: the arrow is fast.
  const float scale = eng::Context::Current().time().timeScale();
  if (scale > 0) {
    const float step = 速度 * scale;
    // Angle 0 flies up the y axis; 90 degrees gives (-1, 0), to the left.
    const float a = transform().localRotation() * static_cast<float>(M_PI) / 180.f;
    transform().set_localPosition(transform().localPosition() + eng::Vec2{-std::sin(a), std::cos(a)} * step);
    累计射程 += step;
  }
  const eng::Vec2 to = transform().position();
  飞行距离 += std::hypot(to.x - from.x, to.y - from.y);
  if (飞行距离 > 最远距离) 销毁();
}

void 射日弓子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<射日弓子弹> self(this);
  子弹::子弹打中我(怪, 车);
  // The base hit can end this arrow, so self is tested before any member is used again.
  if (!self) return;
  子弹触发分裂<射日弓反射>(射日弓::Get反射子弹路径(), 怪, 车, 0);
  if (!self || !专属 || !专属->产生爆炸 || 产生爆炸2 || !怪) return;
  产生爆炸2 = true;
  eng::Image* look = 怪->动画形象.Get(怪);
  大爆炸(专属, look ? look->transform().position() : 怪->transform().position());
}

子弹* 射日弓子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  子弹* b = 子弹::执行分裂(path, 小怪, 车, 类型);
  if (!b) return nullptr;
  if (专属) b->攻击 = 专属->Get剑气攻击力();
  b->反弹次数 = 反弹次数;
  // With a limit of 10, the skeleton still plays at 10 and stands frozen from 11 on.
  if (eng::SkeletonAnimation* sk = b->骨骼动画.Get(b))
    sk->timeScale = 专属 && 专属->Get流落在外() > 特效上限 ? 0.f : 1.f;
  return b;
}

void 射日弓子弹::大爆炸(射日弓* w, eng::Vec2 pos) {
  if (!w) return;
  auto* boom = w->创建并初始化子弹<射日箭爆炸>(射日弓::Get爆炸子弹路径(), false);
  if (!boom) return;
  boom->攻击 = w->Get爆炸伤害();
  boom->transform().set_position(pos);
  boom->transform().set_rotation(0);
}
