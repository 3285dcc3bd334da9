#include "lobby/lobby层.h"

#include "engine/core/Context.h"

namespace {

// Each screen of the lobby adds its seam registrations here as a member, so
// they are made once per world and dropped with it.
struct lobby层注册 {};

}  // namespace

void lobby层::安装() { eng::Context::Current().Service<lobby层注册>(); }
