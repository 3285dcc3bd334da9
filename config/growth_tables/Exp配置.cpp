/*
 * Serves one set of rows in two ways: as player levels found by experience, and as the levels of
 * three growth tracks (0 life, 1 attack, 2 critical damage). Track levels count from 0 and row Ids
 * from 1, so track level n reads row n + 1. 专项升级 pays for a level, raises it, saves the record and
 * then reports the spending. The talent level limits which rows a track may use.
 */
#include "config/growth_tables/Exp配置.h"

#include "core/neighbours/startup/统计上报接口.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(Exp配置)

namespace {

// The table's word 钻石 means the 灵玉 currency. Any other text gives no value, which CheckRow reports
// and 专项升级 answers with -1.
std::optional<货币枚举> CurrencyOf(const std::string& text) {
  if (text == "金币") return 货币枚举::金币;
  if (text == "钻石") return 货币枚举::灵玉;
  return std::nullopt;
}

void CheckRow(const ExpData& r, cfg::RowContext& ctx) {
  if (!CurrencyOf(r.升级货币)) ctx.Error("升级货币", "\"" + r.升级货币 + "\" is neither 金币 nor 钻石");
  if (r.升级消耗 < 0) ctx.Error("升级消耗", "must not be below 0");
}

// Track levels index rows by Id, so the Ids run 1, 2, 3 ... and the experience thresholds rise.
void CheckRows(const std::vector<ExpData>& rows, const std::vector<int>& pos, cfg::TableReport& report) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Id != static_cast<int>(i) + 1)
      report.Error(pos[i], "Id", "expected " + std::to_string(i + 1) + ": ids run from 1 without gaps");
    if (i > 0 && rows[i].升级经验 <= rows[i - 1].升级经验)
      report.Error(pos[i], "升级经验", "must be above the previous row's");
  }
}

const char* kReasons[] = {"talent_life_upgrade", "talent_attack_upgrade", "talent_critical_damage_upgrade"};

}  // namespace

const cfg::TableSchema<Exp配置, ExpData>& Exp配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<Exp配置, ExpData>();
    s.rows()
        .Add("Id", &ExpData::Id).Key("Exp")
        .Add("血量", &ExpData::血量)
        .Add("攻击力加值", &ExpData::攻击力加值)
        .Add("暴击率百分比", &ExpData::暴击率百分比)
        .Add("升级经验", &ExpData::升级经验)
        .Add("升级货币", &ExpData::升级货币)
        .Add("升级消耗", &ExpData::升级消耗)
        .Add("升级上限", &ExpData::升级上限)
        .Add("升级天赋", &ExpData::升级天赋)
        .Check(CheckRow)
        .CheckAll(CheckRows);
    return s;
  }();
  return schema;
}

const ExpData* Exp配置::Row(int id) const {
  for (const auto& r : Datas)
    if (r->Id == id) return r.get();
  return nullptr;
}

// Row Ids 1, 2 and 3 give 1, 4 and 7; when no row carries talent i the answer is 0.
int Exp配置::到达天赋n需要几级(int i) const {
  for (const auto& r : Datas)
    if (r->升级天赋 == i) return r->Id * 3 - 2;
  return 0;
}

// Takes the first row whose threshold is above userExp, which relies on the rising order CheckRows
// demands. With thresholds 10, 30 and 60, experience 10 already gives the second row, and 60 or
// more stays on the last.
Exp配置::行 Exp配置::Get等级(int userExp) const {
  for (const auto& r : Datas)
    if (r->升级经验 > userExp) return r;
  return Datas.empty() ? nullptr : Datas.back();
}

// The second entry is the row from Get等级 and the first the one before it, so first is null while
// the player is still on row 1.
std::pair<Exp配置::行, Exp配置::行> Exp配置::Get等级S(int userExp) const {
  行 next = Get等级(userExp);
  if (!next) return {nullptr, nullptr};
  for (const auto& r : Datas)
    if (r->Id + 1 == next->Id) return {r, next};
  return {nullptr, next};
}

