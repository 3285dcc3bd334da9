/*
 * Registers a builder that makes the launch scene's objects in code. 构建 creates the camera and the
 * canvas layers, then the boot object, then the persistent root with the launch component, and
 * raises the cover last. The boot listener looks the launch component up when the event fires, so
 * the boot object can be made before that component exists.
 */
#include "startup/boot_flow/主场景.h"

#include <string>

#include "core/boot/Boot.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "core/singleton/CompNoDestory.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "startup/boot_flow/开始游戏.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/loading/加载管理.h"

namespace {

// The boot object as the scene data configures it; its start event runs
// the launch sequence.
void 放置Boot() {
  std::string why;
  auto tree = eng::Resources::BuildTemplate(
      eng::Json::parse(R"({"name": "启动", "components": [{"type": "Boot", "fields": {"广告播放界面": "广告加载"}}]})"),
      why);
  M0::Boot* boot = nullptr;
  if (tree) {
    if (eng::GameObject* g = eng::GameObject::Instantiate(*tree)) boot = g->GetComponent<M0::Boot>();
  } else {
    eng::Log::Error("启动对象无法创建: " + why);
  }
  // Covers both a template that cannot be built and an instance without the component, so the
  // listener below still has a boot object to attach to.
  if (!boot) boot = M0::Boot::Instance();
  boot->启动游戏.AddListener([] {
    if (启动::开始游戏* s = 启动::开始游戏::当前()) s->抖音流程();
  });
}

}  // namespace

void 主场景::注册() {
  eng::Context::Current().scenes().Register(kScene, [](eng::Scene&) { 构建(); });
}

std::vector<std::string> 主场景::加载描述() {
  auto& tr = eng::Seam<文本翻译接口>::Get();
  return {tr.获取文本("正在唤醒巨龙"), tr.获取文本("正在打磨武器"), tr.获取文本("正在铺设龙道")};
}

void 主场景::构建() {
  eng::GameObject* cam = eng::GameObject::Create("Main Camera");
  cam->set_tag("MainCamera");
  cam->AddComponent<eng::Camera>()->orthographicSize = 6.4f;

  eng::GameObject* canvasObj = eng::GameObject::Create("Canvas");
  canvasObj->set_tag("Canvas");
  auto* canvas = canvasObj->AddComponent<eng::Canvas>();
  auto* scaler = canvasObj->AddComponent<eng::CanvasScaler>();
  scaler->referenceResolution = {720, 1280};
  scaler->matchWidthOrHeight = 1;
  canvas->UpdateRootRect();
  // Numbers 2 and 3 get no layer here. Only layer 0 carries an image, a plain colored backdrop.
  for (int n : {0, 1, 4, 5, 6}) {
    eng::GameObject* layer = eng::GameObject::Create("层" + std::to_string(n), canvasObj);
    layer->AddComponent<eng::RectTransform>()->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
    layer->AddComponent<M1::CompLayer>()->Layer = n;
    if (n == 0) layer->AddComponent<eng::Image>()->set_color(eng::Color::FromBytes(46, 74, 107));
  }

  放置Boot();
  // The managers created from here on live under the never-destroyed root.
  eng::GameObject* keep = eng::GameObject::Create("不删除");
  keep->AddComponent<M0::CompNoDestory>();
  // Name and parent together form 开始游戏::k路径, by which 当前 finds the component; renaming either
  // leaves the boot event with nothing to start.
  eng::GameObject::Create("开始游戏", keep)->AddComponent<启动::开始游戏>();
  startup::GameApp::Instance();

  // The cover stands from the first frame until the first screen is up.
  if (启动::加载管理* l = 启动::加载管理::Instance()) {
    // Assigned before the cover is raised, so its texts are there when it opens.
    l->转场3描述 = 加载描述();
    l->转场3(true);
    l->cur假描述 = 0;
    l->cur假描述index = 0;
  }
}
