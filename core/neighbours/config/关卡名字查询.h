#pragma once

#include <optional>
#include <string>

// The level table's answer to "the name of the first level row whose
// 关卡序号 is n", for the locked buttons of the framework. Filled by the
// design tables (config/: 关卡配置, installed by config层::安装).
//
// Nothing installed: no row is known (the button says "敬请期待！").
class 关卡名字查询 {
 public:
  virtual ~关卡名字查询() = default;
  virtual std::optional<std::string> 按关卡序号(int 关卡序号) {
    (void)关卡序号;
    return std::nullopt;
  }
};
