#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/neighbours/startup/构建配置接口.h"
#include "engine/core/Seam.h"

namespace test {

// The build's ids as a test sets them, standing in for the launch layer's
// build configuration.
class 测试构建配置 : public 构建配置接口 {
 public:
  测试构建配置(std::string key, std::string adId, std::string umengId)
      : key_(std::move(key)), ad_(std::move(adId)), umeng_(std::move(umengId)) {}
  std::string GetKey() override { return key_; }
  std::string GetAdId() override { return ad_; }
  std::string UmengId() override { return umeng_; }

 private:
  std::string key_, ad_, umeng_;
};

// Installs those ids for as long as the result lives.
inline eng::Seam<构建配置接口>::Registration 构建配置(std::string key, std::string adId = "", std::string umengId = "") {
  return eng::Seam<构建配置接口>::Install(
      std::make_unique<测试构建配置>(std::move(key), std::move(adId), std::move(umengId)));
}

}  // namespace test
