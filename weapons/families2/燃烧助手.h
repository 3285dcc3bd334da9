#pragma once

#include <string>

class 子弹;
class 车厢;
namespace eng {
class GameObject;
}

// The lasting damage the area families leave on a carriage they hit: a new
// burn or bleed, or the running one of the same name renewed in place (its
// life, tick and damage rewritten, its timers restarted) so a carriage never
// carries two of one weapon's.
class 燃烧助手 {
 public:
  // A burn named key ticking 伤害 every 间隔 seconds for 持续 seconds. With
  // 克制 the bullet's element counter turns 基础伤害 into the tick and is
  // passed on; without it 基础伤害 is the tick as it stands. The visual model
  // goes to a new burn only when no segment of the carriage shows one yet.
  static void 灼烧(const 子弹& b, 车厢* 车, const std::string& key, float 基础伤害, float 持续, float 间隔,
                   const eng::GameObject* 特效, bool 克制);
  // A bleed named key of 次数 ticks, 间隔 seconds apart, after the element
  // counter; a carriage already bleeding gets 次数 more ticks of the new
  // damage on every bleed it holds instead.
  static void 流血(const 子弹& b, 车厢* 车, const std::string& key, float 基础伤害, int 次数, float 间隔,
                   const eng::GameObject* 特效);
};
