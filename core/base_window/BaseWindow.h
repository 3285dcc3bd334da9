#pragma once

#include <string>

#include "core/base_window/动态加载Window组件.h"
#include "core/base_window/窗口动效方式.h"
#include "core/neighbours/ui/界面动效接口.h"
#include "core/object_pool/场景引用.h"
#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"
#include "engine/ui/ScrollRect.h"

// The base of every screen and popup: a component on the window's root
// object, created and cached by the window manager. It knows its interface
// layer, whether it is a popup, its open and close presentation and its
// bundle-backed parts; the manager opens, closes, tab-switches and scrolls
// it through the virtual operations, which windows override and call.
//
// Parts are named in the template by paths relative to the window's object
// (see 场景引用).
class BaseWindow : public eng::Component {
  ENG_COMPONENT(BaseWindow)

 public:
  BaseWindow() = default;
  // Copies the configuration; references into the window's own tree
  // follow the copy.
  BaseWindow(const BaseWindow& o);

  场景引用<动态加载Window组件> AssetBundle加载;
  int Layer = 0;
  bool is弹窗 = false;
  int 底部栏下标 = 0;
  std::string 滚动区域跳转区域名称;
  场景引用<eng::ScrollRect> scrollRect;
  bool 动态加载打开转场 = true;
  场景引用<eng::GameObject> 通用掩码;
  场景引用<eng::GameObject> 主体;
  场景引用<eng::GameObject> 关闭提示文本;
  打开方式 打开动效 = 打开方式::轻微弹跳;
  eng::Vec2 偏移量;
  std::string 打开动画名称;
  关闭方式 关闭动效 = 关闭方式::中心缩小;
  std::string 关闭动画名称;
  场景引用<eng::Animator> 动画;
  bool 受时间影响 = false;
  动效对 当前动Tween;
  bool isOpen = false;

  virtual void OpenWindow();
  virtual void CloseWindow();
  // Stores Index - 1 as the selected bottom tab.
  virtual void 切换底部栏Toggle(int Index);
  virtual void 跳转目标滚动区域(const std::string& 目标名称);
  virtual void 执行跳转滚动区域() {}

  // The bundle-backed open: hides the window, loads its bundle parts and
  // opens it when they loaded, the loading was not given up and the window
  // still exists. Yields whether it opened.
  eng::Task<bool> 动态打开();
  // Deactivates the window and raises "CloseWindow" with it.
  void 关闭核心();
  void 播放动画(const std::string& 动画名称);
  // Stops both presentation tweens at their end state.
  void 清除动效();

  // Parts as the template names them (null when absent).
  eng::GameObject* 主体对象() const { return 主体.Get(this); }
  eng::GameObject* 掩码对象() const { return 通用掩码.Get(this); }
  eng::GameObject* 提示对象() const { return 关闭提示文本.Get(this); }
  动态加载Window组件* 动态加载组件() const { return AssetBundle加载.Get(this); }
  // A close preset is still playing.
  bool 关闭中() const { return 关闭动效中.IsActive(); }

 private:
  static eng::Task<bool> 动态打开过程(eng::Ref<BaseWindow> self, eng::Ref<动态加载Window组件> 加载);

  // The close preset now playing; a reopen ends it so that its completion
  // does not close the reopened window.
  eng::Tween 关闭动效中;
  int 开关次数 = 0;
};

ENG_FIELDS(BaseWindow, AssetBundle加载, Layer, is弹窗, 底部栏下标, scrollRect, 动态加载打开转场, 通用掩码, 主体, 关闭提示文本,
           打开动效, 偏移量, 打开动画名称, 关闭动效, 关闭动画名称, 动画, 受时间影响)
