#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "weapons/families1/坠星类型.h"

class 坠星杵子弹;
class 坠星火柱;
class 坠星火球;

// The falling-star pestle: stars fall from the upper right onto carriages
// that are on screen and strike where they land. Affixes add a blue star
// (its hits may shorten the normal cooldown for a while), a purple star
// (always critical) and a black star (burns), each on its own cooldown,
// and make every star leave a fire column or a fireball where it lands.
// Each kind's cooldown runs only while no star of that kind is alive.
class 坠星杵 : public Base武器 {
 public:
  bool 发射完毕 = true;
  float cur蓝色冷却 = 0;
  float cur紫星冷却 = 0;
  float cur黑星冷却 = 0;
  bool 发射蓝星 = false;
  bool 启动蓝星减冷却 = false;
  float 蓝星减冷却概率 = 0;
  float 蓝星减冷却幅度 = 0;
  float 蓝星减冷却时间 = 0;
  float cur蓝星减冷却时间 = 0;
  bool 发射紫星 = false;
  bool 发射黑星 = false;
  float 蓝星伤害 = 0;
  float 紫星伤害 = 0;
  float 黑星伤害 = 0;
  float 黑星灼烧伤害 = 0;
  float 黑星灼烧间隔 = 0;
  bool 产生火柱 = false;
  float 产生火柱时间 = 0;
  float 火柱伤害 = 0;
  bool 产生火球 = false;
  float 火球存在时间 = 0;
  float 火球伤害 = 0;

  void 发射子弹() override;
  void 添加词条(const 武器词条Data& data) override;
  // The normal star's template.
  virtual std::string Get子弹路径() const { return "武器/坠星杵/坠星杵子弹"; }

  // The normal cooldown, shortened while the blue-star reduction lasts.
  float 坠星冷却() const { return 启动蓝星减冷却 ? 冷却() * (1 - 蓝星减冷却幅度) : 冷却(); }
  eng::Task<> 开局2把剑(int count);
  坠星杵子弹* 发射一把剑(const std::string& path1, 坠星类型 type, float 攻击加成);
  坠星杵子弹* 发射蓝星子弹();
  坠星杵子弹* 发射紫星子弹();
  坠星杵子弹* 发射黑星子弹();
  void 蓝星减冷却();
  坠星火柱* 产生火柱子弹();
  坠星火球* 发射火球子弹();

 private:
  static eng::Task<> 齐射(坠星杵* self, std::weak_ptr<char> alive, int count);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
