/*
 * Runs the formation as a bullet that sits on the hero. Init opens the two circles from zero size
 * and asks the weapon for one rotating ring per child of 目标点. 子弹运行 then moves the centre to the
 * hero and turns 目标点, so the rings chase moving points. The formation keeps Refs to its rings and
 * destroys them with itself.
 */
#include "weapons/families1/乾坤圈阵法.h"

#include "battle/hero/Player.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/乾坤圈.h"
#include "weapons/families1/乾坤圈旋转子弹.h"

ENG_REGISTER_COMPONENT(乾坤圈阵法)

乾坤圈阵法::乾坤圈阵法(const 乾坤圈阵法& o)
    : 子弹(o), 内圈(o.内圈), 外圈(o.外圈), 目标点(o.目标点), 旋转速度(o.旋转速度), 法阵展开时间(o.法阵展开时间) {}

void 乾坤圈阵法::Init() {
  子弹::Init();
  eng::RectTransform* in = 内圈.Get(this);
  eng::RectTransform* out = 外圈.Get(this);
  // The sizes the template gives, taken once.
  if (内圈大小 < 0) 内圈大小 = in ? in->sizeDelta().x : 0;
  // A negative size means not measured yet. Measuring must come before the circles are set to zero
  // below, or that zero would be taken as the full size.
  if (外圈大小 < 0) 外圈大小 = out ? out->sizeDelta().x : 0;
  if (in) in->set_sizeDelta({0, 0});
  if (out) out->set_sizeDelta({0, 0});
  eng::Ref<乾坤圈阵法> self(this);
  // The opening runs on after Init returns, so each step checks that the formation still exists
  // and has not been destroyed.
  Common::异步动画by时间(法阵展开时间, [self](float p) {
    if (!self || self->已经销毁) return;
    if (eng::RectTransform* a = self->内圈.Get(self.Get())) a->set_sizeDelta({self->内圈大小 * p, self->内圈大小 * p});
    if (eng::RectTransform* b = self->外圈.Get(self.Get())) b->set_sizeDelta({self->外圈大小 * p, self->外圈大小 * p});
  }).BindOwner(gameObject()).Forget();
  // Clears rings left from an earlier Init, so that the list holds one set.
  收子子弹();
  auto* w = dynamic_cast<乾坤圈*>(我的武器);
  eng::GameObject* points = 目标点.Get(this);
  if (!w || !points) return;
  // Puts the points back at their starting angle before rings are assigned to them.
  points->transform().set_localRotation(0);
  for (const auto& p : points->children())
    if (乾坤圈旋转子弹* ring = w->创建跟随乾坤圈(p.get())) 子子弹.emplace_back(ring);
}

void 乾坤圈阵法::子弹运行() {
  if (已经销毁) return;
  auto* w = dynamic_cast<乾坤圈*>(我的武器);
  if (w && w->主人) transform().set_position(w->主人->transform().position());
  if (eng::GameObject* points = 目标点.Get(this))
    points->transform().set_localRotation(points->transform().localRotation() +
                                          旋转速度 * eng::Context::Current().time().deltaTime());
}

void 乾坤圈阵法::收子子弹() {
  for (auto& r : 子子弹)
    if (r) r->销毁();
  子子弹.clear();
}

void 乾坤圈阵法::销毁() {
  // A second call does nothing, so the rings and the base are ended once.
  if (已经销毁) return;
  收子子弹();
  子弹::销毁();
}
