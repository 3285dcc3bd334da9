#pragma once

#include <functional>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/async/Task.h"
#include "engine/core/Context.h"

namespace eng {
struct Sprite;
}

// Art that the tables load from art bundles (AssetBundle管理器.AssetBundle加载
// of subsystem 8, which installs its loaders here). Until a bundle manager is
// there, a bundle asset is looked up among the built-in art by its asset
// name: sprites through the sprite lookup, skeletons under data/skeletons/.
// A load that cannot be had yields none. One per world.
struct 美术资源接口 {
  std::function<eng::Task<const eng::Sprite*>(std::string bundleName, std::string assetName)> 加载图片;
  std::function<eng::Task<eng::SkeletonDataAsset>(std::string bundleName, std::string assetName)> 加载骨骼;

  美术资源接口();
  static 美术资源接口& Current() { return eng::Context::Current().Service<美术资源接口>(); }

  // Built-in resources (the engine's Resources.Load): a sprite by key, a
  // skeleton by path under data/skeletons/; none (logged by the lookup) when missing.
  static const eng::Sprite* 内置图片(const std::string& key);
  static eng::SkeletonDataAsset 内置骨骼(const std::string& path);
};
