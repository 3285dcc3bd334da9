#pragma once

#include "engine/json/Json.h"
#include "startup/minigame_host/微信侧边栏.h"

namespace 启动 {

// The other host's sidebar-reward window: the same reward, states and
// claim, with its own decoration shown, the cell's appear animation, no
// first-visit mark, and the host's foreground check, which makes the reward
// claimable for a launch from its sidebar.
class 抖音侧边栏 : public 微信侧边栏 {
  ENG_COMPONENT(抖音侧边栏)

 public:
  static constexpr const char* kName = "抖音侧边栏";

  void OpenWindow() override;
  // The host's launch options on coming to the foreground: "scene"
  // 021036, 021012 or 101036, "launchFrom" "homepage" or "location"
  // "sidebar_card" count as a sidebar launch. Only a reward not yet met
  // (state 0) becomes claimable: a claimed one stays claimed.
  void 显示参数判断侧边栏进入(const eng::Json& param);
  // Prints every entry (nested maps entry by entry) to the log.
  static void 遍历打印字典内容(const eng::Json& param);
  void 检测侧边栏功能() {}

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void 标记可领取();
};

}  // namespace 启动
