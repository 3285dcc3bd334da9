/*
 * Installs the launch layer's answers for the current world and wraps the two art loaders of
 * 美术资源接口 so that bundles are tried first. The per-world service 已安装接口 keeps the seam registrations
 * and the loaders found at install time. Its 美术 flag is set last; it stops a second install and
 * tells the destructor that there are loaders to restore.
 */
#include "startup/启动接口安装.h"

#include <memory>

#include "config/neighbours/美术资源接口.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/build_config/构建配置应答.h"
#include "startup/data_bundles/数据包表格应答.h"
#include "startup/loading/加载管理.h"
#include "startup/seams/加载转场接口.h"
#include "startup/seams/服务端日志接口.h"

namespace 启动 {

namespace {

class 加载转场应答 : public 加载转场接口 {
 public:
  void 转场1(bool 开始) override { 加载管理::Instance()->转场1(开始); }
  std::string 唯一ID() override {
    加载管理* m = 加载管理::Instance();
    return m->唯一ID;
  }
  bool 放弃加载() override { return 加载管理::Instance()->放弃加载; }
  bool 强行中断加载() override { return 加载管理::Instance()->强行中断加载; }
};

// Asking for a switch never creates the manager (and so never starts the
// version-file download): before it exists no switch is on.
class 服务端日志应答 : public 服务端日志接口 {
 public:
  bool 开启服务端日志(int index) override {
    AssetBundle管理器* m = AssetBundle管理器::已有实例();
    return m && m->开启服务端日志(index);
  }
};

// The parameters are by value because the coroutine still needs them after it has been suspended.
// With an empty builtIn, a failed bundle lookup gives null.
eng::Task<const eng::Sprite*> 包图片(std::function<eng::Task<const eng::Sprite*>(std::string, std::string)> builtIn,
                                   std::string bundle, std::string asset) {
  const eng::Sprite* s = co_await AssetBundle管理器::Instance()->AssetBundle加载<eng::Sprite>(bundle, asset);
  if (!s && builtIn) s = co_await builtIn(bundle, asset);
  co_return s;
}

eng::Task<eng::SkeletonDataAsset> 包骨骼(
    std::function<eng::Task<eng::SkeletonDataAsset>(std::string, std::string)> builtIn, std::string bundle,
    std::string asset) {
  eng::SkeletonDataAsset s = co_await AssetBundle管理器::Instance()->AssetBundle加载<eng::SkeletonData>(bundle, asset);
  if (!s && builtIn) s = co_await builtIn(bundle, asset);
  co_return s;
}

struct 已安装接口 {
  eng::Seam<构建配置接口>::Registration 构建配置;
  eng::Seam<加载转场接口>::Registration 转场;
  eng::Seam<服务端日志接口>::Registration 日志;
  eng::Seam<数据包表格接口>::Registration 表格;
  bool 美术 = false;
  std::function<eng::Task<const eng::Sprite*>(std::string, std::string)> 原图片;
  std::function<eng::Task<eng::SkeletonDataAsset>(std::string, std::string)> 原骨骼;

  ~已安装接口() {
    // Without the flag the saved loaders are empty, and writing them back would wipe the ones in
    // place. The body runs before the members are destroyed, so they can still be moved from.
    if (!美术 || !eng::Context::Exists()) return;
    auto& art = 美术资源接口::Current();
    art.加载图片 = std::move(原图片);
    art.加载骨骼 = std::move(原骨骼);
  }
};

}  // namespace

void 启动接口安装::安装() {
  auto& s = eng::Context::Current().Service<已安装接口>();
  // A second pass would save the wrappers as the originals and wrap them again, asking the bundles
  // twice for each missing asset.
  if (s.美术) return;
  s.构建配置 = 构建配置应答::安装();
  s.转场 = eng::Seam<加载转场接口>::Install(std::make_unique<加载转场应答>());
  s.日志 = eng::Seam<服务端日志接口>::Install(std::make_unique<服务端日志应答>());
  s.表格 = kAB::数据包表格应答::安装();
  auto& art = 美术资源接口::Current();
  s.原图片 = art.加载图片;
  s.原骨骼 = art.加载骨骼;
  // The lambdas capture their own copies, since the saved pair is moved away at teardown.
  auto builtInSprite = s.原图片;
  auto builtInSkeleton = s.原骨骼;
  art.加载图片 = [builtInSprite](std::string bundle, std::string asset) {
    return 包图片(builtInSprite, std::move(bundle), std::move(asset));
  };
  art.加载骨骼 = [builtInSkeleton](std::string bundle, std::string asset) {
    return 包骨骼(builtInSkeleton, std::move(bundle), std::move(asset));
  };
  s.美术 = true;
}

bool 启动接口安装::已安装() {
  // Null when the service was not found, which answers false just as an unset flag does.
  auto* s = eng::Context::Current().FindService<已安装接口>();
  return s && s->美术;
}

}  // namespace 启动
