#include "core/common/Image范围.h"

#include <cmath>

#include "engine/core/GameObject.h"

bool Image范围::已同步(const eng::RectTransform* r) const {
  for (size_t k = 0; k < 同步数_; ++k)
    if (同步_[k] == r) return true;
  return false;
}

const eng::Transform::Matrix& Image范围::局部(const eng::Transform* t, bool 共享) {
  if (共享) {
    for (size_t k = 0; k < 局部数_; ++k)
      if (局部_[k].t == t) return 局部_[k].m;
    if (局部数_ < k共享) {
      局部_[局部数_] = {t, t->LocalMatrix()};
      return 局部_[局部数_++].m;
    }
  }
  临时_ = t->LocalMatrix();
  return 临时_;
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
  // Transform::position(): the parent's world matrix, built from the parent
  // up (each ancestor's local matrix on the left), applied to the local point.
  const eng::Transform& t = point.transform();
  eng::GameObject* p = point.gameObject()->parent();
  if (!p) return t.localPosition();
  eng::Transform::Matrix m = p->transform().LocalMatrix();
  for (eng::GameObject* q = p->parent(); q; q = q->parent()) m = 局部(&q->transform(), true) * m;
  return m.Apply(t.localPosition());
}

bool Image范围::含(const eng::RectTransform& point) {
  // No camera: screen and world points are the same.
  const eng::Vec2 p = 位置(point);
  if (!ready_) {
    ready_ = true;
    if (area_.gameObject()) {
      area_.SyncUpward();
      const eng::Transform::Matrix m = area_.transform().WorldMatrix();
      usable_ = std::fabs(m.Det()) >= 1e-12f;
      if (usable_) inverse_ = m.Inverse();
    }
    rect_ = area_.rect();
  }
  // A failed conversion leaves (0, 0), which is tested like any point.
  const eng::Vec2 local = usable_ ? inverse_.Apply(p) : eng::Vec2{};
  return rect_.Contains(local);
}
