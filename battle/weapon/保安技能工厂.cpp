/*
 * Maps each skill text to its maker, where registering a text again replaces the earlier one.
 */
#include "battle/weapon/保安技能工厂.h"

#include <map>

#include "battle/weapon/保安武器.h"

namespace {

// Built on first call, so a static registrar in another source file finds it ready.
std::map<std::string, 保安技能工厂::制造>& 表() {
  static std::map<std::string, 保安技能工厂::制造> t;
  return t;
}

}  // namespace

void 保安技能工厂::注册(const std::string& 技能, 制造 fn) { 表()[技能] = std::move(fn); }

void 保安技能工厂::注销(const std::string& 技能) { 表().erase(技能); }

std::unique_ptr<保安武器> 保安技能工厂::创建(const std::string& 技能) {
  auto it = 表().find(技能);
  if (it == 表().end() || !it->second) return nullptr;
  return it->second();
}
