/*
 * Writes one info line on enabling and another shared by disabling and destruction, so those two
 * look alike in the log.
 */
#include "devtools/diagnostics/TestEnable.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"

ENG_REGISTER_COMPONENT(TestEnable)

void TestEnable::OnEnable() { eng::Log::Info("----------"); }
void TestEnable::OnDisable() { eng::Log::Info("=============="); }
void TestEnable::OnDestroy() { eng::Log::Info("=============="); }
