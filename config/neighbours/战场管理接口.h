#pragma once

#include <vector>

#include "config/config_enums.h"
#include "engine/core/Context.h"

// One affix learned for the whole battle (an entry of 战场管理.学习的开局词条),
// as far as the dragon-skill triggers read it.
struct 开局词条摘要 {
  词条类别 类别 = 词条类别::专属;  // the affix row's Get词条类型
  int 参数1 = 0;
};

// The running battle as the tables see it. The battle core's battlefield
// manager implements it and registers itself while it lives (Set临时Instance
// with itself when created in the battle scene, with null when destroyed),
// so that no battle means null.
class 战场管理接口 {
 public:
  virtual ~战场管理接口() = default;
  // The scene's test switch: every dragon-skill trigger fires.
  virtual bool 测试必定触发技能() const = 0;
  virtual std::vector<开局词条摘要> 学习的开局词条() const = 0;

  static 战场管理接口* 临时Instance() { return Slot().current; }
  static void Set临时Instance(战场管理接口* battle) { Slot().current = battle; }

 private:
  struct 位置 {
    战场管理接口* current = nullptr;
  };
  static 位置& Slot() { return eng::Context::Current().Service<位置>(); }
};
