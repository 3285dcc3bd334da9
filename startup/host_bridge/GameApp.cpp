#include "startup/host_bridge/GameApp.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(GameApp)

void GameApp::GameApp自定义上报事件(const std::string& eventName, const eng::Json& values) {
  已上报事件.emplace_back(eventName, eng::DumpJson(values));
}

void GameApp::自定义资源变化(int resource_type, const std::string& change_type, int change_amout, int before_amout,
                             int after_amout, int level_num, int level_type) {
  eng::Json values{{"resource_type", resource_type},
                   {"change_type", change_type},
                   {"change_amout", change_amout},
                   {"before_amout", before_amout},
                   {"after_amout", after_amout}};
  if (level_num > 0) values["level_num"] = level_num;
  if (level_type > 0) values["level_type"] = level_type;
  GameApp自定义上报事件("resource_change", values);
}
