/*
 * Picks the look of an angry dragon body: the rows here say which (name, bodyIndex) pairs have an
 * angry look, 龙配置 gives the dragon's kind, and LoongBodyModel supplies the pictures.
 */
#include "config/dragon_tables/ChangeColorConfig.h"

#include "config/dragon_tables/龙配置.h"

CFG_REGISTER_TABLE(ChangeColorConfig)

龙身外观 ChangeColorConfig::GetAngrySprite(int id, LoongState state) const {
  // The rows of this table play no part here; LoongBodyModel chooses by state alone.
  const LoongBodyModel* bodies = LoongBodyModel::Instance();
  return bodies ? bodies->GetIcon(id, state) : 龙身外观{};
}

龙身外观 ChangeColorConfig::GetAngrySprite(int id, int bodyIndex) const {
  const 龙配置* dragons = 龙配置::Instance();
  const 龙Data* dragon = dragons ? dragons->GetOneData(id) : nullptr;
  if (!dragon) return {nullptr, nullptr, bodyIndex};
  const LoongBodyModel* bodies = LoongBodyModel::Instance();
  if (!bodies) return {};
  // A row for the dragon's kind with index 3 leads to look 13; without one, look 3 is returned.
  for (const auto& r : Datas)
    if (r->name == dragon->龙头动作 && r->bodyIndex == bodyIndex) return bodies->GetIcon(id, bodyIndex + 10);
  return bodies->GetIcon(id, bodyIndex);
}

namespace {

void CheckColourRow(const ChangeColorData& r, cfg::RowContext& ctx) {
  // Both looks must exist: a row with bodyIndex 3 needs name#3 and name#13.
  ctx.Ref("bodyIndex", "龙身", r.name + "#" + std::to_string(r.bodyIndex));
  ctx.Ref("bodyIndex", "龙身", r.name + "#" + std::to_string(r.bodyIndex + 10));
}

}  // namespace

const cfg::TableSchema<ChangeColorConfig, ChangeColorData>& ChangeColorConfig::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<ChangeColorConfig, ChangeColorData>();
    s.rows()
        .Add("Id", &ChangeColorData::Id)
        .Add("name", &ChangeColorData::name)
        .Add("bodyIndex", &ChangeColorData::bodyIndex)
        .Add("angryIndex", &ChangeColorData::angryIndex)
        .Check(CheckColourRow);
    return s;
  }();
  return schema;
}
