#pragma once

#include <memory>

#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Model管理器.h"
#include "core/singleton/类型名.h"
#include "engine/async/Task.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "startup/seams/数据包表格接口.h"

namespace test {

// The table base's bundle check as the framework runs it through the seam:
// ask for a newer version, load the table, put it in the registry. True
// when the table was replaced.
template <class M>
eng::Task<bool> CheckDataThroughSeam() {
  M* self = M::Instance();
  if (!self || !self->Ab) co_return false;
  auto& seam = eng::Seam<数据包表格接口>::Get();
  auto [need, version] = seam.CheckVesion(self->AbName);
  if (!need || self->AbVesion >= version) co_return false;
  std::shared_ptr<M1::BaseModel<>> loaded = co_await seam.加载表格(self->AbName, M0::简单类型名<M>());
  if (!loaded || !dynamic_cast<M*>(loaded.get())) co_return false;
  M1::Model管理器::Instance()->AddDownLoadModel(loaded);
  eng::Context::Current().Service<M1::detail::表格缓存<M>>().instance.reset();
  co_return true;
}

}  // namespace test
