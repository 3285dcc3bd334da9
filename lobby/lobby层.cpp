#include "lobby/lobby层.h"

#include "core/window_manager/窗口入口.h"
#include "engine/core/Context.h"
#include "lobby/difficulty/难度选择界面.h"

namespace {

// The ways in of the level select and difficulty windows, for the tools
// that open windows by name.
struct 选择窗口入口 {
  选择窗口入口() { M1::窗口入口::登记("难度选择界面", [] { 难度选择界面::从主界面打开(); }); }
};

// Each screen of the lobby adds its seam registrations here as a member, so
// they are made once per world and dropped with it.
struct lobby层注册 {
  选择窗口入口 选择窗口;
};

}  // namespace

void lobby层::安装() { eng::Context::Current().Service<lobby层注册>(); }
