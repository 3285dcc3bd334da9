#pragma once

#include <memory>

#include "core/config_registry/BaseModel.h"
#include "engine/async/Task.h"

namespace test {

// The table base's bundle check as the framework runs it, through the data
// bundle seam: true when the table in use was replaced. The old table is
// kept alive so a new one cannot take its address.
template <class M>
eng::Task<bool> CheckDataThroughSeam() {
  M* before = M::Instance();
  if (!before || !before->Ab) co_return false;
  std::shared_ptr<M1::BaseModel<>> keep = before->shared_from_this();
  auto checking = M::CheckData();
  co_await checking;
  co_return M::Instance() != before;
}

}  // namespace test
