#include "config/misc_tables/Icon数据.h"

#include <set>

#include "engine/log/Log.h"

CFG_REGISTER_TABLE(Icon数据)

const IconData* Icon数据::Find(std::string_view memberName) const {
  for (const auto& r : Datas)
    if (cfg::EnumName(r->name) == memberName) return r.get();
  return nullptr;
}

const eng::Sprite* Icon数据::GetIcon(Icon枚举 name) const {
  for (const auto& r : Datas)
    if (r->name == name) return r->Icon.get();
  eng::Log::Error("找不到Icon" + cfg::EnumText(name));
  return nullptr;
}

const eng::Sprite* Icon数据::WithFallback(const std::string& name, Icon枚举 fallback) const {
  return GetIcon(cfg::ParseEnum<Icon枚举>(name).value_or(fallback));
}

const eng::Sprite* Icon数据::Get武器背景(武器品质枚举 type) const {
  return WithFallback(cfg::EnumText(type) + "背景武器", Icon枚举::绿色背景武器);
}

const eng::Sprite* Icon数据::Get装备背景(武器品质枚举 type) const {
  return WithFallback(cfg::EnumText(type) + "背景装备", Icon枚举::绿色背景装备);
}

const eng::Sprite* Icon数据::Get品质背景(武器品质枚举 type) const {
  return WithFallback(cfg::EnumText(type) + "背景", Icon枚举::绿色背景);
}

const eng::Sprite* Icon数据::Get属性背景(::属性 type) const {
  return WithFallback("五行" + cfg::EnumText(type), Icon枚举::绿色背景);
}

const eng::Sprite* Icon数据::Get装备词条Icon(词条类别 t) const {
  std::string name = "装备词条" + cfg::EnumText(t);
  if (const IconData* r = Find(name)) return r->Icon.get();
  eng::Log::Error("找不到Icon" + name);
  return nullptr;
}

std::pair<const eng::Sprite*, const eng::Sprite*> Icon数据::get天赋Icon(天赋类型 v, int p) const {
  std::string name = "天赋" + cfg::EnumText(v);
  if (v == 天赋类型::关卡产出碎片) name += cfg::EnumText(static_cast<武器品质枚举>(p));
  const IconData* r = Find(name);
  return {r ? r->Icon.get() : nullptr, nullptr};
}

const eng::Sprite* Icon数据::Get装备加成图标(装备加成类型 data加成类型) const {
  auto key = cfg::ParseEnum<Icon枚举>(cfg::EnumName(data加成类型));
  return key ? GetIcon(*key) : nullptr;
}

std::pair<const eng::Sprite*, const eng::Sprite*> Icon数据::Get合成子弹背景(int level) const {
  std::string badge = "合成子弹" + std::to_string(level);
  const IconData* a = Find(badge);
  const IconData* b = Find(badge + "bg");
  return {a ? a->Icon.get() : nullptr, b ? b->Icon.get() : nullptr};
}

namespace {

void CheckIconRow(const IconData& r, cfg::RowContext& ctx) {
  if (r.Icon.empty()) ctx.Error("Icon", "empty: the key has no picture");
}

void CheckIconTable(const std::vector<IconData>& rows, const std::vector<int>&, cfg::TableReport& rep) {
  std::set<Icon枚举> have;
  for (const auto& r : rows) have.insert(r.name);
  for (const auto& [value, name] : cfg::EnumInfo<Icon枚举>::members)
    if (!have.count(value)) rep.Error(-1, "name", "no row for Icon枚举 " + std::string(name));
}

}  // namespace

const cfg::TableSchema<Icon数据, IconData>& Icon数据::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<Icon数据, IconData>();
    s.rows()
        .Add("Id", &IconData::Id)
        .Add("name", &IconData::name).Key("Icon")
        .Add("path", &IconData::path)
        .Add("Icon", &IconData::Icon)
        .Check(CheckIconRow)
        .CheckAll(CheckIconTable);
    return s;
  }();
  return schema;
}
