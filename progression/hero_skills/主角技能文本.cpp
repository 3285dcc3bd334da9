// The skill names and descriptions the hero skill cards show are text ids
// of the translation tables: the translation check lists them with the
// other ids in use.
#include <string>

#include "config/growth_tables/角色主角技能.h"
#include "config/table_format/全部表格.h"
#include "core/config_registry/Model管理器.h"
#include "progression/hero_skills/Comp换形技能.h"
#include "ui/localization/翻译检查.h"

namespace {

void 主角技能(const std::filesystem::path&, std::vector<ZanvLocalization::文本出处>& out) {
  auto* t = M1::Model管理器::Instance()->GetModel<角色主角技能>();
  if (!t) cfg::加载全部表格();
  t = M1::Model管理器::Instance()->GetModel<角色主角技能>();
  if (!t) return;
  for (const auto& r : t->GetData()) {
    if (!r) continue;
    const std::string at = "角色主角技能 Id " + std::to_string(r->Id);
    if (!r->技能描述.empty()) out.push_back({r->技能描述, at + " 技能描述"});
    if (const std::string name = Comp换形技能::显示名字(*r); !name.empty()) out.push_back({name, at + " 解锁技能名字"});
  }
}

const bool k已登记 = [] {
  ZanvLocalization::文本清单::登记("主角技能", 主角技能);
  return true;
}();

}  // namespace
