/*
 * Serialises an event's values during the call, so later changes to them don't reach the stored
 * copy.
 */
#include "core/neighbours/startup/GameApp.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(GameApp)

void GameApp::GameApp自定义上报事件(const std::string& eventName, const eng::Json& values) {
  已上报事件.emplace_back(eventName, eng::DumpJson(values));
}
