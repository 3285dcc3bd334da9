/*
 * Finds the body look of a dragon by id. Each lookup first turns the id into a kind through 龙配置,
 * then searches the rows of that kind by state or index. The row found goes through LookOf, which
 * takes the pictures from the row itself or, for bundle art, from LoongBodyABModel.
 */
#include "config/dragon_tables/LoongBodyModel.h"

#include <vector>

#include "config/dragon_tables/LoongBodyABModel.h"
#include "config/dragon_tables/龙配置.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

CFG_REGISTER_TABLE(LoongBodyModel)

namespace {

const 龙Data* DragonOf(int id) {
  const 龙配置* dragons = 龙配置::Instance();
  return dragons ? dragons->GetOneData(id) : nullptr;
}

}  // namespace

// A bundle look is found by kind and the row's own Index, so the AB table needs a row with the
// same pair. Without that table the index is still returned, with null pictures.
龙身外观 LoongBodyModel::LookOf(const LoongBodyData& row, const std::string& kind) {
  if (row.AB) {
    const LoongBodyABModel* ab = LoongBodyABModel::Instance();
    return ab ? ab->GetIcon(kind, row.Index) : 龙身外观{nullptr, nullptr, row.Index};
  }
  return {row.body.get(), row.bodywhite.get(), row.Index};
}

龙身外观 LoongBodyModel::GetIcon(int 龙id, LoongState state) const {
  const 龙Data* dragon = DragonOf(龙id);
  if (!dragon) return {nullptr, nullptr, 0};
  const std::string& kind = dragon->龙头动作;
  std::vector<const LoongBodyData*> pool;
  for (const auto& r : Datas)
    if (r->name == kind && (state == LoongState::生气 ? r->Index > 9 : r->Index < 10)) pool.push_back(r.get());
  // The second call asks for the normal state, so the fallback happens at most once; a kind with
  // no normal body either gives the default look with index -1.
  if (pool.empty()) {
    if (state == LoongState::生气) return GetIcon(龙id, LoongState::普通);
    return {};
  }
  const LoongBodyData* pick = pool[eng::Context::Current().random().Range(0, static_cast<int>(pool.size()))];
  return LookOf(*pick, kind);
}

// An unknown dragon gives the asked index back with null pictures, while a known dragon without
// that row gives index -1.
龙身外观 LoongBodyModel::GetIcon(int 龙id, int index) const {
  const 龙Data* dragon = DragonOf(龙id);
  if (!dragon) return {nullptr, nullptr, index};
  for (const auto& r : Datas)
    if (r->name == dragon->龙头动作 && r->Index == index) return LookOf(*r, dragon->龙头动作);
  return {};
}

const eng::Sprite* LoongBodyModel::GetRandomIcon(int id) const {
  const 龙Data* dragon = DragonOf(id);
  if (!dragon) return nullptr;
  std::vector<const LoongBodyData*> pool;
  for (const auto& r : Datas)
    if (r->name == dragon->龙头动作 && r->Index < 10) pool.push_back(r.get());
  if (pool.empty()) {
    eng::Log::Error("没有这个龙" + std::to_string(id));
    return nullptr;
  }
  // The pool is not empty here, so there is an element to draw. The picture can still be null when
  // the look's bundle art is not loaded.
  const LoongBodyData* pick = pool[eng::Context::Current().random().Range(0, static_cast<int>(pool.size()))];
  return LookOf(*pick, dragon->龙头动作).body;
}

namespace {

void CheckBodyRow(const LoongBodyData& r, cfg::RowContext& ctx) {
  if (r.Index < 0) ctx.Error("Index", "cannot be negative");
  std::string look = r.name + "#" + std::to_string(r.Index);
  ctx.Key("龙身", look);
  // Only normal bodies provide the kind: Index 12 gives the look key alone, so a kind with nothing
  // but angry looks does not count.
  if (r.Index < 10) ctx.Key("龙身类", r.name);
  if (r.AB)
    ctx.Ref("AB", "龙身AB", look);
  else if (r.body.empty())
    ctx.Error("body", "empty: the look has no picture (or set AB)");
}

}  // namespace

const cfg::TableSchema<LoongBodyModel, LoongBodyData>& LoongBodyModel::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<LoongBodyModel, LoongBodyData>();
    s.rows()
        .Provides("龙身", "name#Index")
        .Provides("龙身类", "name (a normal body, Index below 10)")
        .Add("name", &LoongBodyData::name)
        .Add("Id", &LoongBodyData::Id)
        .Add("key", &LoongBodyData::key)
        .Add("Index", &LoongBodyData::Index)
        .Add("body", &LoongBodyData::body)
        .Add("bodywhite", &LoongBodyData::bodywhite)
        .Add("AB", &LoongBodyData::AB)
        .Check(CheckBodyRow);
    return s;
  }();
  return schema;
}
