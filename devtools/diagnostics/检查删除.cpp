#include "devtools/diagnostics/检查删除.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"

ENG_REGISTER_COMPONENT(检查删除)

void 检查删除::OnEnable() { eng::Log::Error("========"); }
void 检查删除::OnDisable() { eng::Log::Error("========"); }
void 检查删除::OnDestroy() { eng::Log::Error("========"); }
