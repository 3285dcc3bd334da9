/*
 * Wires the picture popup's close button to CloseWindow in Awake; the listener holds a Ref, so a
 * press after the window is gone does nothing.
 */
#include "lobby/feature_unlock/群二维码.h"

#include "core/buttons/GameButton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(群二维码)

群二维码::群二维码(const 群二维码& o) : BaseWindow(o), 关闭按钮(场景引用<eng::GameObject>::ForCopy(o.关闭按钮, o)) {}

void 群二维码::Awake() {
  BaseWindow::Awake();
  eng::Ref<群二维码> self(this);
  if (eng::GameObject* g = 关闭按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self] {
        if (self) self->CloseWindow();
      });
}
