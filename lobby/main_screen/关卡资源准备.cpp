/*
 * Loads a level's assets one after another and reports each step to the loading screen. Bundles
 * are registered for download as the level's needs become known, then the background, the dragons'
 * animations and the dungeon hero are awaited in turn. The first asset that comes back empty ends
 * the run with false, while cancellation passes through to the caller.
 */
#include "lobby/main_screen/关卡资源准备.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/neighbours/美术资源接口.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "startup/loading/加载管理.h"

eng::Task<bool> 准备关卡资源(关卡Data* data, const std::string& 失败日志) {
  if (!data) co_return false;
  try {
    eng::Task<龙车厢配置*> carriages = 龙车厢配置::CheckData();
    co_await carriages;
    启动::加载管理* loading = 启动::加载管理::Instance();
    if (!loading) co_return false;
    // One step per dragon id plus one for the background, which is reported even when none is
    // loaded. Two dragons give 3, reported as 0, 1 and 2 of 3.
    int total = static_cast<int>(data->龙Ids.size()) + 1;
    if (data->关卡序号 == 70) {
      loading->检查需要下载ab包("yaoshoujinhua");
      ++total;
    }
    if (data->场景名.find("战斗副本") != std::string::npos) {
      loading->检查需要下载ab包("player");
      ++total;
    }
    int i = 0;
    // Collected in the table's order, not that of 龙Ids; the companion check below looks at the
    // first one in this order.
    std::vector<龙Data*> dragons;
    if (龙配置* table = 龙配置::Instance())
      for (const auto& r : table->GetData())
        if (std::find(data->龙Ids.begin(), data->龙Ids.end(), r->Id) != data->龙Ids.end()) dragons.push_back(r.get());
    for (龙Data* d : dragons) loading->检查需要下载ab包(d->assetbundle);
    const bool companion = !dragons.empty() && dragons.front()->路径详情.find("小师妹") != std::string::npos;
    if (companion) loading->检查需要下载ab包("xiaoshimei");
    if (data->BNeedLoadBg()) {
      loading->检查需要下载ab包(data->bgBundle);
      eng::Task<const eng::Sprite*> bg = data->动态Get背景(false);
      const eng::Sprite* sprite = co_await bg;
      // Counted before the result is checked, so a failed load is also counted as handled.
      loading->已更新数量jj();
      if (!sprite) co_return false;
    }
    loading->进度更新(i++, total);
    for (龙Data* d : dragons) {
      // A dragon with a still head picture has no animation to load.
      if (!d->龙头动作文件 && !d->龙头动作.empty()) {
        eng::Task<eng::SkeletonDataAsset> load = d->动态Set动作(false);
        eng::SkeletonDataAsset asset = co_await load;
        loading->已更新数量jj();
        if (!asset) co_return false;
      }
      loading->进度更新(i++, total);
    }
    // The companion's and the level-70 bundles hold no asset loaded by
    // name: their download is registered above and counted here.
    if (companion) loading->已更新数量jj();
    if (data->关卡序号 == 70) {
      loading->进度更新(i++, total);
      loading->已更新数量jj();
    }
    if (data->场景名 == "战斗副本1" || data->场景名 == "战斗副本2") {
      const char* hero = data->场景名 == "战斗副本1" ? "副本1主角" : "副本2主角";
      eng::Task<eng::SkeletonDataAsset> load = eng::Seam<美术资源接口>::Get().加载骨骼("player", hero);
      eng::SkeletonDataAsset asset = co_await load;
      loading->已更新数量jj();
      if (!asset) co_return false;
      loading->进度更新(i++, total);
    }
    co_return true;
  } catch (const eng::TaskCancelled&) {
    // Caught ahead of the general handler so that a cancelled start is not logged and reported as
    // a failed load.
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(失败日志 + ": " + e.what());
    co_return false;
  }
}
