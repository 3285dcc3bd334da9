#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRef.h"

namespace eng {

class RectTransform;

// Lets the pointer drag (or the wheel scroll) a content rectangle inside a
// viewport. The normalized position is 0..1 per axis: 0 shows the content's
// left / bottom edge, 1 its right / top edge. Clamped movement never shows
// past the content's edges; elastic movement lets it pull past and springs
// back; with inertia the content glides on after a drag and slows down.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  ENG_COMPONENT(ScrollRect)
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  ScrollRect(const ScrollRect& o);

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the speed kept after one second.
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.f;
  UiEvent<Vec2> onValueChanged;

  RectTransform* content() const;
  void set_content(RectTransform* r);
  void set_contentPath(std::string p) { content_.SetPath(std::move(p)); }
  // The visible area; its own rectangle when none is set.
  RectTransform* viewport() const;
  void set_viewport(RectTransform* r);
  void set_viewportPath(std::string p) { viewport_.SetPath(std::move(p)); }
  RectTransform* viewRect() const;

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void set_normalizedPosition(Vec2 v);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  Vec2 velocity() const { return velocity_; }
  void set_velocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // Content and view extents in the viewport's space, as of now.
  Rect contentBounds() const;
  Rect viewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void UpdateBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  void SetNormalizedPosition(float value, int axis);
  void UpdatePrevData();

  UiRef<RectTransform> content_;
  UiRef<RectTransform> viewport_;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointer_start_local_;
  Vec2 content_start_position_;
  mutable Rect content_bounds_;
  mutable Rect view_bounds_;
  Vec2 prev_position_;
  Rect prev_content_bounds_;
  Rect prev_view_bounds_;
  bool has_prev_ = false;
};

}  // namespace eng
