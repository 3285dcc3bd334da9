#pragma once

#include <memory>
#include <type_traits>

namespace eng {

// Weak handle to an engine object (scene object or component). It reads as
// null once the object has been destroyed, so code never follows a dangling
// pointer to a scene object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* ptr) { Reset(ptr); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

  T* Get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  void Reset(T* ptr = nullptr) {
    ptr_ = ptr;
    if (ptr) {
      token_ = ptr->LifeToken();
    } else {
      token_.reset();
    }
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
  std::weak_ptr<void> token_;
};

}  // namespace eng
