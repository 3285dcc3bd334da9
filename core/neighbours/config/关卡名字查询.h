#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Context.h"

// The level table's answer to "the name of the first level row whose
// 关卡序号 is n", for the core framework, which cannot see the tables. The
// table layer installs its lookup here when it starts; until then no row is
// known. One per world.
struct 关卡名字查询 {
  std::function<std::optional<std::string>(int 关卡序号)> 按关卡序号 = [](int) -> std::optional<std::string> {
    return std::nullopt;
  };

  static 关卡名字查询& Current() { return eng::Context::Current().Service<关卡名字查询>(); }
};
