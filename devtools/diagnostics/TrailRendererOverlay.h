#pragma once

#include "engine/core/Component.h"

// Draws its object's trail over the whole scene: at start the trail's own
// material goes to render queue 4000.
class TrailRendererOverlay : public eng::Component {
  ENG_COMPONENT(TrailRendererOverlay)

 public:
  static constexpr int kRenderQueue = 4000;

 protected:
  void Start() override;
};
