#pragma once

#include <string>

// The build's identities as the framework reads them (the boot object's
// analytics id, the game-server login's game id). Called through
// eng::Seam<构建配置接口>; the build configuration installs the answers
// (启动::构建配置应答). While nothing is installed there are no ids.
struct 构建配置接口 {
  virtual ~构建配置接口() = default;
  virtual std::string GetKey() { return ""; }
  virtual std::string GetAdId() { return ""; }
  virtual std::string UmengId() { return ""; }
};
