/*
 * Steers a sword at a random segment and ends it in two steps. While it flies, each tick runs the
 * base bullet, picks a new target if the old one is gone, and turns toward it. 销毁 only marks the
 * sword with 灵蝶销毁 and starts the end animation; the base 销毁 follows when that completes or the
 * time limit is reached. A hit may drop the target and spend the weapon's one knockback of the
 * cycle.
 */
#include "weapons/families1/灵蝶轩辕剑.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/buff/击退Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "weapons/families1/灵蝶.h"

ENG_REGISTER_COMPONENT(灵蝶轩辕剑)

namespace {
const std::string k击退 = "灵蝶击退";
}  // namespace

灵蝶轩辕剑::灵蝶轩辕剑(const 灵蝶轩辕剑& o)
    : 子弹(o),
      转弯时间1(o.转弯时间1),
      转弯时间2(o.转弯时间2),
      满转弯时间(o.满转弯时间),
      无敌特效(场景引用<eng::GameObject>::ForCopy(o.无敌特效, o)),
      击退效果(o.击退效果),
      副本子弹(o.副本子弹) {}

void 灵蝶轩辕剑::Awake() {
  子弹::Awake();
  // Once per object: the art may arrive in any later flight.
  if (AssetBundle隐藏动效慢慢加载* art = 资源慢慢加载.Get(this))
    art->检查资源后 = [self = eng::Ref<灵蝶轩辕剑>(this)] {
      if (self) self->检查资源后处理();
    };
}

void 灵蝶轩辕剑::Init() {
  // Cleared before the base Init, because 销毁 returns at once while 灵蝶销毁 is still set from the last
  // flight.
  已加buff = false;
  灵蝶销毁 = false;
  子弹::Init();
  目标 = eng::Ref<小怪列车>();
  cur转弯时间 = 0;
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) Common::骨骼动画(*sk, 副本子弹 ? "dao-dan" : "idle", 0, true);
  eng::Log::Info("进行初始化");
  武器 = 专属武器<灵蝶>();
}

void 灵蝶轩辕剑::检查资源后处理() {
  if (副本子弹) return;
  eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this);
  if (!sk) return;
  if (sk->skeletonDataAsset && sk->skeletonDataAsset->HasSkin("lv")) {
    sk->SetSkin("lv");
    sk->Initialize(true);
  }
  // Played after Initialize, since the rebuild discards the running animation.
  Common::骨骼动画(*sk, "idle", 0, true);
}

void 灵蝶轩辕剑::子弹运行() {
  if (已经销毁) return;
  if (灵蝶销毁) {
    // The end animation may never complete: the sword goes anyway.
    cur最长销毁时间 += eng::Context::Current().time().deltaTime();
    if (cur最长销毁时间 >= 最长销毁时间) 子弹::销毁();
    return;
  }
  子弹::子弹运行();
  if (已经销毁 || 灵蝶销毁) return;
  小怪列车* t = 目标.Get();
  if (!t || !t->gameObject()->activeInHierarchy()) {
    // A new target starts the steering ramp again from 转弯时间1.
    cur转弯时间 = 0;
    寻找目标();
  }
  Rotate();
}

void 灵蝶轩辕剑::寻找目标() {
  目标 = eng::Ref<小怪列车>();
  战场管理* field = 战场管理::GetInstance();
  龙头* head = field ? field->随机一个头() : nullptr;
  if (!head) return;
  // Counted first, so a frame's search allocates nothing.
  int n = 0;
  for (小怪列车* s : head->all列车s) n += 战场管理::可打(s);
  if (n == 0) return;
  // The upper bound is exclusive. With 3 hittable segments and pick 1, the first lowers pick to 0
  // and the second is taken; both loops must use the same test.
  int pick = eng::Context::Current().random().Range(0, n);
  for (小怪列车* s : head->all列车s)
    if (战场管理::可打(s) && pick-- == 0) {
      目标 = eng::Ref<小怪列车>(s);
      return;
    }
}

void 灵蝶轩辕剑::Rotate() {
  小怪列车* t = 目标.Get();
  if (!t || eng::Context::Current().time().timeScale() <= 0) return;
  Common::旋转找目标换方向百分比(t->transform().position(), transform(), 转弯时间1, 转弯时间2, -1, 满转弯时间,
                                 cur转弯时间);
}

void 灵蝶轩辕剑::子弹打中我(小怪列车* 怪, 车厢* 车) {
  // The base hit may destroy the sword or the carriage, so both are checked again through
  // references. A null 车 also stops there.
  eng::Ref<灵蝶轩辕剑> self(this);
  eng::Ref<车厢> carRef(车);
  子弹::子弹打中我(怪, 车);
  if (!self || !carRef) return;
  小怪列车* t = 目标.Get();
  // Compared by carriage, so hitting any segment of the target's carriage releases the target.
  if (t && t->车厢归属 && 车 && t->车厢归属->唯一ID == 车->唯一ID) {
    目标 = eng::Ref<小怪列车>();
    cur转弯时间 = 0;
  }
  灵蝶* w = 武器;
  // These tests come before the flags are set, so a dead or already knocked back carriage does not
  // use up the cycle's knockback.
  if (!w || 我的武器 != w || w->一次一次后退 || 已加buff || !车 || 车->死亡() || 车->收到的Buff.有(k击退)) return;
  w->一次一次后退 = true;
  已加buff = true;
  auto back = BaseBuff::新<击退Buff>(k击退);
  back->击退效果 = 击退效果;
  back->持续几秒 = w->击退时间;
  back->击退后眩晕 = w->击退后眩晕;
  back->眩晕时间 = w->击退后眩晕时间;
  车->AddBuff(back);
}

void 灵蝶轩辕剑::销毁() {
  if (已经销毁 || 灵蝶销毁) return;
  灵蝶销毁 = true;
  // Leaves time for the animation: at 10 of 10 seconds the counter drops to 8, and 子弹运行 removes
  // the sword 2 s later at the latest.
  cur最长销毁时间 -= 2;
  eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this);
  const char* end = 副本子弹 ? "bao-zha" : "end";
  if (!sk || !sk->skeletonDataAsset || !sk->skeletonDataAsset->FindAnimation(end)) {
    子弹::销毁();
    return;
  }
  Common::骨骼动画完成回调2(
      *sk, 0, end,
      [self = eng::Ref<灵蝶轩辕剑>(this)] {
        // Calls the base directly because the override would return on 灵蝶销毁. A late callback does
        // nothing once Init has cleared that flag for a new flight.
        if (self && self->灵蝶销毁 && !self->已经销毁) self->子弹::销毁();
      },
      false)
      .Forget();
}
