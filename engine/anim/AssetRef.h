#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/json/FieldTable.h"
#include "engine/json/Json.h"

namespace eng {

// A shared, immutable data asset referenced by name, as components keep
// their assets. In templates it is the asset's name (null or "" for none);
// reading a name loads it through T::Load (a missing asset reads as none
// and is logged by the loader).
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::nullptr_t) {}
  AssetRef(std::shared_ptr<const T> p) : ptr_(std::move(p)) {}

  static AssetRef Load(const std::string& name) { return AssetRef(T::Load(name)); }

  const T* get() const { return ptr_.get(); }
  const T* operator->() const { return ptr_.get(); }
  const T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  const std::shared_ptr<const T>& shared() const { return ptr_; }
  // Name of the asset; "" for none.
  std::string name() const { return ptr_ ? ptr_->name() : std::string(); }

  bool operator==(const AssetRef& o) const { return ptr_ == o.ptr_; }
  bool operator==(std::nullptr_t) const { return ptr_ == nullptr; }

 private:
  std::shared_ptr<const T> ptr_;
};

template <class T>
void to_json(Json& j, const AssetRef<T>& a) {
  if (a) {
    j = a.name();
  } else {
    j = nullptr;
  }
}

template <class T>
void from_json(const Json& j, AssetRef<T>& a) {
  if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
    a = AssetRef<T>();
    return;
  }
  if (!j.is_string()) throw JsonKindError(std::string("asset: expected a name, got ") + j.type_name());
  a = AssetRef<T>::Load(j.get<std::string>());
}

}  // namespace eng
