#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace M0 {

// The first component of the loaded scenes (active scene first, then the
// persistent one; depth first in hierarchy order) for which match holds,
// among enabled components of active objects that are not being destroyed.
eng::Component* 查找场景组件(const std::function<bool(eng::Component*)>& match);

// The first active component of type T in the loaded scenes, or null.
template <class T>
T* FindObjectOfType() {
  return static_cast<T*>(查找场景组件([](eng::Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
}

}  // namespace M0
