/*
 * Forwards both calls to the popup through the window manager; without a manager or popup nothing
 * is compared.
 */
#include "battle_ui/battle_popups/战斗力变化应答.h"

#include "battle_ui/battle_popups/战斗力提示.h"
#include "core/window_manager/Window管理器.h"

void 战斗力变化应答::记下战斗力() {
  if (M1::Window管理器* wm = M1::Window管理器::Instance()) wm->OpenWindow<战斗力提示>();
}

void 战斗力变化应答::比较战斗力() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (战斗力提示* w = wm ? wm->getWindow<战斗力提示>("战斗力提示") : nullptr) w->比较战斗力();
}
