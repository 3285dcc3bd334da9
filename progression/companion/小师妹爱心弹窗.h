#pragma once

#include <optional>
#include <string>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类3.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "progression/companion/Buff显示.h"

// The popup of a companion offering a fruit: the fruit's effect line in
// the frame of its quality, a claim and a claim after an ad. Claiming
// starts the seat's fruit buff and sends the companion to rest.
class 小师妹爱心弹窗 : public BaseWindow {
  ENG_COMPONENT(小师妹爱心弹窗)

 public:
  小师妹爱心弹窗() = default;
  小师妹爱心弹窗(const 小师妹爱心弹窗& o);

  场景引用<eng::GameObject> 领取buff按钮;
  场景引用<eng::GameObject> 广告按钮;
  场景引用<eng::GameObject> 关闭按钮;
  场景引用<eng::Image> 品质1粉色;
  场景引用<eng::Image> 品质2红色;
  场景引用<Buff显示> buff显示列表;
  场景引用<eng::GameObject> 播放广告失败提示;

  // Runtime.
  std::optional<组合类3<int, std::string, std::string>> 当前座位数据;
  int 当前序号 = 0;

  void 设置打开位置的序列号(int 序号);
  void 领取buff();
  void 看广告领取奖励();

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(小师妹爱心弹窗, BaseWindow, 领取buff按钮, 广告按钮, 关闭按钮, 品质1粉色, 品质2红色, buff显示列表, 播放广告失败提示)
