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
// same order, so every answer is the single test's to the bit.
//
// Every point it tests and its parent are still placed (Sync) as the single
// test places them. A point passed over through 块外 is not, nor its parent,
// nor (when not placed yet) that parent's parent: such rectangles are
// anchored at their parents' centres (the reference point is exactly zero;
// 块外 checks it for the layer), so their Sync never moves a Transform; it
// only records the local position as the anchored one, which the next Sync
// records the same while no rectangle above them is resized or re-anchored
// (none is in a battle). After the placement of a tested point, a point
// whose parent sits straight under a shared layer is first bounded: its
// parent's position through the layer's matrix, widened by the point's
// offset times its parent's largest scale and by a float rounding margin. A
// point whose bound misses the area is outside; only the few near it pay for
// the exact product.
//
// Valid while nothing moves the area or the points' ancestors between the
// calls (rectangles keep their own sizes until something above them changes).
class Image范围 {
 public:
  explicit Image范围(const eng::RectTransform& area) : area_(area) {}
  Image范围(const Image范围&) = delete;
  Image范围& operator=(const Image范围&) = delete;

  // Common::是否在Image范围内(point, area), to the bit.
  bool 含(const eng::RectTransform& point);
  // True when every point at the origin of a child of layer whose local
  // position lies in [lo, hi] certainly misses the area, so a walk may pass
  // over such points without placing them. Answers only once layer, or its
  // parent with layer anchored at its centre, was placed in this walk (false
  // before: the points take 含).
  bool 块外(const eng::RectTransform& layer, eng::Vec2 lo, eng::Vec2 hi);

 private:
  // A shared layer's world matrix and what bounds the rounding of products
  // through it.
  struct 层项 {
    const eng::RectTransform* r;
    eng::Transform::Matrix world;
    float 范数;     // Frobenius norm of world's linear part (>= its largest stretch)
    float 绝对行;   // largest row sum of |local| products' linear part
    float 绝对移;   // largest |translation| of that product
  };

  // RectTransform::position() of point: its placement (SyncUpward without
  // placing a shared ancestor twice) and its world position.
  eng::Vec2 位置(const eng::RectTransform& point);
  // The world position of a point already placed.
  eng::Vec2 世界位置(const eng::RectTransform& point);
  bool 已同步(const eng::RectTransform* r) const;
  // The cached local matrix of a shared ancestor, or null once the cache is full.
  const eng::Transform::Matrix* 局部(const eng::Transform* t);
  const 层项* 层(const eng::RectTransform* layer);
  static void 算层(const eng::RectTransform* layer, 层项& l);
  // Whether r's anchor reference in its parent is exactly zero: its Sync
  // then leaves its Transform as it finds it.
  static bool 参考为零(const eng::RectTransform& r);
  void 取区域();
  bool 区域内(eng::Vec2 p) const;
  // True when the placed point's position certainly misses the area.
  bool 必在外(const 层项& l, const eng::RectTransform& parent, const eng::RectTransform& point) const;

  const eng::RectTransform& area_;
  bool ready_ = false;
  bool usable_ = false;  // the area is on an object and its matrix inverts
  eng::Transform::Matrix inverse_;
  eng::Rect rect_;
  float 逆范数_ = 0;    // Frobenius norm of inverse_'s linear part
  float 逆绝对行_ = 0;  // its largest absolute row sum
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
  static constexpr size_t k层 = 4;
  层项 层_[k层] = {};
  size_t 层数_ = 0;
};
