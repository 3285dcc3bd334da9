#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/战斗运行.h"
#include "app/界面脚本.h"
#include "battle/战斗场景.h"

#include "app/LaunchScene.h"
#include "app/游戏装配.h"
#include "config/table_format/data_check.h"
#include "core/boot/Boot.h"
#include "core/localization/本地化组件txt.h"
#include "core/neighbours/player/玩家存档接口.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "startup/ads/广告试看面板.h"
#include "startup/host_bridge/GameApp.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"
#include "lobby/main_screen/主界面场景.h"
#include "progression/reward_popup/奖励展示.h"
#include "ui/preview/动效预览.h"

namespace {

// The boot object of the launch scene, configured as the scene data would
// be, and the host bridge, so the host's callbacks are taken from the start.
void PlaceBoot() {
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

using 翻译管理器 = ZanvLocalization::本地化管理器;

// The start button's label in the language in force, counting its clicks,
// and a button that switches to the next language of the tables.
void LocaliseLaunch(eng::GameObject* canvas) {
  eng::GameObject* labelObj = canvas->FindChild("开始按钮") ? canvas->FindChild("开始按钮")->FindChild("Text") : nullptr;
  if (labelObj) {
    auto* label = labelObj->AddComponent<ZanvLocalization::本地化组件txt>();
    label->Set词条ID("开始游戏");
    label->刷新();
    eng::Ref<ZanvLocalization::本地化组件txt> labelRef(label);
    auto clicks = std::make_shared<int>(0);
    if (auto* button = canvas->FindChild("开始按钮")->GetComponent<eng::Button>())
      button->onClick.AddListener([labelRef, clicks] {
        if (!labelRef) return;
        labelRef->Set词条ID("点击{0}次");
        labelRef->Add参数(++*clicks);
        labelRef->刷新();
        // Until the launch sequence lands, the start button goes to the lobby.
        主界面场景::进入主界面().Forget();
      });
  }

  eng::GameObject* langObj = eng::GameObject::Create("语言按钮", canvas);
  auto* rect = langObj->AddComponent<eng::RectTransform>();
  rect->SetAnchorPreset(eng::AnchorPreset::TopRight, true);
  rect->set_sizeDelta({180, 70});
  rect->set_anchoredPosition({-20, -20});
  langObj->AddComponent<eng::Image>()->set_sprite("按钮_绿");
  eng::GameObject* textObj = eng::GameObject::Create("Text", langObj);
  auto* textRect = textObj->AddComponent<eng::RectTransform>();
  textRect->SetAnchorPreset(eng::AnchorPreset::StretchAll, true);
  textRect->set_sizeDelta({0, 0});
  auto* text = textObj->AddComponent<eng::Text>();
  text->fontSize = 30;
  text->alignment = eng::TextAlign::MiddleCenter;
  text->raycastTarget = false;
  auto* label = textObj->AddComponent<ZanvLocalization::本地化组件txt>();
  label->Set词条ID("语言");
  label->刷新();
  langObj->AddComponent<eng::Button>()->onClick.AddListener([] {
    const int n = 翻译管理器::获取语言数量();
    if (n == 0) return;
    int at = 0;
    for (int i = 0; i < n; ++i)
      if (翻译管理器::获取语言By索引(i) == 翻译管理器::获取当前语言()) at = i;
    翻译管理器::设置当前语言(*翻译管理器::获取语言By索引((at + 1) % n));
  });
}

// Until the developer menu exists, the presets' preview is reached from the
// launch scene.
void AddPreviewButton(eng::GameObject* canvas) {
  eng::GameObject* previewObj = eng::GameObject::Create("动效预览按钮", canvas);
  auto* previewRect = previewObj->AddComponent<eng::RectTransform>();
  previewRect->SetAnchorPreset(eng::AnchorPreset::BottomCenter, true);
  previewRect->set_sizeDelta({320, 90});
  previewRect->set_anchoredPosition({0, 40});
  previewObj->AddComponent<eng::Image>()->set_sprite("按钮_绿");
  eng::GameObject* previewLabelObj = eng::GameObject::Create("Text", previewObj);
  auto* previewLabelRect = previewLabelObj->AddComponent<eng::RectTransform>();
  previewLabelRect->SetAnchorPreset(eng::AnchorPreset::StretchAll, true);
  previewLabelRect->set_sizeDelta({0, 0});
  auto* previewLabel = previewLabelObj->AddComponent<eng::Text>();
  previewLabel->fontSize = 32;
  previewLabel->alignment = eng::TextAlign::MiddleCenter;
  previewLabel->set_text("动效预览");
  previewLabel->raycastTarget = false;
  previewObj->AddComponent<eng::Button>()->onClick.AddListener(
      [] { eng::Context::Current().scenes().LoadSceneAsync(动效预览::kScene); });
}

// Until the main screen's stage rewards open them, the reward windows are
// looked at from the launch scene, beside the presets' preview.
void AddRewardPreviewButton(eng::GameObject* canvas) {
  eng::GameObject* obj = eng::GameObject::Create("奖励展示按钮", canvas);
  auto* rect = obj->AddComponent<eng::RectTransform>();
  rect->SetAnchorPreset(eng::AnchorPreset::BottomCenter, true);
  rect->set_sizeDelta({170, 90});
  rect->set_anchoredPosition({-265, 40});
  obj->AddComponent<eng::Image>()->set_sprite("按钮_绿");
  eng::GameObject* labelObj = eng::GameObject::Create("Text", obj);
  auto* labelRect = labelObj->AddComponent<eng::RectTransform>();
  labelRect->SetAnchorPreset(eng::AnchorPreset::StretchAll, true);
  labelRect->set_sizeDelta({0, 0});
  auto* text = labelObj->AddComponent<eng::Text>();
  text->fontSize = 32;
  text->alignment = eng::TextAlign::MiddleCenter;
  text->raycastTarget = false;
  auto* label = labelObj->AddComponent<ZanvLocalization::本地化组件txt>();
  label->Set词条ID("奖励展示");
  label->刷新();
  obj->AddComponent<eng::Button>()->onClick.AddListener([] { 奖励展示::打开(); });
}

// The launch scene with the game's part on its canvas: the ad panel, then
// the window layers drawn over it (the confirm dialog 4, the toast 5, the
// ad cover 6); then the boot object.
void BuildGameLaunch(eng::Scene& scene) {
  app::BuildLaunchScene(scene);
  if (eng::GameObject* canvas = eng::GameObject::Find("Canvas")) {
    startup::广告试看面板::搭建(canvas);
    AddPreviewButton(canvas);
    AddRewardPreviewButton(canvas);
    LocaliseLaunch(canvas);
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
  std::string uiScript;
  if (!界面脚本::取出(args, uiScript, error)) {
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
  setup.firstScene = battle.启用 ? "" : app::kLaunchScene;
  // The translation tables are checked with the design tables.
  setup.checkData = cfg::RunCheckData;
  setup.registerScenes = [&battle, &app] {
    // Every layer answers its seams, and the design tables are loaded,
    // before the first scene starts.
    游戏装配::启动();
    // Input listens from the first frame, before any canvas exists.
    eng::Input::Get();
    eng::Context::Current().scenes().Register(app::kLaunchScene, BuildGameLaunch);
    eng::Context::Current().scenes().Register(动效预览::kScene,
                                              [](eng::Scene& s) { 动效预览::建场景(s, app::kLaunchScene); });
    翻译管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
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
  if (app && app->help) std::cout << 战斗运行选项::帮助() << 界面脚本::帮助();
  return 界面脚本::结束(战斗运行::结束(rc));
}
