#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/config_registry/BaseModel基类.h"
#include "core/singleton/类型名.h"
#include "engine/json/FieldTable.h"
#include "engine/json/Json.h"

namespace M1 {

// Table classes by name, so a table asset (data/tables/<asset>.json, whose
// "类型" names its class) can be built without the reader knowing the
// class. Filled at static initialisation by M1_REGISTER_TABLE.
class 表格类型注册 {
 public:
  // A table built from its asset JSON; null with the reason on failure.
  using 工厂 = std::function<std::shared_ptr<BaseModel<>>(const eng::Json& asset, const std::string& assetName,
                                                          std::string& error)>;
  static 表格类型注册& Global();
  void Add(const std::string& typeName, 工厂 make);
  const 工厂* Find(std::string_view typeName) const;

 private:
  std::map<std::string, 工厂, std::less<>> entries_;
};

template <class M>
struct 表格注册器 {
  explicit 表格注册器(const std::string& name) {
    表格类型注册::Global().Add(name, [](const eng::Json& j, const std::string& asset, std::string& err) {
      return std::shared_ptr<BaseModel<>>(M::从Json(j, asset, err));
    });
  }
};

}  // namespace M1

// In the table's source file, at namespace scope.
#define M1_REGISTER_TABLE(Type) \
  static const ::M1::表格注册器<Type> ENG_PP_CAT(m1_table_registrar_, __LINE__)(::M0::简单类型名<Type>());
