#pragma once

#include <functional>
#include <string>

#include "core/object_pool/场景引用.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

// A skeleton whose art comes from an art bundle and is loaded the first
// time it is needed (rifts, the big explosion, the companion figure). The
// loading goes through the art loaders the content layer installs
// (美术资源接口); until one is installed they find the skeleton among the
// built-in art. While nothing is loaded the object shows its placeholder
// child "占位" when it has one.
class AssetBundle隐藏动效慢慢加载 : public eng::Component {
  ENG_COMPONENT(AssetBundle隐藏动效慢慢加载)

 public:
  AssetBundle隐藏动效慢慢加载() = default;
  AssetBundle隐藏动效慢慢加载(const AssetBundle隐藏动效慢慢加载& o);

  // Where the art lives.
  std::string bundlename;
  std::string assetname;
  // The interface skeleton that shows the art.
  场景引用<eng::SkeletonGraphic> 动画2d;

  // The art is loaded and shown.
  bool 有资源 = false;
  // Runs once when the art arrives and is shown (then cleared).
  std::function<void()> 检查资源后;

  // Shows the art when it is there, otherwise loads it in the background
  // and swaps it in, then runs 检查资源后.
  virtual void 检查资源();
  // Loads the skeleton the component names; none when it cannot be had.
  virtual eng::Task<eng::SkeletonDataAsset> 加载资源();

  eng::SkeletonGraphic* 骨骼() const { return 动画2d.Get(this); }

 private:
  static eng::Task<> 后台加载(eng::Ref<AssetBundle隐藏动效慢慢加载> self);
  void 显示(const eng::SkeletonDataAsset& asset);
  bool 加载中 = false;
};

ENG_FIELDS(AssetBundle隐藏动效慢慢加载, bundlename, assetname, 动画2d)
