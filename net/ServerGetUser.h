#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/json/FieldTable.h"

// The reply of a record download: the stored record's members ("U", "T")
// as texts.
struct ServerGetUser {
  struct Data {
    std::map<std::string, std::string> json_data;
    int64_t updated_at = 0;
  };

  int code = 0;
  std::string message;
  Data data;
};

ENG_FIELDS(ServerGetUser::Data, json_data, updated_at)
ENG_FIELDS(ServerGetUser, code, message, data)
