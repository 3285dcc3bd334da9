/*
 * Gives the end of a dragon's body its picture and its place. The picture arrives through an
 * asynchronous load, while the place is copied from another tail that moves with the train.
 */
#include "battle/dragon/龙尾.h"

#include "battle/dragon/列车携带.h"
#include "config/dragon_tables/龙配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(龙尾)

龙尾::龙尾(const 龙尾& o)
    : 小怪列车(o), 修正车厢(场景引用<eng::RectTransform>::ForCopy(o.修正车厢, o)), 透明(o.透明) {}

// The links and the rider are dropped before the object enters the pool, so a pooled tail holds no
// pointer into a train.
void 龙尾::回收() {
  上辆车 = nullptr;
  下辆车 = nullptr;
  if (列车携带) {
    列车携带->回收();
    列车携带 = nullptr;
  }
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(gameObject()->name(), gameObject(), true);
}

void 龙尾::Set龙尾(std::shared_ptr<龙Data> data) {
  if (data) 加载尾巴(eng::Ref<龙尾>(this), std::move(data)).Forget();
}

eng::Task<> 龙尾::加载尾巴(eng::Ref<龙尾> self, std::shared_ptr<龙Data> data) {
  eng::Task<const eng::Sprite*> icon = data->Get龙尾Icon();
  const eng::Sprite* s = co_await icon;
  // A dragon without a tail picture of its own keeps the template's.
  if (!self || !s) co_return;
  if (eng::Image* image = self->形象()) {
    image->set_sprite(s);
    self->按图定大小();
  }
}

void 龙尾::跟随(const 小怪列车& 透明尾) {
  curIndex = 透明尾.curIndex;
  // The logical place is copied along with the transform, so 坐标() agrees with what is shown.
  坐标_ = 透明尾.坐标();
  transform().set_position(透明尾.transform().position());
  设大小(透明尾.V3big.x, 透明尾.V3big.y);
}
