#pragma once

#include <memory>
#include <vector>

#include "config/config_enums.h"
#include "engine/core/Seam.h"

struct 武器词条Data;
class 龙头接口;

// One affix learned for the whole battle (an entry of 战场管理.学习的开局词条),
// as far as the dragon-skill triggers read it.
struct 开局词条摘要 {
  词条类别 类别 = 词条类别::专属;  // the affix row's Get词条类型
  int 参数1 = 0;
};

// The running battle as the tables see it. Filled by the battle core
// (battle/: 战场管理, which installs itself when it is created in the battle
// scene and keeps the registration as a member, so that its destruction
// uninstalls it).
//
// Nothing installed: no battle runs; 临时Instance() is null. The defaults
// below are what a battle that offers nothing answers: the test switch off,
// no learned affix, no dragon head, and the chaos affixes' operations do
// nothing.
class 战场管理接口 {
 public:
  virtual ~战场管理接口() = default;
  // The scene's test switch: every dragon-skill trigger fires.
  virtual bool 测试必定触发技能() const { return false; }
  virtual std::vector<开局词条摘要> 学习的开局词条() const { return {}; }
  // The same into `out` (emptied first), whose storage a caller asking on
  // every blow keeps.
  virtual void 填入开局词条(std::vector<开局词条摘要>& out) const { out = 学习的开局词条(); }

  // Appends an affix row to 学习的开局词条: learned for the whole battle.
  virtual void 添加开局词条(std::shared_ptr<武器词条Data> data) { (void)data; }
  // all龙头: the living dragon heads.
  virtual std::vector<龙头接口*> all龙头() const { return {}; }
  // 战场管理.随机封印武器: seals one of the hero's weapons at random for `time`
  // seconds (-1 from a chaos affix).
  virtual void 随机封印武器(float time) { (void)time; }
  // 战场管理.Show词条面板: opens the affix choice of that chest kind.
  virtual void Show词条面板(宝箱类型 type) { (void)type; }
  // 战场管理.Set龙减速并还原: slows the dragons (with the freeze effect) for
  // `time` seconds of game time; returns at once.
  virtual void Set龙减速并还原(float time) { (void)time; }

  // The running battle, or null when none is installed.
  static 战场管理接口* 临时Instance() {
    return eng::Seam<战场管理接口>::Installed() ? &eng::Seam<战场管理接口>::Get() : nullptr;
  }
};
