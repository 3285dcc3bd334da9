#pragma once

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"

// The subscription popup of the main screen: what subscribing brings, and
// a button that closes it. It keeps no state of its own.
class 抖音推荐流直出订阅界面 : public BaseWindow {
  ENG_COMPONENT(抖音推荐流直出订阅界面)

 public:
  抖音推荐流直出订阅界面() = default;
  抖音推荐流直出订阅界面(const 抖音推荐流直出订阅界面& o);

  场景引用<eng::GameObject> 关闭按钮;

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(抖音推荐流直出订阅界面, BaseWindow, 关闭按钮)
