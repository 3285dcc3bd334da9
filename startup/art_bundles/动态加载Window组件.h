#pragma once

#include <vector>

#include "core/base_window/动态加载Window组件.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/json/FieldTable.h"
#include "startup/art_bundles/动态加载资源.h"

namespace 启动 {

// The bundle-backed images of a window, loaded one after another before the
// window is shown, behind loading transition 1 and counted into its
// percentage. The window base's bundle-backed open awaits 依次加载资源.
class 动态加载Window组件 : public ::动态加载Window组件 {
  ENG_COMPONENT(动态加载Window组件)

 public:
  动态加载Window组件() = default;
  动态加载Window组件(const 动态加载Window组件& o);

  std::vector<场景引用<动态加载资源>> 需要的资源;
  // A loading pass is running.
  bool 加载Ing = false;

  // True when the window may be shown; false after an aborted transition.
  // A second caller while a pass runs waits until every part is complete.
  eng::Task<bool> 依次加载资源() override;

  // The parts as the list names them (missing ones left out).
  std::vector<动态加载资源*> 部件();

 protected:
  void OnDestroy() override { 已加载 = false; }
};

ENG_FIELDS(动态加载Window组件, 需要的资源)

}  // namespace 启动
