#pragma once

#include <optional>
#include <string>

#include "engine/json/FieldTable.h"
#include "player/Task数据.h"
#include "player/可空值.h"

// The game server's reply to a task-record download: a whole task record.
class ServerGetTask {
 public:
  class Data {
   public:
    Task数据 json_data;
    int updated_at = 0;
  };

  int code = 0;
  std::optional<std::string> message;
  Data data;
};

ENG_FIELDS(ServerGetTask::Data, json_data, updated_at)
ENG_FIELDS(ServerGetTask, code, message, data)
