/*
 * Turns pointer events into movement of the element and into callbacks for its owner. 开始Update拖动
 * is the gate: OnBeginDrag sets it, and OnDrag and OnEndDrag do nothing while it is false. Each
 * accepted event stores the screen position, converts it in getPos and moves the element through
 * 放到.
 */
#include "battle_ui/merge_tokens/DragButton.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

ENG_REGISTER_COMPONENT(DragButton)

DragButton::DragButton(const DragButton& o)
    : eng::Component(o), 偏移(o.偏移), 最小滑行距离(o.最小滑行距离), is新手引导禁止(o.is新手引导禁止) {}

void DragButton::set_isEnable(bool on) {
  enable_ = on;
  // Disabling in mid-drag drops the drag silently: EndEvent does not run.
  if (!on) 提前结束拖拽();
}

bool DragButton::check姿势() const { return eng::Input::touchCount() < 2; }

void DragButton::提前结束拖拽() { 开始Update拖动 = false; }

eng::Vec2 DragButton::getPos(eng::Vec2 screen) {
  eng::GameObject* parent = gameObject()->parent();
  auto* rt = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
  eng::Canvas* canvas = eng::Canvas::Of(gameObject());
  if (!rt || !canvas) {
    eng::Log::Error("没有标签Canvas");
    return {0, 0};
  }
  eng::Canvas* root = canvas->rootCanvas();
  eng::Vec2 p;
  eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, root ? root->worldCamera() : nullptr, p);
  // The furthest distance so far counts, so the offset does not shrink when the finger comes back.
  // With 最小滑行距离 60, a furthest distance of 30 gives k = 0.5 and half of 偏移; a distance of 0 or
  // less gives the full offset at once.
  cur滑行 = std::max(cur滑行, (p - 一开始的位置).Length());
  const float k = 最小滑行距离 > 0 ? std::clamp(cur滑行 / 最小滑行距离, 0.f, 1.f) : 1.f;
  p = p + 偏移 * k;
  移动位置 = p;
  return p;
}

void DragButton::放到(eng::Vec2 p) {
  if (auto* rt = gameObject()->GetComponent<eng::RectTransform>()) rt->set_anchoredPosition(p);
  上一次位置 = p;
}

void DragButton::OnBeginDrag(eng::PointerEventData& e) {
  if (!enable_ || !is新手引导禁止 || !check姿势()) return;
  cur滑行 = 0;
  开始Update拖动 = true;
  // Runs before the element moves, so the owner can still read its resting position.
  if (BeiginEvent) BeiginEvent();
  if (auto* rt = gameObject()->GetComponent<eng::RectTransform>()) 一开始的位置 = rt->anchoredPosition();
  指针_ = e.position;
  放到(getPos(e.position));
}

void DragButton::OnDrag(eng::PointerEventData& e) {
  if (!开始Update拖动) return;
  if (!check姿势()) {
    提前结束拖拽();
    // Takes the place of EndEvent: the gate is already shut when OnEndDrag arrives.
    if (多手指EndEvent) 多手指EndEvent();
    return;
  }
  指针_ = e.position;
  放到(getPos(e.position));
  if (DragIngEvent) DragIngEvent();
}

void DragButton::OnEndDrag(eng::PointerEventData& e) {
  if (!开始Update拖动) return;
  指针_ = e.position;
  提前结束拖拽();
  if (EndEvent) EndEvent();
}

void DragButton::OnPointerUp(eng::PointerEventData&) {
  if (鼠标抬手事件) 鼠标抬手事件();
}