// Either entry is null when its row does not exist or the talent level is below its 升级上限, so a
// null next can mean the end of the track or a lock.
std::pair<Exp配置::行, Exp配置::行> Exp配置::Get专项等级s(int level) const {
  int light = eng::Seam<玩家记录接口>::Get().天赋等级();
  行 cur, next;
  for (const auto& r : Datas) {
    if (!cur && r->Id == level + 1 && light >= r->升级上限) cur = r;
    if (!next && r->Id == level + 2 && light >= r->升级上限) next = r;
  }
  return {cur, next};
}

// The last row belongs to track level Id - 1: with 50 rows a track is full at level 49. An empty
// table counts as full.
bool Exp配置::真满级(int index) const {
  if (Datas.empty()) return true;
  return eng::Seam<玩家记录接口>::Get().专项等级(index) >= Datas.back()->Id - 1;
}

// The price stands in the current row, not the next one, yet both must be open. The old balance
// has to be read before paying, as the report needs it.
int Exp配置::专项升级(int i) const {
  auto& player = eng::Seam<玩家记录接口>::Get();
  int level = player.专项等级(i);
  auto [cur, next] = Get专项等级s(level);
  if (!cur || !next) return 0;
  if (cur->升级上限 > player.天赋等级()) return 0;
  auto currency = CurrencyOf(cur->升级货币);
  if (!currency) return -1;
  int before = player.货币(*currency);
  if (!player.消耗货币(*currency, cur->升级消耗)) return -1;
  player.设置专项等级(i, level + 1);
  // Saved at once: the payment is already stored, and a crash before the
  // next save would otherwise lose the level that was paid for.
  player.保存();
  // Read after the payment, so after - before is the negative amount spent. A track outside 0 to 2
  // is reported with an empty reason.
  int after = player.货币(*currency);
  eng::Seam<统计上报接口>::Get().自定义资源变化(*currency == 货币枚举::金币 ? 1 : 2, i >= 0 && i < 3 ? kReasons[i] : "",
                                                after - before, before, after, 0, 0);
  return 1;
}

// Repeats the conditions of 专项升级 without spending anything; change both together, or the two will
// disagree on when a track can be raised.
bool Exp配置::专项升级条件(int i) const {
  auto& player = eng::Seam<玩家记录接口>::Get();
  auto [cur, next] = Get专项等级s(player.专项等级(i));
  if (!cur || !next) return false;
  auto currency = CurrencyOf(cur->升级货币);
  return currency && player.货币(*currency) >= cur->升级消耗;
}

// Level 0 already reads row 1, so a track that was never raised still counts. A missing row gives
// 0 here, while Get加成 leaves its key out. The percentage becomes a fraction: 50 turns into 0.5.
std::tuple<int, int, float> Exp配置::Get培养总值() const {
  auto& player = eng::Seam<玩家记录接口>::Get();
  const ExpData* life = Row(player.专项等级(0) + 1);
  const ExpData* attack = Row(player.专项等级(1) + 1);
  const ExpData* crit = Row(player.专项等级(2) + 1);
  return {life ? life->血量 : 0, attack ? attack->攻击力加值 : 0, crit ? crit->暴击率百分比 / 100 : 0.f};
}

std::map<玩家常用属性, float> Exp配置::Get加成() const {
  auto& player = eng::Seam<玩家记录接口>::Get();
  std::map<玩家常用属性, float> out;
  if (const ExpData* r = Row(player.专项等级(0) + 1)) out[玩家常用属性::生命] = static_cast<float>(r->血量);
  if (const ExpData* r = Row(player.专项等级(1) + 1)) out[玩家常用属性::攻击] = static_cast<float>(r->攻击力加值);
  if (const ExpData* r = Row(player.专项等级(2) + 1)) out[玩家常用属性::暴击伤害] = r->暴击率百分比 / 100;
  return out;
}
