#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/persisted_record/Base数据缓存.h"
#include "core/persisted_record/组合类.h"
#include "engine/util/DeviceClock.h"

// The player record, with the fields and operations that the boot object,
// the game clock and the error reports use. Stored under "UserHc".
class User : public M1::Base数据缓存<User> {
 public:
  bool I = false;
  std::string 唯一ID;
  std::vector<组合类<std::string, int>> 当日广告数量;
  std::vector<组合类<std::string, std::string>> 登入DateS;
  int Op = 0;
  int Op2 = 0;
  std::vector<组合类<int, int>> 葫芦;
  int64_t C = 0;
  // Levels of the three growth tracks; the player level is their sum.
  std::vector<int> Level进度2;
  // Level progress: (level key 关卡序号, best progress 0 to 100).
  std::vector<组合类<int, int>> Finish;

  // Start of a run: the day change when "登入" is of another date (or
  // absent), then "登入" stamped now.
  void Init() override;
  User& GetData() override;
  // Raises the save version, then writes the record.
  void 及时保存数据(bool 同时保存服务端) override;

  // Dated entries ("登入", "hl", ...): date texts of the device clock, or
  // Unix seconds as whole-number text.
  void 记录时间Now(const std::string& key);
  void 记录精准时间(const std::string& key, const std::string& sDate);  // saves
  std::optional<eng::LocalDateTime> Get记录时间(const std::string& key, bool 自动补充);
  std::optional<int64_t> Getlong记录时间(const std::string& key, bool 自动补充);

  // Change of day: today's counters emptied, "登入" stamped, then
  // "EventKey_隔天触发" raised.
  void 通知隔天();
  void 游戏Ing触发隔天() { 通知隔天(); }

  // Green gourds up to a cap; saves.
  void 获得绿葫芦(int count, bool 倒计时Or广告, int 上限);
  int Get获得绿宝箱数量(bool 包括广告, bool 包括未开启, bool 包括灵气, bool 包括倒计时) const;
  // Count under a gourd key; 0 when absent.
  int Get葫芦(int key) const;

  bool Check我是新号() const { return 我是新号; }

  // The level of that key has progress 100 or more; false when absent.
  bool Is完成第几关(int 解锁条件) const;

  // The device clock's date text, and its reading back (a date text, or a
  // positive whole number as Unix seconds, read as a UTC clock reading).
  static std::string 时间文本(const eng::LocalDateTime& t);
  static std::optional<eng::LocalDateTime> 转时间(const std::string& s);

 private:
  组合类<std::string, std::string>* 找记录(const std::string& key);
  bool 我是新号 = true;
};

ENG_FIELDS(User, I, 唯一ID, 当日广告数量, 登入DateS, Op, Op2, 葫芦, C, Level进度2, Finish)
