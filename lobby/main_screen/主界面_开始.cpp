// The level start of the main screen: the checks, the preparation behind
// transition 2, the spend, the switch to the level's scene and the
// battlefield's start.
#include <algorithm>
#include <exception>
#include <string>

#include "battle/neighbours/体力弹窗接口.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/neighbours/美术资源接口.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/weapon/子弹.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "lobby/main_screen/功能占位界面.h"
#include "lobby/main_screen/主界面.h"
#include "lobby/main_screen/关卡资源准备.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/loading/加载管理.h"

namespace {
constexpr int k关卡体力 = 3;
}

void 主界面::开始游戏() { 开始游戏过程(eng::Ref<主界面>(this)).Forget(); }

eng::Task<> 主界面::开始游戏过程(eng::Ref<主界面> self) {
  if (!self) co_return;
  const 关卡配置* table = 关卡配置::Instance();
  关卡Data* data = table ? table->Get关卡(self->cur章节, self->cur难度) : nullptr;
  if (!data) co_return;
  // 1. Locked.
  if (!self->允许未解锁 && !data->bIs解锁()) {
    通用提示::Play("前方还有妖兽未降服", 提示类型::感叹号);
    self->跳转章节(*data);
    co_return;
  }
  // 2. Every weapon slot filled.
  for (int id : User::Instance().L)
    if (id <= 0) {
      通用提示::Play("妖兽凶险，请装满武器后挑战", 提示类型::爱心);
      打开或占位::打开("上阵武器界面", true);
      co_return;
    }
  if (self->cur章节 == 0 && self->cur难度 == 0) {
    eng::Log::Info("要进哥布林了");
    self->cur章节 = 1;
    self->cur难度 = 1;
  }
  启动::加载管理* loading = 启动::加载管理::Instance();
  std::string id;
  UserHelp& help = UserHelp::Instance();
  // 3. Enough stamina: the level's art is prepared behind the cover.
  if (help.Get货币(货币枚举::体力) >= k关卡体力 && loading) {
    self->加载资源中 = true;
    loading->转场2(true, 启动::加载管理::转场类型::进入关卡);
    id = loading->唯一ID;
    eng::Task<bool> prepare = self->准备资源(data);
    const bool ok = co_await prepare;
    if (self) self->加载资源中 = false;
    if (!ok) {
      eng::Log::Info("关卡资源准备失败: " + std::to_string(data->Id));
      通用提示::Play("加载资源失败，请重新尝试", 提示类型::失败);
      eng::Task<bool> opening = loading->动画2等待完成();
      co_await opening;
      loading->转场2(false, 启动::加载管理::转场类型::进入关卡);
      co_return;
    }
  }
  // 4. Dropped: the loading was given up or another transition took over.
  if (loading) {
    if (loading->强行中断加载 || loading->放弃加载) co_return;
    if (eng::GameObject* slow = loading->返回按钮()) slow->SetActive(false);
    if (!id.empty() && id != loading->唯一ID) co_return;
  }
  if (!self) co_return;
  // 5. The spend; short of stamina the popup offers more and starts again.
  if (!help.消耗货币(货币枚举::体力, k关卡体力)) {
    eng::Log::Info("体力不足");
    eng::Seam<体力弹窗接口>::Get().SetUp([self] {
      if (self) self->开始游戏();
    });
    co_return;
  }
  // 6. Into the battle. The switch destroys this window: only the row
  // (design data) is used after it.
  const int levelId = data->Id;
  const int levelKey = data->关卡序号;
  const std::string scene = data->场景名;
  // The deployed weapons' bullet templates to warm up, in slot order.
  std::vector<std::vector<std::string>> warm;
  for (int weapon : User::Instance().L)
    for (const auto& e : self->准备子弹)
      if (e.t1 == weapon) warm.push_back(e.t2);
  bool started = false;
  try {
    if (loading) {
      eng::Task<bool> opening = loading->动画2等待完成();
      co_await opening;
    }
    eng::Task<> sw = Common::切换场景(scene);
    co_await sw;
    if (战场管理* battle = 战场管理::GetInstance()) {
      if (loading) loading->转场2(false, 启动::加载管理::转场类型::进入关卡);
      if (auto* app = startup::GameApp::Instance()) app->自定义关卡打点(1, levelKey, 1);
      battle->开始战场(levelId).Forget();
      User::Instance().记录时间Now("体力恢复");
      started = true;
    } else {
      eng::Log::Error("关卡场景没有战场管理: " + scene);
    }
  } catch (const eng::TaskCancelled&) {
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("进入关卡失败: ") + e.what());
  }
  if (started) {
    // The battle is already running: the warm-up only spares later hitches.
    for (const auto& paths : warm) {
      eng::Task<> w = 预加载子弹(paths);
      co_await w;
    }
    eng::Log::Info("子弹全部加载完成");
    co_return;
  }
  // A start that failed after the spend gives the stamina back and takes
  // the cover down, so the player is neither charged nor stuck.
  help.获得货币(货币枚举::体力, k关卡体力);
  if (loading) loading->转场2(false, 启动::加载管理::转场类型::进入关卡);
  通用提示::Play("加载资源失败，请重新尝试", 提示类型::失败);
}

eng::Task<> 主界面::预加载子弹(std::vector<std::string> res) {
  for (const std::string& path : res) {
    const eng::GameObject* tpl = eng::Resources::LoadTemplate(path);
    const 子弹* bullet = tpl ? tpl->GetComponent<子弹>() : nullptr;
    // Looked at by its path only: resolving it on the template would tie
    // every copy to the template's part.
    if (!bullet || bullet->资源慢慢加载.path().empty()) continue;
    eng::GameObject* copy = eng::GameObject::Instantiate(*tpl);
    eng::Ref<eng::GameObject> held(copy);
    auto* part = copy->GetComponent<子弹>()->资源慢慢加载.Get(copy->GetComponent<子弹>());
    if (part) {
      eng::Task<eng::SkeletonDataAsset> load = part->加载资源();
      co_await load;
    }
    if (held) eng::Destroy(held.Get());
  }
}

eng::Task<bool> 主界面::准备资源(关卡Data* data) {
  eng::Task<bool> load = 准备关卡资源(data, "准备资源失败");
  co_return co_await load;
}
