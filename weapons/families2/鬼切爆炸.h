#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {
class RectTransform;
}
class 小怪列车;
class 鬼切子弹;

// The ghost cutter: each volley drops wind-sickle fields on segments that
// are on screen; in each field a sickle slashes from edge to edge several
// times, every contact dealing several damage ticks, and a field that ends
// makes the carriages it hit bleed. Damage may grow with every tick of a
// volley. The cooldown runs only while no field is out.
class 鬼切爆炸 : public Base武器 {
 public:
  int 剑气攻击力 = 0;
  int 爆炸伤害 = 0;
  bool 产生爆炸 = false;
  float 鬼切射程 = 0;
  eng::Ref<eng::RectTransform> 层级;
  eng::Ref<小怪列车> 当前目标;
  float 每次间隔 = 0.5f;
  int 一刀砍几下 = 0;
  int 一下扣几次 = 0;
  int Cur递增层数 = 0;
  float 递增伤害幅度 = 0;
  bool 递增伤害 = false;
  int 递增伤害上限 = 0;
  bool 流血 = false;
  int 流血次数 = 0;
  float 流血频率 = 0;
  float 流血伤害 = 0;

  void 发射子弹() override;
  void 武器攻击距离(float f) override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  void 主觉发射子弹有连发();
  eng::Task<> 主角发射子弹();
  // A segment whose picture is inside the bullet layer, or null.
  小怪列车* 找找找();
  鬼切子弹* 砍一刀(eng::Vec2 pos, int 第几刀);
  std::string Get子弹路径() const;
  void 不可继承子子弹词条(子弹* b) const;
  // The growth factor of the next damage tick of the volley (counts it).
  float 下一跳加成();
  float Get伤害加成() { return 下一跳加成(); }
  int Get剑气攻击力();
  int Get爆炸伤害() const;

  // Expires with the weapon: a volley or a tick series that outlives it stops.
  std::weak_ptr<char> 寿命() const { return 活着_; }

 private:
  static eng::Task<> 齐射(鬼切爆炸* self, std::weak_ptr<char> alive);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
