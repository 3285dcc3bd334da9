#pragma once

#include <memory>

#include "engine/core/Context.h"

namespace detail_single {
template <class T>
struct 普通单例位置 {
  std::unique_ptr<T> instance;
};
}  // namespace detail_single

// Base of plain services that are not scene components. The one instance
// is made with T's default constructor on first access and lives as long
// as the world.
template <class T>
class BaseSingle {
 public:
  static T& Instance() {
    auto& p = instance();
    if (!p) p = std::make_unique<T>();
    return *p;
  }

 protected:
  BaseSingle() = default;
  static std::unique_ptr<T>& instance() {
    return eng::Context::Current().Service<detail_single::普通单例位置<T>>().instance;
  }
};
