#include "lobby/lobby层.h"

#include <memory>

#include "engine/core/Context.h"
#include "battle/neighbours/体力弹窗接口.h"
#include "engine/core/Seam.h"
#include "lobby/main_screen/主界面场景.h"
#include "lobby/stamina/体力弹窗.h"

namespace {

// Each screen of the lobby adds its seam registrations here as a member, so
// they are made once per world and dropped with it.
struct lobby层注册 {
  // main screen: the lobby scene is known to the scene manager.
  bool 主界面场景已注册 = (主界面场景::注册(), true);
  // main screen: the stamina popup for the battle's restarts and the lobby.
  eng::Seam<体力弹窗接口>::Registration 体力弹窗 =
      eng::Seam<体力弹窗接口>::Install(std::make_unique<体力弹窗应答>());
};

}  // namespace

void lobby层::安装() { eng::Context::Current().Service<lobby层注册>(); }
