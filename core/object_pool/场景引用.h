#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/json/Json.h"
#include "engine/ui/UiRef.h"

// A component's configured reference to a scene object (T = GameObject) or
// to a component of one. Templates name the target by a path of object
// names relative to the owner's object ("主体", "按钮/图标", "../遮罩", "."
// for the owner's own object); it is found at first use. A reference into
// the owner's own tree follows a copy of the owner to the matching object
// of the copy instead of pointing back at the original. A destroyed target
// reads as null.
template <class T>
class 场景引用 {
  static_assert(std::is_same_v<T, eng::GameObject> || std::is_base_of_v<eng::Component, T>);

 public:
  场景引用() = default;
  场景引用(T* p) { Set(p); }

  void Set(T* p) {
    ref_.Reset(p);
    path_.clear();
    up_ = -1;
    down_.clear();
  }
  void SetPath(std::string path) {
    ref_.Reset();
    up_ = -1;
    down_.clear();
    path_ = std::move(path);
  }
  const std::string& path() const { return path_; }

  T* Get(const eng::Component* owner) const {
    if (T* t = ref_.Get()) return t;
    if (!owner || !owner->gameObject() || (path_.empty() && up_ < 0)) return nullptr;
    eng::GameObject* g = up_ >= 0 ? eng::ui_detail::FollowRoute(owner->gameObject(), up_, down_)
                                  : eng::ui_detail::ResolveNamePath(owner->gameObject(), path_);
    T* t = Of(g);
    if (t) {
      ref_.Reset(t);
      path_.clear();
      up_ = -1;
      down_.clear();
    }
    return t;
  }

  // The reference as the copy of srcOwner must hold it.
  static 场景引用 ForCopy(const 场景引用& src, const eng::Component& srcOwner) {
    场景引用 out;
    T* t = src.ref_.Get();
    if (!t) {
      out.path_ = src.path_;
      out.up_ = src.up_;
      out.down_ = src.down_;
      return out;
    }
    int up = 0;
    std::vector<int> down;
    eng::GameObject* target = ObjectOf(t);
    if (srcOwner.gameObject() && target &&
        eng::ui_detail::RouteBetween(srcOwner.gameObject(), target, up, down)) {
      out.up_ = up;
      out.down_ = std::move(down);
    } else {
      out.ref_.Reset(t);
    }
    return out;
  }

 private:
  static T* Of(eng::GameObject* g) {
    if (!g) return nullptr;
    if constexpr (std::is_same_v<T, eng::GameObject>) {
      return g;
    } else {
      return g->GetComponent<T>();
    }
  }
  static eng::GameObject* ObjectOf(T* t) {
    if constexpr (std::is_same_v<T, eng::GameObject>) {
      return t;
    } else {
      return t->gameObject();
    }
  }

  mutable eng::Ref<T> ref_;
  mutable std::string path_;
  mutable int up_ = -1;
  mutable std::vector<int> down_;
};

// In templates: the path, or null (or "") for none. A live reference is
// written as null: it has no path of its own.
template <class T>
void to_json(eng::Json& j, const 场景引用<T>& r) {
  if (r.path().empty()) {
    j = nullptr;
  } else {
    j = r.path();
  }
}

template <class T>
void from_json(const eng::Json& j, 场景引用<T>& r) {
  if (j.is_null()) {
    r = 场景引用<T>();
    return;
  }
  if (!j.is_string()) throw eng::JsonKindError(std::string("场景引用: expected a path, got ") + j.type_name());
  if (j.get_ref<const std::string&>().empty()) {
    r = 场景引用<T>();
  } else {
    r.SetPath(j.get<std::string>());
  }
}
