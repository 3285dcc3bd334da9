#pragma once

#include <deque>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Renderer.h"

namespace eng {

// A ribbon behind a moving object: a point is dropped whenever the object
// has moved minVertexDistance (world units) and lives `time` seconds of game
// time, fading out (alpha × remaining life) as it ages. The newest end has
// startWidth / startColor, the oldest endWidth / endColor. Points stay
// where they were dropped; with emitting off no new ones are added.
class TrailRenderer : public Renderer {
  ENG_COMPONENT(TrailRenderer)
 public:
  float time = 0.5f;
  float startWidth = 0.2f;
  float endWidth = 0.f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float minVertexDistance = 0.05f;
  bool emitting = true;

  // Removes every point (a pooled object moved to a new place).
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vec2 GetPosition(int index) const;

  void CollectDraw(DrawList& out, const Camera* worldCamera) override;

  template <class V>
  friend void EngVisitFields(TrailRenderer& o, V&& v) {
    v("time", o.time);
    v("startWidth", o.startWidth);
    v("endWidth", o.endWidth);
    v("startColor", o.startColor);
    v("endColor", o.endColor);
    v("minVertexDistance", o.minVertexDistance);
    v("emitting", o.emitting);
    v("sortingLayer", o.sorting_layer_);
    v("sortingOrder", o.sorting_order_);
    v("material", o.material_name_);
  }

 protected:
  void LateUpdate() override;
  // Re-enabled trails start fresh instead of streaking from the old place.
  void OnDrawableEnable() override { points_.clear(); }

 private:
  struct Point {
    Vec2 pos;
    double born;
  };
  void Age(double now);
  std::deque<Point> points_;  // oldest first
};

}  // namespace eng
