#include "config/misc_tables/保安技能配置.h"

#include <algorithm>

CFG_REGISTER_TABLE(保安技能配置)

const std::vector<std::string>& 保安技能配置::技能类() {
  static const std::vector<std::string> kinds = {"冻结", "击退", "全屏伤害"};
  return kinds;
}

std::vector<保安技能配置::行> 保安技能配置::Get谁的全部技能(int n) const {
  if (n == 0) n = 100;
  std::vector<行> out;
  for (const auto& r : Datas)
    if (r->技能Id / n == 1) out.push_back(r);
  return out;
}

namespace {

void CheckGuardSkillRow(const 保安技能Data& r, cfg::RowContext& ctx) {
  const auto& kinds = 保安技能配置::技能类();
  if (std::find(kinds.begin(), kinds.end(), r.技能) == kinds.end())
    ctx.Error("技能", "\"" + r.技能 + "\" is no guard skill (冻结, 击退, 全屏伤害)");
  if (r.技能Id < 100) ctx.Error("技能Id", "expected an owner (100, 200, 300) plus an index");
  if (r.等级 <= 0) ctx.Error("等级", "levels start at 1");
  // The system-level track names the guard's skills by index and level.
  if (r.技能Id / 100 == 1) ctx.Key("保安技能等级", std::to_string(r.技能Id % 100) + "级" + std::to_string(r.等级));
}

}  // namespace

const cfg::TableSchema<保安技能配置, 保安技能Data>& 保安技能配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<保安技能配置, 保安技能Data>();
    s.rows()
        .Provides("保安技能等级", "owner 100, index级等级")
        .Add("Id", &保安技能Data::Id).Key("保安技能")
        .Add("技能Id", &保安技能Data::技能Id)
        .Add("等级", &保安技能Data::等级)
        .Add("参数", &保安技能Data::参数)
        .Add("技能", &保安技能Data::技能)
        .Add("标题", &保安技能Data::标题)
        .Add("详情", &保安技能Data::详情)
        .Add("path", &保安技能Data::path)
        .Add("Icon", &保安技能Data::Icon)
        .Add("path灰色", &保安技能Data::path灰色)
        .Add("Icon灰色", &保安技能Data::Icon灰色)
        .Check(CheckGuardSkillRow);
    return s;
  }();
  return schema;
}
