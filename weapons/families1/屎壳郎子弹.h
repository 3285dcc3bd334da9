#pragma once

#include "weapons/families1/手枪.h"

// The starting weapon of the dung-beetle mode (a weapon despite its name):
// the pistol's bullets in a row, every volley with the attack animation,
// with a burst and an ice affix of its own.
class 屎壳郎子弹 : public 手枪 {
 public:
  void 添加词条(const 武器词条Data& data) override;
  void 主觉发射子弹有连发() override;
  const std::string& Get子弹路径() const override;
  void 整理子弹(const std::vector<eng::Transform*>& 子弹集合, float 间距) override;
};
