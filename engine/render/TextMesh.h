#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace eng {

// Text placed in the world: anchored at the object's position (the anchor
// names which point of the text sits there), turned with the object and
// sized with the world like sprites are: fontSize and wrapWidth are pixels
// at 100 pixels per world unit (the sprites' default), times the object's
// vertical scale. Rich-text colour tags apply; wrapWidth above 0 wraps.
class TextMesh : public Renderer {
  ENG_COMPONENT(TextMesh)
 public:
  std::string text;
  float fontSize = 32.f;
  Color color = Color::White();
  TextAlign anchor = TextAlign::MiddleCenter;
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 2.f;
  float wrapWidth = 0.f;

  void CollectDraw(DrawList& out, const Camera* worldCamera) override;

  template <class V>
  friend void EngVisitFields(TextMesh& o, V&& v) {
    v("text", o.text);
    v("fontSize", o.fontSize);
    v("color", o.color);
    v("anchor", o.anchor);
    v("outline", o.outline);
    v("outlineColor", o.outlineColor);
    v("outlineWidth", o.outlineWidth);
    v("wrapWidth", o.wrapWidth);
    v("sortingLayer", o.sorting_layer_);
    v("sortingOrder", o.sorting_order_);
  }
};

}  // namespace eng
