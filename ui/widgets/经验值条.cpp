/*
 * Drives a level bar through a stored target and total: Update moves the drawn value toward the
 * target, and 更新进度 draws it and tells 监听当前值. Set进度 and the last-level case draw at once, while the
 * other setters only move the target and leave the drawing to later updates. The one-time level-up
 * callback listens to that same event, so it is told from a redraw and not from the setter.
 */
#include "ui/widgets/经验值条.h"

#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "core/widgets/进度显示.h"

ENG_REGISTER_COMPONENT(经验值条)

经验值条::经验值条(const 经验值条& o)
    : eng::Component(o),
      进度条Slider(场景引用<eng::Slider>::ForCopy(o.进度条Slider, o)),
      textLevel(场景引用<eng::Text>::ForCopy(o.textLevel, o)),
      text(场景引用<eng::Text>::ForCopy(o.text, o)),
      进度跟进(o.进度跟进),
      curValue(o.curValue),
      目标值(o.目标值),
      经验总值(o.经验总值),
      last值(o.last值),
      next值(o.next值) {}

void 经验值条::Set等级详情(int level, float last, float next, float current) {
  if (eng::Text* t = textLevel.Get(this)) t->set_text("Lv:" + std::to_string(level));
  last值 = last;
  next值 = next;
  // All three values become 1, so the fraction is 1/1 and Update finds nothing left to ease.
  if (next == 0) {
    curValue = 目标值 = 经验总值 = 1.f;
    更新进度(1.f);
    if (eng::Text* t = text.Get(this)) t->set_text("Max");
    return;
  }
  // With last 100, next 250 and current 160 the target is 60 out of 150. curValue stays as it was,
  // so the bar eases from what is shown now.
  目标值 = current - last;
  经验总值 = next - last;
}

void 经验值条::Set进度(float value, float total) {
  目标值 = curValue = value;
  经验总值 = total;
  更新进度(value);
}

void 经验值条::动态更新进度(float value, float total) {
  目标值 = value;
  经验总值 = total;
}

void 经验值条::动态更新进度(float current, std::function<void()> 下一级) {
  if (current >= next值) {
    目标值 = next值 - last值;
    Set临时监听(std::move(下一级));
    return;
  }
  目标值 = current - last值;
}

void 经验值条::Set临时监听(std::function<void()> 下一级) {
  临时监听下一级 = std::move(下一级);
  // Removes itself once it has told.
  auto id = std::make_shared<int>(0);
  // The Ref lets the listener notice that the component is gone, and the shared id is filled in
  // only after AddListener has returned it.
  eng::Ref<经验值条> self(this);
  *id = 监听当前值.AddListener([self, id](int v) {
    if (!self || static_cast<float>(v) < self->目标值) return;
    self->监听当前值.RemoveListener(*id);
    if (self->临时监听下一级) self->临时监听下一级();
  });
}

void 经验值条::更新进度(float v) {
  // With no total there is nothing to divide by: the bar and text keep their last look and no
  // listener is told.
  if (经验总值 <= 0) return;
  const float fraction = v / 经验总值;
  进度显示::画(nullptr, 进度条Slider.Get(this), fraction);
  if (eng::Text* t = text.Get(this)) t->set_text(进度显示::数值文本(v, 经验总值));
  监听当前值.Invoke(static_cast<int>(v));
}

void 经验值条::Update() {
  if (curValue == 目标值) return;
  curValue = 进度显示::跟进(curValue, 目标值, 进度跟进);
  更新进度(curValue);
}
