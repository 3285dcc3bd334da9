#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "weapons/families2/车厢句柄.h"

namespace eng {
class Transform;
}
class 小怪列车;
class 熊猫子弹;
class 熊猫坑子弹;
class 炸弹熊猫子弹;

// The panda: each volley throws a row of panda shells the way the hero
// faces; a shell measures the distance to the nearest carriage ahead, splits
// it into one to three bounces and leaves a crater at every landing, a big
// one at the last. Talents add a stun, a certain critical last crater,
// bigger craters, three bounces always and more hit points; the active
// skill sends bomb pandas to the nearest carriages, which explode together.
class 熊猫 : public Base武器 {
 public:
  std::string 熊猫飞 = "熊大招飞";
  std::string 熊猫爆 = "熊大招爆";
  bool 发射完成 = false;
  bool 触发连发 = false;
  int cur连发 = 0;
  float 连发冷却 = 0;
  std::vector<float> Last路径;
  bool 路径伤害 = false;
  float 飞行速度 = 1;
  bool 天赋2眩晕 = false;
  float 天赋2眩晕时间 = 0;
  int 天赋2眩晕概率 = 0;
  float 炸弹熊猫伤害比例 = 1;
  bool 最后暴击 = false;
  float 坑大小 = 1;
  // The bomb group: its bombs, and the carriages not yet handed out
  // (nearest first) with their middle segment and distance.
  std::vector<eng::Ref<炸弹熊猫子弹>> all子弹;
  struct 目标记录 {
    车厢句柄 车;
    eng::Ref<小怪列车> 列车;
    float 距离 = 0;
  };
  std::vector<目标记录> order;
  bool 环形偏移角度 = true;
  eng::Vec2 环形偏移角度范围{-30, 30};
  int 到位数量 = 0;
  float 就位等待 = 0.1f;

  void 发射子弹() override;
  void 添加词条(const 武器词条Data& data) override;
  virtual void 主觉发射子弹有连发();
  virtual void 整理子弹(const std::vector<熊猫子弹*>& 子弹集合, float 间距);

  eng::Task<> 主角发射子弹(bool b);
  void 连发(int n);
  bool 是否眩晕();
  std::string Get子弹路径() const { return "武器/熊猫/熊猫子弹"; }
  std::string Get坑子弹路径() const { return "武器/熊猫/熊猫坑子弹"; }
  std::string Get炸弹熊猫子弹路径() const { return "武器/熊猫/炸弹熊猫子弹"; }

  熊猫坑子弹* Get熊猫坑子弹();
  void 炸弹熊猫6(int count);
  void 整理炸弹熊猫子弹(const std::vector<炸弹熊猫子弹*>& list, float 间距);
  void 指挥出发();
  void 通知到位();
  小怪列车* Find目标();
  // A bomb left the group (lost on the way or ended).
  void 离开(炸弹熊猫子弹* b);

  std::weak_ptr<char> 寿命() const { return 活着_; }

 private:
  static eng::Task<> 齐射(熊猫* self, std::weak_ptr<char> alive, bool b);
  static eng::Task<> 依次出发(熊猫* self, std::weak_ptr<char> alive, std::vector<eng::Ref<炸弹熊猫子弹>> bombs);
  static eng::Task<> 一起爆炸(熊猫* self, std::weak_ptr<char> alive);
  // Explodes the group once every bomb still in it has arrived.
  void 检查全部到位();
  bool 爆破中_ = false;
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
