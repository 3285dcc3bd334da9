#pragma once

// Tables on the table base: their strict reading from a table document
// (start-up, data bundles and the checker share it) and their registration
// with the table registry and the checker.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/table_format/data_check.h"
#include "config/table_format/table_schema.h"
#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Path转SpriteAttribute.h"
#include "core/config_registry/表格类型注册.h"
#include "core/singleton/类型名.h"
#include "engine/log/Log.h"

namespace cfg {

// The schema of a table with the table base's fields declared.
template <class M, class Row>
TableSchema<M, Row> BaseTableSchema() {
  TableSchema<M, Row> s(M0::简单类型名<M>());
  s.Field("配置路径", &M1::BaseModel<>::配置路径)
      .Field("分页", &M1::BaseModel<>::分页)
      .Field("Ab", &M1::BaseModel<>::Ab)
      .Field("AbVesion", &M1::BaseModel<>::AbVesion)
      .Field("AbName", &M1::BaseModel<>::AbName)
      .Field("Order", &M1::BaseModel<>::Order);
  s.Check([](const M& t, TableReport& report) {
    if (t.Ab && t.AbName.empty()) report.Error(-1, "AbName", "empty, but Ab says a data bundle may replace the table");
  });
  return s;
}

// Reads a table document into a new table named `assetName`, with the rows
// that read cleanly; everything wrong is in the report.
template <class M, class Row>
std::shared_ptr<M> ReadTable(const TableSchema<M, Row>& schema, const Json& doc, const std::string& assetName,
                             TableReport& report) {
  auto table = std::make_shared<M>();
  table->set_name(assetName);
  std::vector<Row> rows;
  schema.Read(doc, *table, rows, report);
  std::vector<std::shared_ptr<Row>> shared;
  shared.reserve(rows.size());
  for (auto& r : rows) shared.push_back(std::make_shared<Row>(std::move(r)));
  table->设置Datas(std::move(shared));
  return table;
}

// The table base's 从Json for our tables: all or nothing. A document with
// any error gives no table (each error is logged on its own line, the
// reason says how many), so a broken data-bundle copy never replaces the
// table in use and a broken built-in table is never half used.
template <class M, class Row>
std::shared_ptr<M> StrictFromJson(const TableSchema<M, Row>& schema, const Json& doc, const std::string& assetName,
                                  std::string& error) {
  TableReport report;
  report.file = assetName + ".json";
  auto table = ReadTable(schema, doc, assetName, report);
  if (report.errors.empty()) return table;
  for (const auto& e : report.errors) eng::Log::Error(e.Text());
  error = std::to_string(report.errors.size()) + (report.errors.size() == 1 ? " error" : " errors") + " in " +
          report.file + ", first: " + report.errors.front().Text();
  return nullptr;
}

template <class M>
struct TableRegistrar {
  TableRegistrar() {
    TableCatalog::Add({M0::简单类型名<M>(), [](const Json& doc, TableReport& report) -> std::shared_ptr<M1::BaseModel<>> {
                         return ReadTable(M::Schema(), doc, M0::简单类型名<M>(), report);
                       }});
  }
};

}  // namespace cfg

// In the table's source file, at namespace scope: the registry can build
// the table from its asset and the checker knows it. The table class
// declares `static const cfg::TableSchema<M, Row>& Schema()` and
// CFG_TABLE_FROM_JSON(M, Row) in its body.
#define CFG_REGISTER_TABLE(Type) \
  M1_REGISTER_TABLE(Type)        \
  static const ::cfg::TableRegistrar<Type> ENG_PP_CAT(cfg_table_registrar_, __LINE__);

#define CFG_TABLE_FROM_JSON(Type, Row)                                                                     \
  static std::shared_ptr<Type> 从Json(const ::eng::Json& asset, const std::string& assetName, std::string& error) { \
    return ::cfg::StrictFromJson(Schema(), asset, assetName, error);                                       \
  }
