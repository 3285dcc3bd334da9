#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Context.h"

// What the design tables read of the player's stored state: the player
// record (User) and the task record (Task数据) of the player layer, which
// installs its own answers here when it starts. Until then nothing is
// cleared, collected, worn or owned, the player stands on chapter 1 with no
// ads watched, and every write is dropped. One per world.
//
// Owned weapons and currency amounts are read through 武器玩家接口
// (拥有武器, 货币), which already answers them for the weapon tables.
struct 玩家记录接口 {
  // User.Is完成第几关: the level of that key has progress 100 or more.
  std::function<bool(int 关卡序号)> Is完成第几关 = [](int) { return false; };
  // User.Level进度1: the player's current chapter.
  std::function<int()> Level进度1 = [] { return 1; };
  // User.Get广告总次数: every rewarded ad ever watched.
  std::function<int()> Get广告总次数 = [] { return 0; };
  // Task数据.收集完成 holds the task id.
  std::function<bool(int 任务id)> 收集完成含有 = [](int) { return false; };

  // User.equip1: the six worn slots as (equipment id, level), in slot
  // order; id -1 marks an empty slot.
  std::function<std::vector<std::pair<int, int>>()> 已装备 = [] { return std::vector<std::pair<int, int>>{}; };
  // UserHelp.Get拥有装备数量(id, level, 已装备): the equipment fragments
  // under the item id in User.D2 (level and worn flag are not read).
  std::function<int(int 装备Id, int level, bool 已装备)> Get拥有装备数量 = [](int, int, bool) { return 0; };
  // UserHelp.Get主角等级: the hero's level in User.UserLevel; -1 when the
  // player does not have the hero.
  std::function<int(int 主角Id)> Get主角等级 = [](int) { return -1; };
  // User.exp2: the chest experience (purchases and ad openings add to it).
  std::function<int()> exp2 = [] { return 0; };
  // User.allQ: how many times ad tickets were granted.
  std::function<int()> allQ = [] { return 0; };
  // UserHelp.Get当日限次(key): today's count under a daily key
  // ("每日一次广告券", "购买商品次数每日商店3", ...).
  std::function<int(const std::string& key)> Get当日限次 = [](const std::string&) { return 0; };
  // User.消耗灵气获得宝箱(id, cost): one more held gourd of that id and one
  // more gourd bought with spirit. Does not save.
  std::function<void(int 葫芦Id, int 获取条件值)> 消耗灵气获得宝箱 = [](int, int) {};
  // User.D: whether the currency list has an entry under the key (even at 0).
  std::function<bool(int key)> 有货币条目 = [](int) { return false; };
  // Appends the pair (key, amount) to User.D. Does not save.
  std::function<void(int key, int amount)> 追加货币条目 = [](int, int) {};

  static 玩家记录接口& Current() { return eng::Context::Current().Service<玩家记录接口>(); }
};
