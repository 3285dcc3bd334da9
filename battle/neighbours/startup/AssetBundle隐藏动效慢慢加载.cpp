/*
 * Loads a skeleton the first time it is asked for and swaps it in for the placeholder. 检查资源 either
 * re-shows art that is already there or starts 后台加载, which awaits the virtual 加载资源 and hands the
 * result to 显示. While 加载中 is set further calls return at once; a failed load clears it, so a later
 * call tries again.
 */
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"

#include "config/neighbours/美术资源接口.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

ENG_REGISTER_COMPONENT(AssetBundle隐藏动效慢慢加载)

AssetBundle隐藏动效慢慢加载::AssetBundle隐藏动效慢慢加载(const AssetBundle隐藏动效慢慢加载& o)
    : eng::Component(o),
      bundlename(o.bundlename),
      assetname(o.assetname),
      动画2d(场景引用<eng::SkeletonGraphic>::ForCopy(o.动画2d, o)) {}

eng::Task<eng::SkeletonDataAsset> AssetBundle隐藏动效慢慢加载::加载资源() {
  return eng::Seam<美术资源接口>::Get().加载骨骼(bundlename, assetname);
}

void AssetBundle隐藏动效慢慢加载::检查资源() {
  if (有资源) {
    if (eng::SkeletonGraphic* s = 骨骼()) s->gameObject()->SetActive(true);
    return;
  }
  if (加载中) return;
  加载中 = true;
  后台加载(eng::Ref<AssetBundle隐藏动效慢慢加载>(this)).Forget();
}

eng::Task<> AssetBundle隐藏动效慢慢加载::后台加载(eng::Ref<AssetBundle隐藏动效慢慢加载> self) {
  eng::Task<eng::SkeletonDataAsset> load = self->加载资源();
  eng::SkeletonDataAsset asset = co_await load;
  // The component may be destroyed during the wait, so self is tested before it is touched again.
  if (!self) co_return;
  self->加载中 = false;
  if (!asset) {
    eng::Log::Error("动效资源加载失败: " + self->bundlename + "/" + self->assetname);
    co_return;
  }
  self->显示(asset);
}

void AssetBundle隐藏动效慢慢加载::显示(const eng::SkeletonDataAsset& asset) {
  if (eng::SkeletonGraphic* s = 骨骼()) {
    Common::动态加载骨骼(asset, *s);
    s->gameObject()->SetActive(true);
  }
  if (eng::GameObject* placeholder = gameObject()->FindChild("占位")) placeholder->SetActive(false);
  有资源 = true;
  if (检查资源后) {
    // Moved out and cleared before the call, so a callback that sets a new 检查资源后 does not have it
    // wiped.
    auto after = std::move(检查资源后);
    检查资源后 = nullptr;
    after();
  }
}
