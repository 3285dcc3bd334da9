#include "config/neighbours/美术资源接口.h"

#include "config/table_format/sprite_ref.h"

namespace {

eng::Task<const eng::Sprite*> 内置图片加载(std::string, std::string assetName) {
  co_return 美术资源接口::内置图片(assetName);
}

eng::Task<eng::SkeletonDataAsset> 内置骨骼加载(std::string, std::string assetName) {
  co_return 美术资源接口::内置骨骼(assetName);
}

}  // namespace

美术资源接口::美术资源接口() : 加载图片(内置图片加载), 加载骨骼(内置骨骼加载) {}

const eng::Sprite* 美术资源接口::内置图片(const std::string& key) {
  return cfg::查找图片(key);
}

eng::SkeletonDataAsset 美术资源接口::内置骨骼(const std::string& path) {
  if (path.empty()) return {};
  return eng::SkeletonDataAsset::Load(path);
}
