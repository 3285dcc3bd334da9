#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/util/DeviceClock.h"

// The player record as the framework reads and changes it: the boot
// object's login stamp, first save, day change and green-gourd timer, the
// unlock buttons' conditions. Filled by the player layer (player/: User and
// UserHelp through 玩家记录应答, installed by player层::安装); each answer
// reaches the record current at the time of the call.
//
// Nothing installed: there is no record. Nothing is stamped, cleared,
// granted or saved; no level is cleared, the player is at level 0 and holds
// no gourds, and the record reads as never launched (Op2 0).
class 玩家存档接口 {
 public:
  virtual ~玩家存档接口() = default;

  // User.Get记录时间 / Getlong记录时间: a dated entry (with 自动补充 an
  // absent one is created, see User).
  virtual std::optional<eng::LocalDateTime> Get记录时间(const std::string& key, bool 自动补充) {
    (void)key;
    (void)自动补充;
    return std::nullopt;
  }
  virtual std::optional<int64_t> Getlong记录时间(const std::string& key, bool 自动补充) {
    (void)key;
    (void)自动补充;
    return std::nullopt;
  }
  // User.记录精准时间: stores the text under the key of the dated entries.
  virtual void 记录精准时间(const std::string& key, const std::string& text) {
    (void)key;
    (void)text;
  }
  // User.Op2, the save version's high word (0 or less: never launched).
  virtual int Op2() { return 0; }
  virtual void SetOp2(int v) { (void)v; }
  // User.及时保存数据.
  virtual void 及时保存数据(bool 同时保存服务端) { (void)同时保存服务端; }
  // User.游戏Ing触发隔天: the record's day handling.
  virtual void 游戏Ing触发隔天() {}

  // User.Get获得绿宝箱数量(false, true, false, true): green gourds held and granted.
  virtual int 绿葫芦数量() { return 0; }
  // User.获得绿葫芦(n, true, 上限).
  virtual void 获得绿葫芦(int n, int 上限) {
    (void)n;
    (void)上限;
  }
  // The green-gourd counters (1, 101, 102) back to 0; the other gourds stay.
  virtual void 重置绿葫芦计数() {}

  // User.Is完成第几关: the level of that key has progress 100 or more.
  virtual bool Is完成第几关(int 关卡序号) {
    (void)关卡序号;
    return false;
  }
  // UserHelp.Getlevel: the sum of the growth-track levels.
  virtual int 玩家等级() { return 0; }
};
