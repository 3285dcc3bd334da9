#include "player/player层.h"

#include "core/neighbours/player/玩家存档接口.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "player/玩家记录应答.h"

namespace {

struct player层注册 {
  eng::Seam<玩家存档接口>::Registration 存档 = eng::Seam<玩家存档接口>::Install(std::make_unique<玩家记录应答>());
  player层注册() { 玩家记录应答::安装表格应答(); }
};

}  // namespace

void player层::安装() { eng::Context::Current().Service<player层注册>(); }
