#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"

struct 保安技能Data;
class Player;

// A guard skill: a hero skill the player triggers by hand (the HUD's
// buttons), built on the weapon base so it can make pooled bullets under
// the bullet layer. The hero keeps it in 主动技能, never in 装备的武器, so it
// is never ticked; it has no id, cooldown or affixes (the base Init never
// runs for it). Each use is free or paid for with a rewarded ad.
class 保安武器 : public Base武器 {
 public:
  std::shared_ptr<保安技能Data> 技能Data;
  // Unlocked: the HUD greys a locked skill; the skill does not look at it.
  bool 有效 = false;

  // The hero's battle preparation sets it up from its row.
  void Init保安技能(std::shared_ptr<保安技能Data> data, Player* 主角, bool 已解锁);
  // One use: free at once (then call(true) and the bus event with the
  // purpose), else after a watched ad (call(b); nothing runs on false).
  void 动画执行(std::function<void(bool)> call, bool 免费);
  // The ad purpose and event text: "保安技能" followed by the class name.
  std::string 目的() const;
  // The class name ("全屏伤害", "冻结", "击退").
  virtual std::string 技能名() const { return ""; }

  // The skill's effect, without any ad or event; nothing in the base.
  virtual void 执行() {}

  // A skill's bullet keeps its template speed and numbers: the skill has
  // no level row, so the weapon's bullet numbers (all 0) are not handed on.
  using Base武器::创建并初始化子弹;
  子弹* 创建并初始化子弹(const std::string& path, bool 显示等待, const 子弹类型& 类型) override;

 protected:
  // The row's 参数 (0 without a row).
  float 参数() const;

 private:
  // An ad's late answer finds the skill gone through this.
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
