#pragma once

#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"

// The popup that announces a newly unlocked system (the character system or
// the companion system) with its name and icon. Closing it while the
// tutorial's new-feature guide is on marks the announcement as seen, points
// the character tab's finger and goes to the main screen.
class 新功能解锁界面 : public BaseWindow {
  ENG_COMPONENT(新功能解锁界面)

 public:
  enum class 功能列表 { 解锁角色系统 = 0, 解锁小师妹系统 = 1 };

  新功能解锁界面() = default;
  新功能解锁界面(const 新功能解锁界面& o);

  static constexpr const char* 关闭了解锁新功能界面Key = "关闭解锁新功能界面";

  场景引用<ZanvLocalization::本地化组件txt> 新功能说明文本;
  场景引用<ZanvLocalization::本地化组件txt> 新功能文本;
  场景引用<eng::Image> 功能图标;
  // Sprite keys: 0 the character system, 1 the companion system.
  std::vector<std::string> 图标列表;
  场景引用<eng::GameObject> 关闭按钮;

  // The system's name, "解锁功能:{0}" with it and its icon; any other value
  // leaves the window as it was.
  void 设置功能解锁数据(功能列表 功能);
  // The base opening; the main screen's main-task finger goes.
  void OpenWindow() override;
  void CloseWindow() override;

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(新功能解锁界面, BaseWindow, 新功能说明文本, 新功能文本, 功能图标, 图标列表, 关闭按钮)
