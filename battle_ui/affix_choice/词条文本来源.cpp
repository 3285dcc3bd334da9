// The ids the affix cards show besides the affix texts: the names and
// ranges of the hero weapons (ids from 1000) that affix rows belong to, and
// the names of the battle-wide affixes the opening pick offers.
#include <set>

#include "config/table_format/全部表格.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/config_registry/Model管理器.h"
#include "ui/localization/翻译检查.h"

namespace {

void 武器文本(const std::filesystem::path&, std::vector<ZanvLocalization::文本出处>& out) {
  // The tables as the game loads them; one that does not read is the table
  // check's to report.
  if (!M1::Model管理器::Instance()->GetModel<武器词条配置>()) cfg::加载全部表格();
  auto* affixes = M1::Model管理器::Instance()->GetModel<武器词条配置>();
  auto* singles = M1::Model管理器::Instance()->GetModel<武器单独配置>();
  if (!affixes || !singles) return;
  std::set<int> weapons;
  for (const auto& r : affixes->GetData())
    if (r && r->专属武器ID >= 1000) weapons.insert(r->专属武器ID);
  // The opening pick's battle-wide affixes go by their own names.
  for (const auto& r : affixes->GetData())
    if (r && r->专属武器ID < 20 && r->补充词条 == 1 && !r->词条名字.empty())
      out.push_back({r->词条名字, "武器词条配置 Id " + std::to_string(r->Id)});
  for (int id : weapons)
    if (const 武器单独Data* w = singles->Find(id)) {
      const std::string where = "武器单独配置 武器ID " + std::to_string(id);
      if (!w->显示名称.empty()) out.push_back({w->显示名称, where});
      if (!w->射程.empty()) out.push_back({w->射程, where});
    }
}

const bool k已登记 = [] {
  ZanvLocalization::文本清单::登记("词条卡片", 武器文本);
  return true;
}();

}  // namespace
