/*
 * Takes the developer options out of the command line and builds the scene they open. 取出 fills a
 * 开发选项, 注册 hands the chosen preview to the scene's builder, and 建场景 runs when the scene is loaded,
 * setting up the canvas, the buttons, the window layers and, if there is none yet, the boot
 * object. The buttons then lead to the other previews or change the language.
 */
#include "app/开发预览.h"

#include <algorithm>
#include <string>

#include "core/boot/Boot.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/reward_popup/奖励展示.h"
#include "startup/ads/广告试看面板.h"
#include "startup/host_bridge/GameApp.h"
#include "ui/localization/本地化管理器.h"
#include "ui/preview/动效预览.h"

namespace {

using 翻译管理器 = ZanvLocalization::本地化管理器;

// Returns the button without a click action; each caller adds its own listener. The caption is
// given as a text entry id, not as literal text, so it goes through the localization component.
eng::GameObject* 按钮(eng::GameObject* canvas, const std::string& name, const std::string& 词条, eng::Vec2 at,
                      eng::Vec2 size) {
  eng::GameObject* obj = eng::GameObject::Create(name, canvas);
  auto* rect = obj->AddComponent<eng::RectTransform>();
  rect->SetAnchorPreset(eng::AnchorPreset::BottomCenter, true);
  rect->set_sizeDelta(size);
  rect->set_anchoredPosition(at);
  obj->AddComponent<eng::Image>()->set_sprite("按钮_绿");
  eng::GameObject* labelObj = eng::GameObject::Create("Text", obj);
  auto* labelRect = labelObj->AddComponent<eng::RectTransform>();
  labelRect->SetAnchorPreset(eng::AnchorPreset::StretchAll, true);
  labelRect->set_sizeDelta({0, 0});
  auto* text = labelObj->AddComponent<eng::Text>();
  text->fontSize = 30;
  text->alignment = eng::TextAlign::MiddleCenter;
  text->raycastTarget = false;
  auto* label = labelObj->AddComponent<ZanvLocalization::本地化组件txt>();
  label->Set词条ID(词条);
  label->刷新();
  obj->AddComponent<eng::Button>();
  return obj;
}

// The boot object, so the ad panel's service finds its cover's name.
void 放置Boot() {
  std::string why;
  // Building from a template lets the Boot component receive its field by name; a failure is only
  // logged and the scene carries on.
  auto tree = eng::Resources::BuildTemplate(
      eng::Json::parse(R"({"name": "启动", "components": [{"type": "Boot", "fields": {"广告播放界面": "广告加载"}}]})"),
      why);
  if (tree) {
    eng::GameObject::Instantiate(*tree);
  } else {
    eng::Log::Error("启动对象无法创建: " + why);
  }
  startup::GameApp::Instance();
}

// The developer scene: the ad panel, a button per preview and one that
// switches to the next language, over the window layers (4 confirm dialog,
// 5 toast, 6 ad cover).
void 建场景(const std::string& 预览) {
  eng::GameObject* cam = eng::GameObject::Create("Main Camera");
  cam->set_tag("MainCamera");
  cam->AddComponent<eng::Camera>()->orthographicSize = 6.4f;
  eng::GameObject* canvas = eng::GameObject::Create("Canvas");
  canvas->AddComponent<eng::Canvas>();
  canvas->AddComponent<eng::CanvasScaler>()->referenceResolution = {720, 1280};
  startup::广告试看面板::搭建(canvas);
  按钮(canvas, "动效预览按钮", "动效预览", {120, 40}, {220, 90})
      ->GetComponent<eng::Button>()
      ->onClick.AddListener([] { eng::Context::Current().scenes().LoadSceneAsync(动效预览::kScene); });
  按钮(canvas, "奖励展示按钮", "奖励展示", {-120, 40}, {220, 90})
      ->GetComponent<eng::Button>()
      ->onClick.AddListener([] { 奖励展示::打开(); });
  // The helper anchors every button at the bottom centre, so this one is moved afterwards to the
  // top right, 20 units in from both edges; the {0, 0} given here does not last.
  eng::GameObject* lang = 按钮(canvas, "语言按钮", "语言", {0, 0}, {180, 70});
  if (auto* rect = lang->GetComponent<eng::RectTransform>()) {
    rect->SetAnchorPreset(eng::AnchorPreset::TopRight, true);
    rect->set_anchoredPosition({-20, -20});
  }
  lang->GetComponent<eng::Button>()->onClick.AddListener([] {
    const int n = 翻译管理器::获取语言数量();
    // An empty language list would make the modulo below divide by zero.
    if (n == 0) return;
    int at = 0;
    for (int i = 0; i < n; ++i)
      if (翻译管理器::获取语言By索引(i) == 翻译管理器::获取当前语言()) at = i;
    // Wraps round: with 3 languages, index 2 leads to (2 + 1) % 3 = 0. A current language not
    // found in the list counts as index 0, so the next one is index 1.
    翻译管理器::设置当前语言(*翻译管理器::获取语言By索引((at + 1) % n));
  });
  for (int n : {4, 5, 6}) {
    eng::GameObject* layer = eng::GameObject::Create("层" + std::to_string(n), canvas);
    layer->AddComponent<eng::RectTransform>()->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
    layer->AddComponent<M1::CompLayer>()->Layer = n;
  }
  // The check by name keeps a second load of this scene from adding another boot object while one
  // still exists.
  if (!eng::GameObject::Find("启动")) 放置Boot();
  // Only the reward preview opens a window by itself, last, once the layers and the boot object
  // are in place. The ad panel is already on the canvas in every case.
  if (预览 == "奖励") 奖励展示::打开();
}

}  // namespace

