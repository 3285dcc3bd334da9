#pragma once

#include <chrono>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/persisted_record/组合类.h"
#include "core/singleton/BaseSingle.h"
#include "engine/util/DeviceClock.h"
#include "player/User.h"
#include "player/neighbours/奖励服务接口.h"
#include "player/广告目的.h"

struct 商店Data;
struct 装备配置Data;
struct 装备养成Data;
struct 葫芦Data;

// The player-data service: screens and battle read and change the player's
// state through it. It keeps nothing of its own but the cached performance
// flag; every call reads the records and tables afresh.
//
// Saving: an operation either ends with the record's immediate save or
// leaves it to its caller, as noted on each. Changes of the "no save" kind
// reach stored settings with the next save (at the latest the one at every
// scene switch).
class UserHelp : public BaseSingle<UserHelp> {
 public:
  // Also gives the design tables their answers from this service.
  UserHelp();

  using 武器行 = std::shared_ptr<武器单独Data>;
  using 词条行 = std::shared_ptr<武器词条Data>;
  using 商店行 = std::shared_ptr<商店Data>;
  using 养成行 = std::shared_ptr<装备养成Data>;
  using 奖励格子 = 奖励服务接口::奖励格子;

  // Last value of the performance setting read or written here; the battle's
  // per-hit code reads it instead of searching the settings record.
  bool 频繁Get性能 = false;

  // ---- Currencies and experience ------------------------------------------

  int Get货币(货币枚举 金币) const;
  // Spends c; saves, whatever the outcome. Paying with ad tickets for a
  // purpose counts against that purpose's daily ad allowance. A shortage is
  // told to the player: a toast in battle (nothing for stamina), the
  // where-to-get window outside it.
  bool 消耗货币(货币枚举 金币, int c, std::optional<广告目的> 视频券当日目的 = std::nullopt);
  // Adds c (stamina without a maximum, never below 0); saves. True when the
  // amount was changed, also for the first gain of a currency.
  bool 获得货币(货币枚举 金币, int c);
  // The purchase confirmation of a shop good priced c: on a choice, spends c
  // and runs call when that worked.
  void 消耗货币并执行(货币枚举 金币, int c, const 商店Data& 商品, std::function<void()> call);
  // Adds to the experience total and raises "经验值变化"; does not save.
  void 加经验(int getCount);

  // ---- Fragments -----------------------------------------------------------

  int Get拥有碎片(int d2武器id) const;
  // Positive amounts under keys from 1000 up (hero fragments included).
  int 一共多少武器碎片() const;
  // Positive amounts under keys below 1000.
  int 一共多少装备碎片() const;
  // Spends weapon fragments; short: the where-to-get window, nothing spent.
  // Does not save.
  bool 消耗碎片(int nextData武器id, int nextData所需碎片);
  // Adds weapon fragments; saves.
  void 获得碎片(int dataItem, int dataCount);
  // Hero fragments sit under the hero id + 100000; these do not save.
  void Set主角碎片(int id, int count);
  int Get主角碎片(int id) const;
  bool 销毁主角碎片(int id, int count);

  // ---- Owned weapons -------------------------------------------------------

  bool Get拥有武器(int 单独Data武器id) const;
  // 0 for a weapon not owned.
  int Get武器等级(int 单独Data武器id) const;
  // Adds the weapon at level 0 when new (with the unlock task progress of
  // purple and gold weapons); saves, also when it was owned already.
  void 获得武器(int id);
  void 获得武器(const 武器单独Data& data) { 获得武器(data.武器ID); }
  // One level up, without a cap; false when not owned. Does not save.
  bool 武器升级(int 武器id);
  // (row, level) of each owned weapon that has a row, in owned order.
  std::vector<std::pair<武器行, int>> 已获得武器() const;
  std::vector<武器行> Get拥有某品质武器(武器品质枚举 品质) const;

  // ---- Equipment, family bonuses, heroes -----------------------------------

  // The first copy of a piece is the piece, every further one a fragment of
  // it; saves. 需要碎片2 is not used.
  void 获得装备(int 分配Key, int 分配Value, int 需要碎片2 = 0);
  // Fragments of the piece; level and worn state are not used.
  int Get拥有装备数量(int d1装备, int d1Level = 0, bool 已装备 = false) const;
  // Spends fragments of a piece; short: the where-to-get window. No save.
  bool 消耗装备(int nextData武器id, int level, int nextData所需碎片, bool 装备中);
  // Raises the owned piece (and its worn slot when 装备中) by i; no save.
  void 装备等级提升1(int id, int level, bool 装备中, int i);
  // The worn pieces' growth affixes that are not plain stats, by category.
  std::map<词条类别, std::vector<词条行>> GetAll装备特殊词条() const;
  // The first worn piece whose current growth row favours the weapon's family.
  std::pair<bool, const 装备配置Data*> 武器Get法宝的具体加成(const 武器单独Data& data) const;
  // (favoured, and the piece also has a family affix for that family).
  std::pair<bool, bool> 武器Get法宝的是否加成(const 武器单独Data& data) const;
  std::pair<bool, float> 武器Get法宝的加成(const 武器单独Data& data) const;
  bool 收到法宝加成(const 武器单独Data& data) const;
  std::vector<养成行> Get已装备装备养成配置() const;

  // -1 for a hero the player does not have.
  int Get主角等级(int id) const;
  // Raises the hero; grants its weapon (hero id + 900) when not owned,
  // which saves. Does not save otherwise.
  void Add主角等级(int id, int add);
  bool 解锁主角天赋技能() const { return true; }
  // The battle's system skills come with level 30 cleared.
  bool 解锁系统技能() const { return 完成该关卡(30); }

