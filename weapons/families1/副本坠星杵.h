#pragma once

#include "weapons/families1/坠星杵.h"

// The dungeon's falling-star pestle: its stars only strike and, once
// learnt, burn; they never make fire columns, fireballs or blue-star rolls.
class 副本坠星杵 : public 坠星杵 {
 public:
  bool 副本灼烧 = false;

  void 添加词条(const 武器词条Data& data) override;
  std::string Get子弹路径() const override { return "武器/坠星杵/副本坠星杵子弹"; }
};
