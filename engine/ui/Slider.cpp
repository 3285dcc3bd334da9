/*
 * Turns pointer positions into a value, and the value into anchors or a fill amount. A press or
 * drag is mapped onto the parent rectangle of the handle or fill, becomes a fraction from 0 to 1
 * and ends in Set, which clamps it, redraws and then tells the listeners. The range and rounding
 * setters send the current value through Set again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

Slider::Slider(const Slider& o)
    : Selectable(o),
      min_(o.min_),
      max_(o.max_),
      value_(o.value_),
      whole_(o.whole_),
      direction_(o.direction_),
      fill_(UiRef<RectTransform>::ForCopy(o.fill_, o)),
      handle_(UiRef<RectTransform>::ForCopy(o.handle_, o)) {}

RectTransform* Slider::fillRect() const { return fill_.Get(this); }
RectTransform* Slider::handleRect() const { return handle_.Get(this); }

float Slider::Clamp(float v) const {
  // NaN would pass through std::clamp and never equal value_, so Set would notify on each call.
  if (!std::isfinite(v)) v = min_;
  // std::clamp needs lo <= hi, while min_ may lie above max_.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  float nv = Clamp(v);
  // An unchanged value is still redrawn, as its fraction may have moved: 5 in 0..10 is 0.5, but
  // 0.25 once max_ is 20.
  if (nv == value_) {
    UpdateVisuals();
    return;
  }
  value_ = nv;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::set_minValue(float v) {
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_maxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_wholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

void Slider::set_direction(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0.f;
  // A reversed range works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::set_normalizedValue(float n) { set_value(min_ + (max_ - min_) * std::clamp(n, 0.f, 1.f)); }

void Slider::set_fillRect(RectTransform* r) {
  fill_.Set(r);
  UpdateVisuals();
}

void Slider::set_handleRect(RectTransform* r) {
  handle_.Set(r);
  UpdateVisuals();
}

void Slider::OnEnable() {
  // Goes round Set, so enabling does not notify.
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  if (RectTransform* fill = fillRect()) {
    auto* img = fill->GetComponent<Image>();
    if (img && img->type == Image::Type::Filled) {
      img->set_fillAmount(n);
    } else {
      Vec2 mn{0, 0}, mx{1, 1};
      // At n = 0.3 a reversed fill spans 0.7 to 1, a plain one 0 to 0.3.
      if (reversed()) {
        At(mn, a) = 1 - n;
      } else {
        At(mx, a) = n;
      }
      fill->set_anchorMin(mn);
      fill->set_anchorMax(mx);
    }
  }
  if (RectTransform* handle = handleRect()) {
    Vec2 mn{0, 0}, mx{1, 1};
    // Equal anchors pin the handle to one point along the axis; across it the anchors stay
    // stretched from 0 to 1.
    At(mn, a) = At(mx, a) = reversed() ? 1 - n : n;
    handle->set_anchorMin(mn);
    handle->set_anchorMax(mx);
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect()) area = f->parentRect();
  if (!area) area = rectTransform();
  if (!area) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local)) return;
  Rect r = area->rect();
  int a = axis();
  float size = a == 0 ? r.width : r.height;
  if (size <= 0) return;
  // Measured from the low edge: local.x = 20 in a rectangle from -50 to 50 gives 70 / 100 = 0.7,
  // or 0.3 when reversed.
  float t = std::clamp(((a == 0 ? local.x - r.x : local.y - r.y)) / size, 0.f, 1.f);
  set_normalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  SetFromPointer(e);
}

}  // namespace eng