// 取出 accepts exactly these names and lists them in its error, while main and 建场景 compare against
// the same literals; a rename has to reach them all.
const std::vector<std::string>& 开发选项::预览名() {
  static const std::vector<std::string> names{"动效", "奖励", "广告"};
  return names;
}

const std::vector<std::string>& 开发选项::语言名() {
  static const std::vector<std::string> names{"中文", "繁体中文", "英文"};
  return names;
}

bool 开发选项::取出(std::vector<std::string>& args, 开发选项& out, std::string& error) {
  // No increment in the loop head: erasing a pair moves the next argument to index i, so only a
  // foreign argument advances it.
  for (size_t i = 0; i < args.size();) {
    const bool preview = args[i] == "--preview";
    const bool language = args[i] == "--language";
    if (!preview && !language) {
      ++i;
      continue;
    }
    const auto& allowed = preview ? 预览名() : 语言名();
    std::string list;
    for (const auto& n : allowed) list += (list.empty() ? "" : "|") + n;
    // The bounds test comes first so that args[i + 1] is never read past the end; an absent value
    // and an unknown one get the same error.
    if (i + 1 >= args.size() || std::find(allowed.begin(), allowed.end(), args[i + 1]) == allowed.end()) {
      error = std::string(preview ? "--preview" : "--language") + " expects " + list;
      return false;
    }
    (preview ? out.预览 : out.语言) = args[i + 1];
    // Option and value leave together, so {--preview, 奖励, --seed} becomes {--seed}. When an option
    // is repeated, the last value wins.
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
  }
  return true;
}

// The values are spelled out here, so a name added to 预览名 or 语言名 must be added to this text as
// well.
const char* 开发选项::帮助() {
  return "  --preview 动效|奖励|广告   open a developer preview instead of the launch\n"
         "  --language 中文|繁体中文|英文  the language (kept as the player's choice)\n";
}

void 开发预览::注册(const std::string& 预览) {
  auto& scenes = eng::Context::Current().scenes();
  // The name is captured by value because the scene is built after this function has returned.
  scenes.Register(开发选项::kScene, [预览](eng::Scene&) { 建场景(预览); });
  scenes.Register(动效预览::kScene, [](eng::Scene& s) { 动效预览::建场景(s, 开发选项::kScene); });
}
