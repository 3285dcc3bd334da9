/*
 * Fits a sprite to the camera, a row of objects to its centre and an interface element to the
 * reserved bar. The work is done when a component is enabled or started, not every frame, so a
 * later change of camera or screen size is not followed. Linked objects are looked up at the time
 * of use, and a missing one is passed over.
 */
#include "ui/effects/布局适配.h"

#include <cmath>

#include "core/singleton/场景查找.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(满屏幕)
ENG_REGISTER_COMPONENT(水平排列)
ENG_REGISTER_COMPONENT(Comp自适应安全栏)
ENG_REGISTER_COMPONENT(AnimtorEvent)

void 满屏幕::OnEnable() {
  auto* sr = GetComponent<eng::SpriteRenderer>();
  eng::Camera* cam = mainCamera.Get(this);
  const eng::Sprite* s = sr ? sr->sprite() : nullptr;
  if (!s || !cam) return;
  const eng::Vec2 w = s->worldSize();
  if (w.x <= 0 || w.y <= 0) return;
  // orthographicSize is half the height of the view. With size 5, aspect 1.5 and a sprite of 5 by
  // 2, h is 10 and the scale is (3, 5); the sprite's proportions are not kept.
  const float h = 2.f * cam->orthographicSize;
  transform().set_localScale({h * cam->aspect() / w.x, h / w.y});
}

水平排列::水平排列(const 水平排列& o)
    : eng::Component(o), itemsToAlign(eng::CopyRefs(o.itemsToAlign, o)), spacing(o.spacing), alignOnStart(o.alignOnStart) {}

void 水平排列::Start() {
  if (alignOnStart) CenterAlignItems();
}

void 水平排列::CenterAlignItems() {
  // The children found here stay in the list, so a later call does not pick up new ones.
  if (itemsToAlign.empty())
    for (const auto& c : gameObject()->children()) itemsToAlign.emplace_back(c.get());
  const size_t n = itemsToAlign.size();
  const eng::Vec2 at = transform().position();
  for (size_t k = 0; k < n; ++k) {
    eng::GameObject* g = itemsToAlign[k].Get(this);
    if (!g) continue;
    // Three items at spacing 2 around x 10 land on 8, 10 and 12. A missing item still counts in n
    // and leaves its gap.
    const float x = at.x + spacing * static_cast<float>(k) - spacing * static_cast<float>(n - 1) / 2.f;
    g->transform().set_position({x, at.y});
  }
}

Comp自适应安全栏::Comp自适应安全栏(const Comp自适应安全栏& o)
    : eng::Component(o),
      cur模式(o.cur模式),
      适配模式(场景引用<eng::LayoutElement>::ForCopy(o.适配模式, o)),
      Layout严格(o.Layout严格),
      自定义w(o.自定义w),
      自定义h(o.自定义h) {}

void Comp自适应安全栏::Start() {
  if (M0::FindObjectOfType<eng::CanvasScaler>()) {
    安全栏信息 = {eng::Screen::width() - 自定义w - 20.f, 60.f, 自定义w, 自定义h};
  } else {
    eng::Log::Error("找不到Canvas");
    安全栏信息 = {0, 0, 0, 0};
  }
  const float y = 安全栏信息[1], h = 安全栏信息[3];
  float d = 0;
  // d is a distance down from the top of the screen. With y 60 and h 50 the three modes give 60,
  // 85 and 110.
  switch (cur模式) {
    case 匹配模式::上对齐:
      d = y;
      break;
    case 匹配模式::中对齐:
      d = y + h / 2;
      break;
    case 匹配模式::下对齐:
      d = y + h;
      break;
    default:
      return;
  }
  // A layout element takes precedence: it gets the height and the object's own anchors stay
  // untouched.
  if (eng::LayoutElement* le = 适配模式.Get(this)) {
    le->set_preferredHeight(std::fabs(d));
    if (Layout严格) le->set_minHeight(std::fabs(d));
    return;
  }
  if (auto* r = GetComponent<eng::RectTransform>()) {
    const float x = r->anchoredPosition().x;
    r->set_anchorMin({0.5f, 1});
    r->set_anchorMax({0.5f, 1});
    // Anchored to the parent's top edge, a negative y moves the element down.
    r->set_anchoredPosition({x, -d});
  }
}
