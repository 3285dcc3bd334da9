#pragma once

#include "startup/data_bundles/IGameAB.h"

namespace 启动::kAB {

// The editor source: bundles are read from the project folder by the
// editor itself, so none is found or written here; the client table is
// kept under the stored setting "keyHuancun". Its version service is the
// configured "content_versions" address (none by default).
class EditorAB : public IGameAB {
 public:
  static constexpr const char* keyHuancun = "keyHuancun";

  eng::Task<eng::BundlePtr> GetLocalBundle(std::string name) override;
  bool SaveBundle(const std::string& name, std::span<const uint8_t> bundle,
                  const std::map<std::string, int>& v) override;
  std::string GetClientCache(const std::string& key) override;
  std::string AbPath() const override { return "Assets/Resource/AB"; }
  std::string UrlVersion() const override;
  bool isEditor() const { return true; }
};

// The demo harness's source: no device copy and no stored table; bundles
// and the version table come from the content server ("/AB" and
// "/index.php/rank/index/GetABVesion").
class TestEditor : public IGameAB {
 public:
  eng::Task<eng::BundlePtr> GetLocalBundle(std::string name) override;
  bool SaveBundle(const std::string& name, std::span<const uint8_t> bundle,
                  const std::map<std::string, int>& v) override;
  std::string GetClientCache(const std::string& key) override;
  std::string AbPath() const override;
  std::string UrlVersion() const override;
};

}  // namespace 启动::kAB
