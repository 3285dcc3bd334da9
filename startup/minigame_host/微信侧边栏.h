#pragma once

#include <memory>
#include <string>

#include "config/level_tables/奖励配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"

class Comp奖励Icon;

namespace 启动 {

// The sidebar-launch reward: one weapon, claimed once by a player who
// entered the game from the host's sidebar. Its state is the player
// record's 侧边栏 (0 not entered, 1 claimable, 2 claimed); the window shows
// "前往", "领取" or "已经领取" by it, and the claim grants the weapon and
// writes state 2 in one write, so a kill between them never claims twice.
class 微信侧边栏 : public BaseWindow {
  ENG_COMPONENT(微信侧边栏)

 public:
  static constexpr const char* kName = "微信侧边栏";
  static constexpr const char* k首次键 = "First侧边栏";

  微信侧边栏() = default;
  微信侧边栏(const 微信侧边栏& o);

  // ---- Template parts -------------------------------------------------------
  场景引用<eng::GameObject> 抖音Obj;
  场景引用<eng::GameObject> 微信Obj;
  // Where the reward cell sits.
  场景引用<eng::GameObject> 奖励位置;
  场景引用<eng::GameObject> 前往按钮;
  场景引用<eng::GameObject> 领取按钮;
  场景引用<eng::GameObject> 已经领取;
  场景引用<eng::GameObject> 领取奖励背景;
  场景引用<eng::GameObject> 关闭按钮;
  bool 侧边栏支持 = false;

  // ---- State ----------------------------------------------------------------
  int 首次领取 = 0;
  bool 侧边栏进入 = false;
  // The reward row; the sidebar weapon when none was set.
  std::shared_ptr<奖励Data> 奖励内容;
  // The cell shown (taken from the reward cells' pool).
  eng::Ref<Comp奖励Icon> 奖励格子;

  void OpenWindow() override;
  void 刷新按钮(bool 成功);
  // The claim: in state 1 only.
  void 玩家获得奖励();
  void 领取后();
  bool 侧边栏红点();
  void 侧边栏重置();
  void 刷新侧边栏();
  void 关闭窗口();
  // The way there from state 0: on this platform a hint of where to start.
  void 前往();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Listeners are never copied with a template: each window wires its own.
  void 连接按钮();
  void 显示(场景引用<eng::GameObject>& part, bool on);
  void 填充奖励();
  static void 告诉主界面(int 状态);
};

}  // namespace 启动

namespace 启动 {
ENG_FIELDS_DERIVED(微信侧边栏, BaseWindow, 抖音Obj, 微信Obj, 奖励位置, 前往按钮, 领取按钮, 已经领取, 领取奖励背景, 关闭按钮,
                   侧边栏支持)
}  // namespace 启动
