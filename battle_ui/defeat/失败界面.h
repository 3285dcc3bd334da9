#pragma once

#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"

class 进度条;

// The revive offer shown when the hero dies with revives left: the revives
// left out of 3, the level's progress, and three ways on: revive by a
// rewarded ad, give up (the failure settlement), or straight home (no
// settlement, no reward). While it shows the battle is paused under
// "失败界面"; closing resumes at the battle's speed.
class 失败界面 : public BaseWindow {
  ENG_COMPONENT(失败界面)

 public:
  失败界面() = default;
  失败界面(const 失败界面& o);

  static constexpr const char* 暂停键 = "失败界面";

  场景引用<ZanvLocalization::本地化组件txt> 剩余次数;
  场景引用<eng::GameObject> 复活按钮;
  场景引用<进度条> GameProcess;
  场景引用<eng::GameObject> 放弃按钮;
  场景引用<eng::GameObject> 主页按钮;

  // "{0}/3" with 3 − count: the denominator is 3 whatever the battle allows.
  void 设置剩余次数(int count);
  void OpenWindow() override;
  void CloseWindow() override;

  // The buttons.
  void 游戏复活();
  void 返回游戏放弃复活();
  void 返回主页();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Tween 脉冲_;
  bool 暂停中_ = false;
};

ENG_FIELDS_DERIVED(失败界面, BaseWindow, 剩余次数, 复活按钮, GameProcess, 放弃按钮, 主页按钮)
