#pragma once

#include <limits>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/Collider2D.h"

namespace eng {

class PhysicsWorld;

// Result of a ray query; reads as false when nothing was hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;      // where the ray meets the shape (the origin when it starts inside)
  Vec2 normal;     // surface normal there (against the ray when it starts inside)
  float distance = 0.f;

  explicit operator bool() const { return collider != nullptr; }
};

// Static access to the current context's trigger world: the layer collision
// matrix and the shape and ray queries. Layer masks have bit n set for
// layer n. Queries report enabled colliders on active objects, triggers
// included (queriesHitTriggers), in creation order unless said otherwise;
// they see colliders where the last fixed step put them (SyncTransforms or
// autoSyncTransforms for later moves; colliders enabled since are seen
// where they are now).
class Physics2D {
 public:
  static constexpr int AllLayers = -1;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

  static PhysicsWorld& world();

  // Layer collision matrix, symmetric; every pair collides by default.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static int GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, int layerMask);

  // Broadphase cell size in world units (default 1; about the size of the
  // common small colliders).
  static float gridCellSize();
  static void set_gridCellSize(float size);

  static bool queriesHitTriggers();
  static void set_queriesHitTriggers(bool on);
  // A ray starting inside a collider hits it at distance 0.
  static bool queriesStartInColliders();
  static void set_queriesStartInColliders(bool on);
  static bool autoSyncTransforms();
  static void set_autoSyncTransforms(bool on);
  static void SyncTransforms();

  static Collider2D* OverlapPoint(Vec2 point, int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, int layerMask = DefaultRaycastLayers);
  // Angle in degrees, counterclockwise.
  static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angle, int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 point, Vec2 size, float angle,
                                                int layerMask = DefaultRaycastLayers);

  // The direction need not be unit length; a zero direction hits nothing.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = DefaultRaycastLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              int layerMask = DefaultRaycastLayers);
};

}  // namespace eng
