#pragma once

#include <functional>
#include <string>

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "core/object_pool/场景引用.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace 启动 {

// Lets a template ship a skeleton (world or interface) without its data:
// the data comes from an art bundle the first time the resource check runs
// and is put into the skeleton in place; until then the object may hide
// behind a placeholder. A complete component never loads again; a check
// while a load runs starts a second load (both swaps run). It stands where
// the battle's own version stood, so it is one.
class AssetBundle隐藏动效慢慢加载 : public ::AssetBundle隐藏动效慢慢加载 {
  ENG_COMPONENT(AssetBundle隐藏动效慢慢加载)

 public:
  AssetBundle隐藏动效慢慢加载() = default;
  AssetBundle隐藏动效慢慢加载(const AssetBundle隐藏动效慢慢加载& o);

  场景引用<eng::SkeletonAnimation> 动画3d;
  场景引用<eng::GameObject> 动画替代品;
  bool 启动动画名 = false;
  bool 动画循环 = false;
  std::string 动画名字;
  bool 有资源前隐藏 = false;

  // Ensures the skeleton data is in place; runs by itself.
  void 检查资源() override;
  // The skeleton data from the bundle (none when it cannot be had); nothing
  // else changes.
  eng::Task<eng::SkeletonDataAsset> 加载资源() override;

 private:
  static eng::Task<> 检查过程(eng::Ref<AssetBundle隐藏动效慢慢加载> self);
  void 替代品显示(bool on);
};

ENG_FIELDS_DERIVED(AssetBundle隐藏动效慢慢加载, ::AssetBundle隐藏动效慢慢加载, 动画3d, 动画替代品, 启动动画名, 动画循环,
                   动画名字, 有资源前隐藏, 有资源)

}  // namespace 启动
