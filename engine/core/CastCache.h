#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace eng {

// Whether an object of c's dynamic type can be a T, remembered per type:
// a dynamic_cast that fails walks the type's bases comparing type names
// (string compares with this compiler), and the searches over components
// fail far more often than they find. A true answer still casts.
// The answers sit in a small table indexed by the type's address, in front
// of a map that holds them all: the sweeps over components ask about a few
// types again and again, and a hash lookup each time was most of their cost.
template <class T, class Base>
bool MayCast(const Base& c) {
  if constexpr (std::is_base_of_v<T, Base>) {
    return true;
  } else {
    struct Slot {
      const std::type_info* type = nullptr;
      bool can = false;
    };
    thread_local Slot recent[32];
    const std::type_info* type = &typeid(c);
    const uintptr_t at = reinterpret_cast<uintptr_t>(type);
    Slot& slot = recent[((at >> 4) ^ (at >> 9)) & 31u];
    if (slot.type == type) return slot.can;
    thread_local std::unordered_map<const std::type_info*, bool> seen;
    auto it = seen.find(type);
    bool can;
    if (it != seen.end()) {
      can = it->second;
    } else {
      can = dynamic_cast<const T*>(&c) != nullptr;
      seen.emplace(type, can);
    }
    slot = {type, can};
    return can;
  }
}

}  // namespace eng
