/*
 * Two bundle sources that never supply a local bundle and discard the bytes given to SaveBundle.
 * EditorAB still persists the version table, while TestEditor stores nothing and takes both its
 * addresses from the content base.
 */
#include "startup/data_bundles/EditorAB.h"

#include "core/common/Common.h"
#include "startup/build_config/内容地址.h"
#include "startup/data_bundles/版本表.h"

namespace 启动::kAB {

eng::Task<eng::BundlePtr> EditorAB::GetLocalBundle(std::string name) {
  (void)name;
  co_return nullptr;
}

bool EditorAB::SaveBundle(const std::string& name, std::span<const uint8_t> bundle,
                          const std::map<std::string, int>& v) {
  (void)name;
  (void)bundle;
  // The whole table is rewritten, not one entry. Returning true afterwards lets KABManager adopt
  // the same table in memory.
  Common::保存缓存(keyHuancun, 版本表::ToText(v));
  return true;
}

std::string EditorAB::GetClientCache(const std::string& key) {
  (void)key;
  return Common::GetS缓存(keyHuancun);
}

std::string EditorAB::UrlVersion() const {
  // An empty value is neither a whole address nor a path, so only the override can produce an
  // address here.
  auto base = 内容地址::解析("", 内容地址::kVersionServer);
  return base ? *base + "/GetABVesion" : std::string();
}

eng::Task<eng::BundlePtr> TestEditor::GetLocalBundle(std::string name) {
  (void)name;
  co_return nullptr;
}

bool TestEditor::SaveBundle(const std::string& name, std::span<const uint8_t> bundle,
                            const std::map<std::string, int>& v) {
  (void)name;
  (void)bundle;
  (void)v;
  return true;
}

std::string TestEditor::GetClientCache(const std::string& key) {
  (void)key;
  // Empty text makes KABManager start with an empty client table, so a bundle the server lists
  // counts as needing a download.
  return "";
}

std::string TestEditor::AbPath() const {
  auto base = 内容地址::基址();
  return base ? *base + "/AB" : std::string();
}

std::string TestEditor::UrlVersion() const {
  auto base = 内容地址::基址();
  return base ? *base + "/index.php/rank/index/GetABVesion" : std::string();
}

}  // namespace 启动::kAB
