#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/json/Json.h"

namespace eng {

namespace ui_detail {
// The object at a path of names relative to `from` ("Fill Area/Fill",
// "../Handle", "." for itself); inactive objects included.
GameObject* ResolveNamePath(GameObject* from, std::string_view path);
// Sibling-index route from one object to another of the same tree.
bool RouteBetween(const GameObject* from, const GameObject* to, int& up, std::vector<int>& down);
GameObject* FollowRoute(GameObject* from, int up, const std::vector<int>& down);
}  // namespace ui_detail

// A component's reference to another object (T = GameObject) or to a
// component of one. When the owner is copied (Instantiate, templates), a
// reference into the same tree follows the copy to the matching object
// instead of pointing back at the original; templates name the target by a
// relative path. A destroyed target reads as null.
template <class T>
class UiRef {
 public:
  UiRef() = default;
  UiRef(T* p) { Set(p); }
  UiRef(const UiRef&) = default;
  UiRef& operator=(const UiRef&) = default;

  void Set(T* p) {
    ref_.Reset(p);
    path_.clear();
    up_ = -1;
    down_.clear();
  }
  // Target by names relative to the owner's object, found at first use.
  void SetPath(std::string path) {
    ref_ = Ref<T>();
    up_ = -1;
    down_.clear();
    path_ = std::move(path);
  }
  const std::string& path() const { return path_; }

  T* Get(const Component* owner) const {
    if (T* t = ref_.Get()) return t;
    if (!owner || !owner->gameObject() || (path_.empty() && up_ < 0)) return nullptr;
    GameObject* g = up_ >= 0 ? ui_detail::FollowRoute(owner->gameObject(), up_, down_)
                             : ui_detail::ResolveNamePath(owner->gameObject(), path_);
    T* t = Of(g);
    if (t) {
      // Found once; a later destruction reads as null, as with any handle.
      ref_.Reset(t);
      path_.clear();
      up_ = -1;
      down_.clear();
    }
    return t;
  }

  // The reference as the copy of `srcOwner` must hold it.
  static UiRef ForCopy(const UiRef& src, const Component& srcOwner) {
    UiRef out;
    T* t = src.ref_.Get();
    if (!t) {
      out.path_ = src.path_;
      out.up_ = src.up_;
      out.down_ = src.down_;
      return out;
    }
    int up = 0;
    std::vector<int> down;
    GameObject* target = ObjectOf(t);
    if (srcOwner.gameObject() && target && ui_detail::RouteBetween(srcOwner.gameObject(), target, up, down)) {
      out.up_ = up;
      out.down_ = std::move(down);
    } else {
      out.ref_.Reset(t);
    }
    return out;
  }

 private:
  // Checked here, not on the class: members may name types declared later.
  static T* Of(GameObject* g) {
    static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>);
    if (!g) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return g;
    } else {
      return g->GetComponent<T>();
    }
  }
  static GameObject* ObjectOf(T* t) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return t;
    } else {
      return t->gameObject();
    }
  }

  mutable Ref<T> ref_;
  mutable std::string path_;
  mutable int up_ = -1;
  mutable std::vector<int> down_;
};

// In templates: the path, or null (or "") for none. A live reference is
// written as null: it has no path of its own.
template <class T>
void to_json(Json& j, const UiRef<T>& r) {
  if (r.path().empty()) {
    j = nullptr;
  } else {
    j = r.path();
  }
}

template <class T>
void from_json(const Json& j, UiRef<T>& r) {
  if (j.is_null()) {
    r = UiRef<T>();
    return;
  }
  if (!j.is_string()) throw JsonKindError(std::string("object reference: expected a path, got ") + j.type_name());
  if (j.get_ref<const std::string&>().empty()) {
    r = UiRef<T>();
  } else {
    r.SetPath(j.get<std::string>());
  }
}

// A list of references, carried over to the copy of their owner.
template <class T>
std::vector<UiRef<T>> CopyRefs(const std::vector<UiRef<T>>& src, const Component& srcOwner) {
  std::vector<UiRef<T>> out;
  out.reserve(src.size());
  for (const auto& r : src) out.push_back(UiRef<T>::ForCopy(r, srcOwner));
  return out;
}

}  // namespace eng
