/*
 * Finds a shop chest's level from its accumulated experience and derives from it the rewards of an
 * opening, the pair of levels around it and the next milestone weapon. Lookups rest on each
 * chest's rows standing in rising order of experience. The table check enforces that order,
 * together with consecutive ids and levels, so reordering rows affects results as well as layout.
 */
#include "config/economy_tables/商店宝箱数据.h"

#include <algorithm>
#include <map>

#include "engine/log/Log.h"

CFG_REGISTER_TABLE(商店宝箱数据)

namespace {

void CheckRow(const 商店宝箱Data& r, cfg::RowContext& ctx) {
  if (r.宝箱id != 商店宝箱数据::低级宝箱 && r.宝箱id != 商店宝箱数据::高级宝箱)
    ctx.Error("宝箱id", "\"" + r.宝箱id + "\" is neither 低级宝箱 nor 高级宝箱");
  else
    ctx.Key("商店宝箱", r.宝箱id);
  if (r.绿碎片 < 0 || r.蓝碎片 < 0 || r.紫碎片 < 0 || r.金碎片 < 0) ctx.Error("绿碎片", "amounts must not be below 0");
  if (r.金碎片概率 < 0 || r.金碎片概率 > 100) ctx.Error("金碎片概率", "a chance in percent, 0 to 100");
  if (r.购买获得经验 < 0 || r.广告购买经验 < 0) ctx.Error("购买获得经验", "must not be below 0");
  if (r.直接获得武器 != 0) ctx.Ref("直接获得武器", "武器", std::to_string(r.直接获得武器));
}

// A chest's levels are consecutive rows: Id and 宝箱等级 rise by one and the
// cumulative experience rises, so level lookups and the previous-level row agree.
void CheckChests(const std::vector<商店宝箱Data>& rows, const std::vector<int>& pos, cfg::TableReport& report) {
  // The stored index reveals gaps: for rows of one chest at indexes 0, 1 and 3, the check at 3
  // finds 1 + 1 != 3 and reports them as not together.
  std::map<std::string, size_t> last;  // chest -> index of its previous row
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    auto it = last.find(r.宝箱id);
    if (it == last.end()) {
      if (r.宝箱等级 != 1) report.Error(pos[i], "宝箱等级", "a chest's first level is 1");
    } else {
      const auto& prev = rows[it->second];
      if (it->second + 1 != i) report.Error(pos[i], "宝箱id", "rows of " + r.宝箱id + " are not together");
      if (r.Id != prev.Id + 1) report.Error(pos[i], "Id", "expected " + std::to_string(prev.Id + 1) + " after the chest's previous level");
      if (r.宝箱等级 != prev.宝箱等级 + 1)
        report.Error(pos[i], "宝箱等级", "expected " + std::to_string(prev.宝箱等级 + 1));
      if (r.升级经验 <= prev.升级经验) report.Error(pos[i], "升级经验", "must be above the previous level's (it is cumulative)");
    }
    last[r.宝箱id] = i;
  }
}

}  // namespace

// The comparison is strict, so reaching a threshold leaves that level. With thresholds 10, 30 and
// 60, experience 9 gives the first row, 10 the second, and 60 or more the last, kept in
// lastOfChest.
商店宝箱数据::行 商店宝箱数据::LevelAt(const std::string& 宝箱, int exp) const {
  行 lastOfChest;
  for (const auto& r : Datas) {
    if (r->宝箱id != 宝箱) continue;
    if (r->升级经验 > exp) return r;
    lastOfChest = r;
  }
  return lastOfChest;
}

