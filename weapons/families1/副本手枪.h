#pragma once

#include "weapons/families1/手枪.h"

// The starting weapon of the first dungeon kind: the pistol with two affixes
// of its own.
class 副本手枪 : public 手枪 {
 public:
  void 添加词条(const 武器词条Data& data) override;
};
