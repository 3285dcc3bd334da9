#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/level_tables/关卡配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Layout.h"

class Comp奖励Icon;
class 广告改变Button;

// The idle-reward popup: time away accumulates from the stored moment "离线"
// up to MaxH hours and is worth a share of the sweep reward of the latest
// cleared level; a claim grants it and restarts the clock. It also offers
// sweeps of that level, paid with stamina or an ad, each within its own
// daily limit. Time runs on the boot object's server-anchored clock.
class 离线弹窗 : public BaseWindow {
  ENG_COMPONENT(离线弹窗)

 public:
  离线弹窗() = default;
  离线弹窗(const 离线弹窗& o);

  static constexpr const char* 离线Key = "离线";
  static constexpr const char* 体力扫荡Key = "体力扫荡";
  static constexpr const char* 视频扫荡Key = "离线扫荡";

  场景引用<eng::GridLayoutGroup> 扫荡奖励组;
  场景引用<eng::GridLayoutGroup> 离线奖励组;
  eng::Vec2 框大小{150, 150};
  场景引用<eng::GameObject> 收益节点;
  场景引用<eng::GameObject> 扫荡奖励节点;
  int 视频限制 = 2;
  int 体力限制 = 30;
  int 一次体力消耗 = 1;
  场景引用<ZanvLocalization::本地化组件txt> 当前时间;
  场景引用<ZanvLocalization::本地化组件txt> 视频观看次数;
  场景引用<ZanvLocalization::本地化组件txt> 扫荡次数;
  int MaxH = 8;
  int 更新秒数 = 60;
  bool 每分钟更新 = false;
  场景引用<eng::GameObject> 体力扫荡Obj;
  场景引用<eng::GameObject> 视频扫荡Obj;
  场景引用<eng::GameObject> NoTimeObj;
  场景引用<广告改变Button> 广告改变按钮;
  // The claim button; in the template it carries the name of what it does.
  场景引用<eng::GameObject> 领取按钮;
  场景引用<eng::GameObject> 关闭按钮;

  // Runtime.
  std::vector<Comp奖励Icon*> all奖励;
  std::vector<Comp奖励Icon*> 扫荡奖励;
  // Unix seconds of the start of the accumulated time.
  int64_t user记录 = 0;
  bool 最大收益 = false;
  float curt = 0;

  void OpenWindow() override;
  void CloseWindow() override;

  void 离线奖励OnClick();
  void 体力扫荡();
  void 视频扫荡();
  void NoTimesOnClick();

  // The level whose sweep reward is used; none when the chapter has no levels.
  关卡Data* Get当前奖励关卡() const;
  float 几倍奖励() const;
  // Seconds since user记录, never below 0.
  int64_t 已离线秒数() const;

  // The game clock: server-anchored Unix seconds.
  static int64_t 现在();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void 倒计时Init();
  void 显示时间();
  void SetUp();
  void 扫荡计数();
  void 扫荡预设奖励();
  void 回收格子();
  void 扫荡一次(bool 视频);
  static eng::Task<> 奖励依次出现(eng::Ref<离线弹窗> self, bool 离线);
};

ENG_FIELDS_DERIVED(离线弹窗, BaseWindow, 扫荡奖励组, 离线奖励组, 框大小, 收益节点, 扫荡奖励节点, 视频限制, 体力限制,
                   一次体力消耗, 当前时间, 视频观看次数, 扫荡次数, MaxH, 更新秒数, 每分钟更新, 体力扫荡Obj, 视频扫荡Obj,
                   NoTimeObj, 广告改变按钮, 领取按钮, 关闭按钮)
