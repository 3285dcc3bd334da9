/*
 * Loads a localised sprite without blocking and puts it on an image. 刷新 starts 载入 only when there
 * is an id and an image; 载入 then waits for the manager's answer.
 */
#include "ui/localization/本地化组件Image.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "ui/localization/本地化管理器.h"

ENG_REGISTER_COMPONENT(本地化组件Image)

本地化组件Image::本地化组件Image(const 本地化组件Image& o)
    : eng::Component(o),
      开局刷新(o.开局刷新),
      词条ID(o.词条ID),
      image(场景引用<eng::Image>::ForCopy(o.image, o)) {}

void 本地化组件Image::Start() {
  if (!image.Get(this)) image.Set(GetComponent<eng::Image>());
  if (开局刷新) 刷新();
}

void 本地化组件Image::刷新() {
  if (词条ID.empty() || !image.Get(this)) return;
  载入(eng::Ref<本地化组件Image>(this)).BindOwner(this);
}

eng::Task<> 本地化组件Image::载入(eng::Ref<本地化组件Image> self) {
  eng::Ref<eng::Image> img(self->image.Get(self.Get()));
  bool hidden = false;
  if (!self->first) {
    img->gameObject()->SetActive(false);
    hidden = true;
  }
  const eng::Sprite* sprite = co_await ZanvLocalization::本地化管理器::获取图片(self->词条ID);
  // Either object may be gone after the wait. A null sprite keeps the old picture, yet a hidden
  // image is shown again and first is set.
  if (!self || !img) co_return;
  if (sprite) img->set_sprite(sprite);
  if (hidden) img->gameObject()->SetActive(true);
  self->first = true;
}
