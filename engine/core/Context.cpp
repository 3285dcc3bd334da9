#include "engine/core/Context.h"
#include "engine/core/TreeClock.h"

#include <algorithm>

#include "engine/core/DestroyOrder.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "engine/util/Random.h"
#include "engine/util/预取.h"

namespace eng {

namespace {
std::unique_ptr<Context> g_context;

// A world's objects lie scattered over far more memory than the caches
// hold, and a destroy's passes follow pointers from object to list to
// component: asked for a few siblings ahead, the loads overlap instead of
// waiting one after another. Hints only, they change nothing.
inline void Touch(const void* p) { __builtin_prefetch(p); }
// The lines of a component's engine fields (its class's own may follow).
void TouchComponent(const Component* c) {
  const char* b = reinterpret_cast<const char*>(c);
  Touch(b);
  Touch(b + 64);
  Touch(b + sizeof(Component) - 1);
}

// At most this many fixed steps per frame, so a long stall cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Context& Context::Current() {
  if (!g_context) g_context = std::make_unique<Context>();
  return *g_context;
}

bool Context::Exists() { return g_context != nullptr; }

Context& Context::Reset() {
  Shutdown();
  g_context = std::make_unique<Context>();
  return *g_context;
}

void Context::Shutdown() {
  if (!g_context) return;
  // Objects torn down still see their context while their callbacks run.
  g_context->Teardown();
  g_context.reset();
}

Context::Context() : random_(std::make_unique<Random>()), clock_(std::make_unique<SystemClock>()) {}

Context::~Context() {
  if (!tearing_down_) Teardown();
}

void Context::Teardown() {
  tearing_down_ = true;
  scheduler_.Clear();
  scenes_.UnloadAll();
  scheduler_.Clear();
  // Services go in reverse order of creation.
  while (!services_.empty()) {
    auto keep = std::move(services_.back().ptr);
    services_.pop_back();
    ServicesChanged();
    keep.reset();
  }
  scheduler_.Clear();
  settings_.reset();
  hooks_.clear();
}

void Context::SetClock(std::unique_ptr<DeviceClock> c) {
  if (c) clock_ = std::move(c);
}

void Context::SetSettings(std::unique_ptr<SettingsStore> s) { settings_ = std::move(s); }

int Context::AddFrameHook(FramePhase phase, std::function<void()> fn) {
  int id = next_hook_id_++;
  hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

void Context::RemoveFrameHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void Context::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase && hooks_[i].fn) {
      auto fn = hooks_[i].fn;  // a hook may add hooks
      fn();
    }
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }), hooks_.end());
}

void Context::PostToMainThread(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(main_thread_mutex_);
  main_thread_queue_.push_back(std::move(fn));
}

void Context::DrainMainThread() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard<std::mutex> lock(main_thread_mutex_);
    work.swap(main_thread_queue_);
  }
  for (auto& fn : work) fn();
}

void Context::RegisterBehaviour(Component* c) {
  if (c->registered_) return;
  c->registered_ = true;
  ++registered_count_;
  const uint8_t mask = c->PhaseMask();
  for (int p = 0; p < 3; ++p)
    if (mask & (1u << p)) {
      c->phase_slot_[p] = static_cast<int>(phases_[p].items.size());
      phases_[p].items.push_back(c);
    }
}

void Context::UnregisterBehaviour(Component* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  --registered_count_;
  for (int p = 0; p < 3; ++p)
    if (c->phase_slot_[p] >= 0) {
      phases_[p].items[static_cast<size_t>(c->phase_slot_[p])] = nullptr;
      c->phase_slot_[p] = -1;
      ++phases_[p].free_slots;
    }
}

void Context::QueueStart(Component* c) {
  if (c->in_start_queue_) return;
  c->in_start_queue_ = true;
  c->start_slot_ = static_cast<int>(pending_start_.size());
  pending_start_.push_back(c);
}

void Context::ForgetComponent(Component* c) {
  UnregisterBehaviour(c);
  if (c->in_start_queue_) {
    // Its slot, not a search: a world torn down before its first frame
    // forgets thousands of queued components.
    const auto slot = static_cast<size_t>(c->start_slot_);
    if (slot < pending_start_.size() && pending_start_[slot] == c) pending_start_[slot] = nullptr;
    c->in_start_queue_ = false;
    c->start_slot_ = -1;
  }
}

