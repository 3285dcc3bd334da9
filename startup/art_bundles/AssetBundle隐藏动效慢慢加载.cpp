/*
 * Shows a substitute object while skeleton data loads, then puts the data into the world or UI
 * skeleton and swaps the two back. 检查资源 answers at once when 有资源 is set and otherwise starts 检查过程,
 * which awaits the art-bundle manager and sets that flag.
 */
#include "startup/art_bundles/AssetBundle隐藏动效慢慢加载.h"

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "startup/art_bundles/AssetBundle管理器.h"

namespace 启动 {

ENG_REGISTER_COMPONENT_REPLACING(AssetBundle隐藏动效慢慢加载)

AssetBundle隐藏动效慢慢加载::AssetBundle隐藏动效慢慢加载(const AssetBundle隐藏动效慢慢加载& o)
    : ::AssetBundle隐藏动效慢慢加载(o),
      动画3d(场景引用<eng::SkeletonAnimation>::ForCopy(o.动画3d, o)),
      动画替代品(场景引用<eng::GameObject>::ForCopy(o.动画替代品, o)),
      启动动画名(o.启动动画名),
      动画循环(o.动画循环),
      动画名字(o.动画名字),
      有资源前隐藏(o.有资源前隐藏) {
  有资源 = o.有资源;
  检查资源后 = o.检查资源后;
}

void AssetBundle隐藏动效慢慢加载::替代品显示(bool on) {
  if (eng::GameObject* p = 动画替代品.Get(this)) p->SetActive(on);
}

eng::Task<eng::SkeletonDataAsset> AssetBundle隐藏动效慢慢加载::加载资源() {
  return AssetBundle管理器::Instance()->AssetBundle加载<eng::SkeletonData>(bundlename, assetname);
}

void AssetBundle隐藏动效慢慢加载::检查资源() {
  // Pooled bullets check on every launch and almost always have the data
  // already: that answer needs no check task (its frame, its handle).
  if (有资源) {
    // The level is tested first so that the strings are not built when they would not be logged.
    if (eng::Log::GetLevel() <= eng::LogLevel::Info) {
      eng::Log::Info(bundlename + "=>" + assetname);
      eng::Log::Info("有资源=True");
    }
    替代品显示(false);
    gameObject()->SetActive(true);
    return;
  }
  检查过程(eng::Ref<AssetBundle隐藏动效慢慢加载>(this)).Forget();
}

eng::Task<> AssetBundle隐藏动效慢慢加载::检查过程(eng::Ref<AssetBundle隐藏动效慢慢加载> self) {
  eng::Log::Info(self->bundlename + "=>" + self->assetname);
  eng::Log::Info(std::string("有资源=") + (self->有资源 ? "True" : "False"));
  if (self->有资源) {
    self->替代品显示(false);
    self->gameObject()->SetActive(true);
    co_return;
  }
  if (self->有资源前隐藏) {
    self->替代品显示(true);
    self->gameObject()->SetActive(false);
  }
  eng::SkeletonDataAsset data = co_await self->加载资源();
  // The component can be destroyed during the load, so self must be tested before anything is read
  // through it.
  if (!self) co_return;
  eng::Log::Info("替换成T就没了！！" + data.name());
  eng::SkeletonGraphic* ui = self->动画2d.Get(self.Get());
  // The world skeleton wins when both are set. The start animation is played only on the UI one.
  if (eng::SkeletonAnimation* world = self->动画3d.Get(self.Get())) {
    Common::动态加载骨骼(data, *world);
  } else if (ui) {
    eng::Log::Info("我替换了资源=====" + self->bundlename + self->assetname);
    Common::动态加载骨骼(data, *ui);
    if (self->启动动画名) Common::骨骼动画(*ui, self->动画名字, 0, self->动画循环);
  }
  self->有资源 = true;
  eng::Log::Info("替换完成！！！！" + self->bundlename + self->assetname + "===>" +
                 (ui ? ui->skeletonDataAsset.name() : std::string()));
  if (self->有资源前隐藏) {
    self->gameObject()->SetActive(true);
    self->替代品显示(false);
  }
  // Runs last, so the callback finds 有资源 set and the object already shown again.
  if (self->检查资源后) self->检查资源后();
}

}  // namespace 启动
