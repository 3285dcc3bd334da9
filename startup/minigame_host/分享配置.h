#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/table_format/table_reader.h"

namespace startup {

// One share card: its title, picture address and the host's share id,
// grouped by category.
struct 分享Data {
  int Id = 0;
  std::string title;
  std::string Type;
  std::string url;
  std::string sId;
  std::string 分类;
};

// The share texts from which a card for the mini-game host's share is
// composed at random.
class 分享配置 : public M1::BaseModel<分享配置, 分享Data> {
 public:
  static const cfg::TableSchema<分享配置, 分享Data>& Schema();
  CFG_TABLE_FROM_JSON(分享配置, 分享Data)

  // A new card of the category: the title from one drawn row, picture
  // address and share id from a second, independent draw; its other fields
  // stay empty. A category no row has gives the table's first row itself;
  // a table without rows gives none.
  std::shared_ptr<分享Data> 随机组合(const std::string& 分) const;
  // A row of the pool at a uniformly drawn position; none from an empty pool.
  static std::shared_ptr<分享Data> 随机data(const std::vector<std::shared_ptr<分享Data>>& pool);
};

}  // namespace startup
