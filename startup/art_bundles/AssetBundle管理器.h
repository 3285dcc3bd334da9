#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/singleton/BaseSingleMono.h"
#include "engine/async/Task.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleManifest.h"
#include "startup/art_bundles/美术缓存项.h"

namespace 启动 {

// The art-bundle manager. At creation it downloads the content server's
// version file once ("Vesion.json": the art-bundle versions with the feature
// switches, then the data-bundle versions). It loads art by bundle and asset
// name through its cache, or by loading the bundle: from the device when the
// saved copy is current (versions in Asset保存信息), else from the content
// server, with the bundle's dependencies (named by the build manifest) first.
// Bundle loads pass one at a time through a ticket queue, each ticket served
// for at most 排队时限 seconds. On a scene switch the cache and the loaded
// bundles go, except between two battle scenes.
//
// With no content server configured the addresses are the built-in content
// (内容地址), read from disk the same way. With a server configured, a
// bundle that it cannot give and that has no saved copy comes from the
// built-in content (used, never saved). A bundle that no way gives is an
// error named once per run; later requests for it log warnings.
//
// Downloaded bytes are used only after they load as a bundle of the asked
// name; only then are they saved (atomically, the previous copy kept until
// then) and their version recorded. Names that come from the server become
// file names and address parts, so only [a-z0-9_.-] names (and the manifest
// bundle "StreamingAssets") are ever fetched, percent-encoded in addresses.
class AssetBundle管理器 : public M0::BaseSingleMono<AssetBundle管理器> {
  ENG_COMPONENT(AssetBundle管理器)

 public:
  // A ticket of the bundle-load queue.
  class 模拟排队 {
   public:
    模拟排队();
    // -1 waiting for its turn, 0 in service, 1 finished.
    int 等待状态 = -1;
    float 业务倒计时 = 0.f;
    std::string 号码;
    std::string 业务;

    static std::string 取号();
    void 轮到我(float 时限);
    void 提前下班() { 等待状态 = 1; }
    void 手动取号();
  };

  static constexpr const char* kManifestBundle = "StreamingAssets";
  static constexpr const char* kVersionPath = "/CDN/StreamingAssets/Vesion.json";
  static constexpr const char* kCharactersPath = "/CDN/StreamingAssets/汉字.txt";
  static constexpr const char* kArtPath = "/CDN/";

  AssetBundle管理器() = default;
  // A copy starts empty: no cache, bundles, queue or version tables.
  AssetBundle管理器(const AssetBundle管理器& o);

  // Addresses, from the configured content server, else the built-in
  // content ("" when neither).
  std::string 服务端地址;
  std::string 服务端版本地址;
  std::string 服务端补充汉字文件;
  // The built-in content's art address while a server is configured (the
  // fall-back); "" otherwise.
  std::string 内置地址;
  // The characters the interface font has been topped up with.
  std::string 汉字文件;
  // Local test mode: the version file and the bundles come from the data
  // directory's StreamingAssets folder.
  bool Stream测试 = false;
  std::map<std::string, int> 服务端版本;
  std::map<std::string, int> 服务端版本2;
  bool 服务端版本下载完成 = false;
  // The download has ended, arrived or not (no address, refused, broken).
  bool 服务端版本下载结束 = false;
  // Seconds a request may wait for the server (connection and each read).
  float 请求超时 = 15.f;
  // Seconds one ticket may hold the queue.
  float 排队时限 = 20.f;

  std::map<std::string, 美术缓存项> 缓存;
  std::map<std::string, eng::BundlePtr> 需要的Bundle;
  std::string 主包名 = kManifestBundle;
  eng::BundlePtr 主包;
  bool 加载依赖中 = false;
  std::string 之前的场景;
  std::string 之后的场景;
  std::vector<std::shared_ptr<模拟排队>> 银行排队;
  std::vector<std::shared_ptr<模拟排队>> 银行排队pool;

  // The manager when it already exists (never creates one).
  static AssetBundle管理器* 已有实例() { return _instance().Get(); }

  // Version file and switches.
  eng::Task<> 直接下载服务端版本Json();
  bool 开启聊天群();
  bool 开启服务端日志(int index);
  // Whether the bundle must be downloaded: its stored version differs from
  // the server's, or no saved copy exists.
  bool 版本检查(const std::string& bundleName);
  bool 版本检查(const std::string& bundleName, const std::string& assetName, int& 本地V, int& 服务端V);
  eng::Task<> 补充汉字服务();

  // Loading. One asset through the cache: null when the bundle or the asset
  // cannot be had, or the asset is of another kind. Defined once, for the
  // kinds of 美术资源类型, in the source: a coroutine's frame compiled in
  // every caller differs between them, which link-time optimisation
  // reports as an ODR violation.
  template <class T>
  eng::Task<typename 美术资源类型<T>::结果> AssetBundle加载(std::string bundleName, std::string assetName);
  // The cached asset (loading bundle and asset on a miss); none when it
  // cannot be had.
  eng::Task<std::optional<美术缓存项>> 加载缓存项(std::string bundleName, std::string assetName);
  eng::Task<eng::BundlePtr> 加载Bundle(std::string bundleName, std::string assetName);
  eng::Task<> 加载依赖(std::string bundleName, std::string assetName);
  eng::Task<eng::BundlePtr> AssetBundle加载编辑器(std::string bundleName, std::string assetName);
  eng::Task<std::optional<美术缓存项>> bundle加载资源(eng::BundlePtr bundle, std::string bundleName,
                                                     std::string assetName);
  eng::Task<> 预加载并记录(eng::BundlePtr bundle, std::string bundlename);
  void 清理需要的Bundle();
  void 切换场景前();
  void 切换场景后(const std::string& scene);

  // Hand checks of the art pipeline: a template of the bundle "test", two
  // of "hanbingwq" (nothing in the game calls them).
  eng::Task<> Test寒冰剑();
  eng::Task<> Test寒冰剑2();

  // Lower case, except the manifest bundle's name.
  static std::string 规范包名(std::string name);
  // A bundle name that may become a file name and an address part.
  static bool 可用包名(const std::string& name);

 protected:
  void AwakeInit() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct 下载结果 {
    eng::BundlePtr bundle;
    std::string 失败;  // the log line when there is no bundle
  };
  void 配置地址();
  void 释放队首();
  // Fetches base + name; a good download is saved with its version when
  // `保存`.
  eng::Task<下载结果> 下载(std::string base, std::string bundleName, int 服务端V, bool 保存);
  // An error the first time a bundle fails this way or another, a warning
  // after: a missing bundle is named once, not once per request.
  void 包错误(const std::string& bundleName, const std::string& line);
  std::optional<美术缓存项> 转换(const eng::BundleAsset& asset, const std::string& key);
  static std::filesystem::path 流测试目录();

  bool 已订阅 = false;
  std::set<std::string> 已报错的包;
};

}  // namespace 启动
