/*
 * Builds the lobby scene in code and offers a direct way into it. 注册 hands 构建 to the scene
 * manager, so switching to kScene through 进入主界面 or from elsewhere creates the camera, canvas and
 * layers before the main screen is opened. Registration therefore has to come before the first
 * switch.
 */
#include "lobby/main_screen/主界面场景.h"

#include <string>

#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"

void 主界面场景::注册() {
  eng::Context::Current().scenes().Register(kScene, [](eng::Scene&) { 构建(); });
}

void 主界面场景::构建() {
  eng::GameObject* cam = eng::GameObject::Create("Main Camera");
  cam->set_tag("MainCamera");
  cam->AddComponent<eng::Camera>()->orthographicSize = 6.4f;

  eng::GameObject* canvasObj = eng::GameObject::Create("Canvas");
  auto* canvas = canvasObj->AddComponent<eng::Canvas>();
  auto* scaler = canvasObj->AddComponent<eng::CanvasScaler>();
  scaler->referenceResolution = {720, 1280};
  scaler->matchWidthOrHeight = 1;
  // The root rectangle is updated after the scaler has its values and before the stretched layers
  // are attached to it.
  canvas->UpdateRootRect();
  for (int n : {0, 1, 2, 4, 5, 6}) {
    eng::GameObject* layer = eng::GameObject::Create("层" + std::to_string(n), canvasObj);
    layer->AddComponent<eng::RectTransform>()->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
    layer->AddComponent<M1::CompLayer>()->Layer = n;
    if (n == 0) layer->AddComponent<eng::Image>()->set_color(eng::Color::FromBytes(34, 44, 70));
  }
  M1::Window管理器::Instance()->OpenWindow("主界面");
  eng::Seam<主界面接口>::Get().最新章节();
}

eng::Task<> 主界面场景::进入主界面() {
  User& user = User::Instance();
  // The record is created and saved before the switch, because the main screen opened by 构建 reads
  // its chapter and progress from User.
  if (!user.I) {
    user.默认数据({2, 30});
    user.及时保存数据(false);
  }
  eng::Task<> sw = Common::切换场景(kScene);
  co_await sw;
  eng::Seam<主界面接口>::Get().最新章节();
}
