#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Model管理器.h"
#include "core/singleton/类型名.h"

namespace test {

// A table of these rows, as its asset would hold them.
template <class M>
std::shared_ptr<M> FixtureTable(std::vector<typename M::行> rows) {
  auto t = std::make_shared<M>();
  t->set_name(M0::简单类型名<M>());
  t->设置Datas(std::move(rows));
  return t;
}

// Puts the tables in the registry, replacing what was there.
inline void UseTables(std::vector<std::shared_ptr<M1::BaseModel<>>> tables) {
  M1::Model管理器::Instance()->设置表格(std::move(tables));
}

}  // namespace test
