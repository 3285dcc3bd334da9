#pragma once

#include <memory>
#include <vector>

#include "battle/enemy/龙主动触发武器.h"
#include "engine/async/Task.h"

class 小怪跟踪子弹;

// Skill 160: a wave of homing bullets at the spawn points of interface
// layer 8, each woken by a fireball from the head; the bullets carry the
// dragon's attack as hit points. No new wave while one of the last lives.
class 龙跟踪多个 : public 龙主动触发武器 {
 public:
  ~龙跟踪多个() override;

  std::vector<eng::Ref<eng::GameObject>> 固定点;
  std::vector<eng::Ref<小怪跟踪子弹>> 这一波的发射;

  void Init龙的子弹(龙头* 主人, int 武器ID) override;
  void 执行(const std::string& path) override;
  void 发射龙子弹() override;
  void 龙子弹开始发射() override;
  小怪跟踪子弹* 发射一把剑();
  void 发射火球子弹(小怪跟踪子弹* 目标);
  // Ends every live bullet of the weapon (the hero died).
  void 清除剩余子弹(Player* p);

 private:
  static eng::Task<> 延迟发射all子弹(龙跟踪多个* self, std::weak_ptr<char> life);
  eng::Ref<Player> 订阅的主角_;
};
