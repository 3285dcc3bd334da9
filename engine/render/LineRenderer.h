#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/render/Renderer.h"

namespace eng {

// A line through points, in world space (or the object's own space when
// useWorldSpace is off). Width goes from startWidth at the first point to
// endWidth at the last (world units), colour from startColor to endColor.
// With followed objects set, point i takes object i's world position each
// frame (a destroyed object leaves its point where it was last seen).
class LineRenderer : public Renderer {
  ENG_COMPONENT(LineRenderer)
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void set_positionCount(int n);
  // Out-of-range indices are ignored (reads give the origin).
  void SetPosition(int index, Vec2 p);
  Vec2 GetPosition(int index) const;
  void SetPositions(std::vector<Vec2> points) { positions_ = std::move(points); }
  const std::vector<Vec2>& positions() const { return positions_; }

  void SetFollowTargets(std::vector<Ref<GameObject>> targets);
  void ClearFollowTargets() { follow_.clear(); }
  const std::vector<Ref<GameObject>>& followTargets() const { return follow_; }
  // Copies the followed objects' positions now (also done every frame).
  void UpdateFollowedPositions();

  void CollectDraw(DrawList& out, const Camera* worldCamera) override;

  template <class V>
  friend void EngVisitFields(LineRenderer& o, V&& v) {
    v("startWidth", o.startWidth);
    v("endWidth", o.endWidth);
    v("startColor", o.startColor);
    v("endColor", o.endColor);
    v("useWorldSpace", o.useWorldSpace);
    v("loop", o.loop);
    v("positions", o.positions_);
    v("sortingLayer", o.sorting_layer_);
    v("sortingOrder", o.sorting_order_);
    v("material", o.material_name_);
  }

 protected:
  void LateUpdate() override { UpdateFollowedPositions(); }

 private:
  std::vector<Vec2> positions_;
  std::vector<Ref<GameObject>> follow_;
};

}  // namespace eng
