#include "startup/art_bundles/AssetBundle管理器.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"

ENG_REGISTER_COMPONENT(AssetBundle管理器)

bool AssetBundle管理器::开启服务端日志(int index) {
  const std::string key = "serverLog" + std::to_string(index);
  bool on = false;
  if (版本文件.is_object()) {
    auto it = 版本文件.find(key);
    on = it != 版本文件.end() && it->is_number() && it->get<double>() > 0;
  }
  eng::Log::Info("使用服务端日志：serverLog" + std::to_string(index) + "=>" + (on ? "True" : "False"));
  return on;
}
