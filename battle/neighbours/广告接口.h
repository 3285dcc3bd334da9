#pragma once

#include <functional>
#include <string>

#include "player/广告目的.h"

// The rewarded-ad service 广告Help of the launch layer, as the battle's paid
// uses (the guard skills) ask it. startup层::安装 fills it; until then no
// ad can be watched: the answer is false at once.
class 广告接口 {
 public:
  virtual ~广告接口() = default;
  // 广告Help.播放广告(目的, 结果, 时效, 可以用券): 结果 (may be null) hears
  // the outcome once.
  virtual void 播放广告(const std::string& 目的, std::function<void(bool)> 结果, 广告时效 时效, bool 可以用券) {
    (void)目的;
    (void)时效;
    (void)可以用券;
    if (结果) 结果(false);
  }
};
