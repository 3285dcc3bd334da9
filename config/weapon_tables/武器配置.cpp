/*
 * Holds the rules of the two weapon tables: one row per weapon with its look and way of being
 * obtained, and a run of level rows with stats and upgrade costs. The schemas attach the checks
 * that the lookups below depend on, above all the order of the level rows. Questions about the
 * player, such as ownership, money or level progress, go through the 玩家记录接口 seam and are answered
 * from its current state on each call. Level rows reach back to the weapon's own row for icon and
 * range, and quality comes from the affix table.
 */
#include "config/weapon_tables/武器配置.h"

#include <map>

#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/挑战玩法数据.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/config_registry/Model管理器.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

CFG_REGISTER_TABLE(武器单独配置)
CFG_REGISTER_TABLE(武器配置)

namespace {

constexpr int kFirstHeroWeapon = 1000;

// The key space of the per-weapon rows, which the other tables' weapon fields
// (rewards, levels, dungeons, shop goods, chest milestones) refer to.
constexpr const char* kWeaponRows = "武器";

// 0 is refused separately, so it does not pass as a weapon even if the enum has a member with that
// value.
bool IsWeaponId(int id) { return cfg::IsMember(static_cast<武器枚举>(id)) && id != 0; }

void CheckSingleRow(const 武器单独Data& r, cfg::RowContext& ctx) {
  if (!IsWeaponId(r.武器ID)) ctx.Error("武器ID", std::to_string(r.武器ID) + " is no 武器枚举 value");
  if (r.武器名.empty()) ctx.Error("武器名", "empty");
  // The views read the offsets as (x, y).
  if (!r.界面偏移.empty() && r.界面偏移.size() != 2) ctx.Error("界面偏移", "expected 2 values (x, y) or none");
  if (!r.商店界面偏移.empty() && r.商店界面偏移.size() != 2)
    ctx.Error("商店界面偏移", "expected 2 values (x, y) or none");
  // These ways of obtaining a weapon read 获得条件 as a number in the unlock texts or in 解锁情况, so zero
  // would leave them without a real condition. The others ignore it.
  bool needsCount = r.激活 == 激活类型::碎片获得 || r.激活 == 激活类型::挑战获得 || r.激活 == 激活类型::关卡获得 ||
                    r.激活 == 激活类型::全通奖励;
  if (needsCount && r.获得条件 <= 0) ctx.Error("获得条件", "must be above 0 for " + cfg::EnumText(r.激活));
  if (r.激活 == 激活类型::关卡获得) ctx.Ref("获得条件", "关卡序号", std::to_string(r.获得条件));
}

void CheckLevelRow(const 武器Data& r, cfg::RowContext& ctx) {
  if (r.等级 < 0) ctx.Error("等级", "must not be below 0");
  if (r.冷却 < 0) ctx.Error("冷却", "must not be below 0");
  if (r.所需碎片 < 0 || r.所需金钱 < 0 || r.所需钻石 < 0) ctx.Error("所需碎片", "costs must not be below 0");
  // The upgrade screen charges one money: gold when asked, else jade; a row
  // asking both would show a jade price that is never paid.
  if (r.所需金钱 > 0 && r.所需钻石 > 0) ctx.Error("所需钻石", "a level asks gold or jade, not both");
  // Resolves against the key that 武器单独配置 declares with the same constant, so a level row cannot
  // name a weapon that has no row of its own.
  ctx.Ref("武器ID", kWeaponRows, std::to_string(r.武器ID));
  if (r.解锁词条 != 0) ctx.Ref("解锁词条", "武器词条", std::to_string(r.解锁词条));
}

// Each weapon's levels are one run of rows, 等级 0, 1, 2 ... in order, so
// that the upgrade screen's next row is the one after.
void CheckLevelRuns(const std::vector<武器Data>& rows, const std::vector<int>& pos, cfg::TableReport& report) {
  std::map<int, int> next;  // weapon -> expected 等级
  // The start value is never compared with a real weapon, because the first row is always a fresh
  // entry in the map.
  int prevWeapon = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    // emplace leaves an existing entry alone, so a new weapon starts at expected level 0 and a
    // known one keeps its count. For weapon and level pairs (1,0) (1,1) (2,0) (1,2), the last row
    // is reported as not together, yet its level 2 is still the expected one.
    auto [it, fresh] = next.emplace(r.武器ID, 0);
    if (!fresh && prevWeapon != r.武器ID)
      report.Error(pos[i], "武器ID", "rows of weapon " + std::to_string(r.武器ID) + " are not together");
    if (r.等级 != it->second)
      report.Error(pos[i], "等级", "expected " + std::to_string(it->second) + " after the weapon's previous row");
    // The count restarts from the level actually found, so one gap gives one error: levels 0, 1,
    // 3, 4 are reported at 3 only, and 4 passes.
    it->second = r.等级 + 1;
    prevWeapon = r.武器ID;
  }
}

}  // namespace

