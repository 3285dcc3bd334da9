#include "battle/weapon/武器工厂.h"

#include <map>

#include "battle/weapon/Base武器.h"

namespace {

// Filled by static registrars before main; a function-local table has no
// order-of-initialisation problem between translation units.
std::map<int, 武器工厂::制造>& 表() {
  static std::map<int, 武器工厂::制造> t;
  return t;
}

}  // namespace

void 武器工厂::注册(int id, 制造 fn) { 表()[id] = std::move(fn); }

void 武器工厂::注销(int id) { 表().erase(id); }

std::unique_ptr<Base武器> 武器工厂::创建(int id) {
  auto it = 表().find(id);
  if (it == 表().end() || !it->second) return nullptr;
  return it->second();
}

bool 武器工厂::已注册(int id) { return 表().count(id) > 0; }
