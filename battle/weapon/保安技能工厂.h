#pragma once

#include <functional>
#include <memory>
#include <string>

class 保安武器;

// The guard-skill classes by the 技能 text of their row ("全屏伤害", "冻结",
// "击退"). Like 武器工厂, each skill's source file registers its class with
// a static registrar; the hero's battle preparation asks for a new skill
// by the row's text and skips rows whose text has no class.
class 保安技能工厂 {
 public:
  using 制造 = std::function<std::unique_ptr<保安武器>()>;

  static void 注册(const std::string& 技能, 制造 fn);
  static void 注销(const std::string& 技能);
  // A new skill of the text's class; null for a text with no class.
  static std::unique_ptr<保安武器> 创建(const std::string& 技能);

  struct 注册器 {
    注册器(const std::string& 技能, 制造 fn) { 注册(技能, std::move(fn)); }
  };
};
