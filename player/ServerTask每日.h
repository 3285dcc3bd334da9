#pragma once

#include <string>

#include "engine/json/FieldTable.h"

// A daily task inside the compact task form.
class ServerTask每日 {
 public:
  int key = 0;
  int p = 0;
  bool reward = false;
  std::string date;
};

ENG_FIELDS(ServerTask每日, key, p, reward, date)
