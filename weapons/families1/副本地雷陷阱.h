#pragma once

#include "weapons/families1/地雷陷阱.h"

// The dungeon's mine trap: the mine trap with the dungeon's templates (its
// mines play their own explosion and never make a big one).
class 副本地雷陷阱 : public 地雷陷阱 {
 public:
  std::string Get子弹路径() const override { return "武器/天雷/副本地雷陷阱"; }
  std::string Get反射子弹路径() const override { return "武器/天雷/副本地雷陷阱子弹"; }
};
