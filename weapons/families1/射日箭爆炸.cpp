/*
 * Keeps a standing blast alive for the weapon's duration and lets animation events switch its
 * flash object.
 */
#include "weapons/families1/射日箭爆炸.h"

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/射日弓.h"

ENG_REGISTER_COMPONENT(射日箭爆炸)

射日箭爆炸::射日箭爆炸(const 射日箭爆炸& o)
    : 子弹(o),
      动画(场景引用<eng::Animator>::ForCopy(o.动画, o)),
      闪光(场景引用<eng::GameObject>::ForCopy(o.闪光, o)),
      持续时间(o.持续时间) {}

void 射日箭爆炸::Init() {
  子弹::Init();
  if (eng::GameObject* flash = 闪光.Get(this)) flash->SetActive(false);
  if (eng::Animator* a = 动画.Get(this)) a->Play("射日弓");
  if (auto* w = 专属武器<射日弓>()) 持续时间 = w->爆炸持续时间;
  穿透 = 999999;
  cur冷却 = 0;
}

// The base step is not called, so the blast stays where it was placed and only its timer ends it.
void 射日箭爆炸::子弹运行() {
  if (已经销毁) return;
  Common::冷却触发事件(持续时间, cur冷却, [this] { 销毁(); }, true);
}

bool 射日箭爆炸::OnAnimationEvent(const std::string& method, const std::string& param) {
  if (method != "闪光") return false;
  // A parameter other than "开" hides the flash.
  if (eng::GameObject* flash = 闪光.Get(this)) flash->SetActive(param == "开");
  return true;
}
