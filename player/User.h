#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/persisted_record/Base数据缓存.h"
#include "core/persisted_record/组合类.h"
#include "core/persisted_record/组合类3.h"
#include "player/可空值.h"
#include "engine/util/DeviceClock.h"

// The player record: most of what the game remembers of the player's
// progress, stored under "UserHc" as the JSON object of its public fields,
// keys in declaration order. Keyed lists are searched from the front; the
// first entry with the key wins, a missing entry reads as 0.
class User : public M1::Base数据缓存<User> {
 public:
  // Set once the new-player defaults have run; they run only while false.
  bool I = false;
  int exp = 0;
  // Experience of the shop's chest-level track.
  int exp2 = 0;
  std::optional<std::string> 名字;
  // The player's open id at the game server; absent until logged in.
  std::optional<std::string> 唯一ID;
  std::optional<std::string> 头像;
  // Current chapter: one past the highest chapter won at normal difficulty.
  int Level进度1 = 0;
  // Levels of the three growth tracks; the player level is their sum.
  std::vector<int> Level进度2;
  // Number of lit talents.
  int Light = 0;
  // Currencies (货币枚举 key, amount never below 0).
  std::vector<组合类<int, int>> D;
  // Fragments: weapon id, equipment id (below 1000), or hero id + 100000.
  std::vector<组合类<int, int>> D2;
  // Level progress: (level key 关卡序号, best progress 0 to 100).
  std::vector<组合类<int, int>> Finish;
  // Deployed weapons, eight slots, 0 for empty; slot 0 is the hero's weapon.
  std::vector<int> L;
  // Owned weapons: (weapon id, level from 0).
  std::vector<组合类<int, int>> L2;
  // Equipment slots: (equipment id or -1 for empty, level).
  std::vector<组合类<int, int>> equip1;
  // Owned equipment: (equipment id, level).
  std::vector<组合类<int, int>> equip2;
  // Claimed one-off rewards; an id may occur more than once.
  std::vector<int> Reward序号;
  std::vector<组合类<std::string, int>> 永久广告数量;
  // Today's ad counts and every other daily limit; emptied at the day change.
  std::vector<组合类<std::string, int>> 当日广告数量;
  // Dated entries: date texts of the device clock, or Unix seconds as
  // whole-number text ("hl").
  std::vector<组合类<std::string, std::string>> 登入DateS;
  // Shop lists by key ("武器", "每日", "宝箱进度奖励").
  std::vector<组合类<std::string, std::vector<int>>> 商店;
  // Sidebar reward: 0 none, 1 launched from the sidebar, 2 claimed.
  int 侧边栏 = 0;
  std::vector<std::string> needBag;
  // Save version (Op2, Op), high part first.
  int32_t Op = 0;
  int32_t Op2 = 0;
  // The current hero; its weapon is CurUser + 900.
  int CurUser = 100;
  // Hero levels: (hero id, level).
  std::vector<组合类<int, int>> UserLevel;
  // Gourd counters: 1 held green, 10 spirit, 101 timer grants, 102 ad
  // grants, id × 100 bought with spirit, other ids held.
  std::vector<组合类<int, int>> 葫芦;
  // Number of ad-ticket grants.
  int allQ = 0;
  // Unix seconds of the first server time received.
  int64_t C = 0;
  // Companion seats: (seat, fruit id text or "", Unix seconds text).
  std::vector<组合类3<int, std::string, std::string>> 小师妹数据列表;
  // Fruit effects: (seat, fruit id text, expiry Unix seconds text).
  std::vector<组合类3<int, std::string, std::string>> 果实buff列表;
  // Counts of this run; emptied at every load.
  std::vector<组合类<std::string, int>> 一局广告数量;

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

ENG_FIELDS(User, I, exp, exp2, 名字, 唯一ID, 头像, Level进度1, Level进度2, Light, D, D2, Finish, L, L2, equip1, equip2,
           Reward序号, 永久广告数量, 当日广告数量, 登入DateS, 商店, 侧边栏, needBag, Op, Op2, CurUser, UserLevel, 葫芦,
           allQ, C, 小师妹数据列表, 果实buff列表, 一局广告数量)
