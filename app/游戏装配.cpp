/*
 * Wires up the layers, then loads the design tables. 启动 runs 安装 first, and its result tells only
 * of the tables, as 安装 returns nothing.
 */
#include "app/游戏装配.h"

#include "battle_ui/battle_ui层.h"
#include "config/config层.h"
#include "config/table_format/全部表格.h"
#include "lobby/lobby层.h"
#ifdef DRAGON_WITH_DEVTOOLS
#include "devtools/devtools层.h"
#endif
#include "net/net层.h"
#include "player/player层.h"
#include "progression/progression层.h"
#include "startup/startup层.h"
#include "ui/ui层.h"

void 游戏装配::安装() {
  config层::安装();
  player层::安装();
  net层::安装();
  ui层::安装();
  startup层::安装();
  progression层::安装();
  battle_ui层::安装();
  lobby层::安装();
#ifdef DRAGON_WITH_DEVTOOLS
  devtools层::安装();
#endif
}

bool 游戏装配::启动() {
  安装();
  return cfg::加载全部表格();
}
