#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

// Bumped by every change of any rectangle's anchors, pivot or size, which
// can move or resize the rectangles below it.
uint64_t g_layout_generation = 1;

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

struct AnchorPair {
  Vec2 min, max;
};

AnchorPair PresetAnchors(AnchorPreset p) {
  switch (p) {
    case AnchorPreset::TopLeft: return {{0, 1}, {0, 1}};
    case AnchorPreset::TopCenter: return {{0.5f, 1}, {0.5f, 1}};
    case AnchorPreset::TopRight: return {{1, 1}, {1, 1}};
    case AnchorPreset::MiddleLeft: return {{0, 0.5f}, {0, 0.5f}};
    case AnchorPreset::MiddleCenter: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    case AnchorPreset::MiddleRight: return {{1, 0.5f}, {1, 0.5f}};
    case AnchorPreset::BottomLeft: return {{0, 0}, {0, 0}};
    case AnchorPreset::BottomCenter: return {{0.5f, 0}, {0.5f, 0}};
    case AnchorPreset::BottomRight: return {{1, 0}, {1, 0}};
    case AnchorPreset::VertStretchLeft: return {{0, 0}, {0, 1}};
    case AnchorPreset::VertStretchCenter: return {{0.5f, 0}, {0.5f, 1}};
    case AnchorPreset::VertStretchRight: return {{1, 0}, {1, 1}};
    case AnchorPreset::HorStretchTop: return {{0, 1}, {1, 1}};
    case AnchorPreset::HorStretchMiddle: return {{0, 0.5f}, {1, 0.5f}};
    case AnchorPreset::HorStretchBottom: return {{0, 0}, {1, 0}};
    case AnchorPreset::StretchAll: return {{0, 0}, {1, 1}};
  }
  return {{0.5f, 0.5f}, {0.5f, 0.5f}};
}

}  // namespace

RectTransform::RectTransform(const RectTransform& o)
    : Component(o), anchor_min_(o.anchor_min_), anchor_max_(o.anchor_max_), pivot_(o.pivot_),
      size_delta_(o.size_delta_) {
  // Take over a direct write of the original's local position.
  if (o.gameObject()) o.Sync();
  anchored_ = o.anchored_;
}

void RectTransform::Awake() { Sync(); }

RectTransform* RectTransform::parentRect() const {
  // The parent and its components change only with the structure clock.
  const uint64_t now = Object::StructureClock();
  if (kept_structure_ == now) return parent_kept_;
  RectTransform* r = nullptr;
  // The same live rectangle of the same parent as before: the size and
  // place worked out from it still hold (its own changes move the layout
  // generation). Objects made and destroyed elsewhere move the clock every
  // frame and must not make thousands of rectangles work theirs out again.
  bool same = false;
  GameObject* g = gameObject();
  if (GameObject* p = g ? g->parent() : nullptr) {
    if (p == parent_seen_) {
      r = parent_rect_.Get();
      same = r && r->gameObject() == p && r == parent_kept_ && p->componentsVersion() == parent_version_;
    }
    if (!same) {
      r = p->GetComponent<RectTransform>();
      parent_seen_ = p;
      parent_rect_.Reset(r);
      parent_version_ = p->componentsVersion();
    }
  }
  parent_kept_ = r;
  kept_structure_ = now;
  // What is kept below was worked out from the rectangles above: each of
  // them finds its own parent again first, once for each clock value.
  if (r) r->parentRect();
  if (!same) {
    const bool had = size_layout_ != 0;
    const Vec2 before = size_kept_;
    size_layout_ = 0;
    sync_layout_ = 0;
    // A rectangle under another parent may be another size: the ones below
    // it must work theirs out again.
    if (had && Size() != before) {
      ++g_layout_generation;
      size_layout_ = g_layout_generation;
    }
  }
  return r;
}

Vec2 RectTransform::ParentSize() const {
  RectTransform* p = parentRect();
  return p ? p->Size() : Vec2{};
}

Vec2 RectTransform::Size() const {
  const RectTransform* p = parentRect();
  if (size_layout_ == g_layout_generation) return size_kept_;
  size_kept_ = Vec2::Scale(p ? p->Size() : Vec2{}, anchor_max_ - anchor_min_) + size_delta_;
  size_layout_ = g_layout_generation;
  return size_kept_;
}

Rect RectTransform::rect() const {
  const Vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  Rect pr = p ? p->rect() : Rect{};
  Vec2 aMin = pr.min() + Vec2::Scale(pr.size(), anchor_min_);
  Vec2 aMax = pr.min() + Vec2::Scale(pr.size(), anchor_max_);
  return aMin + Vec2::Scale(aMax - aMin, pivot_);
}

void RectTransform::Sync() const {
  // Nothing Sync reads changed since the last one: it would change nothing.
  // (parentRect forgets the last one when the parent's rectangle changed.)
  if (synced_ && sync_layout_ == g_layout_generation) {
    parentRect();
    const GameObject* g = gameObject();
    if (sync_layout_ == g_layout_generation && g && g->transform().localPosition() == last_local_) return;
  }
  SyncNow();
}

void RectTransform::SyncNow() const {
  GameObject* g = gameObject();
  if (!g) return;
  Transform& t = g->transform();
  Vec2 ref = AnchorReference();
  Vec2 lp = t.localPosition();
  if (synced_ && lp != last_local_) anchored_ = lp - ref;  // moved through the Transform
  Vec2 want = ref + anchored_;
  if (want != lp) t.set_localPosition(want);
  last_local_ = want;
  synced_ = true;
  sync_layout_ = g_layout_generation;
}

