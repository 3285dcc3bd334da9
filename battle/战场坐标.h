#pragma once

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"

namespace eng {
class GameObject;
}

// The arena is the local space of the battle canvas: positions in its
// reference pixels (720 × 1280 design, origin at the centre, y up), as the
// paths are authored and sampled. Without a canvas above an object the
// arena is the world.
class 战场坐标 {
 public:
  // The matrix from the arena to the world for objects under g's canvas.
  static eng::Transform::Matrix 到世界(const eng::GameObject* g);
  static eng::Vec2 位置(const eng::GameObject* g);
  static void 放置(eng::GameObject* g, eng::Vec2 arena);
  // The local position that puts g at the arena position.
  static eng::Vec2 到局部(const eng::GameObject* g, eng::Vec2 arena);
  // The arena position of a world point, for objects under g's canvas.
  static eng::Vec2 世界到战场(const eng::GameObject* g, eng::Vec2 world);
};

// 战场坐标::位置 for many objects in one sweep (every segment of every
// dragon): an object carrying no canvas of its own stands under its
// parent's canvas, so the canvas is looked up once per run of objects
// sharing a grandparent (a segment's picture, its segment, the dragon's
// node) instead of up the whole chain for each. Valid while no canvas is
// enabled or disabled during the sweep; any object or component made or
// destroyed meanwhile makes it look again. The canvas's matrix and its
// inverse are kept while no transform anywhere has changed.
class 战场位置扫描 {
 public:
  eng::Transform::Matrix 到世界(const eng::GameObject* g);
  eng::Vec2 位置(const eng::GameObject* g);
  // The same, and the world position it came from (Transform::position's
  // own, to the bit).
  eng::Vec2 位置(const eng::GameObject* g, eng::Vec2& world);

 private:
  const eng::GameObject* key_ = nullptr;
  const eng::GameObject* canvas_ = nullptr;
  uint64_t clock_ = 0;
  bool has_ = false;
  // The matrix of matrix_canvas_ (identity for none) as of change clock moved_.
  const eng::GameObject* matrix_canvas_ = nullptr;
  uint64_t moved_ = 0;
  bool matrix_known_ = false, inverse_known_ = false;
  eng::Transform::Matrix world_, inverse_;
  // g's world position as Transform::position works it out, to the bit,
  // with the local matrices of the objects two levels up and higher (a
  // dragon's node, the canvas and what holds it) kept while their change
  // stamps stand: thousands of pictures share them, and each level costs a
  // sine and a cosine.
  eng::Vec2 世界位置(const eng::GameObject* g);
  const eng::Transform::Matrix& 局部矩阵(const eng::Transform& t);
  struct 局部 {
    const eng::Transform* t = nullptr;
    uint64_t stamp = 0;
    eng::Transform::Matrix m;
  };
  局部 locals_[16];
};

// Places many objects that share parents: the matrix from the arena into a
// parent's local space is worked out once per parent and kept for the run
// of objects under it (parents do not move while one frame places pieces).
class 战场放置器 {
 public:
  void 放(eng::GameObject* g, eng::Vec2 arena);

 private:
  const eng::GameObject* parent_ = nullptr;
  bool has_ = false;
  eng::Transform::Matrix m_;
  战场位置扫描 arena_;
};
