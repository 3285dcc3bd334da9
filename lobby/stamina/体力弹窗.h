#pragma once

#include <functional>

#include "battle/neighbours/体力弹窗接口.h"
#include "core/base_window/BaseWindow.h"
#include "engine/json/FieldTable.h"

// The stamina popup: 15 stamina for jade or 30 for a rewarded ad, each
// within a daily limit. After a purchase it runs the action it was set up
// with once (a level start waiting for stamina) and closes. Past a limit
// the button is greyed and the purchase refused.
class 体力弹窗 : public BaseWindow {
  ENG_COMPONENT(体力弹窗)

 public:
  体力弹窗() = default;
  体力弹窗(const 体力弹窗& o) = default;

  int 每日钻石购买次数 = 10;
  int 每日视频购买次数 = 10;
  int 钻石价格 = 50;
  static constexpr int k钻石体力 = 15;
  static constexpr int k视频体力 = 30;
  std::function<void()> Call;

  void SetUp(std::function<void()> 消耗体力做什么);
  void 钻石购买体力();
  void 视频买体力();
  int 钻石剩余() const;
  int 视频剩余() const;

 protected:
  void Awake() override;

 private:
  void 刷新按钮();
  void 购买完成();
};

ENG_FIELDS_DERIVED(体力弹窗, BaseWindow, 每日钻石购买次数, 每日视频购买次数, 钻石价格)

// The battle's and the lobby's door to the popup: opens it and hands it
// the action.
class 体力弹窗应答 : public 体力弹窗接口 {
 public:
  bool SetUp(std::function<void()> 消耗体力做什么) override;
};