// The quality sits on the weapon's base affix row, whose Id is the weapon id times 100: weapon
// 1001 reads row 100100. The first hero weapon is fixed to green and needs no such row. None when
// the affix table or the row is missing, or when its text is no quality name.
std::optional<武器品质枚举> 武器品质(int 武器ID) {
  if (武器ID == kFirstHeroWeapon) return 武器品质枚举::绿色;
  std::optional<std::string> text;
  if (auto* affixes = M1::Model管理器::Instance()->GetModel<武器词条配置>()) {
    if (const 武器词条Data* row = affixes->GetOne词条(武器ID * 100)) text = row->品质;
  }
  if (!text) return std::nullopt;
  return cfg::ParseEnum<武器品质枚举>(*text);
}

eng::Vec2 武器单独Data::Get商店界面偏移() const {
  // Fewer than two values, which includes the allowed empty list, means no offset.
  if (商店界面偏移.size() < 2) return {0, 0};
  return {商店界面偏移[0], 商店界面偏移[1]};
}

std::string 武器单独Data::解锁条件() const {
  auto [format, args] = 解锁条件多语言();
  // Level conditions not divisible by 10 use the level's short name instead of the filled format,
  // so this text differs from the one 解锁条件多语言 yields. Without the level table only the suffix
  // remains.
  if (激活 == 激活类型::关卡获得 && 获得条件 % 10 != 0) {
    auto* levels = 关卡配置::Instance();
    return (levels ? levels->Get关卡简称(获得条件) : std::string()) + "关解锁";
  }
  std::string out = format;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string slot = "{" + std::to_string(i) + "}";
    for (auto p = out.find(slot); p != std::string::npos; p = out.find(slot, p + args[i].size()))
      out.replace(p, slot.size(), args[i]);
  }
  return out;
}

多语言文本 武器单独Data::解锁条件多语言() const {
  switch (激活) {
    case 激活类型::关卡获得:
      // The last digit selects the wording and the rest is the level number: 120 gives 通关第12关,
      // while 125 gives the level's difficulty followed by 12关解锁. 普通 stands in for the difficulty
      // when the level table is missing.
      if (获得条件 % 10 != 0) {
        auto* levels = 关卡配置::Instance();
        return {"{0}{1}关解锁", {levels ? levels->Get对应难度(获得条件) : "普通", std::to_string(获得条件 / 10)}};
      }
      return {"通关第{0}关", {std::to_string(获得条件 / 10)}};
    case 激活类型::碎片获得:
      return {"{0}个碎片解锁", {std::to_string(获得条件)}};
    case 激活类型::商店获得:
      return {"商店购买", {}};
    case 激活类型::挑战获得:
      eng::Log::Info("武器名" + 武器名 + "，获得条件" + std::to_string(获得条件));
      return {"通关锁妖塔{0}层", {std::to_string(获得条件)}};
    case 激活类型::指定武器:
      return {"七日签到解锁", {}};
    case 激活类型::收藏获得:
      return {"收藏获得", {}};
    case 激活类型::全通奖励:
      return {"关卡宝箱解锁", {}};
    // Weapons held from the start and inactive ones have no condition to show, so the format is
    // empty.
    default:
      return {"", {}};
  }
}

std::string 武器单独Data::Get挑战获得解锁条件() const {
  auto* table = 挑战玩法数据::Instance();
  if (!table) return "";
  auto rows = table->GetData();
  // The fallback below takes the last row, which needs a table that is not empty.
  if (rows.empty()) return "";
  for (const auto& r : rows)
    if (r->id == 获得条件) return r->title;
  // A condition that matches no id shows the last row's title rather than nothing.
  return rows.back()->title;
}

