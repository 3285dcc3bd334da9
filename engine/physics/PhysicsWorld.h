#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BroadPhase2D.h"
#include "engine/physics/Shapes2D.h"

namespace eng {

class Collider2D;
class Component;
class Context;
class GameObject;
class TriggerHandler2D;

// The context's trigger world (a service; reach it through Physics2D). Once
// per fixed step, after every FixedUpdate, it takes each live collider's
// shape from its transform, finds the overlapping pairs that can report and
// sends the enter, stay and exit callbacks.
//
// Order: every collider gets a serial number when it first goes live;
// pairs are ordered by the serials of their two sides (lower first), and in
// one step all exits go first, then the enters, then the stays. Each pair
// calls the lower serial's side first. So a scene built the same way replays
// the same callbacks.
//
// Queries see each collider where the last step (or SyncTransforms) put
// it; colliders that went live since are taken where they are now.
//
// Colliders that keep still (areas, edges) are not sorted into the grid
// again every step: one that has not changed for a couple of steps joins a
// grid kept across steps, and its contacts with other such colliders carry
// over unchanged. A change is seen from the transforms' change stamps and
// from the collider's own values (size, offset, trigger flag, layer); it
// moves the collider back among the ones sorted anew each step.
class PhysicsWorld {
 public:
  // More pairs than this in one step are dropped (with a warning) rather
  // than exhausting memory.
  static constexpr size_t kMaxContacts = size_t{1} << 20;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Layer collision matrix; all layers collide by default. Out-of-range
  // layers are refused with an error.
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  uint32_t GetLayerCollisionMask(int layer) const;
  void SetLayerCollisionMask(int layer, uint32_t mask);

  float cellSize() const { return broad_.cellSize(); }
  void set_cellSize(float s);
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  // Resynchronise every shape before each query (costly with many colliders).
  bool autoSyncTransforms = false;

  // One contact step; the fixed-step hook runs it.
  void Step();
  // Takes every live collider's shape from its transform now.
  void SyncTransforms();

  // Colliders overlapping the shape, by serial; at most one when firstOnly.
  void Overlap(const Shape2D& shape, uint32_t layerMask, bool firstOnly, std::vector<Collider2D*>& out);
  struct RayHit {
    Collider2D* collider;
    Vec2 point;
    Vec2 normal;
    float distance;
  };
  // Nearest first (ties by serial); at most one when firstOnly.
  void Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, bool firstOnly,
               std::vector<RayHit>& out);

  bool IsTouching(const Collider2D* a, const Collider2D* b) const;
  bool IsTouchingLayers(const Collider2D* c, uint32_t layerMask) const;
  // Contacts as of the last step.
  size_t contactCount() const;
  size_t liveColliderCount() const;
  // Pairs handed to the exact test in the last step (contacts carried over
  // between colliders that kept still are not tested again).
  size_t lastCandidatePairs() const { return last_candidates_; }
  // Colliders in the grid kept across steps.
  size_t settledColliderCount() const { return static_shapes_.size() - static_dead_; }
  // Serial of a live or disabled collider; 0 when never registered.
  uint32_t SerialOf(const Collider2D* c) const;

  // From Collider2D.
  void OnColliderEnabled(Collider2D* c);
  void OnColliderDisabled(Collider2D* c);
  void OnColliderDestroyed(Collider2D* c);
  void Forget(Collider2D* c);