void Context::RunStarts() {
  // Start may add components that also start this frame.
  for (size_t i = 0; i < pending_start_.size(); ++i) {
    Component* c = pending_start_[i];
    if (!c) continue;
    pending_start_[i] = nullptr;
    c->in_start_queue_ = false;
    c->start_slot_ = -1;
    if (c->live_ && !c->started_ && !c->destroyed_) {
      c->started_ = true;
      c->Start();
    }
  }
  pending_start_.clear();
}

template <class Fn>
void Context::ForEachBehaviour(int phase, Fn&& fn) {
  ++iterating_;
  // Components enabled during the loop are appended and wait for their Start.
  std::vector<Component*>& items = phases_[phase].items;
  for (size_t i = 0; i < items.size(); ++i) {
    Component* c = items[i];
    if (c && c->started_) fn(c);
  }
  --iterating_;
  if (iterating_ == 0)
    for (int p = 0; p < 3; ++p) {
      PhaseList& list = phases_[p];
      if (list.free_slots > 64 && list.free_slots * 2 > list.items.size()) CompactBehaviours(list, p);
    }
}

void Context::CompactBehaviours(PhaseList& list, int phase) {
  size_t w = 0;
  for (size_t r = 0; r < list.items.size(); ++r) {
    if (Component* c = list.items[r]) {
      c->phase_slot_[phase] = static_cast<int>(w);
      list.items[w++] = c;
    }
  }
  list.items.resize(w);
  list.free_slots = 0;
}

void Context::QueueDestroy(GameObject* g) {
  if (!g || g->destroy_pending_ || !g->alive()) return;
  g->destroy_pending_ = true;
  Object::NoteStructureChange();
  TreeClock::Tick();
  destroy_objects_.emplace_back(g);
}

void Context::QueueDestroy(Component* c) {
  if (!c || c->destroy_pending_ || !c->alive()) return;
  c->destroy_pending_ = true;
  Object::NoteStructureChange();
  TreeClock::Tick();
  destroy_components_.emplace_back(c);
}

void Context::EndComponent(Component* c) {
  // OnDestroy only for components that were ever awake, and only once.
  if (c->awoken_ && !c->destroyed_) {
    c->destroyed_ = true;
    c->OnDestroy();
  }
  c->destroyed_ = true;
  ForgetComponent(c);
  c->KillToken();
  TreeClock::Tick();
}

void Context::DestroyNow(Component* c) {
  if (!c || !c->alive()) return;
  DestroyOrder::NoteDestroy();
  GameObject* owner = c->game_object_;
  if (c->live_) c->Deactivate();
  EndComponent(c);
  if (owner) {
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) {
      auto keep = std::move(*it);
      list.erase(it);
      ++owner->components_version_;
      Object::NoteStructureChange();
      TreeClock::Tick();
    }
  }
}

template <class Fn>
void Context::WalkForDestroy(GameObject* o, Fn& fn) {
  fn(o);
  // Index loops: a callback may add children while the walk runs.
  auto& ch = o->children_;
  for (size_t i = 0; i < ch.size(); ++i) {
    // Three steps ahead the object itself, two ahead its lists, the next
    // one its components and its first children (whose pointers the
    // earlier steps brought in), so a walk going down finds them on the way.
    if (i + 3 < ch.size()) 预取整个(ch[i + 3].get());
    if (i + 2 < ch.size()) {
      const GameObject* g = ch[i + 2].get();
      Touch(g->components_.data());
      Touch(g->children_.data());
    }
    if (i + 1 < ch.size()) {
      const GameObject* g = ch[i + 1].get();
      for (const auto& c : g->components_) TouchComponent(c.get());
      for (size_t k = 0; k < g->children_.size() && k < 3; ++k) 预取整个(g->children_[k].get());
    }
    WalkForDestroy(ch[i].get(), fn);
  }
}

bool Context::IsBeingDestroyed(const GameObject* g) const {
  if (destroying_.empty()) return false;
  for (; g; g = g->parent())
    for (const GameObject* root : destroying_)
      if (g == root) return true;
  return false;
}

