#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace eng {

// Whether an object of c's dynamic type can be a T, remembered per type:
// a dynamic_cast that fails walks the type's bases comparing type names
// (string compares with this compiler), and the searches over components
// fail far more often than they find. A true answer still casts.
template <class T, class Base>
bool MayCast(const Base& c) {
  if constexpr (std::is_base_of_v<T, Base>) {
    return true;
  } else {
    thread_local std::unordered_map<const std::type_info*, bool> seen;
    const std::type_info* type = &typeid(c);
    auto it = seen.find(type);
    if (it != seen.end()) return it->second;
    const bool can = dynamic_cast<const T*>(&c) != nullptr;
    seen.emplace(type, can);
    return can;
  }
}

}  // namespace eng
