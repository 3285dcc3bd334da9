/*
 * Answers the lower layers' interface calls by forwarding them to the launch layer's managers, the
 * ad service and the host bridge. The answer structs keep no state and look their target up on
 * each call, so installing them does not need the managers to exist yet. startup层注册 holds the Seam
 * registrations as a service of the current world, and building that service is what installs
 * them.
 */
#include "startup/startup层.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "battle/neighbours/加载管理接口.h"
#include "battle/neighbours/广告接口.h"
#include "battle/neighbours/startup/美术包接口.h"
#include "config/config_enums.h"
#include "config/neighbours/美术资源接口.h"
#include "core/neighbours/startup/数据包接口.h"
#include "core/neighbours/startup/构建配置接口.h"
#include "core/neighbours/startup/统计上报接口.h"
#include "core/neighbours/startup/转场接口.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "net/neighbours/服务端日志开关接口.h"
#include "startup/ads/广告Help.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/build_config/构建配置应答.h"
#include "startup/data_bundles/数据包表格应答.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/host_bridge/GameApp类型.h"
#include "startup/host_bridge/JsHelp.h"
#include "startup/loading/加载管理.h"

namespace {

// Each answer reaches the manager when asked (created on first use, as
// the managers are).
struct 转场应答 : 转场接口 {
  void 转场1(bool 开始) override { 启动::加载管理::Instance()->转场1(开始); }
  std::string 唯一ID() override { return 启动::加载管理::Instance()->唯一ID; }
  bool 放弃加载() override { return 启动::加载管理::Instance()->放弃加载; }
};

struct 统计应答 : 统计上报接口 {
  void GameApp自定义上报事件(const std::string& eventName, const eng::Json& values) override {
    startup::GameApp::Instance()->GameApp自定义上报事件(eventName, values);
  }
  void 自定义资源变化(int resource_type, const std::string& change_type, int change_amout, int before_amout,
                      int after_amout, int level_num, int level_type) override {
    // The reason comes in as text while GameApp takes the enum. A name that does not parse is
    // logged and the report dropped, so nothing is sent under a wrong reason.
    auto reason = cfg::ParseEnum<startup::资源变化原因>(change_type);
    if (!reason) {
      eng::Log::Error("资源变化原因不明: " + change_type);
      return;
    }
    startup::GameApp::Instance()->自定义资源变化(resource_type, *reason, change_amout, before_amout, after_amout,
                                                 level_num, level_type);
  }
  void 初始化小游戏统计(const std::string& analyticsId) override { startup::JsHelp::Init(analyticsId); }
};

// Asking for a switch never creates the art manager (and so never starts
// the version-file download): before it exists no switch is on.
struct 日志开关应答 : 服务端日志开关接口 {
  bool 开启服务端日志(int index) override {
    启动::AssetBundle管理器* m = 启动::AssetBundle管理器::已有实例();
    return m && m->开启服务端日志(index);
  }
};

// The tables' art comes from the art bundles; what a bundle cannot give is
// looked up among the built-in art.
struct 美术应答 : 美术资源接口 {
  // Both names are taken by value: they live in the coroutine's frame across the first co_await
  // and are still there for the second lookup.
  eng::Task<const eng::Sprite*> 加载图片(std::string bundleName, std::string assetName) override {
    const eng::Sprite* s =
        co_await 启动::AssetBundle管理器::Instance()->AssetBundle加载<eng::Sprite>(bundleName, assetName);
    // The qualified name calls the base's own loader. An unqualified call would dispatch to this
    // override again and recurse for as long as the bundle gives nothing.
    if (!s) s = co_await 美术资源接口::加载图片(bundleName, assetName);
    co_return s;
  }
  eng::Task<eng::SkeletonDataAsset> 加载骨骼(std::string bundleName, std::string assetName) override {
    eng::SkeletonDataAsset s =
        co_await 启动::AssetBundle管理器::Instance()->AssetBundle加载<eng::SkeletonData>(bundleName, assetName);
    // An empty asset plays the part that null plays for sprites, and the qualified call is needed
    // for the same reason.
    if (!s) s = co_await 美术资源接口::加载骨骼(bundleName, assetName);
    co_return s;
  }
};

// The battle's moves between levels go through the loading controller's
// level transition.
struct 关卡转场应答 : 加载管理接口 {
  static 启动::加载管理* 管理() { return 启动::加载管理::Instance(); }
  // The battle passes only the on/off flag; the transition type is fixed here to entering a level.
  void 转场2(bool b) override { 管理()->转场2(b, 启动::加载管理::转场类型::进入关卡); }
  eng::Task<bool> 动画2等待完成() override {
    // The manager's task stays in this coroutine's frame until it finishes, and its bool is passed
    // on unchanged.
    eng::Task<bool> wait = 管理()->动画2等待完成();
    co_return co_await wait;
  }
  void 检查需要下载ab包(const std::string& bundle) override { 管理()->检查需要下载ab包(bundle); }
  void 已更新数量jj() override { 管理()->已更新数量jj(); }
  void 进度更新(int i, int n) override { 管理()->进度更新(i, n); }
  // An assignment, so a later callback replaces the earlier one instead of joining it.
  void Set动态加载失败触发(std::function<void()> call) override { 管理()->动态加载失败触发 = std::move(call); }
  bool 放弃加载() override { return 管理()->放弃加载; }
};

// A whole bundle ahead of use: loaded, then its assets preloaded and recorded.
struct 美术包应答 : 美术包接口 {
  eng::Task<> 加载并预加载(std::string bundleName) override {
    启动::AssetBundle管理器* m = 启动::AssetBundle管理器::Instance();
    eng::BundlePtr bundle = co_await m->加载Bundle(bundleName, "");
    // Without a bundle there is nothing to preload; the task then simply ends, and having no
    // result it does not tell the caller which case it was.
    if (bundle) co_await m->预加载并记录(bundle, bundleName);
  }
};

// The battle's paid uses ask the rewarded-ad service.
struct 广告应答 : 广告接口 {
  void 播放广告(const std::string& 目的, std::function<void(bool)> 结果, 广告时效 时效, bool 可以用券) override {
    startup::广告Help::Instance().播放广告(目的, std::move(结果), 时效, 可以用券);
  }
};

// The initialisers run in declaration order when the service is built, so the build configuration
// is installed first. Members are destroyed in reverse, which makes its registration the last to
// go.
struct startup层注册 {
  eng::Seam<构建配置接口>::Registration 构建配置 = 启动::构建配置应答::安装();
  eng::Seam<转场接口>::Registration 转场 = eng::Seam<转场接口>::Install(std::make_unique<转场应答>());
  eng::Seam<数据包接口>::Registration 数据包 = 启动::kAB::数据包表格应答::安装();
  eng::Seam<统计上报接口>::Registration 统计 = eng::Seam<统计上报接口>::Install(std::make_unique<统计应答>());
  eng::Seam<服务端日志开关接口>::Registration 日志开关 =
      eng::Seam<服务端日志开关接口>::Install(std::make_unique<日志开关应答>());
  eng::Seam<美术资源接口>::Registration 美术 = eng::Seam<美术资源接口>::Install(std::make_unique<美术应答>());
  eng::Seam<加载管理接口>::Registration 关卡转场 = eng::Seam<加载管理接口>::Install(std::make_unique<关卡转场应答>());
  eng::Seam<美术包接口>::Registration 美术包 = eng::Seam<美术包接口>::Install(std::make_unique<美术包应答>());
  eng::Seam<广告接口>::Registration 广告 = eng::Seam<广告接口>::Install(std::make_unique<广告应答>());
};

}  // namespace

// The returned reference is dropped on purpose: asking for the service is the whole effect.
void startup层::安装() { eng::Context::Current().Service<startup层注册>(); }
