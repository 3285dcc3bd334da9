/*
 * Turns the worn equipment into set bonuses. Get已激活的套装 counts worn pieces per set name from the
 * player record, and the two Get已触发 methods compare those counts with the piece number of each
 * bonus row. Sets have no numeric key: an item and its bonuses are joined by the exact text of the
 * set name. Nothing is cached, so results follow the record at the time of the call.
 */
#include "config/equipment_tables/装备套装配置.h"

#include <algorithm>

#include "config/equipment_tables/装备配置.h"
#include "config/neighbours/玩家记录接口.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(装备套装配置)

namespace {

constexpr int kSlots = 6;

// The set name goes in as the key that the 套装 reference of 装备配置 is checked against; an empty name
// is reported and not entered.
void CheckRow(const 套装Data& r, cfg::RowContext& ctx) {
  if (r.装备套装.empty()) ctx.Error("装备套装", "empty");
  else ctx.Key("装备套装", r.装备套装);
  if (r.套装数量 < 1 || r.套装数量 > kSlots)
    ctx.Error("套装数量", std::to_string(r.套装数量) + " pieces can never be worn (1 to 6)");
  ctx.Ref("套装词条", "武器词条", std::to_string(r.套装词条));
}

}  // namespace

std::vector<std::pair<std::string, int>> 装备套装配置::Get已激活的套装() const {
  std::vector<std::pair<std::string, int>> out;
  auto* items = 装备配置::Instance();
  if (!items) return out;
  for (const auto& [id, level] : eng::Seam<玩家记录接口>::Get().已装备()) {
    (void)level;
    if (id == -1) continue;
    const 装备配置Data* item = items->Get装备(id);
    if (!item) continue;
    // A linear search in a vector keeps the sets in the order first met, which a map sorted by
    // name would lose.
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == item->套装; });
    if (it == out.end()) out.emplace_back(item->套装, 1);
    else ++it->second;
  }
  return out;
}

// Bonuses add up instead of replacing one another: with rows at 2 and 4 pieces, four worn pieces
// grant both affixes and three grant the first.
std::vector<int> 装备套装配置::Get已触发套装效果() const {
  std::vector<int> out;
  for (const auto& [set, count] : Get已激活的套装())
    for (const auto& r : Datas)
      if (r->装备套装 == set && count >= r->套装数量) out.push_back(r->套装词条);
  return out;
}

// Uses the same loops and condition as Get已触发套装效果, so for an unchanged record entry i of both
// lists belongs to the same bonus row. Keep the two in step.
std::vector<std::string> 装备套装配置::Get已触发套装Type() const {
  std::vector<std::string> out;
  for (const auto& [set, count] : Get已激活的套装())
    for (const auto& r : Datas)
      if (r->装备套装 == set && count >= r->套装数量) out.push_back(set);
  return out;
}

std::vector<int> 装备套装配置::Get某装备套装效果(int id) const {
  std::vector<int> out;
  auto* items = 装备配置::Instance();
  const 装备配置Data* item = items ? items->Get装备(id) : nullptr;
  if (!item) return out;
  for (const auto& r : Datas)
    if (r->装备套装 == item->套装) out.push_back(r->套装词条);
  return out;
}

const cfg::TableSchema<装备套装配置, 套装Data>& 装备套装配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<装备套装配置, 套装Data>();
    s.rows()
        .Provides("装备套装", "装备套装")
        .Add("Id", &套装Data::Id).Key("套装")
        .Add("套装类型", &套装Data::套装类型)
        .Add("装备套装", &套装Data::装备套装)
        .Add("套装数量", &套装Data::套装数量)
        .Add("套装词条", &套装Data::套装词条)
        .Check(CheckRow);
    return s;
  }();
  return schema;
}
