/*
 * Turns pointer events into a press animation and a click. A press or plain release only moves
 * targetSclar; Update then eases curBig toward it and writes the scale. A strong release hands the
 * scale to a tween instead, and 动画中 keeps Update away until the tween's callback hands it back.
 */
#include "core/buttons/GameButton.h"

#include <algorithm>
#include <cmath>

#include "core/audio/音效管理器.h"
#include "core/neighbours/ui/界面动效接口.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace M0 {

ENG_REGISTER_COMPONENT(GameButton)

void GameButton::Awake() {
  curBig = targetSclar = transform().localScale().x;
}

void GameButton::OnEnable() {
  // Drops any easing left unfinished when the element was last hidden.
  curBig = targetSclar;
  设置缩放(curBig);
}

void GameButton::OnDestroy() { 效果.Kill(false); }

void GameButton::设置缩放(float s) { transform().set_localScale({s, s}); }

void GameButton::SetEnable(bool on) {
  enable = on;
  if (!灰色材质求) return;
  for (eng::Graphic* g : gameObject()->GetComponentsInChildren<eng::Graphic>(true)) g->SetGrey(!on);
}

void GameButton::OnPointerDown(eng::PointerEventData& e) {
  (void)e;
  OnDown();
}
void GameButton::OnPointerUp(eng::PointerEventData& e) {
  (void)e;
  OnUp();
}
void GameButton::OnPointerClick(eng::PointerEventData& e) {
  (void)e;
  OnClick();
}

void GameButton::OnDown() {
  if (enable) targetSclar = 放大缩小;
}

void GameButton::OnUp() {
  if (!enable) return;
  auto* rect = GetComponent<eng::RectTransform>();
  if (!rect || !强烈点击) {
    targetSclar = 还原大小;
    return;
  }
  if (M1::Window管理器::动效()) {
    动画中 = true;
    效果.Kill(false);
    eng::Ref<GameButton> self(this);
    效果 = eng::Seam<界面动效接口>::Get().强烈弹动核心(
        rect,
        [self] {
          if (!self) return;
          self->动画中 = false;
          // Update resumes from the scale the bounce ended on, so the button doesn't jump.
          self->curBig = self->transform().localScale().x;
          self->targetSclar = self->还原大小;
        },
        false);
    return;
  }
  curBig = transform().localScale().x;
  targetSclar = 还原大小;
}

void GameButton::OnClick() {
  OnClickEvent.Invoke();
  if (音效管理器* audio = 音效管理器::Instance()) audio->PlayAudio(音效);
}

void GameButton::Update() {
  if (!enable || 动画中) return;
  const float t = std::clamp(speed, 0.f, 1.f);
  if (std::fabs(targetSclar - curBig) > 0.01f) curBig += (targetSclar - curBig) * t;
  // Easing alone never quite arrives, so the last 0.01 is snapped. From 1 to 0.8 at speed 0.1,
  // curBig goes 0.98, 0.962 and so on, landing on the 29th frame.
  if (std::fabs(targetSclar - curBig) < 0.01f) curBig = targetSclar;
  设置缩放(curBig);
}

}  // namespace M0
