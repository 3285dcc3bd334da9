#pragma once

// What the battle HUD opens in the layers above it: the settings screen
// (lobby) and the developer menu (devtools). Filled by those layers; while
// nothing is installed neither opens and the HUD's buttons do nothing.
class 战场界面跳转接口 {
 public:
  virtual ~战场界面跳转接口() = default;
  // Opens 设置界面 with its button group shown or not; false when there is none.
  virtual bool 打开设置界面(bool 按钮组) {
    (void)按钮组;
    return false;
  }
  // 设置界面.提示卡顿(): the settings point at the performance mode.
  virtual void 设置界面提示卡顿() {}
  // The developer menu host's 静态开启(); false when there is none.
  virtual bool 开启作弊菜单() { return false; }
};
