/*
 * Drives the sidebar-reward window from the saved claim state, and lets the host's launch options
 * turn state 0 into 1 (claimable). 首次领取 is the window's copy of User's 侧边栏: Awake reads it, and
 * 标记可领取 sets both and saves before the buttons are refreshed.
 */
#include "startup/minigame_host/抖音侧边栏.h"

#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "ui/widgets/Comp奖励Icon.h"

namespace 启动 {

ENG_REGISTER_COMPONENT(抖音侧边栏)

namespace {

// A missing key gives an empty text, which matches no launch value. A non-string is dumped as
// JSON, so the number 21036 becomes "21036" and does not match "021036".
std::string 文本(const eng::Json& param, const char* key) {
  auto it = param.find(key);
  if (it == param.end()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void 抖音侧边栏::Awake() {
  连接按钮();
  首次领取 = User::Instance().侧边栏;
  刷新按钮(首次领取 != 0);
}

void 抖音侧边栏::OnEnable() {
  告诉主界面(首次领取);
  刷新按钮(true);
}

void 抖音侧边栏::OpenWindow() {
  显示(抖音Obj, true);
  // Built on the first opening and reused later; it has to exist before 填充奖励 runs.
  if (!奖励内容) {
    奖励内容 = std::make_shared<奖励Data>();
    奖励内容->奖励类型 = 奖励类型::指定武器;
    奖励内容->item = 34000;
    奖励内容->Count = 1;
  }
  BaseWindow::OpenWindow();
  填充奖励();
  if (Comp奖励Icon* cell = 奖励格子.Get()) cell->执行动画(nullptr);
}

void 抖音侧边栏::标记可领取() {
  首次领取 = 1;
  User& u = User::Instance();
  u.侧边栏 = 1;
  u.及时保存数据(false);
  刷新按钮(true);
}

void 抖音侧边栏::显示参数判断侧边栏进入(const eng::Json& param) {
  eng::Log::Info("切换前台==============");
  eng::Log::Info(param.dump());
  if (!param.is_object()) return;
  const std::string scene = 文本(param, "scene");
  if (scene == "021036" || scene == "021012" || scene == "101036") {
    // Recorded for a sidebar scene even when the reward is past state 0 and stays as it is.
    侧边栏进入 = true;
    if (首次领取 == 0) {
      标记可领取();
      return;
    }
  }
  if (文本(param, "launchFrom") == "homepage" || 文本(param, "location") == "sidebar_card")
    if (首次领取 == 0) 标记可领取();
}

void 抖音侧边栏::遍历打印字典内容(const eng::Json& param) {
  if (!param.is_object()) return;
  for (auto it = param.begin(); it != param.end(); ++it) {
    if (it->is_object()) {
      eng::Log::Info("键: " + it.key() + "，值为嵌套字典，内容如下：");
      遍历打印字典内容(*it);
      continue;
    }
    const std::string value = it->is_string() ? it->get<std::string>() : it->dump();
    eng::Log::Info("键: " + it.key() + ", 值: " + value);
    if (it.key() == "scene" && value == "0") eng::Log::Info("测试场景");
  }
}

}  // namespace 启动
