#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

// Common::是否在Image范围内 against one area for many points: the area's
// inverse matrix and rectangle are taken once (at the first point, after
// that point's own placement, as the single test would), so a loop over
// thousands of segments pays only for each point's position. Valid while
// nothing moves the area.
class Image范围 {
 public:
  explicit Image范围(const eng::RectTransform& area) : area_(area) {}

  // Common::是否在Image范围内(point, area), to the bit.
  bool 含(const eng::RectTransform& point);

 private:
  const eng::RectTransform& area_;
  bool ready_ = false;
  bool usable_ = false;  // the area is on an object and its matrix inverts
  eng::Transform::Matrix inverse_;
  eng::Rect rect_;
};
