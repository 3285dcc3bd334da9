#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectTransform;

// A value between minValue and maxValue shown by a fill rectangle (its
// anchors follow the value, or its fill amount when it is a filled image)
// and a handle. Pressing or dragging on it sets the value while it is
// interactable.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  ENG_COMPONENT(Slider)
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& o);

  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  Direction direction() const { return direction_; }
  void set_minValue(float v);
  void set_maxValue(float v);
  void set_wholeNumbers(bool on);
  void set_direction(Direction d);

  // Always within the range (rounded with wholeNumbers).
  float value() const { return value_; }
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void set_normalizedValue(float n);

  RectTransform* fillRect() const;
  RectTransform* handleRect() const;
  void set_fillRect(RectTransform* r);
  void set_handleRect(RectTransform* r);
  void set_fillRectPath(std::string p) { fill_.SetPath(std::move(p)); }
  void set_handleRectPath(std::string p) { handle_.SetPath(std::move(p)); }

  // Puts the fill and handle where the value says.
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void SetFromPointer(const PointerEventData& e);
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  Direction direction_ = Direction::LeftToRight;
  UiRef<RectTransform> fill_;
  UiRef<RectTransform> handle_;
};

}  // namespace eng
