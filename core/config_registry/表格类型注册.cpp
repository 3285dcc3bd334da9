/*
 * Maps class names to table factories; adding a name again replaces its earlier factory.
 */
#include "core/config_registry/表格类型注册.h"

namespace M1 {

表格类型注册& 表格类型注册::Global() {
  // Built on first use, so registrars in other source files can run during static initialisation
  // in any order.
  static 表格类型注册 registry;
  return registry;
}

void 表格类型注册::Add(const std::string& typeName, 工厂 make) { entries_[typeName] = std::move(make); }

const 表格类型注册::工厂* 表格类型注册::Find(std::string_view typeName) const {
  auto it = entries_.find(typeName);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace M1
