#pragma once

#include <functional>
#include <vector>

#include "weapons/families1/手枪.h"

// The starting weapon of the second dungeon kind: volleys in a column, and
// the wheel results of that kind fired as rows of up to three bullets.
class 副本2手枪 : public 手枪 {
 public:
  // Bullet-level thresholds that decide how many bullets stand side by side.
  std::vector<int> 子弹排数{24, 64, 99999};
  // Seconds between wheel volleys; replaced by every arriving bullet's.
  float 发射间隔 = 0.2f;

  void 主觉发射子弹有连发() override;
  const std::string& Get子弹路径() const override;
  void 整理子弹(const std::vector<eng::Transform*>& 子弹集合, float 间距) override;

  // Fires a wheel result of 子弹Level bullets, then calls 手动控制移动.
  eng::Task<> 发射副本2子弹(int 子弹Level, std::function<void()> 手动控制移动);

 private:
  static eng::Task<> 轮盘过程(副本2手枪* self, int 子弹Level, std::function<void()> 手动控制移动);
};
