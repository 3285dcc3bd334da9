/*
 * Plays a crater's animation and sound and ends the crater when the animation finishes, or after a
 * short fixed wait when there is no picture to play. Both endings compare 唯一ID with the value
 * taken at the start, so a late one does not end a bullet object that has since been given a new
 * id.
 */
#include "weapons/families2/熊猫坑子弹.h"

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(熊猫坑子弹)

namespace {
void 播放(const std::string& name) {
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio(name);
}
}  // namespace

void 熊猫坑子弹::SetUp坑(bool big) {
  const std::string sound = big ? 熊猫音效 : 熊猫音效2;
  const AssetBundle隐藏动效慢慢加载* art = 资源慢慢加载.Get(this);
  eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this);
  // Without a lazy loader the skeleton's own data counts as loaded.
  if (sk && (!art || art->有资源)) {
    sk->gameObject()->SetActive(true);
    eng::Ref<熊猫坑子弹> self(this);
    const std::string id = 唯一ID;
    Common::骨骼动画完成回调2(*sk, 0, big ? "keng_da" : "keng_xiao", [self, id] {
      if (self && !self->已经销毁 && self->唯一ID == id) self->销毁();
    }, false).Forget();
    播放(sound);
    return;
  }
  if (sk) sk->gameObject()->SetActive(false);
  无画面(eng::Ref<熊猫坑子弹>(this), 唯一ID, sound).Forget();
}

eng::Task<> 熊猫坑子弹::无画面(eng::Ref<熊猫坑子弹> self, std::string id, std::string sound) {
  eng::Task<> w = Common::异步等待(0.1f);
  co_await w;
  // The sound does not depend on the crater and plays even if it has already gone.
  播放(sound);
  if (self && !self->已经销毁 && self->唯一ID == id) self->销毁();
}