void RectTransform::SyncUpward() const {
  // Root first, then down to this one; recursion keeps the chain on the
  // stack (this runs for every position read, many times a frame).
  if (const RectTransform* p = parentRect()) p->SyncUpward();
  Sync();
}

void RectTransform::Changed() {
  // Moves leave every size and anchor point as it was.
  if (anchor_min_ != seen_min_ || anchor_max_ != seen_max_ || pivot_ != seen_pivot_ || size_delta_ != seen_size_) {
    seen_min_ = anchor_min_;
    seen_max_ = anchor_max_;
    seen_pivot_ = pivot_;
    seen_size_ = size_delta_;
    ++g_layout_generation;
  }
  SyncNow();
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::set_anchorMin(Vec2 v) {
  Sync();
  anchor_min_ = v;
  Changed();
}

void RectTransform::set_anchorMax(Vec2 v) {
  Sync();
  anchor_max_ = v;
  Changed();
}

void RectTransform::set_pivot(Vec2 v) {
  Sync();
  pivot_ = v;
  Changed();
}

void RectTransform::set_sizeDelta(Vec2 v) {
  Sync();
  size_delta_ = v;
  Changed();
}

void RectTransform::set_anchoredPosition(Vec2 v) {
  Sync();
  anchored_ = v;
  Changed();
}

void RectTransform::SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition) {
  Sync();
  anchor_min_ = anchorMin;
  anchor_max_ = anchorMax;
  size_delta_ = sizeDelta;
  anchored_ = anchoredPosition;
  Changed();
}

void RectTransform::SetFields(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
  anchor_min_ = anchorMin;
  anchor_max_ = anchorMax;
  pivot_ = pivot;
  size_delta_ = sizeDelta;
  anchored_ = anchoredPosition;
  synced_ = false;
  ++g_layout_generation;
  if (gameObject()) SyncNow();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Vec2::Scale(size_delta_, pivot_); }

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vec2::Scale(size_delta_, Vec2{1, 1} - pivot_);
}

void RectTransform::set_offsetMin(Vec2 v) {
  Sync();
  Vec2 offset = v - (anchored_ - Vec2::Scale(size_delta_, pivot_));
  size_delta_ -= offset;
  anchored_ += Vec2::Scale(offset, Vec2{1, 1} - pivot_);
  Changed();
}

void RectTransform::set_offsetMax(Vec2 v) {
  Sync();
  Vec2 offset = v - (anchored_ + Vec2::Scale(size_delta_, Vec2{1, 1} - pivot_));
  size_delta_ += offset;
  anchored_ += Vec2::Scale(offset, pivot_);
  Changed();
}

std::array<Vec2, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vec2{r.xMin(), r.yMin()}, Vec2{r.xMin(), r.yMax()}, Vec2{r.xMax(), r.yMax()}, Vec2{r.xMax(), r.yMin()}};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  std::array<Vec2, 4> c = GetLocalCorners();
  if (!gameObject()) return c;
  SyncUpward();
  Transform::Matrix m = transform().WorldMatrix();
  for (Vec2& p : c) p = m.Apply(p);
  return c;
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  auto c = GetWorldCorners();
  for (int i = 0; i < 4; ++i) out[i] = c[i];
}

Vec2 RectTransform::position() const {
  if (!gameObject()) return {};
  SyncUpward();
  return transform().position();
}

Vec2 RectTransform::localScale() const { return gameObject() ? transform().localScale() : Vec2{1, 1}; }

void RectTransform::set_localScale(Vec2 s) {
  if (gameObject()) transform().set_localScale(s);
}

void RectTransform::SetAnchorsKeepingRect(Vec2 mn, Vec2 mx, Vec2 pv) {
  Sync();
  Vec2 localPos = AnchorReference() + anchored_;
  Rect r = rect();
  Vec2 pmin = localPos + r.min(), pmax = localPos + r.max();
  anchor_min_ = mn;
  anchor_max_ = mx;
  pivot_ = pv;
  RectTransform* p = parentRect();
  Rect pr = p ? p->rect() : Rect{};
  Vec2 aMinPt = pr.min() + Vec2::Scale(pr.size(), mn);
  Vec2 aMaxPt = pr.min() + Vec2::Scale(pr.size(), mx);
  Vec2 offMin = pmin - aMinPt, offMax = pmax - aMaxPt;
  size_delta_ = offMax - offMin;
  anchored_ = offMin + Vec2::Scale(size_delta_, pv);
  Changed();
}

void RectTransform::SetAnchorPreset(AnchorPreset preset, bool alsoPivot, bool alsoPosition) {
  AnchorPair a = PresetAnchors(preset);
  Vec2 pv = pivot_;
  if (alsoPivot) pv = {a.min.x == a.max.x ? a.min.x : 0.5f, a.min.y == a.max.y ? a.min.y : 0.5f};
  if (!alsoPosition) {
    SetAnchorsKeepingRect(a.min, a.max, pv);
    return;
  }
  Sync();
  anchor_min_ = a.min;
  anchor_max_ = a.max;
  pivot_ = pv;
  for (int axis = 0; axis < 2; ++axis) {
    if (At(a.min, axis) != At(a.max, axis)) At(size_delta_, axis) = 0;
    At(anchored_, axis) = 0;
  }
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Sync();
  At(size_delta_, i) = size - At(ParentSize(), i) * (At(anchor_max_, i) - At(anchor_min_, i));
  Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  Sync();
  float a = end ? 1.f : 0.f;
  At(anchor_min_, axis) = a;
  At(anchor_max_, axis) = a;
  At(size_delta_, axis) = size;
  At(anchored_, axis) = end ? -inset - size * (1 - At(pivot_, axis)) : inset + size * At(pivot_, axis);
  Changed();
}

}  // namespace eng
