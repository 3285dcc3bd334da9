#include "core/singleton/类型名.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace M0 {

namespace {
std::string Demangle(const std::type_info& t) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(t.name());
}
}  // namespace

std::string 限定类型名(const std::type_info& t) {
  std::string s = Demangle(t);
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string 简单类型名(const std::type_info& t) {
  std::string s = Demangle(t);
  // Only the namespace part before any template arguments counts.
  size_t end = s.find('<');
  std::string head = s.substr(0, end);
  size_t colon = head.rfind("::");
  std::string name = colon == std::string::npos ? head : head.substr(colon + 2);
  return end == std::string::npos ? name : name + s.substr(end);
}

}  // namespace M0
