// The text ids the chaos and top-affix windows show, for the translation
// check: the descriptions of every chaos row's two affixes, and the flying
// sword's name on the top-affix card.
#include <string>

#include "config/table_format/全部表格.h"
#include "config/weapon_tables/武器配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/混沌词条配置.h"
#include "core/config_registry/Model管理器.h"
#include "ui/localization/翻译检查.h"

namespace {

using ZanvLocalization::文本出处;

void 混沌词条(const std::filesystem::path&, std::vector<文本出处>& out) {
  auto* m = M1::Model管理器::Instance();
  if (!m->GetModel<混沌词条配置>()) cfg::加载全部表格();
  auto* chaos = m->GetModel<混沌词条配置>();
  auto* affixes = m->GetModel<武器词条配置>();
  if (!chaos || !affixes) return;
  for (const auto& r : chaos->GetData()) {
    if (!r) continue;
    for (int id : {r->词条1, r->词条2})
      if (const 武器词条Data* a = id ? affixes->GetOne词条(id) : nullptr)
        out.push_back({a->Get详情多语言().first, "混沌词条配置 Id " + std::to_string(r->Id) + " 词条 " + std::to_string(id)});
  }
}

void 飞剑卡(const std::filesystem::path&, std::vector<文本出处>& out) {
  constexpr int k飞剑 = 2000;
  auto* m = M1::Model管理器::Instance();
  if (!m->GetModel<武器单独配置>()) cfg::加载全部表格();
  if (auto* singles = m->GetModel<武器单独配置>())
    for (const auto& r : singles->GetData())
      if (r && r->武器ID == k飞剑) {
        out.push_back({r->显示名称, "武器单独配置 武器ID 2000 显示名称"});
        break;
      }
}

const bool k已登记 = [] {
  ZanvLocalization::文本清单::登记("混沌词条", 混沌词条);
  ZanvLocalization::文本清单::登记("永久云霄飞剑", 飞剑卡);
  return true;
}();

}  // namespace
