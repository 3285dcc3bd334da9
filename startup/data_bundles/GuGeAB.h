#pragma once

#include "startup/build_config/GameConfig.h"
#include "startup/data_bundles/IGameAB.h"

namespace 启动::kAB {

// The device source: bundles under the user directory's data-bundle folder
// (apart from the art bundles), the client table under the stored setting
// "dy_clientCache", the addresses from the selected build entry. Without an
// entry (or a content server) it has no addresses and nothing downloads.
class GuGeAB : public IGameAB {
 public:
  static constexpr const char* clientCache = "dy_clientCache";

  // The build's selected entry (GameConfig::Current().GetConfig()).
  GuGeAB();
  explicit GuGeAB(const MiniGameConfig* entry);

  eng::Task<eng::BundlePtr> GetLocalBundle(std::string name) override;
  bool SaveBundle(const std::string& name, std::span<const uint8_t> bundle,
                  const std::map<std::string, int>& v) override;
  std::string GetClientCache(const std::string& key) override;
  std::string AbPath() const override { return abpath; }
  std::string UrlVersion() const override { return url; }
  bool isEditor() const { return false; }

 private:
  std::string abpath;
  std::string url;
};

}  // namespace 启动::kAB
