/*
 * Keeps data bundles in the bundle store and their version table in a stored setting. Both
 * addresses are resolved once, at construction, so a later change of configuration does not reach
 * an existing object.
 */
#include "startup/data_bundles/GuGeAB.h"

#include "core/common/Common.h"
#include "engine/bundle/BundleStore.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "startup/build_config/内容地址.h"
#include "startup/data_bundles/版本表.h"

namespace 启动::kAB {

namespace {
eng::BundleStore& Store() { return eng::Context::Current().Service<eng::BundleStore>(); }
}  // namespace

GuGeAB::GuGeAB() : GuGeAB(GameConfig::Current().GetConfig()) {}

GuGeAB::GuGeAB(const MiniGameConfig* entry) {
  // Both addresses stay empty, which KABManager treats as having nowhere to download from.
  if (!entry) return;
  abpath = 内容地址::解析(entry->ABPath, 内容地址::kDataServer).value_or("");
  if (auto base = 内容地址::解析(entry->Url, 内容地址::kVersionServer)) url = *base + "/GetABVesion";
}

eng::Task<eng::BundlePtr> GuGeAB::GetLocalBundle(std::string name) {
  if (!Store().Exists(eng::BundleKind::Data, name)) co_return nullptr;
  co_return Store().Load(eng::BundleKind::Data, name);
}

bool GuGeAB::SaveBundle(const std::string& name, std::span<const uint8_t> bundle, const std::map<std::string, int>& v) {
  // Bytes go first: if the run stops before the table is stored, the old version remains and the
  // bundle is downloaded again, instead of the table claiming a copy that was never written.
  if (!Store().Save(eng::BundleKind::Data, name, bundle)) {
    eng::Log::Error("数据包未能保存: " + name);
    return false;
  }
  Common::保存缓存(clientCache, 版本表::ToText(v));
  return true;
}

std::string GuGeAB::GetClientCache(const std::string& key) {
  (void)key;
  return Common::GetS缓存(clientCache);
}

}  // namespace 启动::kAB
