#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/战斗运行.h"
#include "battle/战斗场景.h"

#include "app/LaunchScene.h"
#include "app/游戏装配.h"
#include "config/table_format/data_check.h"
#include "core/boot/Boot.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "startup/ads/广告试看面板.h"
#include "startup/host_bridge/GameApp.h"
#include "ui/localization/本地化管理器.h"

namespace {

// The boot object of the launch scene, configured as the scene data would
// be, and the host bridge, so the host's callbacks are taken from the start.
void PlaceBoot() {
  if (!本地化管理器::已载入())
    本地化管理器::载入文本({{"提示", "提示"},
                          {"获得", "看广告"},
                          {"确定", "用券"},
                          {"{0}不足", "{0}不足"},
                          {"视频券", "视频券"},
                          {"无网络", "暂时没有广告，请稍后再试"}});
  std::string why;
  auto tree = eng::Resources::BuildTemplate(eng::Json::parse(R"({"name": "启动", "components": [{"type": "Boot",
      "fields": {"广告播放界面": "广告加载"}}]})"),
                                            why);
  if (tree) {
    eng::GameObject::Instantiate(*tree);
  } else {
    eng::Log::Error("启动对象无法创建: " + why);
  }
  startup::GameApp::Instance();
}

// The launch scene with the game's part on its canvas: the ad panel, then
// the window layers drawn over it (the confirm dialog 4, the toast 5, the
// ad cover 6); then the boot object.
void BuildGameLaunch(eng::Scene& scene) {
  app::BuildLaunchScene(scene);
  if (eng::GameObject* canvas = eng::GameObject::Find("Canvas")) {
    startup::广告试看面板::搭建(canvas);
    for (int n : {4, 5, 6}) {
      eng::GameObject* layer = eng::GameObject::Create("层" + std::to_string(n), canvas);
      layer->AddComponent<eng::RectTransform>()->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
      layer->AddComponent<M1::CompLayer>()->Layer = n;
    }
  } else {
    eng::Log::Error("启动画面没有 Canvas，广告面板未创建");
  }
  PlaceBoot();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  战斗运行选项 battle;
  std::string error;
  if (!战斗运行选项::取出(args, battle, error)) {
    std::cerr << "dragon: " << error << "\n";
    return 2;
  }
  // A battle run is reproducible by default.
  auto app = eng::AppOptions::Parse(args, error);
  if (battle.启用 && app && !app->seed) {
    args.push_back("--seed");
    args.push_back("1");
    app->seed = 1;
  }
  if (battle.启用 && app && !app->help && !app->version && !app->checkData)
    if (int rc = 战斗运行::检查(battle, *app, argv[0])) return rc;

  eng::AppSetup setup;
  setup.title = "dragon";
  setup.firstScene = battle.启用 ? "" : app::kLaunchScene;
  setup.checkData = cfg::RunCheckData;
  setup.registerScenes = [&battle, &app] {
    // Every layer answers its seams, and the design tables are loaded,
    // before the first scene starts.
    游戏装配::启动();
    // Input listens from the first frame, before any canvas exists.
    eng::Input::Get();
    eng::Context::Current().scenes().Register(app::kLaunchScene, BuildGameLaunch);
    战斗场景::注册();
    if (battle.启用 && app) 战斗运行::开始(battle, *app);
  };
  setup.beforeExit = [] { startup::GameApp::应用退出(); };
  std::vector<char*> argvRest{argv[0]};
  for (auto& a : args) argvRest.push_back(a.data());
  const int rc = eng::Application::Run(static_cast<int>(argvRest.size()), argvRest.data(), setup);
  if (app && app->help) std::cout << 战斗运行选项::帮助();
  return 战斗运行::结束(rc);
}
