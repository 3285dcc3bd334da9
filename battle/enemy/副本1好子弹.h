#pragma once

#include <string>

#include "battle/enemy/龙主动触发武器.h"

// The first dungeon's helpful skill: a dead chest carriage makes the head
// send down a good bullet whose affix bullets offer the hero a choice. A
// roll only remembers the bullet's template; the chest's direct firing
// launches it.
class 副本1好子弹 : public 龙主动触发武器 {
 public:
  // Remembers the good bullet's template; no cooldown, no animation.
  void 执行(const std::string& path) override;
  using 龙主动触发武器::发射子弹;
  // One good bullet now, its affixes drawn for the chest kind.
  void 发射子弹(宝箱类型 宝箱);
  void Set宝箱类型(宝箱类型 宝箱) override;
};
