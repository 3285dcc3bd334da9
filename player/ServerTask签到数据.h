#pragma once

#include <string>
#include <vector>

#include "engine/json/FieldTable.h"

// The sign-in inside the compact task form.
class ServerTask签到数据 {
 public:
  std::string start;
  std::string today;
  int days = 0;
  // One [normal reward claimed, ad reward claimed] per day.
  std::vector<std::vector<bool>> infos;
};

ENG_FIELDS(ServerTask签到数据, start, today, days, infos)
