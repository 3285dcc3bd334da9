#include "core/common/Image范围.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace {

// Rounding allowance, relative to the magnitudes a product goes through: a
// float operation errs by 2^-24 of them, a product through 32 levels by a
// few hundred times that, far below this.
constexpr float k舍入 = 1e-4f;

eng::Transform::Matrix 绝对(const eng::Transform::Matrix& m) {
  eng::Transform::Matrix r;
  r.a = std::fabs(m.a);
  r.b = std::fabs(m.b);
  r.c = std::fabs(m.c);
  r.d = std::fabs(m.d);
  r.tx = std::fabs(m.tx);
  r.ty = std::fabs(m.ty);
  return r;
}

float 最大分量(eng::Vec2 v) { return std::max(std::fabs(v.x), std::fabs(v.y)); }

}  // namespace

bool Image范围::已同步(const eng::RectTransform* r) const {
  for (size_t k = 0; k < 同步数_; ++k)
    if (同步_[k] == r) return true;
  return false;
}

const eng::Transform::Matrix* Image范围::局部(const eng::Transform* t) {
  for (size_t k = 0; k < 局部数_; ++k)
    if (局部_[k].t == t) return &局部_[k].m;
  if (局部数_ == k共享) return nullptr;
  局部_[局部数_] = {t, t->LocalMatrix()};
  return &局部_[局部数_++].m;
}

eng::Vec2 Image范围::世界位置(const eng::RectTransform& point) {
  // Transform::position(): the parent's world matrix, built from the parent
  // up (each ancestor's local matrix on the left), applied to the local point.
  const eng::Transform& t = point.transform();
  eng::GameObject* p = point.gameObject()->parent();
  if (!p) return t.localPosition();
  eng::Transform::Matrix m = p->transform().LocalMatrix();
  for (eng::GameObject* q = p->parent(); q; q = q->parent()) {
    const eng::Transform* qt = &q->transform();
    const eng::Transform::Matrix* l = 局部(qt);
    m = (l ? *l : qt->LocalMatrix()) * m;
  }
  return m.Apply(t.localPosition());
}

eng::Vec2 Image范围::位置(const eng::RectTransform& point) {
  if (!point.gameObject()) return {};
  // SyncUpward: root first, then down to the point; a shared ancestor placed
  // earlier in this walk is where the climb stops.
  const eng::RectTransform* chain[32];
  size_t n = 0;
  bool whole = true;
  for (const eng::RectTransform* r = &point; r; r = r->parentRect()) {
    if (n >= 2 && 已同步(r)) break;
    if (n == 32) {
      whole = false;
      break;
    }
    chain[n++] = r;
  }
  if (!whole) {
    point.SyncUpward();
  } else {
    for (size_t k = n; k-- > 0;) {
      chain[k]->Sync();
      if (k >= 2 && 同步数_ < k共享 && !已同步(chain[k])) 同步_[同步数_++] = chain[k];
    }
  }
  return 世界位置(point);
}

void Image范围::取区域() {
  ready_ = true;
  if (area_.gameObject()) {
    area_.SyncUpward();
    const eng::Transform::Matrix m = area_.transform().WorldMatrix();
    usable_ = std::fabs(m.Det()) >= 1e-12f;
    if (usable_) {
      inverse_ = m.Inverse();
      const eng::Transform::Matrix a = 绝对(inverse_);
      逆范数_ = std::sqrt(a.a * a.a + a.b * a.b + a.c * a.c + a.d * a.d);
      逆绝对行_ = std::max(a.a + a.c, a.b + a.d);
    }
  }
  rect_ = area_.rect();
}

bool Image范围::区域内(eng::Vec2 p) const {
  // A failed conversion leaves (0, 0), which is tested like any point.
  const eng::Vec2 local = usable_ ? inverse_.Apply(p) : eng::Vec2{};
  return rect_.Contains(local);
}

void Image范围::算层(const eng::RectTransform* layer, 层项& l) {
  l.r = layer;
  const eng::Transform& t = layer->transform();
  l.world = t.WorldMatrix();
  eng::Transform::Matrix a = 绝对(t.LocalMatrix());
  for (eng::GameObject* q = layer->gameObject()->parent(); q; q = q->parent())
    a = 绝对(q->transform().LocalMatrix()) * a;
  l.范数 = std::sqrt(l.world.a * l.world.a + l.world.b * l.world.b + l.world.c * l.world.c + l.world.d * l.world.d);
  l.绝对行 = std::max(a.a + a.c, a.b + a.d);
  l.绝对移 = std::max(a.tx, a.ty);
}

const Image范围::层项* Image范围::层(const eng::RectTransform* layer) {
  for (size_t k = 0; k < 层数_; ++k)
    if (层_[k].r == layer) return &层_[k];
  if (层数_ == k层) return nullptr;
  算层(layer, 层_[层数_]);
  return &层_[层数_++];
}

