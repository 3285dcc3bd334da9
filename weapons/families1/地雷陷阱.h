#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

class 地雷陷阱子弹;
class 车厢;

// The mine trap: a volley lays mines one after another, each thrown from
// the hero to a random point of the mine area (battle layer 4), where it
// rests; a carriage that touches one sets it off. Affixes add a big
// explosion, thunder strikes on the carriage that set it off and bouncing
// split bullets. The next cooldown counts from the end of the volley.
class 地雷陷阱 : public Base武器 {
 public:
  bool 开始冷却 = false;
  eng::Ref<M1::CompLayer> 地雷层级;
  float 呆多久 = 0;
  float 雷电速度 = 0;
  bool 地雷爆炸 = false;
  bool 地雷雷电 = false;
  bool 大量分裂 = false;
  float 地雷爆炸攻击力 = 0;
  int 雷霆数量 = 1;
  int 弹射次数 = 0;

  void 发射子弹() override;
  void 武器攻击距离(float f) override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;
  virtual std::string Get子弹路径() const { return "武器/天雷/地雷陷阱"; }
  virtual std::string Get反射子弹路径() const { return "武器/天雷/地雷陷阱子弹"; }

  // One volley of count mines, thrown Set陷阱 by Set陷阱.
  eng::Task<> 开局2把剑(int count);
  地雷陷阱子弹* 发射一把剑();
  void 不可继承子子弹词条(子弹* b) const;
  int Get雷霆之力攻击() const;
  int Get地雷爆炸攻击() const;
  static std::string Get雷霆巨力子弹路径() { return "武器/天雷/地雷爆炸"; }
  static std::string Get地雷雷电子弹路径() { return "武器/天雷/地雷雷霆"; }

  // Where a mine lands: a uniform point of the mine layer's rectangle.
  eng::Vec2 随机落点() const;

 private:
  static eng::Task<> 齐射(地雷陷阱* self, std::weak_ptr<char> alive, int count);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
