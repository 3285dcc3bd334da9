#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"

// A window's parts that come from content bundles, loaded before the window
// opens. The part list and its loading belong to the content-delivery
// subsystem; this base holds no bundle parts, so its loading has nothing
// to fetch and succeeds at once.
class 动态加载Window组件 : public eng::Component {
  ENG_COMPONENT(动态加载Window组件)

 public:
  // True once the window's bundle parts are loaded.
  bool 已加载 = false;

  // Loads the parts one after another; true unless the loading was
  // stopped.
  virtual eng::Task<bool> 依次加载资源();
};
