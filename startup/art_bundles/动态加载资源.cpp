/*
 * Fills one image from an art bundle; an image that already shows a sprite is done without asking
 * the manager.
 */
#include "startup/art_bundles/动态加载资源.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "startup/art_bundles/AssetBundle管理器.h"

namespace 启动 {

ENG_REGISTER_COMPONENT(动态加载资源)

动态加载资源::动态加载资源(const 动态加载资源& o)
    : eng::Component(o),
      target(场景引用<eng::Image>::ForCopy(o.target, o)),
      完成(o.完成),
      bundleName(o.bundleName),
      assetName(o.assetName) {}

eng::Task<> 动态加载资源::加载资源Load() {
  eng::Ref<动态加载资源> self(this);
  eng::Ref<eng::Image> image(target.Get(this));
  if (image && image->sprite()) {
    完成 = true;
    co_return;
  }
  const eng::Sprite* sprite =
      co_await AssetBundle管理器::Instance()->AssetBundle加载<eng::Sprite>(bundleName, assetName);
  // Either object may be gone after the await. A null sprite passes this test and still completes
  // the part.
  if (!self || !image) co_return;
  image->set_sprite(sprite);
  self->完成 = true;
}

}  // namespace 启动
