#pragma once

#include <memory>
#include <string>

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "engine/anim/SkeletonData.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

// The glows of the cards and windows (a red weapon's glow, an upgrade
// burst, the equipment set glows) ship without their skeleton data: it
// comes from the art bundles the first time a glow is needed.

// Puts the data into the loader's interface skeleton and marks the loader
// complete; nothing when either is missing.
void 装上光效(AssetBundle隐藏动效慢慢加载* 加载, const eng::SkeletonDataAsset& asset);

// Loads the data the loader names (at once when it already has it) and puts
// it in place. True when the glow can play; false when the loader is gone
// or the art cannot be had.
eng::Task<bool> 慢慢加载光效(eng::Ref<AssetBundle隐藏动效慢慢加载> 加载);

// A burst: shows the loader's object, loads the art when needed and plays
// the animation once from its start, then hides the object. Without the
// art the object hides at once.
eng::Task<> 播放一次光效(eng::Ref<AssetBundle隐藏动效慢慢加载> 加载, std::string name);

// One skeleton shared by many glows of a screen: the first glow that asks
// loads it through its own loader; those asking meanwhile wait for that
// load (at most 5 s of game time) instead of starting their own.
class 共享光效资源 {
 public:
  共享光效资源();
  // A copy (a screen made from its template) loads on its own.
  共享光效资源(const 共享光效资源&);
  共享光效资源& operator=(const 共享光效资源&);

  // The shared data; none when it cannot be had (the next call tries again).
  eng::Task<eng::SkeletonDataAsset> 统一加载光效资源(eng::Ref<AssetBundle隐藏动效慢慢加载> 加载);

  const eng::SkeletonDataAsset& 资源() const { return state_->资源; }
  bool 寻找中() const { return state_->寻找中; }

 private:
  struct State {
    eng::SkeletonDataAsset 资源;
    bool 寻找中 = false;
  };
  // Shared with the loads under way, which may outlive the screen.
  std::shared_ptr<State> state_;
  static eng::Task<eng::SkeletonDataAsset> 加载(std::shared_ptr<State> s, eng::Ref<AssetBundle隐藏动效慢慢加载> 加载);
};
