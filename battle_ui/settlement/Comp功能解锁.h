#pragma once

#include <functional>

#include "core/base_window/窗口动效方式.h"
#include "core/localization/本地化组件txt.h"
#include "core/neighbours/ui/界面动效接口.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// A reveal card of what a level unlocked: it comes in in stages (the
// card, then its round base, spinning rays and text bar, then the text
// body, a pulsing button, a finger and decorations) and calls back five
// seconds of real time after its last parts started. The optional parts
// may be left out of a template.
class Comp功能解锁 : public eng::Component {
  ENG_COMPONENT(Comp功能解锁)

 public:
  打开方式 出现方式 = 打开方式::强烈弹动;
  场景引用<eng::GameObject> 圆底;
  场景引用<eng::GameObject> 放射线;
  场景引用<eng::Image> 图标;
  场景引用<eng::Image> 影子;
  场景引用<eng::GameObject> 按钮;
  场景引用<eng::GameObject> 文本底栏;
  打开方式 地栏出现方式 = 打开方式::轻微弹跳快;
  bool 文本后出现 = false;
  场景引用<eng::GameObject> 文本主体;
  场景引用<ZanvLocalization::本地化组件txt> 描述文本;
  场景引用<eng::GameObject> 手指;
  场景引用<eng::GameObject> 装饰物;

  // Plays the reveal; 事件 (may be empty) runs 5 s of real time after the
  // last parts started coming in.
  void 出现效果(std::function<void()> 事件);
  // Stops the endless tweens (rays, button).
  void 停止();

  // The stage reached: 0 none, 1 the card, 2 base, rays and bar, 3 the text and the rest.
  int 阶段() const { return 阶段_; }

 protected:
  void OnDestroy() override;

 private:
  void 第二段();
  void 第三段();
  static eng::Task<> 稍后(eng::Ref<Comp功能解锁> self, int 代, std::function<void()> 事件);
  std::function<void()> 事件_;
  eng::Tween 旋转_;
  eng::Tween 脉冲_;
  动效对 主_;
  int 代_ = 0;
  int 阶段_ = 0;
};

ENG_FIELDS(Comp功能解锁, 出现方式, 圆底, 放射线, 图标, 影子, 按钮, 文本底栏, 地栏出现方式, 文本后出现, 文本主体, 描述文本,
           手指, 装饰物)
