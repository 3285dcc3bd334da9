#pragma once

#include <functional>
#include <vector>

#include "core/buttons/单选按钮.h"

namespace eng {
class Image;
}

// The top bar and bottom tab bar of the main-screen layer, as the sync-wait
// window drives it. Filled by the bar window itself (lobby/: Top栏, which
// installs itself when it is created and holds the registration).
//
// Nothing installed: there is no bar; no tab switches and it has no buttons.
class Top栏接口 {
 public:
  virtual ~Top栏接口() = default;
  // Presses the bottom-bar button at that position, counted from 0.
  virtual void 底部栏切换(int index) { (void)index; }
  // The bottom-bar buttons in tab order (null where one is gone).
  virtual std::vector<单选按钮*> 底部栏按钮列表() { return {}; }
  // Shows or hides the character system's weak-guidance marker.
  virtual void 设置角色系统弱引导状态(bool 状态) { (void)状态; }
  // Shows or hides the weapon-upgrade guidance finger.
  virtual void 设置武器升级引导手指状态(bool 状态) { (void)状态; }

  // ---- settlement exits ----
  // Press the bar's weapon button (weapon deployment).
  virtual void 点击武器按钮() {}
  // Press the character button when it is unlocked; false when it is not (or no bar).
  virtual bool 点击角色解锁() { return false; }
  // Press the challenge button when it is unlocked; false when it is not (or no bar).
  virtual bool 点击挑战解锁() { return false; }

  // ---- the character screen ----
  // Turns the tab bar into a back button (t true) whose press runs the
  // callback, or back into tabs; 关闭顶部栏 also hides the top strip.
  virtual void Set底部返回按钮(bool t, std::function<void()> callback, bool 关闭顶部栏) {
    (void)t, (void)callback, (void)关闭顶部栏;
  }

  // ---- the character screen's guide ----
  // The weapon tab's image, where the guide's focus shrinks to; null without a bar.
  virtual eng::Image* 武器引导节点() { return nullptr; }
};
