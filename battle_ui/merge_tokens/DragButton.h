#pragma once

#include <functional>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"
#include "engine/ui/EventSystem.h"

// Drags its interface element under the pointer (one finger only: a second
// finger ends the drag), with an offset that grows to 偏移 over the first
// 最小滑行距离 of the drag so the finger does not hide the element.
// Positions are the parent's own units, taken from the pointer through the
// element's canvas.
class DragButton : public eng::Component,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler,
                   public eng::IPointerUpHandler {
  ENG_COMPONENT(DragButton)

 public:
  DragButton() = default;
  DragButton(const DragButton& o);

  eng::Vec2 偏移;
  float 最小滑行距离 = 60;
  float cur滑行 = 0;
  eng::Vec2 一开始的位置, 上一次位置, 移动位置;
  bool 开始Update拖动 = false;
  bool is新手引导禁止 = true;
  std::function<void()> BeiginEvent, EndEvent, 多手指EndEvent, DragIngEvent, 鼠标抬手事件;

  bool isEnable() const { return enable_; }
  void set_isEnable(bool on);
  // The pointer's place in the parent's units, with the offset of the drag.
  eng::Vec2 getPos(eng::Vec2 screen);
  bool check姿势() const;
  void 提前结束拖拽();
  eng::Vec2 用于检测范围坐标() const { return 移动位置; }
  // The last pointer position of the drag (screen).
  eng::Vec2 指针() const { return 指针_; }

  void OnBeginDrag(eng::PointerEventData& e) override;
  void OnDrag(eng::PointerEventData& e) override;
  void OnEndDrag(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;

 private:
  void 放到(eng::Vec2 p);
  bool enable_ = true;
  eng::Vec2 指针_;
};

ENG_FIELDS(DragButton, 偏移, 最小滑行距离, is新手引导禁止)
