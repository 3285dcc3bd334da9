/*
 * Wires the popup's close part to CloseWindow after the base window's Awake.
 */
#include "startup/minigame_host/抖音推荐流直出订阅界面.h"

#include "core/buttons/GameButton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace 启动 {

ENG_REGISTER_COMPONENT(抖音推荐流直出订阅界面)

抖音推荐流直出订阅界面::抖音推荐流直出订阅界面(const 抖音推荐流直出订阅界面& o)
    : BaseWindow(o), 关闭按钮(场景引用<eng::GameObject>::ForCopy(o.关闭按钮, o)) {}

void 抖音推荐流直出订阅界面::Awake() {
  BaseWindow::Awake();
  // The listener captures this Ref instead of the raw pointer, and closes only while it still
  // holds the window.
  eng::Ref<抖音推荐流直出订阅界面> self(this);
  if (eng::GameObject* g = 关闭按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self] {
        if (self) self->CloseWindow();
      });
}

}  // namespace 启动
