#pragma once

#include <string>
#include <vector>

#include "config/level_tables/奖励配置.h"
#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"

// A challenge dungeon: its texts, daily limits, picture and clear reward.
struct 挑战玩法Data {
  int id = 0;
  std::string title;
  bool 激活 = false;  // offered
  std::string 说明;
  int 钻石 = 0;
  int 金币 = 0;
  int 体力 = 0;
  int 绿色碎片 = 0;
  int 蓝色碎片 = 0;
  int 紫色碎片 = 0;
  int 金色碎片 = 0;
  int 金色碎片概率 = 0;
  int 指定武器 = 0;  // weapon given whole; 0: none
  int 武器转碎片个数 = 0;
  int 每日挑战次数 = 0;
  int 广告扫荡次数 = 0;
  int 副本关卡 = 0;  // the dungeon's level id; the lookup key
  std::string IconPath;
  cfg::SpriteRef Icon;

  static constexpr M1::Path转SpriteAttribute IconPath_sprite{"Icon"};

  // The row's clear reward as new rows (the weapon row's 概率 is 武器转碎片个数 unchanged).
  std::vector<奖励配置::行> Get奖励内容() const;
};

class 挑战玩法数据 : public M1::BaseModel<挑战玩法数据, 挑战玩法Data> {
 public:
  static const cfg::TableSchema<挑战玩法数据, 挑战玩法Data>& Schema();
  CFG_TABLE_FROM_JSON(挑战玩法数据, 挑战玩法Data)

  // The clear reward of the dungeon whose level is `id`; the weapon row
  // carries 100 + 武器转碎片个数, so it is always given with its fragments.
  // Empty when no dungeon has that level.
  std::vector<奖励配置::行> Get奖励内容(int id) const;
};
