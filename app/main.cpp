#include "app/LaunchScene.h"
#include "config/table_format/data_check.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/input/Input.h"

int main(int argc, char** argv) {
  eng::AppSetup setup;
  setup.title = "dragon";
  setup.firstScene = app::kLaunchScene;
  setup.checkData = cfg::RunCheckData;
  setup.registerScenes = [] {
    // Input listens from the first frame, before any canvas exists.
    eng::Input::Get();
    eng::Context::Current().scenes().Register(app::kLaunchScene, app::BuildLaunchScene);
  };
  return eng::Application::Run(argc, argv, setup);
}
