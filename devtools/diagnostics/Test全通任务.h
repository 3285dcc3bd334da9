#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

// A dump of the level-select tasks of the task record, one JSON line each.
class Test全通任务 : public eng::Component {
  ENG_COMPONENT(Test全通任务)

 public:
  struct Test情况 {
    int Id = 0;
    int 普通 = 0;
    int 困难 = 0;
    int 噩梦 = 0;
    int 奖励Id = 0;
    bool 领奖 = false;
    bool 已领奖 = false;
  };
  // The lines it logs.
  std::vector<std::string> Test任务情况();
};

ENG_FIELDS(Test全通任务::Test情况, Id, 普通, 困难, 噩梦, 奖励Id, 领奖, 已领奖)
