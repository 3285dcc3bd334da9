#pragma once

#include <string>

#include "core/singleton/BaseSingleMono.h"

// The loading controller: the loading transition's state. The loading
// window is not built yet; a transition only marks loading as started or
// stopped and draws its unique id. The window manager reaches it through
// 转场接口, where startup层 installs it.
class 加载管理 : public M0::BaseSingleMono<加载管理> {
  ENG_COMPONENT(加载管理)

 public:
  // Id of the transition now shown, replaced at every 转场1(true).
  std::string 唯一ID;
  // The player gave up the loading; reset by the next transition.
  bool 放弃加载 = false;
  bool 加载中 = false;
  float 加载进度 = 0.f;

  // true: a new transition (new id, progress and give-up reset); false:
  // the transition ends.
  void 转场1(bool 开始);
  // The player gives up the loading on the loading window.
  void 玩家放弃加载() {
    放弃加载 = true;
    加载中 = false;
  }
};
