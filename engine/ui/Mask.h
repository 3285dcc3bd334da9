#pragma once

#include "engine/core/Component.h"

namespace eng {

// Limits what lies below it to its rectangle, for drawing and for the
// pointer. Mask also decides whether its own graphic shows.
class Mask final : public Component {
 public:
  ENG_COMPONENT(Mask)
  bool showMaskGraphic = true;
};

class RectMask2D final : public Component {
 public:
  ENG_COMPONENT(RectMask2D)
};

}  // namespace eng
