#pragma once

// Gives the design tables' seams (武器玩家接口, 成长玩家接口 and the
// equipment, hero, shop, gourd and counter answers of 玩家记录接口) the
// answers of the player-data service and the records, so that the tables
// read the live player. Each answer reaches the current record when it is
// asked. The service installs them when it is created.
class UserHelp应答 {
 public:
  static void 安装();
};