  // ---- Levels, player level, limit counters --------------------------------

  // Strict: the level's progress is 100 or more.
  bool 完成关卡(int id) const;
  // Loose: also true once a later normal level of the same difficulty is cleared.
  bool 完成该关卡(int 关卡序号) const;
  // The sum of the growth-track levels.
  static int Getlevel() {
    const auto& tracks = User::Instance().Level进度2;
    return std::accumulate(tracks.begin(), tracks.end(), 0);
  }
  // Last growth row's Id × 3 − 2; 0 without rows.
  int MaxLevel() const;
  // The growth-track levels; a short list is padded with zeros first (not saved).
  int 生命等级();
  int 攻击等级();
  int 暴击率等级();
  int Get获得奖励次数(int reward) const;

  // Daily counters (emptied at the change of day) and per-run counters
  // (emptied by the battle); none of these saves.
  int Get当日限次(const std::string& key) const;
  void 当日保存限次(const std::string& key);
  void 清除当日限制(const std::string& key);
  // Today's ads of the purpose for 每日; 0 for the other scopes.
  int 播放广告次数(广告目的 目的, 广告时效 时效) const;
  void 每局保存限次(const std::string& key);
  int Get每局限次(const std::string& key) const;

  // ---- Shop lists, shop stamps, gourds (none of these saves) ---------------

  // (used up, left, allowed) of a shop chest's ad opens today.
  std::tuple<bool, int, int> Get商店宝箱免费次数(int box, int id) const;
  int Get商店广告次数(int box) const;
  // 免费次数 of the shop row at that position.
  int Get商店配置次数(int box) const;
  // (today's free uses, today's ad uses) of a daily good.
  std::pair<int, int> Get每日商店免费次数(const 商店Data& data) const;
  // (afresh, free count, allowed) of the chest at that shop-row position.
  std::tuple<bool, int, int> Get商店宝箱免费次数User(int box);

  // The weapon-shop slot's good (the table's row) and whether it is bought;
  // 刷新 fills a missing slot.
  std::pair<商店行, bool> Get武器商店商品(const std::function<void()>& 刷新);
  int Get武器商店折扣();
  void Set武器商店已购买();
  void Set武器商店商品(int i);

  void Set每日商店商品(std::vector<商店行> 商店Datas);
  // (copy of the good, discount, weapon) per stored good; none when there
  // is no stored list or it is empty.
  std::optional<std::vector<std::tuple<商店行, int, int>>> Get每日商店商品(const std::function<void()>& 刷新);
  std::vector<int> Get宝箱商店奖励的武器() const;
  void Set宝箱商店奖励的武器(int id);

  void 记录商店时间(const eng::LocalDateTime& 区间, const std::string& 武器商店刷新);
  // The stamp, or now (and the stamp created with it).
  eng::LocalDateTime Get记录或现在(const std::string& key);
  std::vector<int> Get商店每日随机(std::chrono::seconds 刷新时间);
  std::vector<int> Get商店每日随机每小时固定刷新();

  int Get葫芦数量(int id) const;
  void 添加指定葫芦(int id);
  // "" when opened, "葫芦数量不足!" when too few are held.
  std::string 打开葫芦(const 葫芦Data& data, int count, std::function<void(const 奖励格子&)> call);

  // ---- Stat bonuses, output bonuses, combat power, settings ----------------

  std::map<玩家常用属性, float> GetAll加成() const;
  float Get金币产出加成() const;
  float Get灵玉产出加成() const;
  float Get经验产出加成() const;
  std::map<int, float> Get碎片产出加成() const;
  std::map<int, float> Get装备碎片产出加成() const;
  int 战斗力() const;

  float Get音乐() const;
  float Get音效() const;
  bool Get震动() const;
  bool Get性能();
  bool Get中文() const;
  // The setters change the settings record without saving it.
  void Set音乐(float v);
  void Set音效(float v);
  void Set震动(bool b);
  void Set性能(bool b);

 private:
  static User& 记录() { return User::Instance(); }

  // The first entry of a keyed list with that key, or null.
  template <class K, class V, class Q>
  static 组合类<K, V>* 找(std::vector<组合类<K, V>>& list, const Q& key) {
    for (auto& e : list)
      if (e.t1 == key) return &e;
    return nullptr;
  }
  template <class K, class V, class Q>
  static const 组合类<K, V>* 找(const std::vector<组合类<K, V>>& list, const Q& key) {
    for (const auto& e : list)
      if (e.t1 == key) return &e;
    return nullptr;
  }
  // The entry, appended with a default value when missing.
  template <class K, class V, class Q>
  static 组合类<K, V>& 找或建(std::vector<组合类<K, V>>& list, const Q& key) {
    if (auto* e = 找(list, key)) return *e;
    list.push_back({K(key), V{}});
    return list.back();
  }
  // a + b held within the int range: amounts are 32-bit and must not wrap.
  static int 饱和加(int a, int b) {
    const long long v = static_cast<long long>(a) + b;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
  }
  // The row of a weapon in 武器单独配置; null when none (or no table).
  static const 武器单独Data* 武器行查找(int 武器ID);
  // The worn slot (equipment id, level) whose current growth row favours
  // the weapon's family, with the piece's row; null row when none does.
  static std::pair<const 装备配置Data*, int> 加成法宝(const 武器单独Data& data);
};
