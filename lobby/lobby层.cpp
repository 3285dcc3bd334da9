#include "lobby/lobby层.h"

#include <memory>

#include "battle/neighbours/体力弹窗接口.h"
#include "config/neighbours/引导界面接口.h"
#include "core/window_manager/Window管理器.h"
#include "core/window_manager/窗口入口.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "lobby/difficulty/难度选择界面.h"
#include "lobby/main_screen/主界面场景.h"
#include "lobby/settings/设置界面.h"
#include "lobby/stamina/体力弹窗.h"
#include "lobby/tutorial_view/引导界面.h"
#include "lobby/weapon_slots/上阵武器界面.h"
#include "lobby/where_to_get/跳转界面.h"
#include "net/neighbours/Top栏接口.h"

namespace {

// The tutorial table's overlay: the scene's window 引导界面, made from its
// template on first use; the top bar's weapon-upgrade finger through the
// bar's seam.
struct 引导窗口应答 : 引导窗口接口 {
  引导界面接口* GetWindow() override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    return wm ? wm->GetWindow<引导界面>() : nullptr;
  }
  引导界面接口* OpenWindow() override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    return wm ? wm->OpenWindow<引导界面>() : nullptr;
  }
  void 设置顶栏武器升级引导手指状态(bool 状态) override { eng::Seam<Top栏接口>::Get().设置武器升级引导手指状态(状态); }
};

// The ways in of the level select and difficulty windows, for the tools
// that open windows by name.
struct 选择窗口入口 {
  选择窗口入口() { M1::窗口入口::登记("难度选择界面", [] { 难度选择界面::从主界面打开(); }); }
};

// Each screen of the lobby adds its seam registrations here as a member, so
// they are made once per world and dropped with it.
struct lobby层注册 {
  eng::Seam<引导窗口接口>::Registration tutorial = eng::Seam<引导窗口接口>::Install(std::make_unique<引导窗口应答>());
  选择窗口入口 选择窗口;
  // main screen: the lobby scene is known to the scene manager.
  bool 主界面场景已注册 = (主界面场景::注册(), true);
  // main screen: the stamina popup for the battle's restarts and the lobby.
  eng::Seam<体力弹窗接口>::Registration 体力弹窗 =
      eng::Seam<体力弹窗接口>::Install(std::make_unique<体力弹窗应答>());
  // settings: the battle HUD's settings button.
  eng::Seam<战场界面跳转接口>::Registration 设置界面 =
      eng::Seam<战场界面跳转接口>::Install(std::make_unique<设置界面跳转应答>());
  // weapon deployment: the upgrade window deploys and rebuilds through the screen.
  eng::Seam<上阵武器界面接口>::Registration 上阵武器 =
      eng::Seam<上阵武器界面接口>::Install(std::make_unique<上阵武器界面应答>());
  // where-to-get: every shortage of the player-data service opens it.
  eng::Seam<跳转界面接口>::Registration 跳转 = eng::Seam<跳转界面接口>::Install(std::make_unique<跳转界面应答>());
};

}  // namespace

void lobby层::安装() { eng::Context::Current().Service<lobby层注册>(); }
