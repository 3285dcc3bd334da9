#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace eng {

// Anchor presets of the layout editor: a point of the parent, or a stretch
// along one or both axes.
enum class AnchorPreset {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
  VertStretchLeft,
  VertStretchCenter,
  VertStretchRight,
  HorStretchTop,
  HorStretchMiddle,
  HorStretchBottom,
  StretchAll,
};

// The rectangle of an interface element. It lives beside the object's
// Transform and drives its local position: the position follows from the
// anchors (points of the parent rectangle, in its unit square), the pivot
// and the anchored position. Writing the Transform's local position directly
// is also fine; the anchored position follows it.
//
// Sizes and positions are in the parent's units (canvas pixels before the
// canvas scale); world corners are in canvas-world units, which for a
// screen-space overlay canvas are screen pixels (y up).
class GameObject;

class RectTransform final : public Component {
 public:
  ENG_COMPONENT(RectTransform)

  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;
  RectTransform(const RectTransform& o);

  Vec2 anchorMin() const { return anchor_min_; }
  Vec2 anchorMax() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return size_delta_; }
  Vec2 anchoredPosition() const;
  void set_anchorMin(Vec2 v);
  void set_anchorMax(Vec2 v);
  void set_pivot(Vec2 v);
  void set_sizeDelta(Vec2 v);
  void set_anchoredPosition(Vec2 v);

  // Offsets of the lower-left and upper-right corners from their anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void set_offsetMin(Vec2 v);
  void set_offsetMax(Vec2 v);

  // The rectangle in the element's own space (the pivot at the origin).
  Rect rect() const;
  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> GetWorldCorners() const;
  void GetWorldCorners(Vec2 out[4]) const;
  std::array<Vec2, 4> GetLocalCorners() const;
  // The element's world position (its pivot).
  Vec2 position() const;

  Vec2 localScale() const;
  void set_localScale(Vec2 s);

  // Sets both anchors for the preset. alsoPivot moves the pivot to the
  // preset's point (the middle along a stretched axis); alsoPosition puts
  // the element on its anchors (and fills a stretched axis). Without
  // alsoPosition the element keeps its place and size in the parent.
  void SetAnchorPreset(AnchorPreset preset, bool alsoPivot = false, bool alsoPosition = false);
  // Sets the anchors (and pivot) while the rectangle stays where it is.
  void SetAnchorsKeepingRect(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot);
  // Size along one axis with the anchors as they are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the element to one parent edge at an inset, with a size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent element's rectangle, or null when the parent is not one.
  RectTransform* parentRect() const;
  // Brings the object's local position in line with the rectangle (and
  // picks up a direct write of the local position first).
  void Sync() const;
  // Sync for every rectangle from the top of the tree down to this one, so
  // world positions read now are current.
  void SyncUpward() const;

  // Anchors, size and position in one step (layout groups drive children so).
  void SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition);

  // Field values as templates set them.
  void SetFields(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

 protected:
  void Awake() override;

 private:
  Vec2 AnchorReference() const;
  Vec2 ParentSize() const;
  // The size along both axes (rect().size()), kept until a change can alter it.
  Vec2 Size() const;
  // Sync without the shortcut for "nothing changed since the last one".
  void SyncNow() const;
  void Changed();

  // Kept answers, first so that a read which finds them current touches
  // little beyond the component's base. They hold while the structure clock
  // (re-parenting, components added, anything destroyed) and the rectangles'
  // layout generation (anchors, pivots, sizes) stand where they stood.
  mutable RectTransform* parent_kept_ = nullptr;
  mutable uint64_t kept_structure_ = ~uint64_t{0};
  mutable uint64_t size_layout_ = 0;  // layout generation of size_kept_; 0: none
  mutable uint64_t sync_layout_ = 0;  // layout generation of the last Sync
  mutable Vec2 size_kept_;
  mutable Vec2 last_local_{};
  mutable bool synced_ = false;

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_delta_{100.f, 100.f};
  mutable Vec2 anchored_{};
  // The parent's rectangle as last found (looked up again when the parent changes).
  mutable const GameObject* parent_seen_ = nullptr;
  mutable Ref<RectTransform> parent_rect_;
  mutable uint32_t parent_version_ = 0;  // parent_seen_'s components version then
  // Anchors, pivot and size as of the last change, to tell resizes from moves.
  Vec2 seen_min_{0.5f, 0.5f}, seen_max_{0.5f, 0.5f}, seen_pivot_{0.5f, 0.5f}, seen_size_{100.f, 100.f};
};

}  // namespace eng
