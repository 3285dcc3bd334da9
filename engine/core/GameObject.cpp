#include "engine/core/GameObject.h"
#include "engine/core/TreeClock.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>
#include <span>

#include "engine/core/Context.h"
#include "engine/core/DestroyOrder.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

// True when the object's name and its ancestors' names end with the parts.
bool MatchesPathTail(const GameObject* g, const std::vector<std::string_view>& parts, bool fromRoot) {
  const GameObject* cur = g;
  for (size_t i = parts.size(); i-- > 0;) {
    if (!cur || cur->name() != parts[i]) return false;
    cur = cur->parent();
  }
  return !fromRoot || cur == nullptr;
}

}  // namespace

std::vector<std::string_view> GameObject::SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

GameObject::GameObject(std::string name) { name_ = std::move(name); }

GameObject::~GameObject() {
  // What the members' destruction does, in its order (the components, then
  // the children), with the memory asked for ahead: a world going down
  // frees tens of thousands of objects scattered over the heap. Within a
  // destroy its order tells which objects come next; else the siblings do.
  DestroyOrder* order = DestroyOrder::Innermost();
  const auto next = order ? order->Ahead(this) : std::span<GameObject* const>{};
  const bool ordered = next.data() != nullptr;
  if (ordered) {
    // Twelve steps ahead the object; six ahead its lists and the heap text
    // of its name and tag; three ahead the components. Each step reads only
    // what an earlier one asked for.
    auto lines = [](uintptr_t from, size_t n) {
      for (uintptr_t a = from & ~uintptr_t{63}; a < from + n; a += 64) __builtin_prefetch(reinterpret_cast<const void*>(a));
    };
    auto at = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
    // A text longer than a string keeps in place lies on the heap after
    // the allocator's header, which its free reads.
    auto text = [&](const std::string& s) {
      if (s.capacity() > 15) lines(at(s.data()) - 16, 32);
    };
    if (next.size() > 12) lines(at(next[12]), sizeof(GameObject));
    if (order->Readable()) {
      if (next.size() > 6) {
        const GameObject* g = next[6];
        __builtin_prefetch(g->components_.data());
        __builtin_prefetch(g->children_.data());
        text(g->name_);
        text(g->tag_);
      }
      if (next.size() > 3)
        for (const auto& c : next[3]->components_) lines(at(c.get()), 4 * 64);
    }
  }
  for (const auto& c : components_) __builtin_prefetch(c.get());
  components_.clear();
  for (size_t i = 0; i < children_.size(); ++i) {
    if (!ordered) {
      if (i + 2 < children_.size()) {
        const char* n = reinterpret_cast<const char*>(children_[i + 2].get());
        for (size_t off = 0; off < sizeof(GameObject); off += 64) __builtin_prefetch(n + off);
      }
      if (i + 1 < children_.size())
        for (const auto& c : children_[i + 1]->components_) __builtin_prefetch(c.get());
    }
    children_[i].reset();
  }
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  TreeClock::Tick();
  if (parent) {
    raw->parent_ = parent;
    raw->SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(obj));
    raw->RefreshHierarchyActivity(parent->active_in_hierarchy_);
  } else {
    Context::Current().scenes().activeScene()->AddRoot(std::move(obj));
  }
  return raw;
}

