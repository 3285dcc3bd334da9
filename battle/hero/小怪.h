#pragma once

#include <memory>

#include "battle/hero/Player.h"

class 车厢;
struct 小怪Data;

// A minion riding a carriage, as far as its rider sets it up: its row and
// its carriage. Its weapon and firing come with the units' subsystem.
class 小怪 : public Player {
  ENG_COMPONENT(小怪)

 public:
  车厢* 所属车厢 = nullptr;
  std::shared_ptr<小怪Data> 配置;

  void SetUp(const 小怪Data* row);
};
