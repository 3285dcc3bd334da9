/*
 * Drops a pillar on a spot, arms it after a delay and removes it when its animation ends. Init
 * picks the spot, switches the hit circle off and starts "attack2". 子弹运行 then builds up cur延迟 and
 * switches the circle on, without calling the base run step.
 */
#include "weapons/families2/定海神针子弹.h"

#include "battle/dragon/小怪列车.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(定海神针子弹)

定海神针子弹::定海神针子弹(const 定海神针子弹& o)
    : 子弹(o),
      到位时间(o.到位时间),
      触发范围(场景引用<eng::CircleCollider2D>::ForCopy(o.触发范围, o)),
      延迟打击时间(o.延迟打击时间),
      Test目标(场景引用<eng::GameObject>::ForCopy(o.Test目标, o)) {}

void 定海神针子弹::Init() {
  if (!我的武器) return;
  子弹::Init();
  M1::CompLayer* layer = 我的武器->子弹层级.Get();
  const eng::RectTransform* area = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  小怪列车* t = nullptr;
  // With no battlefield or no layer rectangle the search is skipped and t stays null, which leads
  // to the random point below.
  if (战场管理* field = 战场管理::GetInstance(); field && area)
    t = field->找目标([area](小怪列车* m) {
      const eng::Image* look = m ? m->动画形象.Get(m) : nullptr;
      return look && look->rectTransform() && Common::是否在Image范围内(*look->rectTransform(), *area);
    });
  if (t) {
    transform().set_position(t->transform().position());
  } else {
    // The random point is in world space, so it is brought into the parent's space before it is
    // set as a local position.
    const eng::Vec2 p = Common::获得范围内的随机坐标(area);
    const eng::GameObject* parent = gameObject()->parent();
    transform().set_localPosition(parent ? parent->transform().InverseTransformPoint(p) : p);
  }
  // A reused pillar may still have its circle on from the last drop, and would strike before the
  // delay is over.
  if (eng::CircleCollider2D* c = 触发范围.Get(this)) c->set_enabled(false);
  暴击 = 1;
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) {
    if (eng::AnimationState* st = sk->AnimationState()) st->ClearTracks();
    eng::Ref<定海神针子弹> self(this);
    // The id is copied because this object may already be in another flight when the callback
    // comes; a different id means the animation belonged to an earlier one.
    const std::string id = 唯一ID;
    Common::骨骼动画完成回调2(*sk, 0, "attack2", [self, id] {
      if (self && !self->已经销毁 && self->唯一ID == id) self->销毁();
    }, false).Forget();
  }
  // Without this reset a reused pillar would carry over the delay built up in its last flight.
  cur延迟 = 0;
}

void 定海神针子弹::子弹运行() {
  if (已经销毁) return;
  Common::冷却触发事件(延迟打击时间, cur延迟, [this] {
    if (eng::CircleCollider2D* c = 触发范围.Get(this)) c->set_enabled(true);
  }, true);
  最长时间检查();
}

void 定海神针子弹::Test跳到目标() {
  const eng::GameObject* t = Test目标.Get(this);
  const eng::Canvas* canvas = t ? t->GetComponentInParent<eng::Canvas>() : nullptr;
  if (t && canvas) transform().set_localPosition(Common::世界坐标转屏幕坐标_overlay(t->transform().position(), *canvas));
}
