/*
 * Answers bundle art requests from the built-in art: both loaders drop the bundle name and finish
 * without awaiting anything.
 */
#include "config/neighbours/美术资源接口.h"

#include "config/table_format/sprite_ref.h"

eng::Task<const eng::Sprite*> 美术资源接口::加载图片(std::string bundleName, std::string assetName) {
  (void)bundleName;
  co_return 内置图片(assetName);
}

eng::Task<eng::SkeletonDataAsset> 美术资源接口::加载骨骼(std::string bundleName, std::string assetName) {
  (void)bundleName;
  co_return 内置骨骼(assetName);
}

const eng::Sprite* 美术资源接口::内置图片(const std::string& key) { return cfg::查找图片(key); }

eng::SkeletonDataAsset 美术资源接口::内置骨骼(const std::string& path) {
  // An empty path gives a default-constructed asset and never reaches Load.
  if (path.empty()) return {};
  return eng::SkeletonDataAsset::Load(path);
}
