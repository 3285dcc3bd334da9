#pragma once

#include <string>

#include "engine/json/FieldTable.h"

namespace 启动 {

// The launch options a mini-game host reports when the game starts or
// comes back to the foreground, under the host's own keys, every value a
// text. No host here reports them; the record is the form they would be
// read into (eng::FromJson).
struct 检测数据 {
  std::string scene;
  std::string launch_from;
  std::string location;
  std::string query;
  std::string showFrom;
  std::string subScene;
};

ENG_FIELDS(检测数据, scene, launch_from, location, query, showFrom, subScene)

}  // namespace 启动