const cfg::TableSchema<武器单独配置, 武器单独Data>& 武器单独配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<武器单独配置, 武器单独Data>();
    s.rows()
        .Add("武器ID", &武器单独Data::武器ID).Key(kWeaponRows)
        .Add("武器名", &武器单独Data::武器名)
        .Add("显示名称", &武器单独Data::显示名称)
        .Add("Icon", &武器单独Data::Icon)
        .Add("GetIcon", &武器单独Data::GetIcon)
        .Add("属性", &武器单独Data::属性)
        .Add("激活", &武器单独Data::激活)
        .Add("获得条件", &武器单独Data::获得条件)
        .Add("界面角度", &武器单独Data::界面角度)
        .Add("界面大小", &武器单独Data::界面大小)
        .Add("界面偏移", &武器单独Data::界面偏移)
        .Add("商店界面角度", &武器单独Data::商店界面角度)
        .Add("商店界面大小", &武器单独Data::商店界面大小)
        .Add("极短介绍", &武器单独Data::极短介绍)
        .Add("商店界面偏移", &武器单独Data::商店界面偏移)
        .Add("射程", &武器单独Data::射程)
        .Add("套装", &武器单独Data::套装)
        .Check(CheckSingleRow);
    return s;
  }();
  return schema;
}

std::vector<武器单独配置::行> 武器单独配置::Get有效数据(武器品质枚举 品质) const {
  std::vector<行> out;
  auto& player = eng::Seam<玩家记录接口>::Get();
  for (const auto& r : Datas) {
    // A weapon whose quality cannot be determined is in no quality's list, though the overload
    // without a quality still returns it when owned.
    auto q = r->Get品质();
    if (q && *q == 品质 && player.拥有武器(r->武器ID)) out.push_back(r);
  }
  return out;
}

std::vector<武器单独配置::行> 武器单独配置::Get有效数据() const {
  std::vector<行> out;
  auto& player = eng::Seam<玩家记录接口>::Get();
  for (const auto& r : Datas)
    if (player.拥有武器(r->武器ID)) out.push_back(r);
  return out;
}

std::vector<武器单独配置::行> 武器单独配置::Get未解锁数据() const {
  std::vector<行> out;
  auto& player = eng::Seam<玩家记录接口>::Get();
  for (const auto& r : Datas)
    if (r->激活 != 激活类型::不激活 && !player.拥有武器(r->武器ID)) out.push_back(r);
  return out;
}

const 武器单独Data* 武器单独配置::Find(int 武器ID) const {
  for (const auto& r : Datas)
    if (r->武器ID == 武器ID) return r.get();
  return nullptr;
}

// Tells whether the condition of obtaining is met, without asking whether the weapon is owned. An
// unknown weapon and the kinds without a case, such as 指定武器, give false.
bool 武器单独配置::解锁情况(int 武器Id) const {
  const 武器单独Data* r = Find(武器Id);
  if (!r) return false;
  auto& player = eng::Seam<玩家记录接口>::Get();
  switch (r->激活) {
    case 激活类型::初始获得:
      return true;
    case 激活类型::关卡获得: {
      auto* levels = 关卡配置::Instance();
      // 获得条件 names the level by its Id; data whose level ids differ from
      // their keys names it by 关卡序号, as the unlock texts read it.
      const 关卡Data* level = levels ? levels->FindId(r->获得条件) : nullptr;
      if (!level && levels) level = levels->Find序号(r->获得条件);
      if (!level) return false;
      // Progress is stored under 关卡序号, so the level row has to be found first even when 获得条件 was
      // matched by Id. No entry counts as not cleared, and 99 is still not enough.
      auto progress = player.关卡进度(level->关卡序号);
      return progress && *progress >= 100;
    }
    case 激活类型::碎片获得:
    case 激活类型::挑战获得:
      return player.拥有碎片(r->武器ID) >= r->获得条件;
    case 激活类型::商店获得:
      return player.物品数量(r->武器ID) >= 1;
    case 激活类型::收藏获得:
      return player.侧边栏() == 2;
    case 激活类型::全通奖励:
      return player.关卡宝箱已领取(r->获得条件);
    default:
      return false;
  }
}

void 武器单独配置::editor检查数据() {
  eng::Log::Info("检查数据");
  // Changes the loaded rows in place, so whoever shares these rows sees the new element as well.
  for (auto& r : Datas)
    if (r->属性 == ::属性::无) r->属性 = ::属性::普;
}

