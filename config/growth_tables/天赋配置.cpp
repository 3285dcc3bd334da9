/*
 * Describes the talents, which light up in Id order, and turns them into stats and display text. A
 * talent counts once its Id is at or below the player's talent level, so CheckOrder insists on Ids
 * 1, 2, 3 without gaps. TextOf builds a format with numbered slots plus its arguments, for a
 * single talent and for a merged group alike; Get内容 fills the slots in.
 */
#include "config/growth_tables/天赋配置.h"

#include <cstdio>

CFG_REGISTER_TABLE(天赋配置)

namespace {

// Takes a fraction and shows one decimal: 0.05 becomes "5.0%".
std::string Percent(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(v) * 100);
  return buf;
}

// %g drops trailing zeros, so 12 prints as "12" and 2.5 as "2.5".
std::string Plain(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// 技能CD and 关卡产出碎片 are absent because TextOf formats them as percentages in cases of their own. A
// new kind missing here is shown as a plain number.
bool IsPercentKind(天赋类型 t) {
  return t == 天赋类型::暴击伤害 || t == 天赋类型::关卡产出金币 || t == 天赋类型::关卡产出灵玉 ||
         t == 天赋类型::关卡产出装备碎片;
}

// quality matters just for 关卡产出碎片, where it names the card quality; this is why CheckRow tests 参数2
// for that type alone.
多语言文本 TextOf(天赋类型 type, const std::string& title, float amount, int quality) {
  switch (type) {
    case 天赋类型::技能CD: return {title + "-{0}", {Percent(amount)}};
    case 天赋类型::关卡产出碎片:
      return {"关卡产出{0}卡片数量+{1}", {cfg::EnumText(static_cast<武器品质枚举>(quality)), Percent(amount)}};
    case 天赋类型::复活词条: return {title, {}};
    default: return {title + "+{0}", {IsPercentKind(type) ? Percent(amount) : Plain(amount)}};
  }
}

void CheckRow(const 天赋Data& r, cfg::RowContext& ctx) {
  if (r.货币类型 != "金币" && r.货币类型 != "钻石" && r.货币类型 != "等级")
    ctx.Error("货币类型", "\"" + r.货币类型 + "\" is none of 金币, 钻石, 等级");
  if (r.Type == 天赋类型::关卡产出碎片 && !cfg::IsMember(static_cast<武器品质枚举>(r.参数2)))
    ctx.Error("参数2", std::to_string(r.参数2) + " is no 武器品质枚举 value");
}

// Talent n is lit at talent level n, so the rows are numbered 1, 2, 3 ... in order.
void CheckOrder(const std::vector<天赋Data>& rows, const std::vector<int>& pos, cfg::TableReport& report) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Id != static_cast<int>(i) + 1)
      report.Error(pos[i], "Id", "expected " + std::to_string(i + 1) + ": talents are numbered in lighting order");
}

}  // namespace

bool 天赋Data::IsStat() const {
  return Type == 天赋类型::攻击力 || Type == 天赋类型::生命 || Type == 天赋类型::技能CD || Type == 天赋类型::暴击伤害;
}

多语言文本 天赋Data::Get多语言内容() const { return TextOf(Type, 标题, 参数1, 参数2); }

// Replaces the first occurrence of each slot: title 攻击力 with amount 12 gives "攻击力+{0}" and then
// "攻击力+12".
std::string 天赋Data::Get内容() const {
  auto [format, args] = Get多语言内容();
  for (size_t i = 0; i < args.size(); ++i) {
    std::string slot = "{" + std::to_string(i) + "}";
    if (auto p = format.find(slot); p != std::string::npos) format.replace(p, slot.size(), args[i]);
  }
  return format;
}

// The Id -1 keeps the copy from being taken for a numbered talent of the table.
天赋Data 天赋Data::Copy() const {
  天赋Data c = *this;
  c.Id = -1;
  return c;
}

const cfg::TableSchema<天赋配置, 天赋Data>& 天赋配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<天赋配置, 天赋Data>();
    s.rows()
        .Add("Id", &天赋Data::Id).Key("天赋")
        .Add("Type", &天赋Data::Type)
        .Add("参数1", &天赋Data::参数1)
        .Add("参数2", &天赋Data::参数2)
        .Add("标题", &天赋Data::标题)
        .Add("所需金币", &天赋Data::所需金币)
        .Add("货币类型", &天赋Data::货币类型)
        .Add("大加成", &天赋Data::大加成)
        .Check(CheckRow)
        .CheckAll(CheckOrder);
    return s;
  }();
  return schema;
}

std::pair<std::map<玩家常用属性, float>, std::vector<天赋配置::行>> 天赋配置::GetAll天赋获得(int light) const {
  std::map<玩家常用属性, float> stats;
  std::vector<行> others;
  for (const auto& r : Datas) {
    if (r->Id > light) continue;
    switch (r->Type) {
      case 天赋类型::攻击力: stats[玩家常用属性::攻击] += r->参数1; break;
      case 天赋类型::生命: stats[玩家常用属性::生命] += r->参数1; break;
      case 天赋类型::技能CD: stats[玩家常用属性::技能CD] += r->参数1; break;
      case 天赋类型::暴击伤害: stats[玩家常用属性::暴击伤害] += r->参数1; break;
      default: {
        bool replaced = false;
        for (auto& o : others)
          if (o->Type == r->Type && o->参数2 == r->参数2) o = r, replaced = true;
        if (!replaced) others.push_back(r);
      }
    }
  }
  return {stats, others};
}

// Level 0 gives a null current and talent 1 as next; at the last talent next is null.
std::pair<天赋配置::行, 天赋配置::行> 天赋配置::GetNext天赋(int level) const {
  行 cur, next;
  for (const auto& r : Datas) {
    if (!cur && r->Id == level) cur = r;
    if (!next && r->Id == level + 1) next = r;
  }
  return {cur, next};
}

// Compares level with 所需金币, not with Id, and relies on that value rising down the table. With
// values 10, 20 and 30, level 5 gives rows 1 and 2 with -1, level 15 the same rows with 0, and
// level 30 rows 2 and 3 with 1.
std::tuple<天赋配置::行, 天赋配置::行, int> 天赋配置::Get附近的天赋(int level) const {
  行 p, c;
  for (const auto& r : Datas) {
    if (level < r->所需金币) {
      if (c) return {c, r, level < c->所需金币 ? -1 : 0};
      c = r;
    } else if (!c) {
      c = r;
    } else if (c->Id < r->Id) {
      p = c;
      c = r;
    }
  }
  // Reached when no pair was returned in the loop: the last two rows, with a null first entry for
  // a single row and two nulls for an empty table.
  return {p, c, 1};
}

// Adds up 参数1 and takes the type, title and quality from the first row, so pass rows that share
// these; mixed rows would be shown under the first one's title.
多语言文本 天赋配置::Get内容合成(const std::vector<行>& datas) {
  if (datas.empty()) return {"", {}};
  float sum = 0;
  for (const auto& r : datas) sum += r->参数1;
  const auto& first = *datas.front();
  return TextOf(first.Type, first.标题, sum, first.参数2);
}
