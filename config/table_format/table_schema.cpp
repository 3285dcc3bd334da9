/*
 * Formats one problem as a line; a file-level one reads "tables/x.json:-: Datas: missing".
 */
#include "config/table_format/table_schema.h"

namespace cfg {

std::string DataError::Text() const {
  std::string out = file + ":" + (row < 0 ? std::string("-") : std::to_string(row)) + ": ";
  if (!field.empty()) out += field + ": ";
  return out + problem;
}

}  // namespace cfg