 private:
  struct Slot {
    Collider2D* collider = nullptr;  // null once the collider is gone
    GameObject* object = nullptr;    // its owner (a component never changes owner)
    uint32_t serial = 0;
    bool live = false;     // enabled on an active object
    bool cycled = false;   // went off since the last step: its contacts end there
    bool fresh = false;    // went live since the last sync: shape not taken yet
    bool valid = false;    // the last taken shape is finite
    bool extent_finite = false;  // and its axis and extents
    bool trigger = false;
    bool warned_layer = false;
    uint8_t layer = 0;
    bool listener = false;
    // Handler components of the object itself (destroyed or not), as of
    // the object's components version `hver`; more than kOwnCap: not kept.
    bool hknown = false;
    uint8_t hn = 0;
    uint32_t hver = 0;
    Component* hc[2] = {};
    TriggerHandler2D* hh[2] = {};
    // Cached turn of the object itself, so static turned shapes skip the trigonometry.
    float rot_deg = 0.f, rot_cos = 1.f, rot_sin = 0.f;
    Shape2D shape;
    // What the shape was taken from: the transform clock at the time, and
    // the collider's own values.
    uint64_t taken = 0;
    Vec2 in_offset, in_params, in_scale;
    Transform::Matrix world_linear;  // the world matrix last taken, without its translation
    int in_layer = 0;
    bool moved = true;  // shape taken again since the last step's pairs
    uint8_t still = 0;  // steps in a row without a change
    int32_t settled = -1;  // proxy in the kept grid, or -1
    // The object's parent as the last rebuild found it: only where the
    // rebuild asks for memory ahead, so a stale one costs nothing but time.
    const GameObject* parent_hint = nullptr;
  };
  void SetSettled(Slot& s, int32_t proxy);
  struct Contact {
    uint64_t key;   // lower serial << 32 | higher serial
    uint32_t a, b;  // slots of the lower and the higher serial
    bool gone;      // ended early by a destroy
    // Each side hears exit and stay only after it heard enter.
    bool told_a, told_b;
  };
  enum class Event : uint8_t { Enter, Stay, Exit };
  struct Pending {
    Event kind;
    uint32_t a, b;
    uint32_t sa, sb;
    uint32_t contact;  // index in contacts_ (enter, stay)
    bool told_a, told_b;  // exit: who heard the enter
  };

  Slot* SlotOf(const Collider2D* c);
  const Slot* SlotOf(const Collider2D* c) const;
  Collider2D* Resolve(uint32_t slot, uint32_t serial) const;
  // Takes the slot's shape, layer and trigger flag now; false when unusable.
  bool TakeShape(Slot& s);
  // What the shape, layer or trigger flag come from that changed since the
  // shape was taken: nothing, only the collider's own transform, or more.
  enum class Change : uint8_t { None, Own, Other };
  // The last parent's chain stamp and world matrix, within one rebuild.
  struct ParentMemo {
    GameObject* chain_of = reinterpret_cast<GameObject*>(~uintptr_t{0});
    GameObject* world_of = reinterpret_cast<GameObject*>(~uintptr_t{0});
    uint64_t chain = 0;
    Transform::Matrix world;
    uint64_t Chain(PhysicsWorld& w, GameObject* p);
    const Transform::Matrix& World(PhysicsWorld& w, GameObject* p);
  };
  Change WhatChanged(Slot& s, ParentMemo& parent);
  // The shape moved along with its own transform, when only the position
  // changed; false when more did (TakeShape then).
  bool MoveShape(Slot& s, ParentMemo& parent);
  uint64_t ChainStamp(GameObject* obj);
  void Unsettle(Slot& s);
  void ClearSettled();
  void Settle(const std::vector<uint32_t>& joining);
  Transform::Matrix ParentWorld(GameObject* parent);
  Transform::Matrix LocalOf(const Transform& t, Slot* own);
  void Rebuild(bool step);
  void EndContactsNow(uint32_t slot);
  void Dispatch(const std::vector<Pending>& events);
  // The stays, straight from the contact list (most contacts are stays).
  void DispatchStays();
  // True when the receiving side was still in play (whether or not anybody listened).
  bool Deliver(Event kind, uint32_t rs, uint32_t rserial, uint32_t os, uint32_t oserial, bool fresh = false);
  // Whether anybody listens to the slot's callbacks: looked up once per step
  // before the callbacks (a handler added during them hears from the next
  // step on), or now when fresh.
  bool Listening(uint32_t slot, bool fresh);
  void Candidates(const Bounds2D& box, std::vector<uint32_t>& slots);
  void ReleaseDeadSlots();
  TriggerHandler2D* HandlerOf(Component* c);
  // Handler components of the object, in order; returns how many there are
  // (only the first `cap` are written).
  int CollectHandlers(const GameObject* g, Component** comps, TriggerHandler2D** out, int cap);
  // The same for the slot's own object, from the slot's cached list.
  int OwnHandlers(Slot& s, Component** comps, TriggerHandler2D** out, int cap);

