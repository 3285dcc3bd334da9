#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/persisted_record/组合类3.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The confirm dialog: a translated title, a plain explanation, up to as
// many buttons as the template has (label and optional icon each) and a row
// of shown objects (reward cells, taken from the object pool). The pressed
// button's index goes to the callback. The caller opens the dialog first,
// then calls SetUp.
class Base确认界面 : public BaseWindow {
  ENG_COMPONENT(Base确认界面)

 public:
  using 按钮形象 = 组合类3<场景引用<eng::Image>, 场景引用<ZanvLocalization::本地化组件txt>, 场景引用<eng::GameObject>>;

  Base确认界面() = default;
  Base确认界面(const Base确认界面& o);

  场景引用<ZanvLocalization::本地化组件txt> Title;
  场景引用<eng::Text> 说明;
  // (icon, label, button object) of each button, in index order.
  std::vector<按钮形象> 按钮的形象;
  场景引用<eng::GameObject> 展示节点;
  std::vector<eng::Ref<eng::GameObject>> cur展示obj;
  std::function<void(int)> cur执行;

  // p holds (label, icon path) of button 0, then of button 1, …; a label
  // that is a whole number (a price) is shown as it is, any other as a text
  // id; an empty label leaves its button hidden.
  void SetUp(const std::string& title, const std::string& 说明文本, std::function<void(int)> 执行逻辑,
             const std::vector<eng::GameObject*>& 展示obj, const std::vector<std::string>& p);
  // A button was pressed: the dialog closes, then the callback gets i.
  void 点击触发(int i);
  // Also gives the shown objects back to the pool under their names.
  void CloseWindow() override;

 protected:
  void Awake() override;

 private:
  void setup格式(const std::vector<std::string>& p);
  void setup展示(const std::vector<eng::GameObject*>& 展示obj);
};

ENG_FIELDS_DERIVED(Base确认界面, BaseWindow, Title, 说明, 按钮的形象, 展示节点)

// The cover shown while a rewarded ad loads: it pauses the game (pause key
// "广告") while open, unless the game was paused already.
class 广告加载 : public BaseWindow {
  ENG_COMPONENT(广告加载)

 public:
  // The time scale when it opened.
  float curT = 0.f;

  void OpenWindow() override;
  void CloseWindow() override;
};

// 广告加载 has no fields of its own: templates set the window fields.
