#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 火蛇阵子弹;
class 火蛇火球子弹;

// The fire-snake formation: it never shoots from the hero. Each cooldown a
// volley raises formations at random points of its layer (6), one after
// another; each rises, waits for a segment within its range and lobs
// fireballs at it on an arc, which only hurt where they land. Affixes
// lengthen the stay, widen the range, make the fireballs burn and make hit
// carriages vulnerable. The next cooldown counts from the end of the volley.
class 火蛇阵 : public Base武器 {
 public:
  bool 开始冷却 = false;
  float 呆多久 = 5;
  float 攻击范围 = 1;
  bool 火焰灼烧 = false;
  // Recorded by their affix; nothing here reads them yet.
  bool 火焰灼烧伤害递增 = false;
  float 火焰伤害递增幅度 = 0;
  int 火焰伤害递增上限 = 0;
  float 火焰伤害 = 0;
  float 火焰时间 = 0;
  float 火焰间隔 = 0;
  bool 攻击重伤 = false;
  float 攻击重伤时间 = 0;
  float 攻击重伤幅度 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  eng::Task<> 开局2把剑(int count);
  火蛇阵子弹* 发射一把剑();
  static std::string Get子弹路径() { return "武器/火蛇阵/火蛇阵子弹"; }
  火蛇火球子弹* 发射火蛇火球();
  static std::string Get火球路径() { return "武器/火蛇阵/火蛇火球"; }

 private:
  static eng::Task<> 齐射(火蛇阵* self, std::weak_ptr<char> alive, int count);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
