#pragma once

#include "engine/json/FieldTable.h"

// The main-line cursor of the compact task form: the first task whose
// reward is not taken (or the last one, taken, once all are).
class ServerTask主线 {
 public:
  int key = 0;
  int p = 0;
  bool reward = false;
};

ENG_FIELDS(ServerTask主线, key, p, reward)
