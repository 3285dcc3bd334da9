#pragma once

#include <string>
#include <typeinfo>

namespace M0 {

// A type's name as the game writes it in logs and stored keys: the
// namespace, a point, then the class name ("M0.Boot"; "User" for a type in
// the global namespace).
std::string 限定类型名(const std::type_info& t);
// The class name alone, without its namespace ("Boot").
std::string 简单类型名(const std::type_info& t);

template <class T>
std::string 限定类型名() {
  return 限定类型名(typeid(T));
}
template <class T>
std::string 简单类型名() {
  return 简单类型名(typeid(T));
}

}  // namespace M0
