#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/singleton/BaseSingleMono.h"
#include "engine/json/Json.h"

// The host bridge: custom analytics events. No host platform is attached
// yet, so the events are kept, in order, for the bridge to hand over (and
// for tests to read). The layers below send through 统计上报接口, where
// startup层 installs it.
class GameApp : public M0::BaseSingleMono<GameApp> {
  ENG_COMPONENT(GameApp)

 public:
  // Serialises the map as JSON text and hands name and text to the host.
  void GameApp自定义上报事件(const std::string& eventName, const eng::Json& values);
  // "resource_change" with "resource_type" (1 gold, 2 jade), "change_type"
  // (the member name of 资源变化原因), "change_amout", "before_amout",
  // "after_amout", and "level_num" and "level_type" only above 0.
  void 自定义资源变化(int resource_type, const std::string& change_type, int change_amout, int before_amout,
                      int after_amout, int level_num = 0, int level_type = 0);

  // (event name, JSON text) of every event handed over.
  std::vector<std::pair<std::string, std::string>> 已上报事件;
};
