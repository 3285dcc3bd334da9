#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/config_registry/BaseModel基类.h"
#include "engine/async/Task.h"

// The data-bundle library, as the tables bring themselves up to date from
// it. Filled by the launch layer's library (startup/: 启动::kAB::KABManager
// through 数据包表格应答, installed by startup层::安装).
//
// Nothing installed: the server lists no bundle, so no table needs an
// update; no table is loaded, so every table keeps its built-in copy.
class 数据包接口 {
 public:
  virtual ~数据包接口() = default;

  // (a copy is offered, its version): the server lists the bundle at that
  // version, whether or not this device holds it already (the table base
  // replaces itself when the version is above its own); (false, -1) when
  // the server does not list the bundle.
  virtual std::pair<bool, int> CheckVesion(const std::string& bundleName) {
    (void)bundleName;
    return {false, -1};
  }
  // The table asset of the class `tableName` from the bundle, read with the
  // design data's checks; null (with the problems logged) when the bundle
  // cannot be had or the table in it does not pass. The caller then keeps
  // the table it has.
  virtual eng::Task<std::shared_ptr<M1::BaseModel<>>> 加载表格(std::string bundleName, std::string tableName);
};
