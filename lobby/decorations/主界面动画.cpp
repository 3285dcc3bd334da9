/*
 * Dresses a dragon head of the lobby for a chapter row and plays its idle and attack animations.
 * 切换形象 sets the tails and background at once but starts 切换龙头形象 without waiting for it, so the head
 * can appear later, once its skeleton has loaded. show龙头 shows either the head or the bare eyes,
 * and 音效 holds the latest roar so that disabling the component can stop it.
 */
#include "lobby/decorations/主界面动画.h"

#include "config/dragon_tables/LoongBodyModel.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "net/neighbours/主界面接口.h"

ENG_REGISTER_COMPONENT(主界面动画)

std::pair<属性, std::string> 主界面动画::切换形象(const 关卡Data& row, bool 重新播放动画) {
  int id = 0;
  // Without a dragon id the lookup goes on with 0; if that finds no dragon, the head task returns
  // at once and leaves the head as it was.
  if (row.龙Ids.empty()) {
    eng::Log::Error("请考虑");
  } else {
    id = row.龙Ids[0];
  }
  龙配置* dragons = 龙配置::Instance();
  龙Data* dragon = dragons ? dragons->GetOneData(id) : nullptr;
  if (LoongBodyModel* bodies = LoongBodyModel::Instance())
    for (auto& r : 收集尾巴)
      if (eng::Image* img = r.Get(this)) img->set_sprite(bodies->GetRandomIcon(id));
  if (eng::SkeletonGraphic* bg = 主界面动作.Get(this)) Common::骨骼动画(*bg, "animation2", 0, true);
  切换龙头形象(dragon, 重新播放动画).Forget();
  if (!dragon) return {属性::普, ""};
  return {dragon->属性, dragon->龙特点};
}

eng::Task<> 主界面动画::切换龙头形象(龙Data* 动作, bool 重新播放动画) {
  if (!动作) co_return;
  eng::Ref<主界面动画> self(this);
  if (动作->龙头动作文件) {
    show龙头(true);
    if (eng::SkeletonGraphic* s = 龙头动作.Get(this)) Common::动态加载骨骼(动作->龙头动作文件, *s);
  } else {
    // The eyes stand in while the skeleton loads, and they stay if the load yields nothing.
    show龙头(false);
    eng::Task<eng::SkeletonDataAsset> load = 动作->动态Set动作(true);
    eng::SkeletonDataAsset asset = co_await load;
    // The component or its skeleton may have gone during the wait, so everything from here on goes
    // through self.
    if (!self || !asset || !self->龙头动作.Get(self.Get())) co_return;
    Common::动态加载骨骼(asset, *self->龙头动作.Get(self.Get()));
    self->show龙头(true);
  }
  eng::Animator* a = self->ani.Get(self.Get());
  if (!a || !a->gameObject()->activeSelf()) co_return;
  if (重新播放动画) {
    self->Play动画("idle", true);
    a->Play("idle");
  } else {
    a->Play("qarn-idle");
  }
}

void 主界面动画::主界面动画未解锁(const 关卡Data&) {
  if (eng::SkeletonGraphic* bg = 主界面动作.Get(this)) Common::骨骼动画(*bg, "animation", 0, true);
  show龙头(false);
}

void 主界面动画::show龙头(bool b) {
  if (eng::Animator* a = ani.Get(this)) a->gameObject()->SetActive(b);
  if (eng::GameObject* eyes = 只有眼睛.Get(this)) eyes->SetActive(!b);
}

void 主界面动画::Play动画(const std::string& name, bool loop) {
  if (eng::SkeletonGraphic* s = 龙头动作.Get(this)) Common::骨骼动画(*s, name, 0, loop);
}

void 主界面动画::龙头攻击() {
  if (音效管理器* audio = 音效管理器::Instance()) 音效 = eng::Ref<eng::AudioSource>(audio->PlayAudio("龙怒吼"));
  eng::Seam<主界面接口>::Get().震动主界面场景();
  eng::SkeletonGraphic* s = 龙头动作.Get(this);
  if (!s) return;
  // The attack plays at four fifths speed; the callback sets 1 again before idle, which would
  // otherwise stay slow.
  s->timeScale = 0.8f;
  eng::Ref<eng::SkeletonGraphic> ref(s);
  auto back = [ref] {
    if (!ref) return;
    ref->timeScale = 1.f;
    Common::骨骼动画(*ref, "idle", 0, true);
  };
  Common::骨骼动画完成回调2(*s, 0, "attack", back, false).Forget();
}

void 主界面动画::收集尾巴Icon() {
  // Emptied first so that a second call does not list the images twice.
  收集尾巴.clear();
  for (eng::Image* img : gameObject()->GetComponentsInChildren<eng::Image>(true)) 收集尾巴.emplace_back(img);
}

void 主界面动画::OnDisable() {
  if (eng::AudioSource* a = 音效.Get()) a->Stop();
  音效 = eng::Ref<eng::AudioSource>();
}
