/*
 * Forwards static calls to the PhysicsWorld of the current context, so settings live in that world
 * and nothing is stored here. Shape queries build a Shape2D and go through First or All; ray
 * queries convert the world's hits with ToHit. Single-result forms give null or an empty hit when
 * nothing matches.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Context.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

// The conversion is modulo 2^32: -1 becomes 0xFFFFFFFF, all 32 layers.
uint32_t Mask(int layerMask) { return static_cast<uint32_t>(layerMask); }

// The world still tests every candidate and sorts the hits by serial before keeping one, so this
// is no cheaper than All, and the result is the earliest registered, not the nearest.
Collider2D* First(const Shape2D& s, int layerMask) {
  std::vector<Collider2D*> out;
  Physics2D::world().Overlap(s, Mask(layerMask), true, out);
  return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> All(const Shape2D& s, int layerMask) {
  std::vector<Collider2D*> out;
  Physics2D::world().Overlap(s, Mask(layerMask), false, out);
  return out;
}

// Filled by position: point and normal are both Vec2, so swapping them in either struct would
// still compile.
RaycastHit2D ToHit(const PhysicsWorld::RayHit& h) { return {h.collider, h.point, h.normal, h.distance}; }

}  // namespace

PhysicsWorld& Physics2D::world() { return Context::Current().Service<PhysicsWorld>(); }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  world().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) { return world().GetIgnoreLayerCollision(layer1, layer2); }
int Physics2D::GetLayerCollisionMask(int layer) { return static_cast<int>(world().GetLayerCollisionMask(layer)); }
// Replaces the layer's whole row and mirrors it: layer 3 with mask 1 << 5 collides only with layer
// 5, and bit 3 is cleared in every row but row 5. The next step then pairs everything afresh.
void Physics2D::SetLayerCollisionMask(int layer, int layerMask) { world().SetLayerCollisionMask(layer, Mask(layerMask)); }

float Physics2D::gridCellSize() { return world().cellSize(); }
// A zero, negative or non-finite size is logged and the old one stays.
void Physics2D::set_gridCellSize(float size) { world().set_cellSize(size); }

bool Physics2D::queriesHitTriggers() { return world().queriesHitTriggers; }
void Physics2D::set_queriesHitTriggers(bool on) { world().queriesHitTriggers = on; }
bool Physics2D::queriesStartInColliders() { return world().queriesStartInColliders; }
void Physics2D::set_queriesStartInColliders(bool on) { world().queriesStartInColliders = on; }
bool Physics2D::autoSyncTransforms() { return world().autoSyncTransforms; }
void Physics2D::set_autoSyncTransforms(bool on) { world().autoSyncTransforms = on; }
// Refreshes shapes for queries only; contacts and callbacks wait for the next fixed step.
void Physics2D::SyncTransforms() { world().SyncTransforms(); }

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) { return First(Shape2D::Circle(point, 0.f), layerMask); }
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  return All(Shape2D::Circle(point, 0.f), layerMask);
}
Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
  return First(Shape2D::Circle(point, radius), layerMask);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
  return All(Shape2D::Circle(point, radius), layerMask);
}
Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angle, int layerMask) {
  return First(Shape2D::Box(point, size, angle), layerMask);
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 point, Vec2 size, float angle, int layerMask) {
  return All(Shape2D::Box(point, size, angle), layerMask);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  std::vector<PhysicsWorld::RayHit> out;
  // The world normalizes the direction, so (3, 4) with distance 10 ends at origin + (6, 8). An
  // infinite distance tests every slot instead of asking the grid.
  world().Raycast(origin, direction, distance, Mask(layerMask), true, out);
  return out.empty() ? RaycastHit2D{} : ToHit(out.front());
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  std::vector<PhysicsWorld::RayHit> out;
  world().Raycast(origin, direction, distance, Mask(layerMask), false, out);
  std::vector<RaycastHit2D> hits;
  hits.reserve(out.size());
  for (auto& h : out) hits.push_back(ToHit(h));
  return hits;
}

}  // namespace eng
