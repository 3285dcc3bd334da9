#pragma once

#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

// Common::是否在Image范围内 against one area for many points: the area's
// inverse matrix and rectangle are taken once (at the first point, after
// that point's own placement, as the single test would), so a loop over
// thousands of segments pays only for each point's position. The points'
// shared ancestors (the layers above thousands of segments) are brought up
// to date and their local matrices computed once per walk as well: a second
// placement of an unchanged rectangle changes nothing, and each point's world
// position is still the product its own Transform::position() takes, in the
// same order, so every answer is the single test's to the bit. Valid while
// nothing moves the area or the points' ancestors.
class Image范围 {
 public:
  explicit Image范围(const eng::RectTransform& area) : area_(area) {}

  // Common::是否在Image范围内(point, area), to the bit.
  bool 含(const eng::RectTransform& point);

 private:
  // RectTransform::position() of point: its placement (SyncUpward without
  // placing a shared ancestor twice) and its world position.
  eng::Vec2 位置(const eng::RectTransform& point);
  bool 已同步(const eng::RectTransform* r) const;
  const eng::Transform::Matrix& 局部(const eng::Transform* t, bool 共享);

  const eng::RectTransform& area_;
  bool ready_ = false;
  bool usable_ = false;  // the area is on an object and its matrix inverts
  eng::Transform::Matrix inverse_;
  eng::Rect rect_;
  // Shared ancestors (two levels or more above a point) seen in this walk.
  static constexpr size_t k共享 = 16;
  const eng::RectTransform* 同步_[k共享] = {};
  size_t 同步数_ = 0;
  struct 局部项 {
    const eng::Transform* t;
    eng::Transform::Matrix m;
  };
  局部项 局部_[k共享] = {};
  size_t 局部数_ = 0;
  eng::Transform::Matrix 临时_;
};
