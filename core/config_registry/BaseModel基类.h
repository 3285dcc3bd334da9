#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/json/FieldTable.h"

namespace M1 {

// BaseModel<> is the base of every table; BaseModel<M, T> (BaseModel.h) is
// a table class M with rows T.
template <class M = void, class T = void>
class BaseModel;

// A design table: an engine object named after its asset, with the fields
// that say whether a newer copy may come from a data bundle.
template <>
class BaseModel<void, void> : public eng::Object, public std::enable_shared_from_this<BaseModel<void, void>> {
 public:
  std::string 配置路径;
  int 分页 = 0;
  bool Ab = false;
  int AbVesion = 0;
  std::string AbName;
  int Order = 0;

  // Editor-time consistency check; nothing calls it while the game runs.
  virtual void editor检查数据();
  // Called by the registry each time it hands the table out.
  virtual void Init() {}
};

ENG_FIELDS(BaseModel<>, 配置路径, 分页, Ab, AbVesion, AbName, Order)

}  // namespace M1
