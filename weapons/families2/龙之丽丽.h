#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 龙之丽丽子弹;
class 龙之力子弹;

// Dragon Lili: each volley releases small flying dragons from the hero a
// quarter second apart; each flies its flight time, steering toward random
// segments with a tail of pieces following its path, picks another carriage
// after hitting its target's, and may split on its first hit. Black dragons
// (an affix) burn what they hit. The cooldown runs only while no dragon flies.
class 龙之丽丽 : public Base武器 {
 public:
  bool 轩辕剑阵 = false;
  float 轩辕剑阵冷却 = 0;
  float cur轩辕剑阵冷却 = 0;
  int 轩辕剑阵数量 = 0;
  int 轩辕剑阵速度 = 0;
  float 龙飞行时间 = 0;
  bool 黑龙 = false;
  float 黑龙灼烧伤害 = 1;
  float 黑龙灼烧时间 = 3;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  eng::Task<> 开局2把剑(int c);
  龙之丽丽子弹* 发射一把剑(float randomx);
  // Asked on every hit: kept texts rather than one built each time.
  const std::string& Get子弹路径() const {
    static const std::string black = "武器/龙之丽丽/龙之力子弹黑龙", plain = "武器/龙之丽丽/龙之丽丽";
    return 黑龙 ? black : plain;
  }
  std::string 尾巴路径() const { return 黑龙 ? "武器/龙之丽丽/龙之丽丽黑尾巴" : "武器/龙之丽丽/龙之丽丽尾巴"; }
  void 不可继承子子弹词条(子弹* b) const;
  // The black dragons' burn tick before the element counter.
  int Get黑龙灼烧伤害() const;
  // The older dragon's end of flight: it goes at once.
  void 时间到回炉重造(龙之力子弹* b);

 private:
  static eng::Task<> 齐射(龙之丽丽* self, std::weak_ptr<char> alive, int c);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
