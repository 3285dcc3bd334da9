#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "player/ServerTask主线.h"
#include "player/ServerTask每日.h"
#include "player/ServerTask签到数据.h"
#include "player/可空值.h"

class Task数据;

// The compact form of the task record that the game server keeps; what it
// leaves out is rebuilt from the task table on the way back. The main-line
// tasks travel as one cursor, so progress past it is not kept.
class ServerTask {
 public:
  bool I = false;
  std::optional<ServerTask签到数据> sign;
  std::vector<ServerTask每日> daily;
  std::optional<ServerTask主线> main;
  int day = 0;
  int week = 0;
  std::optional<std::string> sday;
  std::optional<std::string> weekone;
  // [reward id, 1 when claimed else 0].
  std::vector<std::vector<int>> dayreward;
  std::vector<std::vector<int>> weekreward;
  // Level-select task id (decimal text) -> reward claimed, in list order.
  eng::Json level = eng::Json::object();
  // [op, op2], then 1 when I is set.
  std::optional<std::vector<int>> op;
  // Completed collection tasks, each less 10000000.
  std::optional<std::vector<int>> collect;

  static ServerTask GetServerTask(const Task数据& t);
  // A new task record from the form, not installed and not saved; none when
  // the form has no sign-in or main-line cursor or a part of the wrong kind.
  std::optional<Task数据> ToTask() const;
  static std::optional<ServerTask> Parse(const std::string& text);
};

ENG_FIELDS(ServerTask, I, sign, daily, main, day, week, sday, weekone, dayreward, weekreward, level, op, collect)
