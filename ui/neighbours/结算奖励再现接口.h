#pragma once

#include <string>

// The settlement windows of the battle screens, as the reward cell's
// doubling reaches them: the window of that name (a win "结算界面", a final
// loss "结算界面失败") makes its cells appear again with their new counts.
// Filled by the battle screens (battle_ui/: 结算界面, while it exists; not
// built yet).
//
// Nothing installed: there is no settlement window; the cells stay as the
// doubling left them (shrunk) until their screen shows them again.
class 结算奖励再现接口 {
 public:
  virtual ~结算奖励再现接口() = default;
  // 结算界面.奖励再次出现 on the window named 界面; false when there is none.
  virtual bool 奖励再次出现(const std::string& 界面) {
    (void)界面;
    return false;
  }
};
