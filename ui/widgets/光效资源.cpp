/*
 * Fetches glow skeletons from the art bundles on demand. For a single loader, 播放一次光效 awaits
 * 慢慢加载光效, which fetches the data and has 装上光效 put it in place. 共享光效资源 instead keeps one asset for
 * many callers and only returns it, leaving the placing to them. A loader can vanish during a
 * wait, so its Ref is tested again before further use.
 */
#include "ui/widgets/光效资源.h"

#include <functional>

#include "config/neighbours/美术资源接口.h"
#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

namespace {

eng::Task<eng::SkeletonDataAsset> 从美术包加载(const AssetBundle隐藏动效慢慢加载& 加载) {
  return eng::Seam<美术资源接口>::Get().加载骨骼(加载.bundlename, 加载.assetname);
}

constexpr double k最长等待秒 = 5.0;

}  // namespace

void 装上光效(AssetBundle隐藏动效慢慢加载* 加载, const eng::SkeletonDataAsset& asset) {
  if (!加载 || !asset) return;
  if (eng::SkeletonGraphic* skeleton = 加载->骨骼()) Common::动态加载骨骼(asset, *skeleton);
  // Set even when the loader has no skeleton, so later loads return true at once.
  加载->有资源 = true;
}

eng::Task<bool> 慢慢加载光效(eng::Ref<AssetBundle隐藏动效慢慢加载> 加载) {
  if (!加载) co_return false;
  if (加载->有资源) co_return true;
  eng::Task<eng::SkeletonDataAsset> load = 从美术包加载(*加载);
  eng::SkeletonDataAsset asset = co_await load;
  if (!加载 || !asset) co_return false;
  装上光效(加载.Get(), asset);
  co_return true;
}

eng::Task<> 播放一次光效(eng::Ref<AssetBundle隐藏动效慢慢加载> 加载, std::string name) {
  if (!加载) co_return;
  加载->gameObject()->SetActive(true);
  eng::Task<bool> load = 慢慢加载光效(加载);
  const bool loaded = co_await load;
  if (!加载) co_return;
  if (!loaded) {
    eng::Log::Info(加载->assetname + "没有加载到");
    加载->gameObject()->SetActive(false);
    co_return;
  }
  eng::SkeletonGraphic* skeleton = 加载->骨骼();
  if (!skeleton) co_return;
  // A burst still playing is dropped first, so a repeated call begins from the start.
  if (eng::AnimationState* state = skeleton->AnimationState()) state->ClearTracks();
  // The callback keeps a Ref to the object, which may be destroyed before the animation ends.
  eng::Ref<eng::GameObject> shown(加载->gameObject());
  std::function<void()> hide = [shown] {
    if (shown) shown->SetActive(false);
  };
  Common::骨骼动画(*skeleton, name, 0, false, hide);
}

共享光效资源::共享光效资源() : state_(std::make_shared<State>()) {}
共享光效资源::共享光效资源(const 共享光效资源&) : state_(std::make_shared<State>()) {}
共享光效资源& 共享光效资源::operator=(const 共享光效资源&) {
  // Loads under way hold the old state themselves, so their result does not land in the new one.
  state_ = std::make_shared<State>();
  return *this;
}

eng::Task<eng::SkeletonDataAsset> 共享光效资源::统一加载光效资源(eng::Ref<AssetBundle隐藏动效慢慢加载> 加载) {
  return 共享光效资源::加载(state_, std::move(加载));
}

eng::Task<eng::SkeletonDataAsset> 共享光效资源::加载(std::shared_ptr<State> s, eng::Ref<AssetBundle隐藏动效慢慢加载> 加载) {
  if (s->资源) co_return s->资源;
  if (s->寻找中) {
    double waited = 0;
    while (s->寻找中 && waited < k最长等待秒) {
      co_await eng::NextFrame();
      waited += eng::Context::Current().time().deltaTime();
    }
    // Still empty when the other load failed or outlasted the wait.
    co_return s->资源;
  }
  if (!加载) co_return eng::SkeletonDataAsset{};
  s->寻找中 = true;
  eng::Task<eng::SkeletonDataAsset> load = 从美术包加载(*加载);
  eng::SkeletonDataAsset asset = co_await load;
  s->资源 = asset;
  // Cleared after a failed load too; otherwise later callers would wait for a load that has
  // already ended.
  s->寻找中 = false;
  co_return asset;
}
