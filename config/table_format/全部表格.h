#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/config_registry/BaseModel基类.h"
#include "engine/json/Json.h"

namespace cfg {

// Names of every table of the design data (each tables/<name>.json), in the checker's order.
std::vector<std::string> 全部表格名();

// One table built from its document by the registry's reader, as at
// start-up; null with the reason when it does not read.
std::shared_ptr<M1::BaseModel<>> 读取表格(const eng::Json& doc, const std::string& name, std::string& error);

// Loads every table into the table registry (Model管理器) in that order,
// for a launch scene that lists no tables of its own. Each table is all or
// nothing: one with errors is logged line by line and left out. False when
// any was left out.
bool 加载全部表格();

}  // namespace cfg
