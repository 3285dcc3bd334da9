#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace {

// The launch scene; the game's own start-up flow builds on it.
void BuildLaunchScene(eng::Scene&) { eng::GameObject::Create("启动"); }

}  // namespace

int main(int argc, char** argv) {
  eng::AppSetup setup;
  setup.title = "dragon";
  setup.firstScene = "启动";
  setup.registerScenes = [] { eng::Context::Current().scenes().Register("启动", BuildLaunchScene); };
  return eng::Application::Run(argc, argv, setup);
}
