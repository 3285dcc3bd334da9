#include "app/游戏装配.h"

#include "config/config层.h"
#include "net/net层.h"
#include "player/player层.h"
#include "startup/startup层.h"
#include "ui/ui层.h"

void 游戏装配::安装() {
  config层::安装();
  player层::安装();
  net层::安装();
  ui层::安装();
  startup层::安装();
}
