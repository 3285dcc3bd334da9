#pragma once

#include <memory>

#include "battle/neighbours/战场Ui接口.h"
#include "battle/战场管理.h"
#include "engine/core/Seam.h"

namespace test {

// A HUD whose intro is over at once; counts what the battle asked of it.
struct HudStandIn : 战场Ui接口 {
  int opened = 0;
  int started = 0;
  int resumed = 0;
  bool 打开() override {
    ++opened;
    return true;
  }
  void 开始游戏(关卡Data&) override {
    ++started;
    if (战场管理* b = 战场管理::GetInstance()) b->动画播放完成();
  }
  void 继续副本2游戏() override { ++resumed; }
};

}  // namespace test
