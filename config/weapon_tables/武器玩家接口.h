#pragma once

#include <functional>
#include <optional>
#include <string>

#include "config/config_enums.h"
#include "engine/core/Context.h"

// What the weapon tables read of the player's stored state and of the
// affix table: the player layer install their answers here when they start. Until
// then the player owns nothing. One per world.
struct 武器玩家接口 {
  // Some User.L2 pair has the weapon as its first value.
  std::function<bool(int 武器ID)> 拥有武器 = [](int) { return false; };
  // The level of the User.L2 pair of the weapon; none when not owned.
  std::function<std::optional<int>(int 武器ID)> 武器等级 = [](int) { return std::nullopt; };
  // User.D2: the fragments of a weapon.
  std::function<int(int 武器ID)> 拥有碎片 = [](int) { return 0; };
  // UserHelp.Get货币.
  std::function<int(货币枚举)> 货币 = [](货币枚举) { return 0; };
  // User.D: the amount held under a key (a weapon bought in the shop); none when absent.
  std::function<int(int key)> 物品数量 = [](int) { return 0; };
  // User.Finish: the progress of a level key; none when it has no entry.
  std::function<std::optional<int>(int 关卡序号)> 关卡进度 = [](int) { return std::nullopt; };
  // The player record's sidebar state (2: reward claimed).
  std::function<int()> 侧边栏 = [] { return 0; };
  // A level-select reward of task type 6 with this target level was received.
  std::function<bool(int targetLevel)> 关卡宝箱已领取 = [](int) { return false; };
  // The 品质 text of the affix row with this Id; none when there is no row.
  // Unset: read from the affix table in the registry.
  std::function<std::optional<std::string>(int 词条Id)> 词条品质;
  // The short toast (format, its one argument, the toast's icon kind: 金币 8, 碎片 10, 灵玉 11).
  std::function<void(const std::string& format, const std::string& arg, int iconKind)> 提示 =
      [](const std::string&, const std::string&, int) {};

  static 武器玩家接口& Current() { return eng::Context::Current().Service<武器玩家接口>(); }
};