  Context* ctx_;
  int hook_ = 0;
  uint32_t layer_masks_[32];
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  std::vector<uint32_t> dead_slots_;  // freed after the next rebuild
  std::vector<uint32_t> fresh_slots_;
  uint32_t next_serial_ = 1;
  std::vector<Contact> contacts_;  // sorted by key
  BroadPhase2D broad_;  // colliders sorted anew every step
  struct ProxyShape {
    Shape2D shape;
    uint32_t slot;
    uint32_t serial;
  };
  std::vector<ProxyShape> shapes_;  // per broadphase proxy: the pair tests read these, not the slots
  // The grid kept across steps, of colliders that keep still; a proxy is
  // dead once its collider changed or left.
  BroadPhase2D static_;
  // Finer cells there: built seldom, and each moving box meets fewer entries.
  static constexpr float kSettledCellScale = 0.5f;
  // The arena's edges and other long areas go into the cells they cover.
  static constexpr int kSettledLargeCells = 4096;
  std::vector<ProxyShape> static_shapes_;
  std::vector<uint8_t> static_alive_;
  size_t static_dead_ = 0;
  bool static_stale_ = false;  // cell size changed
  uint32_t masks_version_ = 0, stepped_masks_version_ = 0;
  bool redo_all_ = false;  // the last step's contacts are not complete
  std::vector<uint32_t> joining_;
  std::vector<uint32_t> contact_count_;  // per slot, as of the last step
  std::vector<uint8_t> settled_flag_;  // per slot: in the kept grid (read per contact, so kept small)
  std::vector<uint8_t> cycled_flag_;   // per slot: its `cycled`, read per contact the same way
  bool any_cycled_ = false;
  std::vector<uint32_t> cycled_;  // the slots whose `cycled` is set

  // Per slot, taken before the callbacks for the colliders in contact: who
  // can be reached. Switching a collider off or forgetting it clears the
  // flags; whether anybody listens holds for the whole step (exits aside).
  // Whether the collider and the one handler are still in play holds while
  // the structure clock stays where it was (nothing scheduled for
  // destruction, died or added since); once it moved, those are looked at
  // again. Otherwise the full checks decide.
  struct Reach {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr;
    TriggerHandler2D* handler = nullptr;  // the object's only handler
    // The structure clock at which the collider was last found not being
    // destroyed (the flags' own clock being the step's).
    uint64_t checked = ~uint64_t{0};
    uint32_t serial = 0;
    uint8_t flags = 0;
  };
  static constexpr uint8_t kInPlay = 1;   // live, not being destroyed
  static constexpr uint8_t kListens = 2;  // as Listening
  static constexpr uint8_t kOwnOne = 4;   // handler is the one to call
  std::vector<Reach> reach_;
  uint64_t reach_clock_ = ~uint64_t{0};
  void TakeReach(uint32_t slot);
  // After the structure clock moved: whether the collider is still not
  // being destroyed, looked at once per clock value.
  bool StillInPlay(uint32_t slot);
  template <Event Kind>
  bool QuickDeliver(uint32_t rs, uint32_t rserial, uint32_t os, uint32_t oserial);
  std::vector<Contact> carried_, merged_;
  std::vector<Contact> scratch_pairs_;
  std::vector<Contact> sort_buffer_;
  std::vector<uint64_t> sort_words_, sort_words_tmp_;
  std::vector<Pending> exits_, enters_;
  std::vector<uint32_t> stays_;  // indices of this step's stays in contacts_
  bool stepping_ = false;
  std::vector<uint32_t> scratch_ids_;
  size_t last_candidates_ = 0;
  bool warned_contacts_ = false;

  // Parent matrices memoised within one rebuild (bullets share parents).
  struct ParentCache {
    GameObject* obj = nullptr;
    uint32_t m_stamp = 0, chain_stamp = 0;
    uint64_t chain = 0;  // latest change stamp up the chain
    Transform::Matrix m;
  };
  ParentCache& CacheFor(GameObject* p);
  ParentCache parent_cache_[64];
  uint32_t rebuild_stamp_ = 0;

  // Whether an object or one above it is scheduled for destruction, kept
  // per object while the structure clock stands (every Destroy call and
  // every change of parent advances it). The segments of a carriage share
  // their ancestors; without this each check walked them all again.
  struct GoingEntry {
    const GameObject* obj = nullptr;
    uint64_t clock = ~uint64_t{0};
    bool going = false;
  };
  static constexpr int kGoingBits = 8;  // small enough to stay in the first-level cache
  GoingEntry going_[size_t{1} << kGoingBits];
  bool ChainGoing(const GameObject* g);
  // As the collider being destroyed: Destroy called on it or above it.
  bool Going(const Component* c);

  struct TypeEntry {
    const std::type_info* type = nullptr;
    ptrdiff_t offset = 0;
    bool handler = false;
  };
  std::vector<TypeEntry> types_;  // open addressing, power-of-two size
  size_t type_count_ = 0;
};

}  // namespace eng
