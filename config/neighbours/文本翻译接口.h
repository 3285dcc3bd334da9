#pragma once

#include <functional>
#include <string>

#include "engine/core/Context.h"

// The translation lookup of the interface kit (本地化管理器.获取文本), which
// installs itself here; until then a text id reads as itself, the Simplified
// Chinese source text. One per world.
struct 文本翻译接口 {
  std::function<std::string(const std::string& 词条ID)> 获取文本 = [](const std::string& id) { return id; };

  static 文本翻译接口& Current() { return eng::Context::Current().Service<文本翻译接口>(); }
};
