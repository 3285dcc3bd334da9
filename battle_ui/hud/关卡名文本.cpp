// The level names the HUD's header shows are text ids of the translation
// tables: the translation check lists them with the other ids in use.
#include <string>

#include "config/level_tables/关卡配置.h"
#include "config/table_format/全部表格.h"
#include "core/config_registry/Model管理器.h"
#include "ui/localization/翻译检查.h"

namespace {

void 关卡名(const std::filesystem::path&, std::vector<ZanvLocalization::文本出处>& out) {
  auto* t = M1::Model管理器::Instance()->GetModel<关卡配置>();
  if (!t) cfg::加载全部表格();
  t = M1::Model管理器::Instance()->GetModel<关卡配置>();
  if (!t) return;
  for (const auto& r : t->GetData())
    if (r && !r->关卡名字.empty()) out.push_back({r->关卡名字, "关卡配置 Id " + std::to_string(r->Id) + " 关卡名字"});
}

const bool k已登记 = [] {
  ZanvLocalization::文本清单::登记("关卡名", 关卡名);
  return true;
}();

}  // namespace