std::optional<std::vector<奖励配置::行>> 商店宝箱数据::Get奖励数据(const std::string& 宝箱, int exp2) const {
  行 level = LevelAt(宝箱, exp2);
  if (!level) {
    eng::Log::Error("没有这个宝箱+" + 宝箱);
    return std::nullopt;
  }
  std::vector<奖励配置::行> out;
  // Colours with no fragments are left out, so the list can be shorter than four or empty; empty
  // still differs from nullopt, which means an unknown chest.
  auto add = [&](int quality, int count, int chance) {
    if (count <= 0) return;
    auto r = std::make_shared<奖励Data>();
    r->奖励类型 = 奖励类型::随机武器碎片;
    r->item = quality;
    r->Count = count;
    r->概率 = chance;
    out.push_back(std::move(r));
  };
  // Chance 0 marks a certain reward here, as only 1 to 99 are real chances; gold alone carries one
  // from the table.
  add(static_cast<int>(武器品质枚举::绿色), level->绿碎片, 0);
  add(static_cast<int>(武器品质枚举::蓝色), level->蓝碎片, 0);
  add(static_cast<int>(武器品质枚举::紫色), level->紫碎片, 0);
  add(static_cast<int>(武器品质枚举::金色), level->金碎片, level->金碎片概率);
  return out;
}

// With thresholds 10, 30 and 60, experience 10 gives levels 1 and 2, and 60 gives levels 2 and 3.
// Finding the earlier level by Id - 1 relies on the consecutive ids that CheckChests demands.
std::pair<商店宝箱数据::行, 商店宝箱数据::行> 商店宝箱数据::Get等级S(const std::string& 宝箱, int userExp) const {
  行 next = LevelAt(宝箱, userExp);
  if (!next) return {nullptr, nullptr};
  // The previous level of the same chest: at a chest's first level the row
  // before it by Id is the other chest's top level, which is not this chest's.
  for (const auto& r : Datas)
    if (r->Id == next->Id - 1 && r->宝箱id == 宝箱) return {r, next};
  return {nullptr, next};
}

std::pair<商店宝箱数据::行, 商店宝箱数据::行> 商店宝箱数据::Get两个宝箱(int data宝箱等级) const {
  行 low, high;
  for (const auto& r : Datas) {
    if (r->宝箱等级 != data宝箱等级) continue;
    if (!low && r->宝箱id == 低级宝箱) low = r;
    if (!high && r->宝箱id == 高级宝箱) high = r;
    if (low && high) break;
  }
  return {low, high};
}

// Rows of both chests are searched in table order, whatever level the player has reached; whether
// the milestone is reached is for the caller to compare with the returned row.
std::pair<int, 商店宝箱数据::行> 商店宝箱数据::Get宝箱奖励下一个奖励(const std::vector<int>& 已经获得的奖励) const {
  for (const auto& r : Datas)
    if (r->直接获得武器 > 0 &&
        std::find(已经获得的奖励.begin(), 已经获得的奖励.end(), r->直接获得武器) == 已经获得的奖励.end())
      return {r->直接获得武器, r};
  return {0, nullptr};
}

const cfg::TableSchema<商店宝箱数据, 商店宝箱Data>& 商店宝箱数据::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<商店宝箱数据, 商店宝箱Data>();
    s.rows()
        .Provides("商店宝箱", "宝箱id")
        .Add("Id", &商店宝箱Data::Id).Key("商店宝箱行")
        .Add("宝箱id", &商店宝箱Data::宝箱id)
        .Add("宝箱等级", &商店宝箱Data::宝箱等级)
        .Add("升级经验", &商店宝箱Data::升级经验)
        .Add("绿碎片", &商店宝箱Data::绿碎片)
        .Add("蓝碎片", &商店宝箱Data::蓝碎片)
        .Add("紫碎片", &商店宝箱Data::紫碎片)
        .Add("金碎片", &商店宝箱Data::金碎片)
        .Add("金碎片概率", &商店宝箱Data::金碎片概率)
        .Add("购买获得经验", &商店宝箱Data::购买获得经验)
        .Add("广告购买经验", &商店宝箱Data::广告购买经验)
        .Add("直接获得武器", &商店宝箱Data::直接获得武器)
        .Check(CheckRow)
        .CheckAll(CheckChests);
    return s;
  }();
  return schema;
}
