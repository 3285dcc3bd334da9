#pragma once

#include <string>

#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"

namespace 启动 {

// An image of a window whose sprite lives in an art bundle.
class 动态加载资源 : public eng::Component {
  ENG_COMPONENT(动态加载资源)

 public:
  动态加载资源() = default;
  动态加载资源(const 动态加载资源& o);

  场景引用<eng::Image> target;
  // The image has its sprite (it stays so for the life of the object).
  bool 完成 = false;
  std::string bundleName = "your_bundle_name";
  std::string assetName = "your_asset_name";

  // Gives the image its sprite through the art-bundle manager; an image
  // that already shows one is complete at once. A sprite that cannot be had
  // leaves the image without one and still completes the part.
  eng::Task<> 加载资源Load();
};

ENG_FIELDS(动态加载资源, target, 完成, bundleName, assetName)

}  // namespace 启动
