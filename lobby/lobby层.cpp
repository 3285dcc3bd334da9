#include "lobby/lobby层.h"

#include "engine/core/Context.h"
#include "lobby/main_screen/主界面场景.h"

namespace {

// Each screen of the lobby adds its seam registrations here as a member, so
// they are made once per world and dropped with it.
struct lobby层注册 {
  // main screen: the lobby scene is known to the scene manager.
  bool 主界面场景已注册 = (主界面场景::注册(), true);
};

}  // namespace

void lobby层::安装() { eng::Context::Current().Service<lobby层注册>(); }
