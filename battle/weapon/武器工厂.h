#pragma once

#include <functional>
#include <memory>

class Base武器;

// The classes of the weapons by weapon id (武器枚举 value). The battle never
// names a weapon family: each family's source file registers its class here
// with a static registrar (武器工厂::注册器), and the hero's factory
// (Player::加武器) asks for a new object by id. The table is process-wide,
// like the component registry; the layers are linked as whole archives, so
// every registrar runs.
class 武器工厂 {
 public:
  using 制造 = std::function<std::unique_ptr<Base武器>()>;

  // Registers the class of an id; a second registration of an id replaces
  // the first (a test may stand in a class of its own).
  static void 注册(int id, 制造 fn);
  // Removes the class of an id (tests that registered one).
  static void 注销(int id);
  // A new weapon of the id's class, not yet set up; null for an id with no
  // class (the caller logs it).
  static std::unique_ptr<Base武器> 创建(int id);
  static bool 已注册(int id);

  // One per weapon class, at namespace scope in the class's source file.
  struct 注册器 {
    注册器(int id, 制造 fn) { 注册(id, std::move(fn)); }
  };
};
