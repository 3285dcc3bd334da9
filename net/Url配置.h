#pragma once

#include <string>

#include "engine/json/FieldTable.h"

// One address configuration of the web-request utility.
struct Url配置 {
  std::string 配置模式;
  std::string url;
  int port = 0;
  std::string project;

  // url, with ":" and the port when there is one.
  std::string 网站() const { return port <= 0 ? url : url + ":" + std::to_string(port); }
  std::string 访问网址() const { return 网站() + "/index.php/" + project; }
};

ENG_FIELDS(Url配置, 配置模式, url, port, project)
