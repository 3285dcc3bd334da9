#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "core/persisted_record/Base数据缓存.h"
#include "core/persisted_record/组合类.h"
#include "core/persisted_record/组合类3.h"
#include "engine/util/DeviceClock.h"
#include "player/可空值.h"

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

  // The eight weapons a new player deploys and owns, in slot order.
  static const std::vector<int>& 默认武器();

  // ---- Record life -------------------------------------------------------
  // With p true s is a whole record's JSON; with p false the compact form
  // ServerUser2. Installs the parsed record; false (nothing changed) when s
  // is empty or unreadable.
  bool 处理读取缓存(const std::string& s, bool p) override;
  // Raises the save version (Op2, Op), then writes the record; durable on
  // return. The flag has no effect.
  void 及时保存数据(bool 同时保存服务端) override;
  // The new-player defaults, while I is false; p is empty or a currency
  // pair to start with. Whatever I was, an empty deployment comes back.
  // Does not save.
  void 默认数据(const std::vector<int>& p) override;
  // Start of a run: the day change when "登入" is of another date (or
  // absent), "登入" stamped now, this run's counters emptied. Does not save.
  void Init() override;
  User& GetData() override;
  // Makes a downloaded record the process-wide one, keeping this device's
  // dated entries. Neither saves nor runs Init.
  void 服务端数据覆盖(const User& u);
  bool Check我是新号() const { return 我是新号; }

  // ---- Currencies (D) ----------------------------------------------------
  int Get货币(货币枚举 金币) const;
  int Get货币(int key) const;
  // Adds value (may be negative), clamped at 0; raises "更新物品"; an
  // addition to ad tickets (3) counts in allQ. Saves.
  void 添加保存D(int key, int value);
  // Sets the amount (at least 0); raises "更新物品". Does not save.
  void 保存D(int key, int value);
  // Spends n of currency i; a negative n adds -n. True when the change was
  // made; false (nothing changed, "货币不足" logged) when too little is held.
  bool 消耗货币(int i, int nextData所需金钱);

  // ---- Fragments (D2) ----------------------------------------------------
  void 获得碎片(int 分配Key, int 分配Value, int 合成数量);  // saves

  // ---- Weapons (L, L2) and equipment (equip1) ------------------------------
  int Get武器等级(int 武器ID) const;
  void 装备武器(int index, int id);   // saves
  void 卸载武器(int index, int id);   // saves; id unused
  void 装备装备(int id, int level, int index);  // saves, also when index is out of range
  void 卸载装备(int id, int index);   // saves; id unused

  // ---- Level progress (Finish) -------------------------------------------
  // Keeps the better progress; true exactly on the first clear. Saves.
  bool 完成关卡进度(int 关卡序号, int 进度);
  // Sets the progress, also to a lower value. Does not save.
  void Save关卡(int id, int finish);
  int Get关卡进度(int 关卡序号) const;
  // The level of that key has progress 100 or more; false when absent.
  bool Is完成第几关(int 解锁条件) const;

  // ---- Ad and limit counters (read only) -----------------------------------
  int Get当日广告已播放次数(const std::string& e) const;
  int Get一局广告已播放次数(const std::string& e) const;
  int Get广告总次数() const;

  // ---- Dated entries (登入DateS) -------------------------------------------
  void 记录时间Now(const std::string& key);
  void 记录未来时间(const std::string& key, int second);               // saves
  void 记录精准时间(const std::string& key, const std::string& sDate);  // saves
  // With 自动补充 an absent entry is created holding now, and still none is
  // answered.
  std::optional<eng::LocalDateTime> Get记录时间(const std::string& key, bool 自动补充);
  // With 自动补充 an absent entry is created holding the server-anchored
  // time, which is answered.
  std::optional<int64_t> Getlong记录时间(const std::string& key, bool 自动补充);

  // ---- Change of day -------------------------------------------------------
  // Today's counters emptied, "登入" stamped, then "EventKey_隔天触发"
  // raised. Does not save.
  void 通知隔天();
  void 游戏Ing触发隔天() { 通知隔天(); }

  // ---- Gourds (葫芦) ----------------------------------------------------------
  // Green gourds up to a cap; the grant counter follows, never below 0.
  // Saves.
  void 获得绿葫芦(int count, bool 倒计时Or广告, int 上限);
  int Add葫芦灵气(int i);
  void 获得灵气(int c);
  int GetAll灵气() const;
  // Gourds obtained with spirit: the entries under multiples of 100.
  int Get所有灵气获得() const;
  int Get获得绿宝箱数量(bool 包括广告, bool 包括未开启, bool 包括灵气, bool 包括倒计时) const;
  // One gourd of id bought with spirit: the counts under id and id × 100
  // each grow by 1. need is unused; the spirit total is kept.
  void 消耗灵气获得宝箱(int id, int need);
  // Count under a gourd key; 0 when absent.
  int Get葫芦(int key) const;

  // ---- Companion seats and fruit effects (server-anchored clock) ----------
  void 解锁一个小师妹(int 小师妹序号);  // saves when it appends
  void 更新小师妹buff(int 序号, const std::string& 果实id);  // saves when the seat exists
  // A copy of the seat's entry (a pointer into the list would move with the
  // next unlock); none when the seat is not unlocked.
  std::optional<组合类3<int, std::string, std::string>> 根据序号获取小师妹数据(int 序号) const;
  void 领取buff更新小师妹时间(int 序号, int64_t 有效期);  // saves
  void 清理小师妹数据();      // saves
  void 清理果实buff列表数据();  // saves
  // The effects whose expiry is still ahead, in list order.
  std::vector<组合类3<int, std::string, std::string>> 获取在效buff列表() const;
  void 添加buff(int 序号, int 果实Id, int 时效);  // saves; 时效 in minutes
  // A companion's fruit taken: the seat's buff (时效 minutes) and the
  // companion's rest (间隔 seconds, its fruit cleared) in one save, so a
  // stop between them can neither repeat the claim nor lose the buff.
  void 领取果实buff(int 序号, int 果实Id, int 时效, int64_t 间隔);

  int Get等级() const { return -1; }

  // The device clock's date text, and its reading back through the shared
  // date parser (a date text, or a positive whole number as Unix seconds,
  // read as a UTC clock reading).
  static std::string 时间文本(const eng::LocalDateTime& t);
  static std::optional<eng::LocalDateTime> 转时间(const std::string& s);

 private:
  组合类<std::string, std::string>* 找记录(const std::string& key);
  组合类<int, int>* 找葫芦(int key);
  组合类<int, int>* 找货币(int key);
  bool 我是新号 = true;
};

ENG_FIELDS(User, I, exp, exp2, 名字, 唯一ID, 头像, Level进度1, Level进度2, Light, D, D2, Finish, L, L2, equip1, equip2,
           Reward序号, 永久广告数量, 当日广告数量, 登入DateS, 商店, 侧边栏, needBag, Op, Op2, CurUser, UserLevel, 葫芦,
           allQ, C, 小师妹数据列表, 果实buff列表, 一局广告数量)
