/*
 * Each enable builds a fresh looping tween from scale zero, and disable kills it, so a hidden
 * bubble keeps no running loop.
 */
#include "battle_ui/battle_popups/冒泡频率.h"

#include "core/localization/本地化组件txt.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(冒泡频率)

冒泡频率::冒泡频率(const 冒泡频率& o)
    : eng::Component(o),
      立即冒泡(o.立即冒泡),
      冒泡时间(o.冒泡时间),
      展开时间(o.展开时间),
      间隔时间(o.间隔时间),
      冒泡面板(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.冒泡面板, o)),
      随机冒泡(o.随机冒泡) {}

void 冒泡频率::OnEnable() {
  动画.Kill();
  transform().set_localScale({0, 0});
  eng::Sequence s = eng::Tweens::Sequence();
  if (!立即冒泡) s.AppendInterval(间隔时间);
  s.Append(eng::DOScale(transform(), 1.f, 展开时间));
  s.AppendInterval(冒泡时间);
  s.Append(eng::DOScale(transform(), 0.f, 展开时间));
  if (!随机冒泡.empty()) {
    // The tween runs this long after OnEnable has returned, so the callback checks a reference
    // instead of using a bare this.
    eng::Ref<冒泡频率> self(this);
    s.AppendCallback([self] {
      if (!self || self->随机冒泡.empty()) return;
      const int i = eng::Context::Current().random().Range(0, static_cast<int>(self->随机冒泡.size()));
      if (auto* t = self->冒泡面板.Get(self.Get())) {
        t->Set词条ID(self->随机冒泡[static_cast<size_t>(i)]);
        t->刷新();
      }
    });
  }
  // The interval belongs to the loop, wherever it sits. With the default times one round lasts 0.3
  // + 2 + 0.3 + 3 = 5.6 seconds.
  if (立即冒泡) s.AppendInterval(间隔时间);
  s.SetLoops(-1).SetUpdate(true).SetLink(gameObject());
  动画 = s;
}

void 冒泡频率::OnDisable() { 动画.Kill(); }