bool Image范围::必在外(const 层项& l, const eng::RectTransform& parent, const eng::RectTransform& point) const {
  // The point's world position is layer * (parent's position + parent's
  // turn and scale * the point's offset); the turn keeps lengths, so it lies
  // within |offset| * largest scale * the layer's stretch of the parent's.
  const eng::Transform& pt = parent.transform();
  const eng::Vec2 sp = pt.localPosition();
  const eng::Vec2 off = point.transform().localPosition();
  const float s = 最大分量(pt.localScale());
  const float r = l.范数 * s * off.Length() * (1 + k舍入);
  // What the exact product and this estimate may each be off by.
  const float e = 2 * k舍入 * (1 + l.绝对移 + l.绝对行 * (最大分量(sp) + 2 * s * 最大分量(off)));
  const eng::Vec2 c = l.world.Apply(sp);
  const eng::Vec2 a = inverse_.Apply(c);
  const float R = 逆范数_ * (r + e) +
                  k舍入 * (1 + 最大分量({inverse_.tx, inverse_.ty}) + 逆绝对行_ * (最大分量(c) + r + e));
  // Anything not finite (a huge or broken placement) takes the exact test.
  if (!std::isfinite(R) || !std::isfinite(a.x) || !std::isfinite(a.y)) return false;
  return a.x < rect_.xMin() - R || a.x > rect_.xMax() + R || a.y < rect_.yMin() - R || a.y > rect_.yMax() + R;
}

bool Image范围::含(const eng::RectTransform& point) {
  if (ready_ && point.gameObject()) {
    // A point two levels under a layer placed in this walk: the climb stops
    // there, leaving the parent and the point to place, in that order.
    const eng::RectTransform* parent = point.parentRect();
    const eng::RectTransform* layer = parent ? parent->parentRect() : nullptr;
    if (layer && 已同步(layer)) {
      parent->Sync();
      point.Sync();
      // A failed conversion tests (0, 0) whatever the point.
      if (!usable_) return 区域内({});
      if (const 层项* l = 层(layer); l && 必在外(*l, *parent, point)) return false;
      return 区域内(世界位置(point));
    }
  }
  // No camera: screen and world points are the same.
  const eng::Vec2 p = 位置(point);
  if (!ready_) 取区域();
  return 区域内(p);
}

bool Image范围::参考为零(const eng::RectTransform& r) {
  // RectTransform's anchor reference, in its own operations.
  const eng::RectTransform* p = r.parentRect();
  const eng::Rect pr = p ? p->rect() : eng::Rect{};
  const eng::Vec2 aMin = pr.min() + eng::Vec2::Scale(pr.size(), r.anchorMin());
  const eng::Vec2 aMax = pr.min() + eng::Vec2::Scale(pr.size(), r.anchorMax());
  const eng::Vec2 ref = aMin + eng::Vec2::Scale(aMax - aMin, r.pivot());
  return ref.x == 0 && ref.y == 0;
}

bool Image范围::块外(const eng::RectTransform& layer, eng::Vec2 lo, eng::Vec2 hi) {
  // The area not yet taken or not invertible ((0, 0) for every point): each
  // point takes the exact test.
  if (!ready_ || !usable_ || !layer.gameObject()) return false;
  // A layer not placed in this walk is passed over unplaced only when its
  // parent was and its own placement could not move it.
  if (!已同步(&layer)) {
    const eng::RectTransform* up = layer.parentRect();
    if (!up || !已同步(up) || !参考为零(layer)) return false;
  }
  层项 own;
  const 层项* l = 层(&layer);
  if (!l) {
    算层(&layer, own);
    l = &own;
  }
  // A point's exact position is an affine image of its parent's, so it lies
  // in the hull of the corners' images; each computed position, a corner's
  // or a point's, is off by at most what 必在外 allows a point at the origin
  // of its parent, hence twice that around the corners' box.
  const eng::Vec2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
  const float sp = std::max(最大分量(lo), 最大分量(hi));
  const float e = 2 * k舍入 * (1 + l->绝对移 + l->绝对行 * sp);
  eng::Vec2 amin{0, 0}, amax{0, 0};
  float cmax = 0;
  for (int k = 0; k < 4; ++k) {
    const eng::Vec2 c = l->world.Apply(corners[k]);
    const eng::Vec2 a = inverse_.Apply(c);
    // Anything not finite (a huge or broken placement) takes the exact test.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(c.x) || !std::isfinite(c.y)) return false;
    cmax = std::max(cmax, 最大分量(c));
    if (k == 0) {
      amin = amax = a;
    } else {
      amin = {std::min(amin.x, a.x), std::min(amin.y, a.y)};
      amax = {std::max(amax.x, a.x), std::max(amax.y, a.y)};
    }
  }
  const float R = 2 * (逆范数_ * e + k舍入 * (1 + 最大分量({inverse_.tx, inverse_.ty}) + 逆绝对行_ * (cmax + e)));
  if (!std::isfinite(R)) return false;
  return amax.x < rect_.xMin() - R || amin.x > rect_.xMax() + R || amax.y < rect_.yMin() - R ||
         amin.y > rect_.yMax() + R;
}
