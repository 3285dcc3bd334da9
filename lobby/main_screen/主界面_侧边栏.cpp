// The main screen's sidebar entry: its red dot follows the sidebar reward.
#include "engine/core/GameObject.h"
#include "lobby/main_screen/主界面.h"
#include "player/User.h"

void 主界面::check侧边栏(bool 已领取) {
  if (eng::GameObject* dot = 部件("主体/右侧/侧边栏/红点")) dot->SetActive(!已领取);
}

void 主界面::更新右边侧边栏() {
  // Only a reward waiting to be claimed calls for the player.
  if (eng::GameObject* dot = 部件("主体/右侧/侧边栏/红点")) dot->SetActive(User::Instance().侧边栏 == 1);
  设置徽章();
}
