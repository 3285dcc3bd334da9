#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/core/Ref.h"

class 小怪列车;
class 贴身武器子弹;

// Damage zones glued to the owner: once, on the first tick after Init, it
// makes 数量 zones that follow the owner and hurt every carriage the
// rectangle test finds inside them.
class 贴身武器 : public Base武器 {
 public:
  bool 只发射一次 = false;
  // The zone's template (the weapon's own zone unless a caller sets another).
  std::string 贴身武器路径 = "武器/贴身武器/贴身武器子弹";
  // Read by the guard companions' steering; the weapon never sets it.
  eng::Ref<小怪列车> 目标;
  int 数量 = 1;
  std::vector<eng::Ref<贴身武器子弹>> 贴身子弹s;
  std::function<void(贴身武器子弹*)> 贴身子弹处理;

  void 发射子弹() override;
  using Base武器::创建并初始化子弹;
  子弹* 创建并初始化子弹(const std::string& path, bool 显示等待, const 子弹类型& 类型) override;
  void Init(Player* 主人, int 武器ID) override;

  void 开局2把剑(int count);
  贴身武器子弹* 发射一把剑();
  void 不可继承子子弹词条(子弹* 子弹) const;
};
