/*
 * Moves a content rectangle inside a view in response to drags, the wheel, inertia and normalized
 * positions. UpdateBounds measures both rectangles in the view's space, and CalculateOffset works
 * on those stored bounds, so they must be fresh before it is called. The pointer handlers place
 * the content directly; LateUpdate then springs it back or lets it glide, tracks velocity during a
 * drag, and raises onValueChanged when something moved. Drag, wheel and glide all write through
 * SetContentAnchoredPosition, which holds a disabled axis still.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Maps an overshoot to a smaller one with the same sign that approaches the view size without
// reaching it. An overshoot of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float s = overStretching < 0 ? -1.f : 1.f;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * s;
}

// Critically damped approach of a target (a spring that does not overshoot).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // If the step passed the target, the result lands on the target and the velocity becomes 0.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

// The box around four corners once placed by the matrix.
Rect BoxOf(const std::array<Vec2, 4>& corners, const Transform::Matrix& m) {
  // Inverted extremes, so the first corner replaces both. All four corners are then needed because
  // under rotation any of them can be the outermost.
  Vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 mx{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (Vec2 p : corners) {
    Vec2 q = m.Apply(p);
    mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
    mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
  }
  return Rect::MinMax(mn, mx);
}

// The placement of `from` in the space of its ancestor `to`, through the
// local placements between them; false when `to` does not hold `from`.
// A window growing from nothing (scaled to 0 as it opens) leaves the view's
// world placement without an inverse: measured through the world, the
// content would read as collapsed and be clamped away from its top.
bool PlacementIn(const GameObject* from, const GameObject* to, Transform::Matrix& out) {
  Transform::Matrix m;
  for (const GameObject* g = from; g; g = g->parent()) {
    if (g == to) {
      out = m;
      return true;
    }
    // Each parent multiplies on the left, so a point passes through the innermost placement first.
    // The loop returns before applying the matrix of `to`, so that object's own scale has no
    // influence.
    m = g->transform().LocalMatrix() * m;
  }
  return false;
}

}  // namespace

// Settings and the two references carry over. Velocity, drag state, the previous-frame record and
// listeners start at their defaults.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity),
      content_(UiRef<RectTransform>::ForCopy(o.content_, o)),
      viewport_(UiRef<RectTransform>::ForCopy(o.viewport_, o)) {}

RectTransform* ScrollRect::content() const { return content_.Get(this); }
RectTransform* ScrollRect::viewport() const { return viewport_.Get(this); }

void ScrollRect::set_content(RectTransform* r) { content_.Set(r); }
void ScrollRect::set_viewport(RectTransform* r) { viewport_.Set(r); }

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport()) return v;
  return GetComponent<RectTransform>();
}

// Refreshes the mutable bounds that the other methods read, which is why const getters can call
// it. Without a view or content the content bounds are empty.
void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  RectTransform* c = content();
  view_bounds_ = view ? view->rect() : Rect{};
  if (!view || !c || !view->gameObject()) {
    content_bounds_ = {};
    return;
  }
  // The local positions follow the rectangles only once synced.
  c->SyncUpward();
  Transform::Matrix inView;
  Rect cb;
  if (PlacementIn(c->gameObject(), view->gameObject(), inView)) {
    cb = BoxOf(c->GetLocalCorners(), inView);
  } else {
    // Reached when the view is not an ancestor of the content, so the two can only be compared
    // through world space.
    view->SyncUpward();
    cb = BoxOf(c->GetWorldCorners(), view->transform().WorldMatrix().Inverse());
  }
  // Content smaller than the view counts as the view's size, placed by its pivot.
  Vec2 size = cb.size(), pos = cb.center(), pivot = c->pivot();
  // Growing small content to the view's size leaves it no room to scroll. For a view from -50 to
  // 50 and content 60 wide with pivot x 0 at the left edge, the centre moves from -20 to -20 + 40
  // * 0.5 = 0, and the bounds match the view exactly, so no offset arises.
  Vec2 excess = view_bounds_.size() - size;
  if (excess.x > 0) {
    pos.x -= excess.x * (pivot.x - 0.5f);
    size.x = view_bounds_.width;
  }
  if (excess.y > 0) {
    pos.y -= excess.y * (pivot.y - 0.5f);
    size.y = view_bounds_.height;
  }
  content_bounds_ = {pos.x - size.x * 0.5f, pos.y - size.y * 0.5f, size.x, size.y};
}

Rect ScrollRect::contentBounds() const {
  UpdateBounds();
  return content_bounds_;
}

Rect ScrollRect::viewBounds() const {
  UpdateBounds();
  return view_bounds_;
}

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  const Rect& cb = content_bounds_;
  const Rect& vb = view_bounds_;
  // Content that fits has no hidden length to divide by, so the answer is just 0 or 1.
  if (cb.width <= vb.width + 1e-4f) return vb.xMin() > cb.xMin() ? 1.f : 0.f;
  // With the view at 0 to 100 and content at -50 to 250, this is 50 / 200 = 0.25.
  return (vb.xMin() - cb.xMin()) / (cb.width - vb.width);
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  const Rect& cb = content_bounds_;
  const Rect& vb = view_bounds_;
  if (cb.height <= vb.height + 1e-4f) return vb.yMin() > cb.yMin() ? 1.f : 0.f;
  return (vb.yMin() - cb.yMin()) / (cb.height - vb.height);
}

void ScrollRect::set_normalizedPosition(Vec2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

// The inverse of the normalized getters. The value is not clamped, so one outside 0..1 puts
// scrollable content past its edge, and the horizontal and vertical flags are not consulted.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content();
  if (!c) return;
  // The content's size must be current before it is measured.
  LayoutRebuilder::ForceRebuildLayoutImmediate(c);
  UpdateBounds();
  float hidden = At(content_bounds_.size(), axis) - At(view_bounds_.size(), axis);
  // Where the content's minimum edge should be. With 200 hidden, the view starting at 0 and a
  // value of 0.25, it is -50; the anchored position then shifts by the distance that edge has to
  // travel.
  float contentMin = At(view_bounds_.min(), axis) - value * hidden;
  Vec2 ap = c->anchoredPosition();
  float newPos = At(ap, axis) + contentMin - At(content_bounds_.min(), axis);
  // Moves of 0.01 or less are skipped, which also leaves the current velocity alone.
  if (std::fabs(At(ap, axis) - newPos) > 0.01f) {
    At(ap, axis) = newPos;
    c->set_anchoredPosition(ap);
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

// Returns the correction that closes any gap between the content's edge and the view's once the
// content has moved by delta, or zero when there is no gap. Unrestricted movement is never
// corrected.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 mn = content_bounds_.min(), mx = content_bounds_.max();
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    float maxOffset = view_bounds_.xMax() - mx.x;
    float minOffset = view_bounds_.xMin() - mn.x;
    // A gap on the left: with the view at 0 to 100 and content at 20 to 220, the offset is -20.
    // UpdateBounds makes the content at least as large as the view, so a gap opens on one side at
    // a time.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    float maxOffset = view_bounds_.yMax() - mx.y;
    float minOffset = view_bounds_.yMin() - mn.y;
    // A gap at the top: a view top of 100 over a content top of 80 gives +20.
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  if (!horizontal) position.x = cur.x;
  if (!vertical) position.y = cur.y;
  if (position != cur) {
    c->set_anchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // Pressing stops a glide at once, even if no drag follows.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content()) return;
  UpdateBounds();
  // From where the press began, so the content stays under the finger.
  pointer_start_local_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.pressPosition, e.pressEventCamera(),
                                                          pointer_start_local_);
  content_start_position_ = content()->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content()) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local))
    return;
  UpdateBounds();
  // Computed from the start of the drag and not from the last event, so rounding and edge
  // corrections do not build up.
  Vec2 position = content_start_position_ + (local - pointer_start_local_);
  Vec2 offset = CalculateOffset(position - content()->anchoredPosition());
  // First the content is put exactly on the edge, then elastic movement gives part of the pull
  // back. Dragged 100 past the left edge of a view 100 wide, offset.x is -100 and the content ends
  // about 35.5 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view_bounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view_bounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content()) return;
  UpdateBounds();
  Vec2 delta = e.scrollDelta;
  // The wheel's up moves the content down, as pages scroll.
  delta.y *= -1;
  // A list with one axis takes whichever wheel direction is stronger, so a sideways wheel also
  // scrolls a vertical list.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = content()->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may overshoot here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content()->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content();
  if (!c) return;
  UpdateBounds();
  // Unscaled time, so the movement does not depend on the game's time scale.
  float dt = Context::Current().time().unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (dt > 0 && !dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Chosen per axis: one axis can spring back while the other still glides.
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate. At 0.135, half
        // a second takes a speed of 1000 to about 367, and a second half to 135.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        // Decay alone never reaches 0, so speeds below 1 are cut off to let the motion end.
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // The speed to glide at after release, taken from the movement since the last LateUpdate.
    // Blending smooths out single jerky frames: a frame of 0.02 s counts for 20 percent, and one
    // of 0.1 s or longer replaces the old value.
    Vec2 newVelocity = (c->anchoredPosition() - prev_position_) / dt;
    velocity_ = Vec2::Lerp(velocity_, newVelocity, std::min(1.f, dt * 10));
  }
  UpdateBounds();
  if (!has_prev_ || view_bounds_ != prev_view_bounds_ || content_bounds_ != prev_content_bounds_ ||
      c->anchoredPosition() != prev_position_) {
    bool first = !has_prev_;
    // Recorded before the event, so content moved by a listener counts as a new change next frame.
    // The first pass only records a baseline and raises nothing.
    UpdatePrevData();
    if (!first) onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  RectTransform* c = content();
  prev_position_ = c ? c->anchoredPosition() : Vec2{};
  prev_view_bounds_ = view_bounds_;
  prev_content_bounds_ = content_bounds_;
  has_prev_ = true;
}

// Drops the drag and glide, and clears has_prev_ so that enabling again takes a new baseline
// without raising onValueChanged.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  has_prev_ = false;
}

}  // namespace eng
