#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/config_enums.h"

// What the design tables read and change of the player's stored state: the
// player record (User), the task record (Task数据) and the player-data
// service (UserHelp). Filled by the player layer (player/: 玩家记录应答,
// installed by player层::安装); each answer reaches the record current at
// the time of the question.
//
// Nothing installed: there is no player. Nothing is cleared, collected,
// worn, owned or held (amounts 0, levels none or -1), the player stands on
// chapter 1 with no ads watched and no experience, nothing can be paid,
// and every write, save and toast is dropped.
class 玩家记录接口 {
 public:
  virtual ~玩家记录接口() = default;

  // ---- Levels and progress
  // User.Is完成第几关: the level of that key has progress 100 or more.
  virtual bool Is完成第几关(int 关卡序号) {
    (void)关卡序号;
    return false;
  }
  // User.Finish: the progress of a level key; none when it has no entry.
  virtual std::optional<int> 关卡进度(int 关卡序号) {
    (void)关卡序号;
    return std::nullopt;
  }
  // User.Level进度1: the player's current chapter.
  virtual int Level进度1() { return 1; }
  // A level-select reward of task type 6 with this target level was received.
  virtual bool 关卡宝箱已领取(int targetLevel) {
    (void)targetLevel;
    return false;
  }
  // Task数据.收集完成 holds the task id.
  virtual bool 收集完成含有(int 任务id) {
    (void)任务id;
    return false;
  }
  // The player record's sidebar state (2: reward claimed).
  virtual int 侧边栏() { return 0; }

  // ---- Ads and daily counters
  // User.Get广告总次数: every rewarded ad ever watched.
  virtual int Get广告总次数() { return 0; }
  // User.allQ: how many times ad tickets were granted.
  virtual int allQ() { return 0; }
  // UserHelp.Get当日限次(key): today's count under a daily key.
  virtual int Get当日限次(const std::string& key) {
    (void)key;
    return 0;
  }

  // ---- Currencies and items
  // UserHelp.Get货币.
  virtual int 货币(货币枚举 c) {
    (void)c;
    return 0;
  }
  // UserHelp.消耗货币: spends and saves; false (the shortage already shown)
  // when there is not enough.
  virtual bool 消耗货币(货币枚举 c, int amount) {
    (void)c;
    (void)amount;
    return false;
  }
  // User.D: the amount held under a key (a weapon bought in the shop).
  virtual int 物品数量(int key) {
    (void)key;
    return 0;
  }
  // User.D: whether the list has an entry under the key (even at 0).
  virtual bool 有货币条目(int key) {
    (void)key;
    return false;
  }
  // Appends the pair (key, amount) to User.D. Does not save.
  virtual void 追加货币条目(int key, int amount) {
    (void)key;
    (void)amount;
  }

  // ---- Weapons
  // Some User.L2 pair has the weapon as its first value.
  virtual bool 拥有武器(int 武器ID) {
    (void)武器ID;
    return false;
  }
  // The level of the User.L2 pair of the weapon; none when not owned.
  virtual std::optional<int> 武器等级(int 武器ID) {
    (void)武器ID;
    return std::nullopt;
  }
  // User.D2: the fragments of a weapon.
  virtual int 拥有碎片(int 武器ID) {
    (void)武器ID;
    return 0;
  }

  // ---- Equipment and heroes
  // User.equip1: the six worn slots as (equipment id, level), in slot
  // order; id -1 marks an empty slot.
  virtual std::vector<std::pair<int, int>> 已装备() { return {}; }
  // UserHelp.Get拥有装备数量(id, level, 已装备): the equipment fragments
  // under the item id in User.D2 (level and worn flag are not read).
  virtual int Get拥有装备数量(int 装备Id, int level, bool 已装备) {
    (void)装备Id, (void)level, (void)已装备;
    return 0;
  }
  // UserHelp.Get主角等级: the hero's level; -1 when the player lacks the hero.
  virtual int Get主角等级(int 主角Id) {
    (void)主角Id;
    return -1;
  }

  // ---- Growth tracks
  virtual int 经验() { return 0; }        // User.exp
  virtual int 天赋等级() { return 0; }    // User.Light
  // User.Level进度2[track]; 0 for a track the record does not have.
  virtual int 专项等级(int track) {
    (void)track;
    return 0;
  }
  // Sets User.Level进度2[track], growing the list. Does not save.
  virtual void 设置专项等级(int track, int level) {
    (void)track;
    (void)level;
  }

  // ---- Chests and gourds
  // User.exp2: the chest experience (purchases and ad openings add to it).
  virtual int exp2() { return 0; }
  // User.消耗灵气获得宝箱(id, cost): one more held gourd of that id and one
  // more gourd bought with spirit. Does not save.
  virtual void 消耗灵气获得宝箱(int 葫芦Id, int 获取条件值) {
    (void)葫芦Id;
    (void)获取条件值;
  }

  // ---- Saving and telling the player
  // Writes the player record.
  virtual void 保存() {}
  // The short toast (format, its one argument, the toast's icon kind: 金币 8,
  // 碎片 10, 灵玉 11).
  virtual void 提示(const std::string& format, const std::string& arg, int iconKind) {
    (void)format, (void)arg, (void)iconKind;
  }
};
