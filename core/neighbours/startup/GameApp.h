#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/singleton/BaseSingleMono.h"
#include "engine/json/Json.h"

// The host bridge, as far as the core framework uses it: custom analytics
// events. No host platform is attached yet, so the events are kept, in
// order, for the bridge to hand over (and for tests to read).
class GameApp : public M0::BaseSingleMono<GameApp> {
  ENG_COMPONENT(GameApp)

 public:
  // Serialises the map as JSON text and hands name and text to the host.
  void GameApp自定义上报事件(const std::string& eventName, const eng::Json& values);

  // (event name, JSON text) of every event handed over.
  std::vector<std::pair<std::string, std::string>> 已上报事件;
};
