/*
 * Shows and hides the loading covers and lets the animator clips decide when an exit is finished.
 * Opening transition 1 or 2 resets its text, activates its root and plays a clip, while the
 * matching exit only plays an end clip. That clip's event then calls 关闭界面, which hides both roots
 * and closes the window. Each of these four calls first makes sure the clip events are bound,
 * since the exits depend on them to close.
 */
#include "startup/loading/加载界面.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenShortcuts.h"

namespace 启动 {

ENG_REGISTER_COMPONENT(加载界面)

加载界面::加载界面(const 加载界面& o)
    : BaseWindow(o),
      动画1Ani(场景引用<eng::Animator>::ForCopy(o.动画1Ani, o)),
      动画2Ani(场景引用<eng::Animator>::ForCopy(o.动画2Ani, o)),
      转场1(场景引用<eng::GameObject>::ForCopy(o.转场1, o)),
      转场2(场景引用<eng::GameObject>::ForCopy(o.转场2, o)),
      转场3(场景引用<eng::GameObject>::ForCopy(o.转场3, o)),
      进度1(场景引用<eng::Text>::ForCopy(o.进度1, o)),
      进度2(场景引用<eng::Text>::ForCopy(o.进度2, o)),
      进度条1(场景引用<加载进度条>::ForCopy(o.进度条1, o)),
      进度条2(场景引用<加载进度条>::ForCopy(o.进度条2, o)),
      进度条3(场景引用<加载进度条>::ForCopy(o.进度条3, o)),
      图标(场景引用<eng::Image>::ForCopy(o.图标, o)),
      类型图标设置(o.类型图标设置),
      刷新图标(场景引用<eng::GameObject>::ForCopy(o.刷新图标, o)),
      时间太多返回主页(场景引用<eng::GameObject>::ForCopy(o.时间太多返回主页, o)),
      转场3假进度(场景引用<eng::Text>::ForCopy(o.转场3假进度, o)),
      动画2完成(o.动画2完成) {}

void 加载界面::Awake() {
  // The spinner turns for ever, in unscaled time like the whole cover.
  if (eng::GameObject* spin = 刷新图标.Get(this)) {
    // Any tween left on the transform ends first, so two endless rotations never turn it together.
    eng::DOKill(spin->transform());
    eng::DORotate(spin->transform(), 360.f, 2.f, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart)
        .SetUpdate(true);
  }
}

void 加载界面::OnDestroy() {
  for (auto& [a, id] : 事件绑定_)
    if (a) a->RemoveEventMethod(id);
  事件绑定_.clear();
}

void 加载界面::确保事件() {
  // A filled list means the events are bound; with neither animator found it stays empty and the
  // next call tries again.
  if (!事件绑定_.empty()) return;
  绑定事件(动画1Ani.Get(this));
  // Both fields may name one animator, and binding it twice would register each handler twice.
  if (动画2Ani.Get(this) != 动画1Ani.Get(this)) 绑定事件(动画2Ani.Get(this));
}

void 加载界面::绑定事件(eng::Animator* a) {
  if (!a) return;
  eng::Ref<加载界面> self(this);
  事件绑定_.emplace_back(eng::Ref<eng::Animator>(a), a->AddEventMethod("关闭界面", [self](const std::string&) {
    if (self) self->关闭界面();
  }));
  事件绑定_.emplace_back(eng::Ref<eng::Animator>(a), a->AddEventMethod("Set动画2完成", [self](const std::string&) {
    if (self) self->Set动画2完成();
  }));
}

void 加载界面::显示(场景引用<eng::GameObject>& part, bool on) {
  if (eng::GameObject* g = part.Get(this)) g->SetActive(on);
}

void 加载界面::动画1() {
  确保事件();
  if (eng::Text* t = 进度1.Get(this)) t->set_text("0%");
  显示(转场1, true);
  显示(转场2, false);
  显示(转场3, false);
  if (eng::Animator* a = 动画1Ani.Get(this)) a->Play("转场idle");
}

void 加载界面::动画1退场() {
  确保事件();
  if (eng::Animator* a = 动画1Ani.Get(this)) a->Play("转场1end");
}

void 加载界面::动画2(转场类型 类型) {
  确保事件();
  // The first entry of the kind wins; without one the icon keeps its earlier picture.
  for (const auto& p : 类型图标设置)
    if (p.类型 == 类型) {
      if (eng::Image* icon = 图标.Get(this)) icon->set_sprite(p.图片);
      break;
    }
  if (eng::Text* t = 进度2.Get(this)) t->set_text("0%");
  // Cleared before the opening clip plays, so a flag left from an earlier opening can't end
  // 动画2等待完成 at once.
  动画2完成 = false;
  显示(转场1, false);
  显示(转场2, true);
  显示(转场3, false);
  if (eng::Animator* a = 动画2Ani.Get(this)) a->Play("转场1start");
}

void 加载界面::动画2退场() {
  确保事件();
  if (eng::Animator* a = 动画2Ani.Get(this)) a->Play("转场1end");
}

void 加载界面::关闭界面() {
  显示(转场1, false);
  显示(转场2, false);
  CloseWindow();
}

eng::Image* 加载界面::转场3图片() {
  eng::GameObject* g = 转场3.Get(this);
  return g ? g->GetComponent<eng::Image>() : nullptr;
}

}  // namespace 启动
