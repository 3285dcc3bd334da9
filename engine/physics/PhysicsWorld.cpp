#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactSort.h"
#include "engine/util/预取.h"

namespace eng {

namespace {

constexpr float kDeg = 0.017453292519943295f;

bool ValidLayer(int l) { return l >= 0 && l < 32; }

// Bucket of a pointer in a table of 2^bits entries (objects lie at pool
// strides: the low bits alone would crowd some buckets).
size_t BucketOf(const void* p, int bits) {
  return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

// Destroy() was called on the component or on an object above it: it goes
// at the end of the frame and gets no more callbacks.
bool BeingDestroyed(const Component* c) {
  if (c->destroy_pending()) return true;
  for (const GameObject* g = c->gameObject(); g; g = g->parent())
    if (g->destroy_pending()) return true;
  return false;
}

// A throwing handler must not end the step for everybody else.
template <int Kind>
void CallAs(TriggerHandler2D* h, Collider2D* other) {
  try {
    if constexpr (Kind == 0) {
      h->OnTriggerEnter2D(other);
    } else if constexpr (Kind == 1) {
      h->OnTriggerStay2D(other);
    } else {
      h->OnTriggerExit2D(other);
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("触发回调出错: ") + e.what());
  } catch (...) {
    Log::Error("触发回调出错");
  }
}

void Call(TriggerHandler2D* h, int kind, Collider2D* other) {
  if (kind == 0) {
    CallAs<0>(h, other);
  } else if (kind == 1) {
    CallAs<1>(h, other);
  } else {
    CallAs<2>(h, other);
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : ctx_(&Context::Current()), types_(64) {
  static_.set_cellSize(broad_.cellSize() * kSettledCellScale);
  static_.set_largeCells(kSettledLargeCells);
  static_.set_lanes(true);
  std::fill(std::begin(layer_masks_), std::end(layer_masks_), 0xFFFFFFFFu);
  hook_ = ctx_->AddFrameHook(FramePhase::FixedStep, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
  ctx_->RemoveFrameHook(hook_);
  for (Slot& s : slots_)
    if (s.collider) s.collider->slot_ = -1;
}

// --- settings ---------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("物理层超出范围: " + std::to_string(a) + ", " + std::to_string(b));
    return;
  }
  ++masks_version_;
  if (ignore) {
    layer_masks_[a] &= ~(1u << b);
    layer_masks_[b] &= ~(1u << a);
  } else {
    layer_masks_[a] |= 1u << b;
    layer_masks_[b] |= 1u << a;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return ((layer_masks_[a] >> b) & 1u) == 0;
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
  return ValidLayer(layer) ? layer_masks_[layer] : 0u;
}

void PhysicsWorld::SetLayerCollisionMask(int layer, uint32_t mask) {
  if (!ValidLayer(layer)) {
    Log::Error("物理层超出范围: " + std::to_string(layer));
    return;
  }
  for (int j = 0; j < 32; ++j) IgnoreLayerCollision(layer, j, ((mask >> j) & 1u) == 0);
}

void PhysicsWorld::set_cellSize(float s) {
  if (!std::isfinite(s) || s <= 0.f) {
    Log::Warning("物理网格大小无效: " + std::to_string(s));
    return;
  }
  if (s == broad_.cellSize()) return;
  broad_.set_cellSize(s);
  static_.set_cellSize(s * kSettledCellScale);
  static_stale_ = true;
}

// --- registration -----------------------------------------------------------

PhysicsWorld::Slot* PhysicsWorld::SlotOf(const Collider2D* c) {
  if (!c || c->slot_ < 0 || static_cast<size_t>(c->slot_) >= slots_.size()) return nullptr;
  Slot& s = slots_[c->slot_];
  return s.collider == c ? &s : nullptr;
}

const PhysicsWorld::Slot* PhysicsWorld::SlotOf(const Collider2D* c) const {
  return const_cast<PhysicsWorld*>(this)->SlotOf(c);
}

Collider2D* PhysicsWorld::Resolve(uint32_t slot, uint32_t serial) const {
  const Slot& s = slots_[slot];
  return s.serial == serial ? s.collider : nullptr;
}

uint32_t PhysicsWorld::SerialOf(const Collider2D* c) const {
  const Slot* s = SlotOf(c);
  return s ? s->serial : 0;
}

void PhysicsWorld::OnColliderEnabled(Collider2D* c) {
  Slot* s = SlotOf(c);
  if (!s) {
    uint32_t idx;
    if (!free_slots_.empty()) {
      idx = free_slots_.back();
      free_slots_.pop_back();
      slots_[idx] = Slot{};
      contact_count_[idx] = 0;
      cycled_flag_[idx] = 0;
      reach_[idx] = Reach{};
    } else {
      idx = static_cast<uint32_t>(slots_.size());
      slots_.emplace_back();
      settled_flag_.push_back(0);
      cycled_flag_.push_back(0);
      contact_count_.push_back(0);
      reach_.emplace_back();
    }
    s = &slots_[idx];
    s->collider = c;
    s->object = c->gameObject();
    s->serial = next_serial_++;
    c->slot_ = static_cast<int>(idx);
  }
  s->live = true;
  if (!s->fresh) {
    s->fresh = true;
    fresh_slots_.push_back(static_cast<uint32_t>(c->slot_));
  }
}

void PhysicsWorld::OnColliderDisabled(Collider2D* c) {
  Slot* s = SlotOf(c);
  if (!s) return;
  s->live = false;
  if (!s->cycled) cycled_.push_back(static_cast<uint32_t>(c->slot_));
  s->cycled = true;
  cycled_flag_[static_cast<size_t>(c->slot_)] = 1;
  any_cycled_ = true;
  reach_[static_cast<size_t>(c->slot_)].flags = 0;
  if (BeingDestroyed(c)) EndContactsNow(static_cast<uint32_t>(c->slot_));
}

void PhysicsWorld::OnColliderDestroyed(Collider2D* c) {
  Slot* s = SlotOf(c);
  if (!s) return;
  // Disabled earlier in the frame: its contacts still wait for their exit.
  if (BeingDestroyed(c)) EndContactsNow(static_cast<uint32_t>(c->slot_));
  Forget(c);
}

void PhysicsWorld::Forget(Collider2D* c) {
  Slot* s = SlotOf(c);
  if (!s) return;
  Unsettle(*s);
  reach_[static_cast<size_t>(c->slot_)].flags = 0;
  s->collider = nullptr;
  s->live = false;
  dead_slots_.push_back(static_cast<uint32_t>(c->slot_));
  c->slot_ = -1;
}

void PhysicsWorld::ReleaseDeadSlots() {
  // Only now that no contact refers to them any more.
  for (uint32_t idx : dead_slots_) {
    slots_[idx].serial = 0;
    free_slots_.push_back(idx);
  }
  dead_slots_.clear();
}

// --- shapes -----------------------------------------------------------------

Transform::Matrix PhysicsWorld::LocalOf(const Transform& t, Slot* own) {
  float rot = t.localRotation();
  float cs = 1.f, sn = 0.f;
  if (own) {
    if (rot != own->rot_deg) {
      own->rot_deg = rot;
      own->rot_cos = std::cos(rot * kDeg);
      own->rot_sin = std::sin(rot * kDeg);
    }
    cs = own->rot_cos;
    sn = own->rot_sin;
  } else if (rot != 0.f) {
    cs = std::cos(rot * kDeg);
    sn = std::sin(rot * kDeg);
  }
  return Transform::Compose(t.localPosition(), cs, sn, t.localScale());
}

PhysicsWorld::ParentCache& PhysicsWorld::CacheFor(GameObject* p) {
  ParentCache& e = parent_cache_[(reinterpret_cast<uintptr_t>(p) >> 4) & 63];
  if (e.obj != p) {
    e.obj = p;
    e.m_stamp = e.chain_stamp = 0;
  }
  return e;
}

Transform::Matrix PhysicsWorld::ParentWorld(GameObject* p) {
  if (!p) return {};
  {
    ParentCache& e = CacheFor(p);
    if (e.m_stamp == rebuild_stamp_) return e.m;
  }
  Transform::Matrix m = ParentWorld(p->parent()) * LocalOf(p->transform(), nullptr);
  ParentCache& e = CacheFor(p);  // the recursion may have taken the entry
  e.m_stamp = rebuild_stamp_;
  e.m = m;
  return m;
}

uint64_t PhysicsWorld::ChainStamp(GameObject* p) {
  if (!p) return 0;
  {
    ParentCache& e = CacheFor(p);
    if (e.chain_stamp == rebuild_stamp_) return e.chain;
  }
  uint64_t v = std::max(p->transform().changeStamp(), ChainStamp(p->parent()));
  ParentCache& e = CacheFor(p);
  e.chain_stamp = rebuild_stamp_;
  e.chain = v;
  return v;
}

bool PhysicsWorld::ChainGoing(const GameObject* g) {
  if (!g) return false;
  const uint64_t clock = Object::StructureClock();
  {
    const GoingEntry& e = going_[BucketOf(g, kGoingBits)];
    if (e.obj == g && e.clock == clock) return e.going;
  }
  const bool going = g->destroy_pending() || ChainGoing(g->parent());
  going_[BucketOf(g, kGoingBits)] = {g, clock, going};  // the recursion may have taken the entry
  return going;
}

bool PhysicsWorld::Going(const Component* c) {
  if (c->destroy_pending()) return true;
  // The collider's own object is read as it is (one per collider, it would
  // only crowd the table); its ancestors from the table.
  const GameObject* g = c->gameObject();
  return g && (g->destroy_pending() || ChainGoing(g->parent()));
}

PhysicsWorld::Change PhysicsWorld::WhatChanged(Slot& s, ParentMemo& parent) {
  const Collider2D* c = s.collider;
  GameObject* g = s.object;
  if (g->layer() != s.in_layer || c->isTrigger != s.trigger) return Change::Other;
  // Written as negations so a NaN counts as a change.
  if (!(c->offset == s.in_offset) || !(c->ShapeParams() == s.in_params)) return Change::Other;
  if (parent.Chain(*this, g->parent()) > s.taken) return Change::Other;
  return g->transform().changeStamp() > s.taken ? Change::Own : Change::None;
}

bool PhysicsWorld::MoveShape(Slot& s, ParentMemo& parent) {
  // Only the position moved when the turn and the scale are as they were
  // (the parents and the collider's own values have been compared): the
  // shape's axes and extents hold, and its centre is world * offset as the
  // colliders place it, with world's linear part as last taken and its
  // translation parent * position: the same products as the full take.
  const Transform& t = s.object->transform();
  if (t.localRotation() != s.rot_deg || !(t.localScale() == s.in_scale)) return false;
  s.taken = Transform::ChangeClock();
  const Vec2 origin = parent.World(*this, s.object->parent()).Apply(t.localPosition());
  Transform::Matrix world = s.world_linear;
  world.tx = origin.x;
  world.ty = origin.y;
  s.shape.center = world.Apply(s.in_offset);
  s.valid = s.extent_finite && s.shape.center.x * 0.f + s.shape.center.y * 0.f == 0.f;  // as Shape2D::finite
  return true;
}

uint64_t PhysicsWorld::ParentMemo::Chain(PhysicsWorld& w, GameObject* p) {
  if (p != chain_of) {
    chain_of = p;
    chain = w.ChainStamp(p);
  }
  return chain;
}

const Transform::Matrix& PhysicsWorld::ParentMemo::World(PhysicsWorld& w, GameObject* p) {
  if (p != world_of) {
    world_of = p;
    world = w.ParentWorld(p);
  }
  return world;
}

bool PhysicsWorld::TakeShape(Slot& s) {
  Collider2D* c = s.collider;
  GameObject* g = c->gameObject();
  s.taken = Transform::ChangeClock();
  Transform::Matrix world = ParentWorld(g->parent()) * LocalOf(g->transform(), &s);
  s.in_scale = g->transform().localScale();
  s.world_linear = world;
  s.world_linear.tx = s.world_linear.ty = 0.f;
  s.shape = c->ShapeFor(world);
  s.valid = s.shape.finite();
  {
    Shape2D at_origin = s.shape;
    at_origin.center = {};
    s.extent_finite = at_origin.finite();
  }
  s.trigger = c->isTrigger;
  s.in_offset = c->offset;
  s.in_params = c->ShapeParams();
  int l = g->layer();
  s.in_layer = l;
  if (!ValidLayer(l)) {
    if (!s.warned_layer) {
      s.warned_layer = true;
      Log::Warning("碰撞体的层超出 0..31, 按 0 处理: " + g->name() + " (" + std::to_string(l) + ")");
    }
    l = 0;
  }
  s.layer = static_cast<uint8_t>(l);
  return s.valid;
}

void PhysicsWorld::SetSettled(Slot& s, int32_t proxy) {
  s.settled = proxy;
  settled_flag_[static_cast<size_t>(&s - slots_.data())] = proxy >= 0;
}

void PhysicsWorld::Unsettle(Slot& s) {
  if (s.settled < 0) return;
  static_alive_[static_cast<size_t>(s.settled)] = 0;
  SetSettled(s, -1);
  ++static_dead_;
}

void PhysicsWorld::ClearSettled() {
  for (size_t k = 0; k < static_shapes_.size(); ++k)
    if (static_alive_[k]) SetSettled(slots_[static_shapes_[k].slot], -1);
  static_shapes_.clear();
  static_alive_.clear();
  static_dead_ = 0;
  static_.proxies().clear();
  static_.Build(layer_masks_);
}

void PhysicsWorld::Settle(const std::vector<uint32_t>& joining) {
  // The survivors and the newcomers, in one grid built again.
  size_t keep = 0;
  for (size_t k = 0; k < static_shapes_.size(); ++k)
    if (static_alive_[k]) static_shapes_[keep++] = static_shapes_[k];
  static_shapes_.resize(keep);
  for (uint32_t idx : joining) static_shapes_.push_back({slots_[idx].shape, idx, slots_[idx].serial});
  auto& px = static_.proxies();
  px.clear();
  for (uint32_t k = 0; k < static_shapes_.size(); ++k) {
    Slot& s = slots_[static_shapes_[k].slot];
    SetSettled(s, static_cast<int32_t>(k));
    px.push_back({s.shape.bounds(), k, s.layer, s.trigger});
  }
  static_alive_.assign(static_shapes_.size(), 1);
  static_dead_ = 0;
  static_.Build(layer_masks_);
}

void PhysicsWorld::Rebuild(bool step) {
  // A collider unchanged this many steps in a row joins the kept grid.
  constexpr uint8_t kSettleSteps = 2;
  ++rebuild_stamp_;
  if (step && (masks_version_ != stepped_masks_version_ || redo_all_)) {
    // The last step's contacts do not hold under the new layer matrix (or
    // are incomplete): nothing carries over, everything is paired afresh.
    stepped_masks_version_ = masks_version_;
    redo_all_ = false;
    ClearSettled();
    for (Slot& s : slots_) s.still = 0;
  } else if (static_stale_) {
    ClearSettled();
  }
  static_stale_ = false;

  joining_.clear();
  // The moving ones' proxies are filled on the way, while each slot is at hand.
  auto& px = broad_.proxies();
  px.clear();
  shapes_.clear();
  const bool reach_holds = reach_clock_ == Object::StructureClock();
  // Neighbouring slots mostly share a parent (a bullet layer, a dragon).
  ParentMemo parent;
  // The loop reads every live collider and its object, which lie anywhere
  // in memory; asking for those well ahead lets the loads overlap instead
  // of each waiting for the last. Half as far ahead, the parent is asked
  // for too: the chain stamp and the parent's matrix read it. Neighbours
  // mostly share the parent, asked once. The parent comes from the slot
  // (as the last rebuild saw it): read from the object, each look-ahead
  // waited for the object to arrive.
  constexpr uint32_t kAhead = 32, kParentAhead = 16;
  auto lines = [](const void* from, const void* to) {
    const char* b = static_cast<const char*>(from);
    const char* e = static_cast<const char*>(to);
    for (; b < e; b += 64) __builtin_prefetch(b);
    __builtin_prefetch(e - 1);
  };
  // The object from the flags at the end of its Object part on (transform,
  // layer, parent, components version); the collider whole (its flags and
  // sizes lie past the base).
  auto object_lines = [&](const GameObject* g) {
    const char* b = reinterpret_cast<const char*>(g);
    lines(b + sizeof(Object) - 1, b + sizeof(GameObject));
  };
  auto prefetch = [&](uint32_t k) {
    if (k >= slots_.size()) return;
    const Slot& n = slots_[k];
    if (!n.collider || !n.live || !n.object) return;
    lines(n.collider, reinterpret_cast<const char*>(n.collider) + sizeof(BoxCollider2D));
    object_lines(n.object);
  };
  const GameObject* asked_parent = nullptr;
  auto prefetch_parent = [&](uint32_t k) {
    if (k >= slots_.size()) return;
    const Slot& n = slots_[k];
    if (!n.collider || !n.live || !n.object) return;
    const GameObject* p = n.parent_hint;
    if (!p || p == asked_parent) return;
    asked_parent = p;
    object_lines(p);
  };
  for (uint32_t k = 0; k < kAhead; ++k) prefetch(k);
  for (uint32_t k = 0; k < kParentAhead; ++k) prefetch_parent(k);
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    prefetch(i + kAhead);
    prefetch_parent(i + kParentAhead);
    Slot& s = slots_[i];
    const bool fresh = s.fresh;
    s.fresh = false;
    if (!s.collider || !s.live) {
      Unsettle(s);
      s.still = 0;
      if (step) reach_[i].flags = 0;
      continue;
    }
    s.parent_hint = s.object->parent();
    const Change change = fresh || s.cycled ? Change::Other : WhatChanged(s, parent);
    if (change != Change::None) {
      Unsettle(s);
      s.moved = true;
      s.still = 0;
      if (change == Change::Other || !MoveShape(s, parent)) TakeShape(s);
    } else if (step && s.still < 255) {
      ++s.still;
    }
    // Who can be reached in this step's callbacks, while the collider and
    // its object are at hand (nothing runs between here and the callbacks);
    // what the last step took holds while the structure has not changed
    // and the collider has not gone off or come on since.
    if (step && !(reach_holds && !fresh && !s.cycled && reach_[i].serial == s.serial)) TakeReach(i);
    const bool moved = s.moved;
    if (step) s.moved = false;  // this step pairs it where it is now
    if (!s.valid || s.settled >= 0) continue;
    if (step && !moved && s.still >= kSettleSteps) joining_.push_back(i);
    px.push_back({s.shape.bounds(), i, s.layer, s.trigger});
    shapes_.push_back({s.shape, i, s.serial});
  }
  fresh_slots_.clear();
  // Rebuilding the kept grid pays when enough join, or enough have left it.
  const size_t live = static_shapes_.size() - static_dead_;
  const bool resettle = (!joining_.empty() && joining_.size() > live / 8) || static_dead_ > live / 4;
  if (resettle) Settle(joining_);

  if (resettle) {
    // Those that just joined the kept grid leave the moving ones.
    size_t keep = 0;
    for (size_t k = 0; k < px.size(); ++k) {
      if (settled_flag_[shapes_[k].slot]) continue;
      px[keep] = px[k];
      shapes_[keep++] = shapes_[k];
    }
    px.resize(keep);
    shapes_.resize(keep);
  }
  // The cells of the moving ones only when they can pair among themselves
  // (or a query asks): a crowd of bullets on a self-ignoring layer pairs
  // only with the kept grid.
  broad_.Build(layer_masks_, true);
  if (broad_.SelfPairable()) broad_.BuildCells();
}

void PhysicsWorld::SyncTransforms() { Rebuild(false); }

// --- contacts ---------------------------------------------------------------

void PhysicsWorld::Step() {
  if (stepping_) {
    Log::Error("触发检测不能在触发回调里再次运行");
    return;
  }
  stepping_ = true;
  Rebuild(true);

  // Contacts between settled colliders hold as they were; they are the
  // last step's contacts between two of them (sorted, as those are).
  carried_.clear();
  if (!static_shapes_.empty())
    for (const Contact& c : contacts_)
      if (!c.gone && settled_flag_[c.a] && settled_flag_[c.b]) carried_.push_back(c);

  // Exact tests over the broadphase pairs that involve a collider sorted anew.
  scratch_pairs_.clear();
  size_t candidates = 0;
  auto test = [&](const ProxyShape& pa, const ProxyShape& pb) {
    ++candidates;
    if (!ShapesOverlapFast(pa.shape, pb.shape)) return;
    if (scratch_pairs_.size() + carried_.size() >= kMaxContacts) {
      if (!warned_contacts_) {
        warned_contacts_ = true;
        Log::Warning("触发接触过多, 超出的部分被忽略");
      }
      redo_all_ = true;
      return;
    }
    // Lower serial first, from the proxies' copies of the serials.
    if (pa.serial < pb.serial) {
      scratch_pairs_.push_back({(static_cast<uint64_t>(pa.serial) << 32) | pb.serial, pa.slot, pb.slot, false, false, false});
    } else {
      scratch_pairs_.push_back({(static_cast<uint64_t>(pb.serial) << 32) | pa.serial, pb.slot, pa.slot, false, false, false});
    }
  };
  broad_.ForEachPair([&](uint32_t i, uint32_t j) { test(shapes_[i], shapes_[j]); });
  if (static_shapes_.size() > static_dead_)
    broad_.ForEachPairWith(static_, [&](uint32_t i, uint32_t j) {
      if (static_alive_[j]) test(shapes_[i], static_shapes_[j]);
    });
  last_candidates_ = candidates;
  if (next_serial_ <= 0xFFFF) {
    SortByNarrowKey(scratch_pairs_, sort_buffer_, sort_words_, sort_words_tmp_);
  } else {
    SortByKey(scratch_pairs_, sort_buffer_);
  }
  if (!carried_.empty()) {
    merged_.resize(scratch_pairs_.size() + carried_.size());
    std::merge(scratch_pairs_.begin(), scratch_pairs_.end(), carried_.begin(), carried_.end(), merged_.begin(),
               [](const Contact& x, const Contact& y) { return x.key < y.key; });
    scratch_pairs_.swap(merged_);
  }

  // Compare with the last step's contacts.
  std::vector<Pending>& exits = exits_;
  std::vector<Pending>& enters = enters_;
  exits.clear();
  enters.clear();
  stays_.clear();
  auto push = [&](std::vector<Pending>& v, Event k, const Contact& c, uint32_t index) {
    v.push_back({k, c.a, c.b, uint32_t(c.key >> 32), uint32_t(c.key), index, c.told_a, c.told_b});
  };
  auto ended = [&](const Contact& o) {
    if (o.gone || !(o.told_a || o.told_b)) return;  // told at its destroy, or never told
    if (Resolve(o.a, uint32_t(o.key >> 32)) && Resolve(o.b, uint32_t(o.key))) push(exits, Event::Exit, o, 0);
  };
  // Both lists stay where they are while the events are listed: plain
  // pointers, so the pushes do not make every access reload the vectors.
  const Contact* old_c = contacts_.data();
  Contact* new_c = scratch_pairs_.data();
  const size_t old_n = contacts_.size(), new_n = scratch_pairs_.size();
  size_t i = 0, j = 0;
  while (i < old_n || j < new_n) {
    if (j == new_n || (i < old_n && old_c[i].key < new_c[j].key)) {
      ended(old_c[i++]);
    } else if (i == old_n || new_c[j].key < old_c[i].key) {
      push(enters, Event::Enter, new_c[j], static_cast<uint32_t>(j));
      ++j;
    } else {
      const Contact& o = old_c[i++];
      Contact& n = new_c[j];
      if (o.gone || (any_cycled_ && (cycled_flag_[o.a] | cycled_flag_[o.b]))) {
        // Switched off and on again since the last step: a new contact.
        ended(o);
        push(enters, Event::Enter, n, static_cast<uint32_t>(j));
      } else {
        n.told_a = o.told_a;
        n.told_b = o.told_b;
        stays_.push_back(static_cast<uint32_t>(j));
      }
      ++j;
    }
  }

  std::fill(contact_count_.begin(), contact_count_.end(), 0u);
  for (const Contact& c : scratch_pairs_) {
    ++contact_count_[c.a];
    ++contact_count_[c.b];
  }
  for (uint32_t idx : cycled_) {
    slots_[idx].cycled = false;
    cycled_flag_[idx] = 0;
  }
  cycled_.clear();
  any_cycled_ = false;
  // Who listens was looked up in the rebuild, in registration order: the
  // objects are read about where they lie in memory; in the callbacks'
  // order they would be read at random.
  reach_clock_ = Object::StructureClock();
  contacts_.swap(scratch_pairs_);
  ReleaseDeadSlots();

  Dispatch(exits);
  Dispatch(enters);
  DispatchStays();
  stepping_ = false;
}

void PhysicsWorld::EndContactsNow(uint32_t slot) {
  Slot& s = slots_[slot];
  if (contact_count_[slot] == 0) return;
  std::vector<Pending> exits;
  for (Contact& c : contacts_) {
    if (c.gone || (c.a != slot && c.b != slot)) continue;
    uint32_t na = uint32_t(c.key >> 32), nb = uint32_t(c.key);
    if ((c.a == slot ? na : nb) != s.serial) continue;
    c.gone = true;
    --contact_count_[c.a];
    --contact_count_[c.b];
    // Only the survivor hears of it, and only when it heard the enter.
    if (c.a == slot && c.told_b) exits.push_back({Event::Exit, c.b, c.a, nb, na, 0, true, false});
    if (c.b == slot && c.told_a) exits.push_back({Event::Exit, c.a, c.b, na, nb, 0, true, false});
  }
  for (const Pending& p : exits) Deliver(p.kind, p.a, p.sa, p.b, p.sb, true);
}

// An event from what was taken before the callbacks: true when delivered
// (as Deliver would), false when the full checks must decide.
template <PhysicsWorld::Event Kind>
inline bool PhysicsWorld::QuickDeliver(uint32_t rs, uint32_t rserial, uint32_t os, uint32_t oserial) {
  const Reach& rr = reach_[rs];
  const Reach& ro = reach_[os];
  if (!(rr.flags & ro.flags & kInPlay) || rr.serial != rserial || ro.serial != oserial) return false;
  // Both are live (switching off clears the flags). Deliver looks up again
  // who listens for an exit; the rest of it holds while nothing has died or
  // been scheduled to.
  const bool still = reach_clock_ == Object::StructureClock();
  if (Kind == Event::Exit && !still) return false;
  // Nobody listening: Deliver answers before it looks any further.
  if (!(rr.flags & kListens)) return true;
  if (!(rr.flags & kOwnOne)) return false;
  if (!still && !(StillInPlay(rs) && StillInPlay(os))) return false;
  // Live implies its object is active in the hierarchy.
  CallAs<static_cast<int>(Kind)>(rr.handler, ro.collider);
  return true;
}

bool PhysicsWorld::StillInPlay(uint32_t slot) {
  Reach& r = reach_[slot];
  const uint64_t clock = Object::StructureClock();
  if (r.checked == clock) return true;
  const Slot& s = slots_[slot];
  if (Going(s.collider)) return false;
  // The one handler as Deliver's own-handler path takes it: the object's
  // component list as it was, the handler alive and not going.
  if (r.flags & kOwnOne) {
    if (s.hver != s.object->componentsVersion() || s.hn != 1 || s.hh[0] != r.handler) return false;
    const Component* h = s.hc[0];
    if (!h->alive() || h->destroy_pending()) return false;
  }
  r.checked = clock;
  return true;
}

void PhysicsWorld::Dispatch(const std::vector<Pending>& events) {
  const size_t n = events.size();
  for (size_t i = 0; i < n; ++i) {
    // Most events go the quick way, which reads only the reach entries and
    // the handlers: the handlers, all over the heap, are requested a few
    // events ahead.
    if (i + 8 < n) {
      if (TriggerHandler2D* h = reach_[events[i + 8].a].handler) __builtin_prefetch(h);
      if (TriggerHandler2D* h = reach_[events[i + 8].b].handler) __builtin_prefetch(h);
    }
    const Pending& p = events[i];
    switch (p.kind) {
      case Event::Enter:
        // The contact list is not reordered while callbacks run.
        if (QuickDeliver<Event::Enter>(p.a, p.sa, p.b, p.sb) || Deliver(p.kind, p.a, p.sa, p.b, p.sb))
          contacts_[p.contact].told_a = true;
        if (QuickDeliver<Event::Enter>(p.b, p.sb, p.a, p.sa) || Deliver(p.kind, p.b, p.sb, p.a, p.sa))
          contacts_[p.contact].told_b = true;
        break;
      case Event::Stay:  // not listed: DispatchStays
        break;
      case Event::Exit:
        // Both sides still in play: as an enter. Otherwise (switched off,
        // going) the full checks, which let an exit through to a side that
        // was switched off.
        if (p.told_a && !QuickDeliver<Event::Exit>(p.a, p.sa, p.b, p.sb)) Deliver(p.kind, p.a, p.sa, p.b, p.sb, true);
        if (p.told_b && !QuickDeliver<Event::Exit>(p.b, p.sb, p.a, p.sa)) Deliver(p.kind, p.b, p.sb, p.a, p.sa, true);
        break;
    }
  }
}

void PhysicsWorld::DispatchStays() {
  // The contact list is not reordered or resized while callbacks run.
  const Contact* contacts = contacts_.data();
  const size_t n = stays_.size();
  // The lines StillInPlay reads of a collider and its object: the flags at
  // the end of their Object part, the object's parent link and components.
  auto prefetch_in_play = [](const Reach& r) {
    __builtin_prefetch(reinterpret_cast<const char*>(r.collider) + sizeof(Object) - 1);
    预取行(r.object, 4);
  };
  for (size_t k = 0; k < n; ++k) {
    if (k + 8 < n) {
      const Contact& ahead = contacts[stays_[k + 8]];
      const Reach& ra = reach_[ahead.a];
      const Reach& rb = reach_[ahead.b];
      if (ra.handler) __builtin_prefetch(ra.handler);
      if (rb.handler) __builtin_prefetch(rb.handler);
      // Once the structure clock moved, a listener and its partner are
      // looked at again, each once per clock value.
      const uint64_t clock = Object::StructureClock();
      if (reach_clock_ != clock && ((ra.flags | rb.flags) & kListens)) {
        if (ra.checked != clock && ra.collider) prefetch_in_play(ra);
        if (rb.checked != clock && rb.collider) prefetch_in_play(rb);
      }
    }
    const Contact& c = contacts[stays_[k]];
    const uint32_t a = c.a, b = c.b;
    const uint32_t sa = uint32_t(c.key >> 32), sb = uint32_t(c.key);
    if (c.told_a && !QuickDeliver<Event::Stay>(a, sa, b, sb)) Deliver(Event::Stay, a, sa, b, sb);
    if (c.told_b && !QuickDeliver<Event::Stay>(b, sb, a, sa)) Deliver(Event::Stay, b, sb, a, sa);
  }
}

void PhysicsWorld::TakeReach(uint32_t slot) {
  Slot& s = slots_[slot];
  Reach& r = reach_[slot];
  r.collider = s.collider;
  r.object = s.object;
  r.serial = s.serial;
  r.handler = nullptr;
  r.flags = 0;
  if (!s.collider) return;
  // As Listening(slot, true), keeping what it finds.
  Component* comps[1];
  TriggerHandler2D* hs[1];
  const int own = OwnHandlers(s, comps, hs, 1);
  bool listens = own > 0;
  if (!listens && s.collider->relayToParent)
    for (GameObject* p = s.object->parent(); p && !listens; p = p->parent()) listens = CollectHandlers(p, comps, hs, 1) > 0;
  s.listener = listens;
  if (s.live && !Going(s.collider)) r.flags |= kInPlay;
  if (listens) r.flags |= kListens;
  // Exactly what Deliver's own-handler path would pick: the one handler
  // of the slot's list, alive and not going.
  if (own == 1 && s.hn == 1) {
    r.handler = hs[0];
    r.flags |= kOwnOne;
  }
}

bool PhysicsWorld::Listening(uint32_t slot, bool fresh) {
  Slot& s = slots_[slot];
  if (fresh) {
    Component* comps[1];
    TriggerHandler2D* hs[1];
    GameObject* g = s.collider->gameObject();
    bool found = OwnHandlers(s, comps, hs, 1) > 0;
    if (!found && s.collider->relayToParent)
      for (GameObject* p = g->parent(); p && !found; p = p->parent()) found = CollectHandlers(p, comps, hs, 1) > 0;
    // The quick path must not go on with the old answer (nor the next
    // step's rebuild keep it).
    if (found != s.listener) reach_[slot] = Reach{};
    s.listener = found;
  }
  return s.listener;
}

bool PhysicsWorld::Deliver(Event kind, uint32_t rs, uint32_t rserial, uint32_t os, uint32_t oserial, bool fresh) {
  Slot& rslot = slots_[rs];
  const Slot& oslot = slots_[os];
  Collider2D* r = rslot.serial == rserial ? rslot.collider : nullptr;
  Collider2D* o = oslot.serial == oserial ? oslot.collider : nullptr;
  if (!r || !o) return false;
  // Enter and stay only while both are still in play: an earlier callback
  // may have switched one off or destroyed it (its exit follows).
  if (kind != Event::Exit && (!rslot.live || !oslot.live)) return false;
  // Most colliders (segments, areas) have nobody listening: skip the rest,
  // which walks the scene objects.
  if (!Listening(rs, fresh)) return true;
  if (Going(r) || (kind != Event::Exit && Going(o))) return false;
  // The common case, one handler on the collider's own object, straight
  // from the slot's list (as OwnHandlers would give it).
  if (rslot.hknown && rslot.hn == 1 && rslot.hver == rslot.object->componentsVersion()) {
    Component* c = rslot.hc[0];
    if (c->alive() && !c->destroy_pending()) {
      if (rslot.object->activeInHierarchy()) Call(rslot.hh[0], static_cast<int>(kind), o);
      return true;
    }
  }

  constexpr int kCap = 8;
  Component* comps[kCap];
  TriggerHandler2D* handlers[kCap];
  GameObject* target = r->gameObject();
  int n = OwnHandlers(slots_[rs], comps, handlers, kCap);
  if (n == 0 && r->relayToParent) {
    for (GameObject* p = target->parent(); p && n == 0; p = p->parent()) {
      n = CollectHandlers(p, comps, handlers, kCap);
      target = p;
    }
  }
  // The target is the collider's object or an ancestor: Going(r)
  // has looked at its whole chain already.
  if (n == 0 || !target->activeInHierarchy()) return true;
  const int k = static_cast<int>(kind);
  if (n == 1) {
    Call(handlers[0], k, o);
    return true;
  }
  // Several handlers: any of them may destroy or switch off the others.
  std::vector<Ref<Component>> refs;
  refs.reserve(static_cast<size_t>(n));
  if (n <= kCap) {
    for (int h = 0; h < n; ++h) refs.emplace_back(comps[h]);
  } else {
    for (auto& up : target->components())
      if (up->alive() && !up->destroy_pending() && HandlerOf(up.get())) refs.emplace_back(up.get());
  }
  Ref<GameObject> targetRef(target);
  for (auto& ref : refs) {
    Component* c = ref.Get();
    if (!c || c->destroy_pending()) continue;
    r = Resolve(rs, rserial);
    o = Resolve(os, oserial);
    if (!r || !o || !targetRef || !targetRef->activeInHierarchy() || Going(r)) break;
    if (kind != Event::Exit && (!slots_[rs].live || !slots_[os].live || Going(o))) break;
    Call(HandlerOf(c), k, o);
  }
  return true;
}

TriggerHandler2D* PhysicsWorld::HandlerOf(Component* c) {
  // dynamic_cast is costly and runs for every component on every callback;
  // the answer, and where the handler part sits inside the object, depend
  // only on the dynamic type, so they are kept per type.
  const std::type_info* t = &typeid(*c);
  size_t mask = types_.size() - 1;
  size_t i = (reinterpret_cast<uintptr_t>(t) >> 4) & mask;
  for (; types_[i].type; i = (i + 1) & mask)
    if (types_[i].type == t)
      return types_[i].handler ? reinterpret_cast<TriggerHandler2D*>(reinterpret_cast<char*>(c) + types_[i].offset)
                               : nullptr;
  TriggerHandler2D* h = dynamic_cast<TriggerHandler2D*>(c);
  types_[i] = {t, h ? reinterpret_cast<char*>(h) - reinterpret_cast<char*>(c) : 0, h != nullptr};
  if (++type_count_ * 2 > types_.size()) {
    std::vector<TypeEntry> old(types_.size() * 2);
    old.swap(types_);
    type_count_ = 0;
    mask = types_.size() - 1;
    for (const TypeEntry& e : old) {
      if (!e.type) continue;
      size_t j = (reinterpret_cast<uintptr_t>(e.type) >> 4) & mask;
      while (types_[j].type) j = (j + 1) & mask;
      types_[j] = e;
      ++type_count_;
    }
  }
  return h;
}

int PhysicsWorld::CollectHandlers(const GameObject* g, Component** comps, TriggerHandler2D** out, int cap) {
  int n = 0;
  for (auto& up : g->components()) {
    Component* c = up.get();
    if (!c->alive() || c->destroy_pending()) continue;
    TriggerHandler2D* h = HandlerOf(c);
    if (!h) continue;
    if (n < cap) {
      comps[n] = c;
      out[n] = h;
    }
    ++n;
  }
  return n;
}

int PhysicsWorld::OwnHandlers(Slot& s, Component** comps, TriggerHandler2D** out, int cap) {
  constexpr int kOwnCap = 2;
  const GameObject* g = s.object;
  const uint32_t ver = g->componentsVersion();
  if (!s.hknown || s.hver != ver) {
    int n = 0;
    for (auto& up : g->components()) {
      Component* c = up.get();
      TriggerHandler2D* h = HandlerOf(c);
      if (!h) continue;
      if (n < kOwnCap) {
        s.hc[n] = c;
        s.hh[n] = h;
      }
      ++n;
    }
    s.hn = static_cast<uint8_t>(std::min(n, kOwnCap + 1));
    s.hver = ver;
    s.hknown = true;
  }
  if (s.hn > kOwnCap) return CollectHandlers(g, comps, out, cap);
  int n = 0;
  for (int k = 0; k < s.hn; ++k) {
    Component* c = s.hc[k];
    if (!c->alive() || c->destroy_pending()) continue;
    if (n < cap) {
      comps[n] = c;
      out[n] = s.hh[k];
    }
    ++n;
  }
  return n;
}

// --- queries ----------------------------------------------------------------

void PhysicsWorld::Candidates(const Bounds2D& box, std::vector<uint32_t>& slots) {
  slots.clear();
  broad_.BuildCells();
  broad_.Query(box, slots);
  const auto& px = broad_.proxies();
  for (uint32_t& v : slots) v = px[v].id;
  const size_t dyn = slots.size();
  static_.Query(box, slots);
  size_t keep = dyn;
  for (size_t k = dyn; k < slots.size(); ++k)
    if (static_alive_[slots[k]]) slots[keep++] = static_shapes_[slots[k]].slot;
  slots.resize(keep);
  // Colliders that went live since the last sync are not in the grid yet.
  slots.insert(slots.end(), fresh_slots_.begin(), fresh_slots_.end());
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
}

void PhysicsWorld::Overlap(const Shape2D& shape, uint32_t layerMask, bool firstOnly, std::vector<Collider2D*>& out) {
  out.clear();
  if (!shape.finite()) return;
  if (autoSyncTransforms) SyncTransforms();
  Candidates(shape.bounds(), scratch_ids_);
  ++rebuild_stamp_;
  std::vector<std::pair<uint32_t, Collider2D*>> hits;
  for (uint32_t idx : scratch_ids_) {
    Slot& s = slots_[idx];
    if (!s.collider || !s.live) continue;
    if (s.fresh) TakeShape(s);
    if (!s.valid || !((layerMask >> s.layer) & 1u) || (s.trigger && !queriesHitTriggers)) continue;
    if (ShapesOverlap(shape, s.shape)) hits.emplace_back(s.serial, s.collider);
  }
  std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  if (firstOnly && hits.size() > 1) hits.resize(1);
  for (auto& h : hits) out.push_back(h.second);
}

void PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, bool firstOnly,
                           std::vector<RayHit>& out) {
  out.clear();
  float len = direction.Length();
  if (!(len > 1e-12f) || !std::isfinite(len) || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
      !(distance >= 0.f))
    return;
  Vec2 d = direction / len;
  if (autoSyncTransforms) SyncTransforms();
  if (std::isfinite(distance)) {
    Vec2 end = origin + d * distance;
    Candidates({{std::min(origin.x, end.x), std::min(origin.y, end.y)}, {std::max(origin.x, end.x), std::max(origin.y, end.y)}},
               scratch_ids_);
  } else {
    scratch_ids_.clear();
    for (uint32_t i = 0; i < slots_.size(); ++i) scratch_ids_.push_back(i);
  }
  ++rebuild_stamp_;
  std::vector<std::pair<uint32_t, RayHit>> hits;
  for (uint32_t idx : scratch_ids_) {
    Slot& s = slots_[idx];
    if (!s.collider || !s.live) continue;
    if (s.fresh) TakeShape(s);
    if (!s.valid || !((layerMask >> s.layer) & 1u) || (s.trigger && !queriesHitTriggers)) continue;
    ShapeRayHit h;
    if (RaycastShape(s.shape, origin, d, distance, queriesStartInColliders, h))
      hits.push_back({s.serial, RayHit{s.collider, origin + d * h.distance, h.normal, h.distance}});
  }
  std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
    return x.second.distance != y.second.distance ? x.second.distance < y.second.distance : x.first < y.first;
  });
  if (firstOnly && hits.size() > 1) hits.resize(1);
  for (auto& h : hits) out.push_back(h.second);
}

bool PhysicsWorld::IsTouching(const Collider2D* a, const Collider2D* b) const {
  const Slot* sa = SlotOf(a);
  const Slot* sb = SlotOf(b);
  if (!sa || !sb || sa == sb) return false;
  uint32_t na = sa->serial, nb = sb->serial;
  if (na > nb) std::swap(na, nb);
  uint64_t key = (static_cast<uint64_t>(na) << 32) | nb;
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const Contact& c, uint64_t k) { return c.key < k; });
  return it != contacts_.end() && it->key == key && !it->gone;
}

bool PhysicsWorld::IsTouchingLayers(const Collider2D* c, uint32_t layerMask) const {
  const Slot* s = SlotOf(c);
  if (!s || contact_count_[static_cast<size_t>(c->slot_)] == 0) return false;
  const uint32_t idx = static_cast<uint32_t>(c->slot_);
  for (const Contact& k : contacts_) {
    if (k.gone || (k.a != idx && k.b != idx)) continue;
    const Slot& other = slots_[k.a == idx ? k.b : k.a];
    if (other.collider && ((layerMask >> other.layer) & 1u)) return true;
  }
  return false;
}

size_t PhysicsWorld::contactCount() const {
  size_t n = 0;
  for (const Contact& c : contacts_)
    if (!c.gone) ++n;
  return n;
}

size_t PhysicsWorld::liveColliderCount() const {
  size_t n = 0;
  for (const Slot& s : slots_)
    if (s.collider && s.live) ++n;
  return n;
}

}  // namespace eng