// The pointer is borrowed from the weapon's row and must not be kept beyond it. Null when the
// table, the row or the icon is missing.
const eng::Sprite* 武器Data::GetIcon() const {
  auto* table = 武器单独配置::Instance();
  const 武器单独Data* r = table ? table->Find(武器ID) : nullptr;
  return r ? r->GetIcon.get() : nullptr;
}

std::string 武器Data::Get射程() const {
  auto* table = 武器单独配置::Instance();
  const 武器单独Data* r = table ? table->Find(武器ID) : nullptr;
  // The range shown comes from the weapon's own row, not from the level row's 射程 column.
  return r ? r->射程 : "近";
}

// Only compares and deducts nothing; a cost of 0 is skipped. With 50 of 100 gold and enough
// fragments, the gold step sets ok to false and the fragment step keeps it false, because later
// results are combined with and.
bool 武器Data::资源足够(bool 并提示) const {
  auto& player = eng::Seam<玩家记录接口>::Get();
  bool ok = true;
  // Every shortfall is checked (and shown) even after the first one.
  if (所需金钱 > 0) {
    ok = player.货币(货币枚举::金币) >= 所需金钱;
    if (!ok && 并提示) player.提示("{0}数量不足", "金币", 8);
  }
  if (所需钻石 > 0) {
    bool enough = player.货币(货币枚举::灵玉) >= 所需钻石;
    ok = ok && enough;
    if (!enough && 并提示) player.提示("{0}数量不足", "灵玉", 11);
  }
  if (所需碎片 > 0) {
    bool enough = player.拥有碎片(武器ID) >= 所需碎片;
    ok = ok && enough;
    if (!enough && 并提示) player.提示("{0}数量不足", "碎片", 10);
  }
  return ok;
}

const cfg::TableSchema<武器配置, 武器Data>& 武器配置::Schema() {
  // The per-row check runs on single rows, while CheckLevelRuns needs the whole list because its
  // rule spans neighbouring rows.
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<武器配置, 武器Data>();
    s.rows()
        .Add("Id", &武器Data::Id).Key("武器等级")
        .Add("等级", &武器Data::等级)
        .Add("显示等级", &武器Data::显示等级)
        .Add("突破等级", &武器Data::突破等级)
        .Add("武器ID", &武器Data::武器ID)
        .Add("攻击", &武器Data::攻击)
        .Add("冷却", &武器Data::冷却)
        .Add("射程", &武器Data::射程)
        .Add("解锁词条", &武器Data::解锁词条)
        .Add("所需碎片", &武器Data::所需碎片)
        .Add("所需金钱", &武器Data::所需金钱)
        .Add("所需钻石", &武器Data::所需钻石)
        .Add("基础速度", &武器Data::基础速度)
        .Add("参数1", &武器Data::参数1)
        .Add("参数2", &武器Data::参数2)
        .Add("参数3", &武器Data::参数3)
        .Add("属性", &武器Data::属性)
        .Check(CheckLevelRow)
        .CheckAll(CheckLevelRuns);
    return s;
  }();
  return schema;
}

// Returns the row of level i and the one after it. At the top level both are the same row, which
// is how a caller can tell there is no further upgrade: with levels 0 to 2, asking for 2 gives row
// 2 twice. An unknown weapon or level gives two nulls.
std::pair<武器配置::行, 武器配置::行> 武器配置::get武器Data(int 单独Data武器id, int i) const {
  行 cur, next;
  for (const auto& r : Datas) {
    if (r->武器ID != 单独Data武器id) continue;
    if (r->等级 == i && !cur) cur = r;
    if (r->等级 == i + 1 && !next) next = r;
    if (cur && next) break;
  }
  if (!cur) return {nullptr, nullptr};
  if (!next) next = cur;
  return {cur, next};
}

// There is no early exit on purpose of the result: the weapon's last row wins, which is its
// highest level because CheckLevelRuns demands ascending rows. The value is 显示等级, not 等级, and 0
// when the weapon has no rows.
int 武器配置::MaxLevel(const 武器单独Data& da) const {
  int level = 0;
  for (const auto& r : Datas)
    if (r->武器ID == da.武器ID) level = r->显示等级;
  return level;
}
