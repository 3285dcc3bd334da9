#include "player/player层.h"

#include "config/neighbours/玩家记录接口.h"
#include "core/neighbours/player/玩家存档接口.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "player/玩家记录应答.h"

namespace {

// One answer object serves both seams.
struct player层注册 {
  玩家记录应答 应答;
  eng::Seam<玩家存档接口>::Registration 存档 = eng::Seam<玩家存档接口>::Install(应答);
  eng::Seam<玩家记录接口>::Registration 表格 = eng::Seam<玩家记录接口>::Install(应答);
};

}  // namespace

void player层::安装() { eng::Context::Current().Service<player层注册>(); }
