/*
 * Answers what a dragon's carriages look like and how many hit points they hold, and checks the
 * carriage table. Lookups scan all rows and keep table order, which callers take as chain order.
 * The row check also publishes each dragon id that has a carriage, and the dragon table's own
 * check asks for its id among them.
 */
#include "config/dragon_tables/龙车厢配置.h"

#include "config/dragon_tables/ChangeColorConfig.h"
#include "config/level_tables/关卡配置.h"

CFG_REGISTER_TABLE(龙车厢配置)

int 龙车厢Data::Get血量(const 关卡Data& data) const {
  // In single precision, as the battle scales every other value.
  return static_cast<int>(static_cast<float>(生命值) * data.cur龙血倍率());
}

龙身外观 龙车厢Data::GetIcon(LoongState state) const {
  const ChangeColorConfig* colours = ChangeColorConfig::Instance();
  return colours ? colours->GetAngrySprite(龙ID, state) : 龙身外观{};
}

std::vector<龙车厢配置::行> 龙车厢配置::Get龙配置(int id) const {
  std::vector<行> out;
  for (const auto& r : Datas)
    if (r->龙ID == id) out.push_back(std::make_shared<龙车厢Data>(*r));
  return out;
}

// Each carriage is truncated before it is added, so the total equals the sum of the single
// carriages: two of 15 at a multiplier of 1.5 give 22 + 22 = 44, not 45.
int 龙车厢配置::Get总血量(const 关卡Data& data, int id) const {
  int total = 0;
  for (const auto& r : Datas)
    if (r->龙ID == id) total += r->Get血量(data);
  return total;
}

namespace {

void CheckCarriageRow(const 龙车厢Data& r, cfg::RowContext& ctx) {
  if (r.生命值 <= 0) ctx.Error("生命值", "must be above 0");
  ctx.Key("有车厢的龙", std::to_string(r.龙ID));
  const std::string& chest = r.宝箱ID;
  if (chest.empty()) return;
  const std::string minion = cfg::EnumText(宝箱类型::小怪);
  if (chest.find(minion) != std::string::npos) {
    // The rider removes every "小怪" and reads the rest as the minion's id.
    std::string rest;
    // "小怪12" leaves "12"; other text is copied byte by byte, so a stray character ends up in rest
    // and fails the digit test.
    for (size_t at = 0; at < chest.size();) {
      if (chest.compare(at, minion.size(), minion) == 0) {
        at += minion.size();
      } else {
        rest += chest[at++];
      }
    }
    // The empty test is needed because find_first_not_of also returns npos for an empty string,
    // which is what "小怪" alone leaves.
    bool digits = !rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos;
    if (!digits)
      ctx.Error("宝箱ID", "\"" + chest + "\": a minion rider is \"小怪\" followed by the minion's Id");
    else
      ctx.Ref("宝箱ID", "小怪", rest);
    return;
  }
  if (!cfg::ParseEnum<宝箱类型>(chest)) ctx.Error("宝箱ID", "\"" + chest + "\" is no 宝箱类型 member");
}

}  // namespace

const cfg::TableSchema<龙车厢配置, 龙车厢Data>& 龙车厢配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<龙车厢配置, 龙车厢Data>();
    s.rows()
        .Provides("有车厢的龙", "龙ID")
        .Add("Id", &龙车厢Data::Id).Key("龙车厢")
        .Add("龙ID", &龙车厢Data::龙ID).Ref("龙")
        .Add("生命值", &龙车厢Data::生命值)
        .Add("宝箱ID", &龙车厢Data::宝箱ID)
        .Add("龙身1", &龙车厢Data::龙身1)
        .Add("龙身2", &龙车厢Data::龙身2)
        .Add("龙身3", &龙车厢Data::龙身3)
        .Check(CheckCarriageRow);
    return s;
  }();
  return schema;
}
