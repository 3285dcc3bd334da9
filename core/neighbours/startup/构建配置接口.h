#pragma once

#include <string>

// The build's identities as the framework reads them (the analytics id, the
// ad unit id, the game-server login's game id). Filled by the launch
// layer's build configuration (startup/: 启动::构建配置应答 over GameConfig,
// installed by startup层::安装).
//
// Nothing installed: the build has no ids, every answer is "".
class 构建配置接口 {
 public:
  virtual ~构建配置接口() = default;
  virtual std::string GetKey() { return ""; }
  virtual std::string GetAdId() { return ""; }
  virtual std::string UmengId() { return ""; }
};
