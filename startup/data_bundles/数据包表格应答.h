#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Seam.h"
#include "engine/json/Json.h"
#include "core/neighbours/startup/数据包接口.h"

namespace 启动::kAB {

// Answers the table base's CheckData from the data-bundle library. A table
// from a bundle replaces the one in use only when it passes the design
// data's checks, the same as --check-data: its own fields and rows, and the
// references between it and every other table (the tables as shipped, with
// those already replaced in this run). A table that does not pass is logged
// with the bundle, the file, the row and the problem, and the table in use
// stays.
class 数据包表格应答 : public 数据包接口 {
 public:
  std::pair<bool, int> CheckVesion(const std::string& bundleName) override;
  eng::Task<std::shared_ptr<M1::BaseModel<>>> 加载表格(std::string bundleName, std::string tableName) override;

  // The check alone: the table built from `doc` when it passes, else null
  // with every problem logged (`where` names the source in the log).
  static std::shared_ptr<M1::BaseModel<>> 检查表格(const eng::Json& doc, const std::string& tableName,
                                                   const std::string& where);

  static eng::Seam<数据包接口>::Registration 安装();
};

}  // namespace 启动::kAB
