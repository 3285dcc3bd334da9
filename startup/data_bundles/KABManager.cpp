#include "startup/data_bundles/KABManager.h"

#include "engine/bundle/BundleStore.h"
#include "engine/core/Context.h"

namespace kAB {

namespace {
eng::BundleStore& Store() { return eng::Context::Current().Service<eng::BundleStore>(); }
}  // namespace

KABManager& KABManager::Instance() { return eng::Context::Current().Service<KABManager>(); }

std::optional<int64_t> KABManager::设备版本(const std::string& name) {
  if (auto it = 设备版本_.find(name); it != 设备版本_.end()) return it->second;
  // Not told yet: a copy saved on the device carries its version.
  if (!Store().Exists(eng::BundleKind::Data, name)) return std::nullopt;
  eng::BundlePtr b = Store().Load(eng::BundleKind::Data, name);
  if (!b) return std::nullopt;
  设备版本_[name] = b->version();
  return b->version();
}

std::pair<bool, int> KABManager::CheckVesion(const std::string& bundleName) {
  if (!服务端版本_) return {false, -1};
  auto it = 服务端版本_->find(bundleName);
  if (it == 服务端版本_->end()) return {false, -1};
  std::optional<int64_t> held = 设备版本(bundleName);
  return {!held || *held < it->second, it->second};
}

eng::Task<eng::BundlePtr> KABManager::下载(std::string name, int version, int attempts) {
  if (!下载_) {
    eng::Log::Error("数据包没有下载来源: " + name);
    co_return nullptr;
  }
  for (int i = 0; i < attempts; ++i) {
    std::optional<std::vector<uint8_t>> bytes = co_await 下载_(name, version);
    if (!bytes) continue;
    std::string why;
    eng::BundlePtr b = eng::Bundle::Parse(*bytes, why);
    if (!b) {
      eng::Log::Error("下载的数据包无法读取 " + name + ": " + why);
      continue;
    }
    if (b->name() != name) {
      eng::Log::Error("下载的数据包名称不符 " + name + ": " + b->name());
      continue;
    }
    if (Store().Save(eng::BundleKind::Data, name, *bytes)) 设备版本_[name] = b->version();
    co_return b;
  }
  co_return nullptr;
}

eng::Task<eng::BundlePtr> KABManager::取得包(std::string name) {
  if (auto it = 已加载_.find(name); it != 已加载_.end() && it->second->loaded()) co_return it->second;
  auto [need, version] = CheckVesion(name);
  eng::BundlePtr b;
  if (need) {
    b = co_await 下载(name, version, 2);
  } else {
    b = Store().Exists(eng::BundleKind::Data, name) ? Store().Load(eng::BundleKind::Data, name) : nullptr;
    if (!b) b = co_await 下载(name, version, 1);
  }
  if (!b) throw std::runtime_error("数据包不可用: " + name);
  已加载_[name] = b;
  co_return b;
}

eng::Task<std::shared_ptr<std::string>> KABManager::Load文本(std::string bundleName, std::string assetName) {
  eng::BundlePtr bundle = co_await 取得包(bundleName);
  if (!bundle->Has(assetName)) co_return nullptr;
  std::optional<eng::BundleAsset> asset = co_await bundle->LoadAssetAsync(assetName);
  if (!asset) throw std::runtime_error("数据包 " + bundleName + " 已卸载，无法读取 " + assetName);
  co_return std::make_shared<std::string>(asset->text());
}

}  // namespace kAB
