/*
 * Supplies the default table check, which writes one log line and inspects nothing.
 */
#include "core/config_registry/BaseModel基类.h"

#include "engine/log/Log.h"

namespace M1 {

void BaseModel<>::editor检查数据() { eng::Log::Info("检查数据"); }

}  // namespace M1
