#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/misc_tables/任务数据.h"
#include "engine/json/Json.h"
#include "tests/config/support/ConfigTest.h"

namespace test {

// A world with stored settings, a manual clock (2026-03-05 10:00, a
// Thursday) and small tables the player records read.
class PlayerTest : public ConfigTest {
 protected:
  static std::shared_ptr<任务Data> Task(int id, int function, int conditionType, int conditionNum, int reward = 0,
                                       int unlock = 0) {
    任务Data r;
    r.id = id;
    r.function = function;
    r.conditionType = conditionType;
    r.conditionNum = conditionNum;
    r.reward = reward;
    r.unlock = unlock;
    return std::make_shared<任务Data>(r);
  }

  // Daily rows 301 to 303, main-line rows 401 to 404, level-select rows 501
  // and 601 (the all-clear ones) and a collection row.
  static std::vector<std::shared_ptr<任务Data>> TaskRows() {
    return {Task(301, 3, 10016, 500), Task(302, 3, 10015, 8), Task(303, 3, 10003, 5),
            Task(402, 4, 10001, 3),   Task(401, 4, 10015, 7), Task(403, 4, 10016, 900),
            Task(404, 4, 10019, 2),   Task(405, 4, 10020, 1), Task(501, 5, 10021, 3, 7001),
            Task(601, 6, 10021, 4, 7002), Task(700, 5, 10009, 1)};
  }
  void UseTaskTable(std::vector<std::shared_ptr<任务Data>> rows = TaskRows()) { Use({Table<任务数据>(std::move(rows))}); }

  // Keys of a JSON object, in order.
  static std::vector<std::string> Keys(const eng::Json& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
  }
};

}  // namespace test
