#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace 启动 {

// One asset of an art bundle as the art-bundle manager caches it: a sprite
// (its texture registered with the renderer), skeleton data, an object
// template (kept detached; callers get copies), or a text.
struct 美术缓存项 {
  eng::AssetType 类型 = eng::AssetType::Bytes;
  const eng::Sprite* sprite = nullptr;
  std::shared_ptr<const eng::SkeletonData> skeleton;
  std::shared_ptr<eng::GameObject> 模板;
  std::shared_ptr<const std::string> 文本;

  // False once what it holds is gone (a destroyed template).
  bool 有效() const;
  // A short description for the log.
  std::string 文本形式() const;
};

// What AssetBundle加载<T> hands out for each kind of asset, and how a cached
// asset becomes it (none when the asset is of another kind).
template <class T>
struct 美术资源类型;

template <>
struct 美术资源类型<eng::Sprite> {
  using 结果 = const eng::Sprite*;
  static 结果 从(const 美术缓存项& a) { return a.类型 == eng::AssetType::Sprite ? a.sprite : nullptr; }
};

template <>
struct 美术资源类型<eng::SkeletonData> {
  using 结果 = eng::SkeletonDataAsset;
  static 结果 从(const 美术缓存项& a) {
    return a.类型 == eng::AssetType::Skeleton ? eng::SkeletonDataAsset(a.skeleton) : eng::SkeletonDataAsset();
  }
};

// A template is cloned for every caller; the cached one is never handed out.
template <>
struct 美术资源类型<eng::GameObject> {
  using 结果 = eng::GameObject*;
  static 结果 从(const 美术缓存项& a) {
    return a.类型 == eng::AssetType::Template && a.模板 ? eng::GameObject::Instantiate(*a.模板) : nullptr;
  }
};

template <>
struct 美术资源类型<std::string> {
  using 结果 = std::shared_ptr<const std::string>;
  static 结果 从(const 美术缓存项& a) { return a.类型 == eng::AssetType::Text ? a.文本 : nullptr; }
};

}  // namespace 启动
