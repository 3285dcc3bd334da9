#pragma once

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"

namespace 启动 {

// The popup that asks a player who met the game in the host's feed to
// subscribe to it. Its content is its template's; besides the window base
// it only closes on its close part.
class 抖音推荐流直出订阅界面 : public BaseWindow {
  ENG_COMPONENT(抖音推荐流直出订阅界面)

 public:
  static constexpr const char* kName = "抖音推荐流直出订阅界面";

  抖音推荐流直出订阅界面() = default;
  抖音推荐流直出订阅界面(const 抖音推荐流直出订阅界面& o);

  场景引用<eng::GameObject> 关闭按钮;

 protected:
  void Awake() override;
};

}  // namespace 启动

namespace 启动 {
ENG_FIELDS_DERIVED(抖音推荐流直出订阅界面, BaseWindow, 关闭按钮)
}  // namespace 启动
