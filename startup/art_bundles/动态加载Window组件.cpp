/*
 * Loads a window's parts in sequence, with 加载Ing deciding whether a caller does the loading itself
 * or polls every frame until the parts are complete.
 */
#include "startup/art_bundles/动态加载Window组件.h"

#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "startup/loading/加载管理.h"

namespace 启动 {

ENG_REGISTER_COMPONENT_REPLACING(动态加载Window组件)

动态加载Window组件::动态加载Window组件(const 动态加载Window组件& o)
    : ::动态加载Window组件(o), 需要的资源(eng::CopyRefs(o.需要的资源, o)) {}

std::vector<动态加载资源*> 动态加载Window组件::部件() {
  std::vector<动态加载资源*> out;
  for (auto& r : 需要的资源)
    if (动态加载资源* p = r.Get(this)) out.push_back(p);
  return out;
}

eng::Task<bool> 动态加载Window组件::依次加载资源() {
  co_await eng::BindOwner{this};
  if (加载Ing) {
    // Another pass runs: wait for the parts it loads.
    while (true) {
      bool pending = false;
      for (动态加载资源* p : 部件())
        if (!p->完成) {
          pending = true;
          加载管理::Instance()->检查需要下载ab包(p->bundleName);
        }
      if (!pending) break;
      // Tested after the pending check, so parts that are all complete win over an abort here.
      if (加载管理::Instance()->强行中断加载) co_return false;
      co_await eng::NextFrame();
    }
    加载Ing = false;
    co_return true;
  }
  加载Ing = true;
  int 完成数 = 0;
  // Held as Refs because a part may be destroyed while an earlier one loads; the loop below then
  // skips it.
  std::vector<eng::Ref<动态加载资源>> parts;
  for (动态加载资源* p : 部件()) {
    parts.emplace_back(p);
    if (p->完成) {
      ++完成数;
    } else {
      加载管理::Instance()->检查需要下载ab包(p->bundleName);
    }
  }
  for (auto& p : parts) {
    if (p) co_await p->加载资源Load();
    // Advances for a skipped part too, so the count moves once per collected part.
    加载管理::Instance()->已更新数量jj();
    eng::Log::Info("加载完成数量=" + std::to_string(完成数));
  }
  已加载 = true;
  加载Ing = false;
  eng::Log::Info("动态加载完成了！！！");
  co_return !加载管理::Instance()->强行中断加载;
}

}  // namespace 启动
