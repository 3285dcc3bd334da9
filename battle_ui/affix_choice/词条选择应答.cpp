/*
 * Forwards the battlefield's requests to the choice window and reports whether there was a window
 * to act on.
 */
#include "battle_ui/affix_choice/词条选择应答.h"

#include "battle_ui/affix_choice/词条选择界面.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"

bool 词条选择应答::打开词条选择(const 词条面板请求& 请求) {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  词条选择界面* w = wm ? wm->OpenWindow<词条选择界面>() : nullptr;
  if (!w) return false;
  // Both counts go in before SetUp随机库, which reads them for the take-all label and the draw.
  w->全要次数上限 = 请求.全要次数上限;
  w->学习次数 = 请求.学习次数;
  w->SetUp随机库(请求.随机库, 请求.主人已学习, 请求.宝箱, 请求.刷新);
  return true;
}

bool 词条选择应答::关闭词条选择界面() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  词条选择界面* w = wm ? wm->getWindow<词条选择界面>("词条选择界面") : nullptr;
  if (!w || !w->isOpen) return false;
  w->CloseWindow();
  return true;
}

bool 词条选择应答::打开空词条选择() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  return wm && wm->OpenWindow<词条选择界面>() != nullptr;
}
