#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "weapons/families2/兽群释放.h"

namespace eng {
class CanvasScaler;
}
class 手枪子弹;
class 轩辕剑子弹;

// The flying sword: when its cooldown is full and none of its swords is
// out, it throws 一次发射数量 homing swords one after another; each keeps
// turning toward a random segment, pierces everything and vanishes after
// its flight time. Its formation affix adds herds of straight swords rising
// from below the screen, on a cooldown of their own. The battle tutorial's
// rescue teaches it.
class 轩辕剑 : public Base武器 {
 public:
  bool 轩辕剑阵 = false;
  float 轩辕剑阵冷却 = 0;
  float cur轩辕剑阵冷却 = 0;
  float 轩辕剑阵发射中冷却 = 0;
  int 轩辕剑阵数量 = 0;
  float 轩辕剑阵速度 = 0;
  float 轩辕剑飞行时间 = 0;  // 参数2 of the level row / 100
  float 轩辕剑阵发射间隔 = 0.3f;
  float 轩辕剑发射间隔 = 0.25f;
  int cur轩辕剑阵数量 = 0;
  兽群释放::缩放缓存 canvasScaler;
  int 轩辕剑阵发射中 = 0;  // 0 releasing a herd, 1 waiting

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  // One homing volley of c swords (nobody waits for it).
  eng::Task<> 开局2把剑(int c);
  轩辕剑子弹* 发射一把剑(float randomx = 0);
  手枪子弹* 触发轩辕剑阵发射一把剑();
  static std::string Get子弹路径() { return "武器/云霄飞剑/轩辕剑子弹"; }
  static std::string Get子弹路径轩辕剑阵() { return "武器/云霄飞剑/轩辕剑阵"; }
  eng::CanvasScaler* GetCanvasScaler();

 private:
  static eng::Task<> 齐射(轩辕剑* self, std::weak_ptr<char> alive, int c);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
