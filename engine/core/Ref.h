#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/LifeSlots.h"

namespace eng {

// Weak handle to an engine object (scene object or component). It reads as
// null once the object has been destroyed, so code never follows a dangling
// pointer to a scene object. A pointer and the object's life watch: copying
// or dropping one touches nothing else.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* ptr) { Reset(ptr); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

  T* Get() const { return life_.alive() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  void Reset(T* ptr = nullptr) {
    ptr_ = ptr;
    life_ = ptr ? ptr->LifeToken() : LifeWatch{};
  }

  // Casts to a derived type; null when the object is not of that type.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

 private:
  template <class U>
  friend class Ref;
  T* ptr_ = nullptr;
  LifeWatch life_;
};

}  // namespace eng
