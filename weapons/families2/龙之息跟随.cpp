/*
 * Dresses one tail piece by its rank, turns it toward its target when asked and switches it off
 * once that target is inactive. Nothing here moves the piece.
 */
#include "weapons/families2/龙之息跟随.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

ENG_REGISTER_COMPONENT(龙之息跟随)

龙之息跟随::龙之息跟随(const 龙之息跟随& o)
    : Component(o),
      followDistance(o.followDistance),
      smoothTime(o.smoothTime),
      maxSpeed(o.maxSpeed),
      acceleration(o.acceleration),
      角度跟随速度(o.角度跟随速度),
      尾巴1(场景引用<eng::GameObject>::ForCopy(o.尾巴1, o)),
      尾巴2(场景引用<eng::GameObject>::ForCopy(o.尾巴2, o)),
      透明度(场景引用<eng::CanvasGroup>::ForCopy(o.透明度, o)),
      最低透明度(o.最低透明度) {}

void 龙之息跟随::SetUp(int i, int all) {
  if (eng::GameObject* a = 尾巴1.Get(this)) a->SetActive(i < all);
  if (eng::GameObject* b = 尾巴2.Get(this)) b->SetActive(i >= all);
  const float share = all > 0 ? std::clamp(static_cast<float>(i) / static_cast<float>(all), 0.f, 1.f) : 1.f;
  // Opacity falls linearly from 1 to 最低透明度: with 0.25, piece 2 of 4 gets 0.625 and piece 4 gets
  // 0.25.
  if (eng::CanvasGroup* g = 透明度.Get(this)) g->set_alpha(1 + share * (最低透明度 - 1));
}

void 龙之息跟随::更新角度() {
  eng::GameObject* t = target.Get();
  if (!t) return;
  const float k = std::clamp(角度跟随速度, 0.f, 1.f);
  const float from = transform().rotation(), to = t->transform().rotation();
  // Wrapped into (-180, 180] to turn the short way: from 350 to 10 gives 20, and k = 0.1 then
  // lands on 352.
  float d = to - from;
  while (d > 180) d -= 360;
  while (d <= -180) d += 360;
  transform().set_rotation(from + d * k);
}

void 龙之息跟随::Update() {
  eng::GameObject* t = target.Get();
  if (t && !t->activeInHierarchy()) gameObject()->SetActive(false);
}
