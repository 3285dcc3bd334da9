#pragma once

#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/async/Task.h"

namespace eng {
struct Sprite;
}

// Art that the tables load from art bundles. Filled by the launch layer's
// art-bundle manager (startup/: AssetBundle管理器.AssetBundle加载, which
// installs its loaders there once it loads bundles; not built yet).
//
// Nothing installed: a bundle asset is looked up among the built-in art by
// its asset name, sprites through the sprite lookup, skeletons under
// data/skeletons/; a load that cannot be had yields none.
class 美术资源接口 {
 public:
  virtual ~美术资源接口() = default;
  virtual eng::Task<const eng::Sprite*> 加载图片(std::string bundleName, std::string assetName);
  virtual eng::Task<eng::SkeletonDataAsset> 加载骨骼(std::string bundleName, std::string assetName);

  // Built-in resources (the engine's Resources.Load): a sprite by key, a
  // skeleton by path under data/skeletons/; none (logged by the lookup) when missing.
  static const eng::Sprite* 内置图片(const std::string& key);
  static eng::SkeletonDataAsset 内置骨骼(const std::string& path);
};
