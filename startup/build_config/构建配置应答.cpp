/*
 * Forwards each question to the current GameConfig when asked, keeping no copy, and installs
 * itself through a seam whose returned registration the caller holds.
 */
#include "startup/build_config/构建配置应答.h"

#include <memory>

#include "startup/build_config/GameConfig.h"

namespace 启动 {

std::string 构建配置应答::GetKey() { return GameConfig::Current().GetKey(); }
std::string 构建配置应答::GetAdId() { return GameConfig::Current().GetAdId(); }
std::string 构建配置应答::UmengId() { return GameConfig::Current().UmengId(); }

eng::Seam<构建配置接口>::Registration 构建配置应答::安装() {
  return eng::Seam<构建配置接口>::Install(std::make_unique<构建配置应答>());
}

}  // namespace 启动
