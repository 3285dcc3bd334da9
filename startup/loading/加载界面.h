#pragma once

#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/anim/Animator.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "startup/loading/加载进度条.h"

namespace 启动 {

// The one loading window with its three covers: transition 1 (a plain
// cover with a percentage), transition 2 (level entry and exit: a kind
// icon, a bar and a percentage) and transition 3 (the launch cover with a
// bar and fake progress texts). The loading controller (加载管理) runs it.
// The covers' clips come from the animator controller "转场": "转场idle",
// "转场1start" (its end calls Set动画2完成), "转场1end" (its end calls
// 关闭界面) and "idle".
class 加载界面 : public BaseWindow {
  ENG_COMPONENT(加载界面)

 public:
  enum class 转场类型 { 进入关卡 = 0, 进入副本 = 1, 返回主页 = 2, 强行终止 = 3 };

  // The icon shown by transition 2 for a kind (a sprite key).
  struct 类型图标 {
    转场类型 类型 = 转场类型::进入关卡;
    std::string 图片;
  };

  加载界面() = default;
  加载界面(const 加载界面& o);

  场景引用<eng::Animator> 动画1Ani;
  场景引用<eng::Animator> 动画2Ani;
  场景引用<eng::GameObject> 转场1;
  场景引用<eng::GameObject> 转场2;
  场景引用<eng::GameObject> 转场3;
  场景引用<eng::Text> 进度1;
  场景引用<eng::Text> 进度2;
  场景引用<加载进度条> 进度条1;
  场景引用<加载进度条> 进度条2;
  场景引用<加载进度条> 进度条3;
  场景引用<eng::Image> 图标;
  std::vector<类型图标> 类型图标设置;
  场景引用<eng::GameObject> 刷新图标;
  // Beyond the covers: the way-out button and the fake text of transition 3.
  场景引用<eng::GameObject> 时间太多返回主页;
  场景引用<eng::Text> 转场3假进度;
  bool 动画2完成 = false;

  void 动画1();
  void 动画1退场();
  void 动画2(转场类型 类型);
  void 动画2退场();
  // Hides transitions 1 and 2 and closes the window.
  void 关闭界面();
  void Set动画2完成() { 动画2完成 = true; }
  // The image of transition 3's root, when it has one.
  eng::Image* 转场3图片();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void 显示(场景引用<eng::GameObject>& part, bool on);
  // The clips' end events reach this window through its animators.
  void 确保事件();
  void 绑定事件(eng::Animator* a);
  std::vector<std::pair<eng::Ref<eng::Animator>, int>> 事件绑定_;
};

ENG_FIELDS(加载界面::类型图标, 类型, 图片)
ENG_FIELDS_DERIVED(加载界面, BaseWindow, 动画1Ani, 动画2Ani, 转场1, 转场2, 转场3, 进度1, 进度2, 进度条1, 进度条2, 进度条3, 图标,
                   类型图标设置, 刷新图标, 时间太多返回主页, 转场3假进度)

}  // namespace 启动
