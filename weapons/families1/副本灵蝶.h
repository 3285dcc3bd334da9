#pragma once

#include <string>

#include "weapons/families1/灵蝶.h"

// The dungeon's spirit butterflies: the same cycles with their own swords,
// and no heal at a cycle's end.
class 副本灵蝶 : public 灵蝶 {
 public:
  std::string Get轩辕剑灵蝶_群攻() const override { return "武器/灵蝶/副本灵蝶阵群攻子弹"; }
  bool 回血() const override { return false; }
};
