#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/neighbours/引导界面接口.h"
#include "core/base_window/BaseWindow.h"
#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The tutorial overlay laid over every screen, in the lobby and in battle:
// one guide dialogue at a time (the system's box or the guard's), masks in
// five states that dim the screen and block or pass taps, a countdown that
// closes a dialogue by itself, the first battle's opening eye, a focus
// cut-out that shrinks onto a target, a live copy of a button above the
// mask, the named guide fingers and the weapon tutorial's one-click
// upgrade. It holds no step logic: the tutorial table and the screens say
// what to show.
class 引导界面 : public BaseWindow, public 引导界面接口 {
  ENG_COMPONENT(引导界面)

 public:
  引导界面() = default;
  引导界面(const 引导界面& o);

  using 物体引用 = 场景引用<eng::GameObject>;

  // ---- state ----
  std::function<void()> 关闭窗口的事件;
  bool 点击关闭了 = false;
  eng::Ref<M0::GameButton> 拷贝;
  std::string 战场五行引导Key = "战场五行引导Key";
  std::string animationName = "animation";
  std::vector<物体引用> 点击跳过按钮;

  // ---- template parts ----
  物体引用 系统对话框;
  物体引用 保安对话框;
  场景引用<ZanvLocalization::本地化组件txt> 系统对话文本;
  场景引用<ZanvLocalization::本地化组件txt> 保安对话文本;
  场景引用<eng::Button> 系统对话框按钮;
  场景引用<eng::Button> 保安对话框按钮;
  场景引用<eng::Button> 蒙版按钮;
  物体引用 蒙版上半部分;
  物体引用 蒙版下半部分;
  物体引用 蒙版3;
  物体引用 默认系统对话框位置;
  物体引用 学习词条系统对话框位置;
  物体引用 升级等级对话框位置;
  物体引用 解锁新功能对话框位置;
  物体引用 左右滑动引导动画;
  物体引用 使用轩辕剑按钮;
  物体引用 角色系统弱引导手指;
  物体引用 角色装备弱引导手指;
  物体引用 角色穿上装备弱引导手指;
  物体引用 角色升级天赋引导手指;
  物体引用 武器升级引导手指;
  物体引用 主线任务引导手指;
  物体引用 战场五行克制弱引导;
  物体引用 太难了困难弱引导;
  物体引用 太难了升级弱引导;
  物体引用 简单Bg;
  物体引用 一键升级父节点;
  物体引用 一键升级按钮;
  物体引用 回到战场按钮;
  场景引用<eng::SkeletonGraphic> 升级动画;
  物体引用 拷贝操作;
  物体引用 掩码聚焦;
  场景引用<eng::Image> 掩码聚焦Img;
  场景引用<eng::Image> 聚焦Img阻止点击;
  场景引用<eng::SkeletonGraphic> skeletonAnimation;

  static constexpr const char* 系统 = "系统";

  // ---- what the tutorial table and the screens call ----
  void SetUp(const std::string& 对话标题, const std::string& 内容, const std::string& 说话的人, int 蒙版状态,
             int 关闭时间, std::function<void()> 关闭后的事件, std::function<void()> 需要同时执行的事件) override;
  void 设置蒙版状态(int 状态) override;
  void 关闭对话框();
  void 播放睁眼(std::function<void()> action) override;
  // The focus shrinks from the whole overlay onto the target in 0.5 s.
  eng::Task<> Show聚焦(eng::Image* img);
  eng::Task<> 拷贝点击操作(M0::GameButton* tran, std::string key);
  void 关闭引导();
  void 设置简单手指(const std::string& key, bool 状态) override;
  void 设置角色系统弱引导状态(bool 状态) override;
  void 设置角色装备弱引导手指状态(bool 状态) override;
  void 设置角色穿上装备弱引导手指状态(bool 状态) override;
  void 设置武器升级引导手指状态(bool 状态) override;
  void 设置主线任务引导手指状态(bool 状态) override;
  void 设置角色升级天赋引导手指状态(bool 状态) override;
  void 设置战场五行克制弱引导状态(bool 状态) override;
  void 设置太难了连续失败弱引导状态(bool 状态, bool 困难) override;
  bool 五行引导() const;
  void 引导武器一键升级(int i);
  void 点击一键升级();
  void OnClick回到战场();
  void 对话框缩小放大();

  bool 角色系统弱引导显示中() const override;
  bool 显示中() const override;
  void 设置左右滑动引导(bool 显示) override;
  void 关闭窗口() override { CloseWindow(); }
  // Runs on the overlay: it ends when the overlay or the target goes.
  void 聚焦(eng::Image* img) override { (void)Show聚焦(img); }

  void CloseWindow() override;

  // The countdown of the current dialogue is running.
  bool 倒计时中() const { return 倒计时代_ != 0 && 倒计时运行_; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  static eng::Task<> 倒计时(eng::Ref<引导界面> self, int 代, float 秒);
  static eng::Task<> 等待睁眼(eng::Ref<引导界面> self, std::function<void()> action);
  void 停止倒计时();
  void 显示对象(const 物体引用& r, bool on);
  void 设置按钮可点(bool on);
  void 销毁拷贝();

  int 倒计时代_ = 0;
  bool 倒计时运行_ = false;
  int 睁眼代_ = 0;
  int 聚焦代_ = 0;
  int 拷贝代_ = 0;
};

ENG_FIELDS_DERIVED(引导界面, BaseWindow, 战场五行引导Key, animationName, 点击跳过按钮, 系统对话框, 保安对话框, 系统对话文本,
                   保安对话文本, 系统对话框按钮, 保安对话框按钮, 蒙版按钮, 蒙版上半部分, 蒙版下半部分, 蒙版3,
                   默认系统对话框位置, 学习词条系统对话框位置, 升级等级对话框位置, 解锁新功能对话框位置, 左右滑动引导动画,
                   使用轩辕剑按钮, 角色系统弱引导手指, 角色装备弱引导手指, 角色穿上装备弱引导手指, 角色升级天赋引导手指,
                   武器升级引导手指, 主线任务引导手指, 战场五行克制弱引导, 太难了困难弱引导, 太难了升级弱引导, 简单Bg,
                   一键升级父节点, 一键升级按钮, 回到战场按钮, 升级动画, 拷贝操作, 掩码聚焦, 掩码聚焦Img, 聚焦Img阻止点击,
                   skeletonAnimation)
