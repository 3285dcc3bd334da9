#pragma once

#include <vector>

#include "core/buttons/单选按钮.h"

// The top bar and bottom tab bar of the main-screen subsystem, as the
// sync-wait window drives it; that window (cached as "Top栏") implements it.
class Top栏接口 {
 public:
  virtual ~Top栏接口() = default;
  // Presses the bottom-bar button at that position, counted from 0.
  virtual void 底部栏切换(int index) = 0;
  // The bottom-bar buttons in tab order (null where one is gone).
  virtual std::vector<单选按钮*> 底部栏按钮列表() = 0;
};
