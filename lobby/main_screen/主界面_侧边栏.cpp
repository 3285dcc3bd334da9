// The main screen's side entries beyond the feature screens: the sidebar
// reward, the players' group, the subscription, the leaderboard and the
// sweep badge.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "lobby/main_screen/功能占位界面.h"
#include "lobby/main_screen/主界面.h"
#include "net/Server.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "ui/widgets/Comp红点.h"

namespace {

// Sweeps of both kinds together that a day offers before the badge goes.
constexpr int k每日扫荡 = 5;

}  // namespace

void 主界面::check侧边栏(bool 已领取) {
  if (eng::GameObject* dot = 部件("主体/右侧/侧边栏/红点")) dot->SetActive(!已领取);
}

void 主界面::更新右边侧边栏() {
  // Only a reward waiting to be claimed calls for the player.
  if (eng::GameObject* dot = 部件("主体/右侧/侧边栏/红点")) dot->SetActive(User::Instance().侧边栏 == 1);
  右边侧边栏数量 = 1;
  auto* bundles = 启动::AssetBundle管理器::Instance();
  const bool group = bundles && bundles->开启聊天群();
  if (eng::GameObject* g = 部件("主体/右侧/聊天群")) g->SetActive(group);
  if (group) 右边侧边栏数量 = 2;
  设置徽章();
}

void 主界面::打开群聊() { 打开指定窗口("群二维码"); }

void 主界面::打开抖音推荐流直出订阅界面() { 打开指定窗口("抖音推荐流直出订阅界面"); }

void 主界面::排行榜更新() {
  Server* s = Server::Instance();
  if (s && !s->url().empty()) s->更新排行榜().Forget();
}

void 主界面::获得排行榜() {
  Server* s = Server::Instance();
  if (s && !s->url().empty()) s->获得排行榜().Forget();
}

namespace {

// The server serves one leaderboard request at a time: the score goes
// first, then the board is asked for.
eng::Task<> 刷新排行榜() {
  Server* s = Server::Instance();
  if (!s || s->url().empty()) co_return;
  eng::Task<std::string> update = s->更新排行榜();
  co_await update;
  if (Server* again = Server::Instance()) again->获得排行榜().Forget();
}

}  // namespace

void 主界面::打开排行榜() {
  刷新排行榜().Forget();
  打开指定窗口("排行榜界面");
}

bool 主界面::扫荡红点检查() {
  const UserHelp& help = UserHelp::Instance();
  return help.Get当日限次("离线扫荡") + help.Get当日限次("体力扫荡") < k每日扫荡;
}

void 主界面::CheckSaoDangRedPointEvent(Comp红点* red) {
  if (red) red->gameObject()->SetActive(扫荡红点检查());
}
