/*
 * Holds the body looks whose pictures come from art bundles. LoadIcon fetches the pictures through
 * the 美术资源接口 seam and stores them in the rows, and GetIcon later hands them out by kind and index.
 * Until a row's pictures are loaded, GetIcon finds the row but returns null pictures with the
 * right index.
 */
#include "config/dragon_tables/LoongBodyABModel.h"

#include "config/neighbours/美术资源接口.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

CFG_REGISTER_TABLE(LoongBodyABModel)

龙身外观 LoongBodyABModel::GetIcon(const std::string& name, int index) const {
  for (const auto& r : Datas)
    if (r->name == name && r->Index == index) return {r->sprite, r->spriteWhite, index};
  eng::Log::Error("配置无!+" + name);
  return {nullptr, nullptr, index};
}

eng::Task<> LoongBodyABModel::LoadIcon() {
  // Rows are held while their pictures load, even if the table is replaced meanwhile.
  std::vector<行> rows = Datas;
  for (const auto& r : rows) {
    // The copied list shares its rows with the table, so a picture stored here is what GetIcon
    // returns from the same row.
    r->sprite = co_await eng::Seam<美术资源接口>::Get().加载图片(r->ABName, r->AssetName);
    r->spriteWhite = co_await eng::Seam<美术资源接口>::Get().加载图片(r->ABName, r->AssetNameWhite);
  }
}

namespace {

void CheckABBodyRow(const LoongBodyABData& r, cfg::RowContext& ctx) {
  // The key has the form that LoongBodyModel's rows refer to when AB is set: kind "a" with Index 3
  // gives "a#3".
  ctx.Key("龙身AB", r.name + "#" + std::to_string(r.Index));
  if (r.ABName.empty()) ctx.Error("ABName", "empty: no bundle holds the look");
  if (r.AssetName.empty()) ctx.Error("AssetName", "empty: no body picture");
  if (r.AssetNameWhite.empty()) ctx.Error("AssetNameWhite", "empty: no white picture");
}

}  // namespace

const cfg::TableSchema<LoongBodyABModel, LoongBodyABData>& LoongBodyABModel::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<LoongBodyABModel, LoongBodyABData>();
    s.rows()
        .Provides("龙身AB", "name#Index")
        .Add("Id", &LoongBodyABData::Id)
        .Add("name", &LoongBodyABData::name)
        .Add("Index", &LoongBodyABData::Index)
        .Add("ABName", &LoongBodyABData::ABName)
        .Add("AssetName", &LoongBodyABData::AssetName)
        .Add("AssetNameWhite", &LoongBodyABData::AssetNameWhite)
        .Check(CheckABBodyRow);
    return s;
  }();
  return schema;
}
