#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/EventSystem.h"


// A click probe: logs a click that lands inside its object's rectangle.
class ClickDetector : public eng::Component, public eng::IPointerClickHandler {
  ENG_COMPONENT(ClickDetector)

 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  // Whether the screen point lies in the rectangle (right and top edges
  // excluded), seen through that camera (null: an overlay canvas).
  bool 在范围内(eng::Vec2 screenPoint, const eng::Camera* camera) const;
};