void Context::DestroyNow(GameObject* g) {
  if (!g || !g->alive()) return;
  DestroyOrder::NoteDestroy();
  DestroyOrder order;
  destroying_.push_back(g);
  // OnDisable for the whole subtree first, then OnDestroy, as objects leave.
  auto disable = [&order](GameObject* o) {
    order.Add(o);
    if (o->active_in_hierarchy_) {
      o->active_in_hierarchy_ = false;
      for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->Deactivate();
    }
  };
  WalkForDestroy(g, disable);
  // The same walk; the order the first pass wrote down tells what comes next.
  order.Rewind();
  auto end = [this, &order](GameObject* o) {
    // Twelve steps ahead the object, six ahead its component list and its
    // life slot, four ahead the components, two ahead their life slots:
    // each step reads only what an earlier one asked for.
    const auto next = order.Ahead(o);
    if (next.size() > 12) 预取整个(next[12]);
    if (order.Readable()) {
      if (next.size() > 6) {
        Touch(next[6]->components_.data());
        Touch(LifeSlots::Cell(next[6]->life_.slot));
      }
      if (next.size() > 4)
        for (const auto& c : next[4]->components_) TouchComponent(c.get());
      if (next.size() > 2)
        for (const auto& c : next[2]->components_) Touch(LifeSlots::Cell(c->life_.slot));
    }
    for (size_t i = 0; i < o->components_.size(); ++i) EndComponent(o->components_[i].get());
    o->KillToken();
    TreeClock::Tick();
  };
  auto walk = [&end](auto& self, GameObject* o) -> void {
    end(o);
    // Index loop: a callback may add children while the walk runs.
    auto& ch = o->children_;
    for (size_t i = 0; i < ch.size(); ++i) self(self, ch[i].get());
  };
  walk(walk, g);
  destroying_.pop_back();
  std::unique_ptr<GameObject> owned = g->Detach();
  // The objects' destructors step through the order too.
  order.Rewind();
  owned.reset();
}

void Context::FlushDestroyed() {
  // OnDestroy may destroy more: loop until nothing is queued.
  while (!destroy_objects_.empty() || !destroy_components_.empty()) {
    auto comps = std::move(destroy_components_);
    destroy_components_.clear();
    for (auto& r : comps)
      if (Component* c = r.Get()) DestroyNow(c);
    auto objs = std::move(destroy_objects_);
    destroy_objects_.clear();
    for (auto& r : objs)
      if (GameObject* g = r.Get()) DestroyNow(g);
  }
}

void Context::RunFrame(float measuredUnscaledDelta) {
  Time& t = time_;
  double udt = t.fixed_frame_step_ > 0 ? t.fixed_frame_step_ : measuredUnscaledDelta;
  if (udt < 0) udt = 0;
  if (udt > t.maximum_delta_) udt = t.maximum_delta_;
  // The clocks add the step in double: a fixed step's frames add up exactly.
  const double sdt = udt * t.time_scale_;
  t.unscaled_delta_ = static_cast<float>(udt);
  t.delta_ = static_cast<float>(sdt);
  t.unscaled_time_ += udt;
  t.time_ += sdt;
  ++t.frame_count_;

  DrainMainThread();
  RunHooks(FramePhase::Input);

  t.fixed_accumulator_ += sdt;
  int steps = 0;
  // A small tolerance keeps steps from slipping by float rounding.
  while (t.fixed_accumulator_ + 1e-7 >= t.fixed_delta_ && steps < kMaxFixedStepsPerFrame) {
    t.fixed_accumulator_ -= t.fixed_delta_;
    t.fixed_time_ += t.fixed_delta_;
    ++steps;
    RunStarts();
    t.in_fixed_step_ = true;
    ForEachBehaviour(0, [](Component* c) { c->FixedUpdate(); });
    RunHooks(FramePhase::FixedStep);
    t.in_fixed_step_ = false;
  }
  if (steps == kMaxFixedStepsPerFrame && t.fixed_accumulator_ > t.fixed_delta_) t.fixed_accumulator_ = 0;

  RunStarts();
  ForEachBehaviour(1, [](Component* c) { c->Update(); });
  RunHooks(FramePhase::Update);

  scheduler_.Tick(t);
  RunHooks(FramePhase::Coroutines);

  ForEachBehaviour(2, [](Component* c) { c->LateUpdate(); });
  RunHooks(FramePhase::LateUpdate);

  scheduler_.TickEndOfFrame();
  FlushDestroyed();
  scenes_.ProcessPendingLoad();
  FlushDestroyed();
  RunHooks(FramePhase::EndOfFrame);

  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::Draw);
}

}  // namespace eng
