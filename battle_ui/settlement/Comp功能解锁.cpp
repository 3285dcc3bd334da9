/*
 * Plays the reveal as a chain in which the end of one entrance animation starts the next stage.
 * 出现效果 hides all parts and starts the card, 第二段 brings base, rays and bar, and 第三段 brings the rest
 * and starts the delayed callback. Every run takes a new number from 代_; delayed steps compare it
 * and drop out when the card was replayed or destroyed.
 */
#include "battle_ui/settlement/Comp功能解锁.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/effects/UI动效.h"

ENG_REGISTER_COMPONENT(Comp功能解锁)

namespace {
void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

// Ends the two loops only. 代_ stays as it is, so stages still pending go on.
void Comp功能解锁::停止() {
  旋转_.Kill(false);
  脉冲_.Kill(false);
}

void Comp功能解锁::OnDestroy() {
  停止();
  ++代_;
}

void Comp功能解锁::出现效果(std::function<void()> 事件) {
  const int mine = ++代_;
  事件_ = std::move(事件);
  阶段_ = 0;
  // A replay may find parts left visible by the last run, so everything is hidden and the old
  // tweens are ended before the card shows.
  显示(文本底栏.Get(this), false);
  显示(文本主体.Get(this), false);
  显示(圆底.Get(this), false);
  停止();
  if (eng::GameObject* rays = 放射线.Get(this)) {
    eng::Tweens::Kill(rays->transform());
    rays->SetActive(false);
  }
  显示(装饰物.Get(this), false);
  if (eng::GameObject* b = 按钮.Get(this)) {
    eng::Tweens::Kill(b->transform());
    b->SetActive(false);
  }
  显示(手指.Get(this), false);
  gameObject()->SetActive(true);
  阶段_ = 1;
  eng::Ref<Comp功能解锁> self(this);
  主_ = UI动效::动效(gameObject(), 出现方式, 0.f, [self, mine] {
    if (self && self->代_ == mine) self->第二段();
  });
}

void Comp功能解锁::第二段() {
  阶段_ = 2;
  const int mine = 代_;
  eng::Ref<Comp功能解锁> self(this);
  if (eng::GameObject* base = 圆底.Get(this)) {
    base->SetActive(true);
    UI动效::动效(base, 打开方式::强烈弹动, 0.f, nullptr);
  }
  if (eng::GameObject* rays = 放射线.Get(this)) {
    rays->SetActive(true);
    eng::Ref<eng::GameObject> r(rays);
    UI动效::动效(rays, 打开方式::旋转放大, 0.f, [self, r, mine] {
      if (!self || !r || self->代_ != mine) return;
      // One full turn every 2 s, for as long as the card stays.
      self->旋转_ = eng::DOLocalRotate(r->transform(), 360.f, 2.f, eng::RotateMode::LocalAxisAdd)
                        .SetEase(eng::Ease::Linear)
                        .SetLoops(-1, eng::LoopType::Incremental)
                        .SetUpdate(true);
    });
  }
  eng::GameObject* bar = 文本底栏.Get(this);
  if (bar) {
    bar->SetActive(true);
    // With 文本后出现 the text waits for the bar's entrance to finish; without it, or without a bar,
    // the third stage starts in the same call.
    if (文本后出现) {
      UI动效::动效(bar, 地栏出现方式, 0.f, [self, mine] {
        if (self && self->代_ == mine) self->第三段();
      });
      return;
    }
    UI动效::动效(bar, 地栏出现方式, 0.f, nullptr);
  }
  第三段();
}

void Comp功能解锁::第三段() {
  阶段_ = 3;
  const int mine = 代_;
  eng::Ref<Comp功能解锁> self(this);
  if (eng::GameObject* body = 文本主体.Get(this)) {
    body->SetActive(true);
    UI动效::动效(body, 打开方式::轻微弹跳快, 0.f, nullptr);
  }
  if (eng::GameObject* b = 按钮.Get(this)) {
    b->SetActive(true);
    eng::Ref<eng::GameObject> r(b);
    UI动效::动效(b, 打开方式::强烈弹动, 0.f, [self, r, mine] {
      if (!self || !r || self->代_ != mine) return;
      // Started after the entrance so that two tweens do not drive the button's scale together. It
      // grows to 1.05 in 0.8 s and back in 0.8 s, a beat of 1.6 s.
      self->脉冲_ = eng::DOScale(r->transform(), 1.05f, 0.8f)
                        .SetEase(eng::Ease::InOutSine)
                        .SetLoops(-1, eng::LoopType::Yoyo)
                        .SetUpdate(true);
    });
  }
  for (eng::GameObject* g : {手指.Get(this), 装饰物.Get(this)})
    if (g) {
      g->SetActive(true);
      UI动效::动效(g, 打开方式::轻微弹跳快, 0.f, nullptr);
    }
  稍后(self, mine, 事件_).Forget();
}

// Static, with the card held as a Ref and the callback by value, so the wait may outlast the card.
// A replay within the 5 s changes 代_ and the old callback never runs.
eng::Task<> Comp功能解锁::稍后(eng::Ref<Comp功能解锁> self, int 代, std::function<void()> 事件) {
  co_await eng::WaitSecondsRealtime(5);
  if (!self || self->代_ != 代) co_return;
  if (事件) 事件();
}
