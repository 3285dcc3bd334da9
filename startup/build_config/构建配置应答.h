#pragma once

#include "engine/core/Seam.h"
#include "core/neighbours/startup/构建配置接口.h"

namespace 启动 {

// Answers the framework's questions about the build from GameConfig.
class 构建配置应答 : public 构建配置接口 {
 public:
  std::string GetKey() override;
  std::string GetAdId() override;
  std::string UmengId() override;

  // Installs the answers for this world; they go with the registration.
  static eng::Seam<构建配置接口>::Registration 安装();
};

}  // namespace 启动
