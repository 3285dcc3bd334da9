/*
 * Thin entry points to the table registry: the catalogue's table names, kept in catalogue order,
 * drive the bulk load, while a single document goes through the registry's own reader.
 */
#include "config/table_format/全部表格.h"

#include "config/table_format/data_check.h"
#include "core/config_registry/Model管理器.h"

namespace cfg {

std::vector<std::string> 全部表格名() {
  std::vector<std::string> names;
  for (const auto& t : TableCatalog::Tables()) names.push_back(t.name);
  return names;
}

std::shared_ptr<M1::BaseModel<>> 读取表格(const eng::Json& doc, const std::string& name, std::string& error) {
  return M1::Model管理器::读取表格(doc, name, error);
}

bool 加载全部表格() { return M1::Model管理器::Instance()->加载表格(全部表格名()); }

}  // namespace cfg
