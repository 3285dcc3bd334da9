#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/战斗运行.h"
#include "app/界面脚本.h"
#include "battle/战斗场景.h"

#include "app/开发预览.h"
#include "app/游戏装配.h"
#include "config/table_format/data_check.h"
#include "core/neighbours/player/玩家存档接口.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/LargePages.h"
#include "startup/boot_flow/主场景.h"
#include "startup/host_bridge/GameApp.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"
#include "ui/preview/动效预览.h"

namespace {
using 翻译管理器 = ZanvLocalization::本地化管理器;
}  // namespace

int main(int argc, char** argv) {
  eng::LargePages::Prefer(argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  战斗运行选项 battle;
  std::string error;
  if (!战斗运行选项::取出(args, battle, error)) {
    std::cerr << "dragon: " << error << "\n";
    return 2;
  }
  std::string uiScript;
  if (!界面脚本::取出(args, uiScript, error)) {
    std::cerr << "dragon: " << error << "\n";
    return 2;
  }
  开发选项 dev;
  if (!开发选项::取出(args, dev, error)) {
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
  if (!uiScript.empty() && app && !app->help && !app->version && !app->checkData)
    if (int rc = 界面脚本::检查(uiScript)) return rc;

  eng::AppSetup setup;
  setup.title = "dragon";
  // The game opens on its launch; a developer preview replaces it.
  if (battle.启用) {
    setup.firstScene = "";
  } else if (dev.预览 == "动效") {
    setup.firstScene = 动效预览::kScene;
  } else if (!dev.预览.empty()) {
    setup.firstScene = 开发选项::kScene;
  } else {
    setup.firstScene = 主场景::kScene;
  }
  // The translation tables are checked with the design tables.
  setup.checkData = cfg::RunCheckData;
  setup.registerScenes = [&battle, &app, &dev] {
    // Every layer answers its seams, and the design tables are loaded,
    // before the first scene starts.
    游戏装配::启动();
    // Input listens from the first frame, before any canvas exists.
    eng::Input::Get();
    主场景::注册();
    开发预览::注册(dev.预览);
    翻译管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    if (!dev.语言.empty()) 翻译管理器::设置当前语言(dev.语言);
    战斗场景::注册();
    if (battle.启用 && app) 战斗运行::开始(battle, *app);
    界面脚本::开始();
  };
  setup.beforeExit = [] { startup::GameApp::应用退出(); };
  // The display went: the player record is written before the game ends.
  setup.displayLost = [] { eng::Seam<玩家存档接口>::Get().及时保存数据(false); };
  std::vector<char*> argvRest{argv[0]};
  for (auto& a : args) argvRest.push_back(a.data());
  const int rc = eng::Application::Run(static_cast<int>(argvRest.size()), argvRest.data(), setup);
  if (app && app->help) std::cout << 战斗运行选项::帮助() << 界面脚本::帮助() << 开发选项::帮助();
  return 界面脚本::结束(战斗运行::结束(rc));
}
