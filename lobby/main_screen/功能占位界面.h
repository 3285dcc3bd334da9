#pragma once

#include <string>

#include "core/base_window/BaseWindow.h"
#include "engine/json/FieldTable.h"

namespace eng {
class GameObject;
}

// The stand-in of a lobby screen whose feature is still to come: it names
// the feature and says "敬请期待！"; a tap anywhere closes it. Two templates
// use it: "功能占位界面" (a popup, for side entries) and "功能占位全屏" (a
// full screen, for the bottom tabs).
class 功能占位界面 : public BaseWindow {
  ENG_COMPONENT(功能占位界面)

 public:
  功能占位界面() = default;
  功能占位界面(const 功能占位界面& o) = default;

  // The window it stands for, and the feature's text id shown as its title.
  std::string 窗口名;
  void SetUp(const std::string& 窗口, const std::string& 功能);
  // The feature's text id for a window name ("" when none is known).
  static std::string 功能名(const std::string& 窗口);

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(功能占位界面, BaseWindow, 窗口名)

// Opening the lobby's windows by name when their template ships.
namespace 打开或占位 {
// The window's template is shipped.
bool 有模板(const std::string& name);
// Opens the window when its template ships; else nothing. The window.
BaseWindow* 若有(const std::string& name);
// Opens the window when its template ships, else the popup placeholder
// (全屏: the full-screen one) naming its feature. The window opened.
BaseWindow* 打开(const std::string& name, bool 全屏 = false);
// The cached window of that name (none when it was never made).
BaseWindow* 缓存窗口(const std::string& name);
eng::GameObject* 窗口对象(const std::string& name);
}  // namespace 打开或占位
