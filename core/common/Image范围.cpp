#include "core/common/Image范围.h"

#include <cmath>

#include "engine/core/GameObject.h"

bool Image范围::含(const eng::RectTransform& point) {
  // No camera: screen and world points are the same.
  const eng::Vec2 p = point.position();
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