std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& src) {
  auto copy = std::make_unique<GameObject>(src.name_);
  copy->tag_ = src.tag_;
  copy->layer_ = src.layer_;
  copy->active_self_ = src.active_self_;
  copy->transform_.set_localPosition(src.transform_.localPosition());
  copy->transform_.set_localRotation(src.transform_.localRotation());
  copy->transform_.set_localScale(src.transform_.localScale());
  for (auto& c : src.components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> cc = c->Clone();
    if (!cc) {
      Log::Warning(std::string("无法复制组件: ") + src.name_);
      continue;
    }
    cc->game_object_ = copy.get();
    copy->holder_marks_ |= cc->HolderMarks();
    copy->components_.push_back(std::move(cc));
    ++copy->components_version_;
  }
  for (auto& ch : src.children_) {
    if (!ch->alive()) continue;
    auto cc = CloneTree(*ch);
    cc->parent_ = copy.get();
    copy->children_.push_back(std::move(cc));
  }
  return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  auto copy = CloneTree(original);
  copy->name_ += "(Clone)";
  GameObject* raw = copy.get();
  TreeClock::Tick();
  if (parent) {
    raw->parent_ = parent;
    raw->SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(copy));
    raw->RefreshHierarchyActivity(parent->active_in_hierarchy_);
  } else {
    Context::Current().scenes().activeScene()->AddRoot(std::move(copy));
  }
  return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
  auto parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  GameObject* found = nullptr;
  for (Scene* s : Context::Current().scenes().loadedScenes()) {
    for (auto& r : s->roots()) {
      r->VisitTree(false, [&](GameObject* g) {
        if (g->name() == parts.back() && MatchesPathTail(g, parts, fromRoot)) found = g;
        return found != nullptr;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (Scene* s : Context::Current().scenes().loadedScenes())
    for (auto& r : s->roots())
      r->VisitTree(false, [&](GameObject* g) {
        if (g->tag_ == tag) out.push_back(g);
        return false;
      });
  return out;
}

void GameObject::SetActive(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  TreeClock::Tick();
  RefreshHierarchyActivity(parent_ ? parent_->active_in_hierarchy_ : scene_ != nullptr);
}

void GameObject::RefreshHierarchyActivity(bool parentActive) {
  bool now = parentActive && active_self_ && scene_ != nullptr && alive();
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  // Components may add components or children while called: index loops.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (active_in_hierarchy_ != now) return;  // switched again from inside a callback
    if (now) {
      c->Activate();
    } else {
      c->Deactivate();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHierarchyActivity(active_in_hierarchy_);
}

void GameObject::SetSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->SetSceneRecursive(s);
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  std::unique_ptr<GameObject> self;
  // From the back: teardown takes the last object first, and the objects
  // most often moved or destroyed are the ones made last.
  auto take = [&](auto& list) {
    auto rit = std::find_if(list.rbegin(), list.rend(), [&](auto& p) { return p.get() == this; });
    if (rit != list.rend()) {
      auto it = std::next(rit).base();
      self = std::move(*it);
      list.erase(it);
    }
  };
  if (parent_) {
    take(parent_->children_);
  } else if (scene_) {
    take(scene_->roots_);
  }
  parent_ = nullptr;
  transform_.MarkChanged();
  NoteStructureChange();
  TreeClock::Tick();
  return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ && (newParent || scene_)) return;
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("不能把物体放到自己的子物体下: " + name_);
    return;
  }
  Vec2 wp = transform_.position();
  float wr = transform_.rotation();
  Vec2 ws = transform_.lossyScale();
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  if (!targetScene) targetScene = Context::Current().scenes().activeScene();
  std::unique_ptr<GameObject> self = Detach();
  if (!self) return;
  if (newParent) {
    parent_ = newParent;
    transform_.MarkChanged();
    newParent->children_.push_back(std::move(self));
  } else {
    targetScene->roots_.push_back(std::move(self));
  }
  SetSceneRecursive(targetScene);
  if (worldPositionStays) {
    transform_.set_position(wp);
    transform_.set_rotation(wr);
    Vec2 ps = parent_ ? parent_->transform_.lossyScale() : Vec2{1, 1};
    transform_.set_localScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y});
  }
  RefreshHierarchyActivity(parent_ ? parent_->active_in_hierarchy_ : true);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

int GameObject::GetSiblingIndex() const {
  const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list || list->empty()) return 0;
  // An object brought to the front is often asked again: the last slot first.
  if (list->back().get() == this) return static_cast<int>(list->size()) - 1;
  // A parent may hold thousands of children: eight slots are tested per
  // branch, the slot itself found only in the block that holds it.
  const auto* slots = list->data();
  const size_t n = list->size();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const auto* b = slots + i;
    const bool in = (b[0].get() == this) | (b[1].get() == this) | (b[2].get() == this) | (b[3].get() == this) |
                    (b[4].get() == this) | (b[5].get() == this) | (b[6].get() == this) | (b[7].get() == this);
    if (in) break;
  }
  for (; i < n; ++i)
    if (slots[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list || list->empty()) return;
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  TreeClock::Tick();
  // The siblings between shift by one slot. A parent may hold thousands of
  // children (the damage labels), so each slot takes its neighbour's pointer
  // as a plain store: the slot's handle is made anew in place over the one
  // whose object it passed on, no handle ever freeing or being reset, and
  // the moved object lands in the freed slot.
  using Handle = ChildList::value_type;
  Handle* slots = list->data();
  GameObject* self = slots[from].release();
  if (from < to) {
    for (int i = from; i < to; ++i) ::new (&slots[i]) Handle(slots[i + 1].get());
  } else {
    for (int i = from; i > to; --i) ::new (&slots[i]) Handle(slots[i - 1].get());
  }
  ::new (&slots[to]) Handle(self);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* cur = this;
  for (std::string_view part : SplitPath(path)) {
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (GameObject* g = c->FindDeep(name)) return g;
  }
  return nullptr;
}

void GameObject::ForEachDescendant(const std::function<void(GameObject*)>& fn, bool includeSelf) {
  if (includeSelf) fn(this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachDescendant(fn, true);
}

bool GameObject::VisitTree(bool includeInactive, const std::function<bool(GameObject*)>& fn) {
  if (!includeInactive && !active_in_hierarchy_) return false;
  if (fn(this)) return true;
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->VisitTree(includeInactive, fn)) return true;
  return false;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->game_object_ = this;
  holder_marks_ |= raw->HolderMarks();
  components_.push_back(std::move(c));
  ++components_version_;
  NoteStructureChange();
  TreeClock::Tick();
  if (active_in_hierarchy_) raw->Activate();
  return raw;
}

void Destroy(GameObject* obj) {
  if (obj) Context::Current().QueueDestroy(obj);
}

void Destroy(Component* comp) {
  if (comp) Context::Current().QueueDestroy(comp);
}

void DestroyImmediate(GameObject* obj) {
  if (obj) Context::Current().DestroyNow(obj);
}

}  // namespace eng
