/*
 * Runs the launch as a chain of coroutines: 开始过程 waits in WaitDownLoadData while tables update and
 * the record is repaired and saved, then picks the first screen and drops the cover. 看门狗过程 can
 * take the same steps over when the normal sequence has not yet reached its check; 我不思考 and
 * 执行开始游戏了 keep both from choosing a screen. Errors are caught per table, around the whole update
 * and around the first screen, while TaskCancelled is rethrown so that cancelling ends the chain.
 * The sidebar reward, the return to the main screen and the diagnostics stand apart from this
 * chain.
 */
#include "startup/boot_flow/开始游戏.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/战场管理.h"
#include "config/dragon_tables/LoongBodyABModel.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/economy_tables/商店配置.h"
#include "config/equipment_tables/装备套装配置.h"
#include "config/growth_tables/Exp配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/level_tables/奖励配置.h"
#include "config/misc_tables/任务数据.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "core/log/BDebug.h"
#include "core/persisted_record/设置缓存.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/json/FieldTable.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "net/neighbours/主界面接口.h"
#include "net/双端同步.h"
#include "player/ServerUser.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/neighbours/奖励服务接口.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/art_bundles/Asset保存信息.h"
#include "startup/data_bundles/GuGeAB.h"
#include "startup/data_bundles/KABManager.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/host_bridge/JsHelp.h"
#include "startup/loading/加载管理.h"
#include "startup/minigame_host/微信侧边栏.h"

using M0::BDebug;

namespace 启动 {

ENG_REGISTER_COMPONENT(开始游戏)

namespace {

constexpr const char* k战斗场景 = "战斗";
constexpr const char* k主界面 = "主界面";

eng::SettingsStore* 设置() { return eng::Context::Current().settings(); }

// One table's bundle check. A failing check leaves the table in use as it
// is and the launch goes on.
template <class M>
eng::Task<> 检查表格() {
  // Encloses the call as well as the await, so an exception thrown before the task is even
  // returned is handled the same way.
  try {
    eng::Task<M*> check = M::CheckData();
    co_await check;
  } catch (const eng::TaskCancelled&) {
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("表格更新失败，继续使用现有表格: ") + e.what());
  }
}

eng::Task<> 回主页过程() {
  // Reset before the switch, so a time factor set during play does not carry over to the main
  // screen.
  Common::控制时间倍数(1);
  eng::Task<> sw = Common::切换场景(k主界面);
  co_await sw;
  M1::Window管理器::Instance()->OpenWindow(k主界面);
  eng::Seam<主界面接口>::Get().最新章节();
  eng::Log::Info("放弃加载==============返回主页");
}

}  // namespace

开始游戏* 开始游戏::当前() {
  eng::GameObject* g = eng::GameObject::Find(k路径);
  return g ? g->GetComponent<开始游戏>() : nullptr;
}

void 开始游戏::Awake() {
  // The two hooks a mini-game host integration would call.
  if (M0::Boot* boot = M0::Boot::Instance()) {
    // The boot object may outlive this component, so both hooks hold a checked Ref and do nothing
    // once it is gone.
    eng::Ref<开始游戏> self(this);
    boot->直接离火剑奖励 = [self](int obj) {
      if (self) self->直接离火剑奖励(obj);
    };
    boot->怎么还在思考 = [self] {
      if (self) self->怎么还在思考();
    };
  }
}

void 开始游戏::Start() {
  // 开始过程 makes this call too, so the defaults are in place whichever of the two runs first.
  默认配置();
  User = &::User::Instance();
  Task = &::Task数据::Instance();
  Asset = &::Asset保存信息::Instance();
  (void)设置缓存::Instance();
  startup::JsHelp::Js打点(startup::龙打点::进入加载界面, 0);
  startup::GameApp::Instance()->GameApp自定义上报事件("user_guide", eng::Json{{"step_finish", 1}});
  // Comes before the loops below, so their per-row lookups work on data already checked for
  // expiry.
  Task->检查过期数据();
  if (const 任务数据* tasks = 任务数据::Instance()) {
    for (const auto& row : tasks->Get每日任务表())
      if (row) Task->Get每日缓存数据(*row);
    for (const auto& row : tasks->Get关卡选择界面任务表())
      if (row) Task->Get关选择界面任务数据(*row);
  }
  BDebug::Log(eng::ToJsonText(User->Finish));
  UserHelp& help = UserHelp::Instance();
  // A negative level is taken as no entry for 100, which is then added at 0; a level of 0 or more
  // stays as it is.
  if (help.Get主角等级(100) < 0) help.Add主角等级(100, 0);
}

void 开始游戏::默认配置() { ::User::Instance().默认数据({2, 30}); }

void 开始游戏::抖音流程() {
  BDebug::Log("抖音流程========================2");
  开始();
}

void 开始游戏::开始() {
  eng::Task<> t = 开始过程();
  // Nothing awaits the task here, so it is tied to the component instead.
  t.BindOwner(this);
}

int 开始游戏::读引导() const {
  eng::SettingsStore* s = 设置();
  // Without a settings store the answer is 0, the same as for a player who has not been guided.
  return s ? s->GetInt(k引导键, 0) : 0;
}

void 开始游戏::报进入游戏界面() {
  M0::Boot* boot = M0::Boot::Instance();
  const std::string now = boot ? boot->GetNow().ToText() : std::string();
  startup::JsHelp::Js打点呆参数(startup::龙打点::进入游戏界面, 0, {{"time", eng::Json(now)}});
}

eng::Task<> 开始游戏::开始过程() {
  co_await eng::BindOwner{this};
  默认配置();
  // The per-run sync result of a downloaded record (the launch requests none).
  const int 同步 = 1;
  M0::Boot* boot = M0::Boot::Instance();
  // Set before the long wait, so a watchdog call that comes later returns at once; the watchdog
  // takes over only when it came first.
  boot->完成双端检查 = true;
  boot->结算获得葫芦();
  BDebug::Log(std::string("------我不思考-------") + (我不思考 ? "True" : "False"));
  // True when the watchdog already took over: this path stops after the window, and the watchdog
  // goes on to the first screen.
  if (我不思考) {
    if (同步 == 1) M1::Window管理器::Instance()->OpenWindow("同步双端数据界面");
    co_return;
  }
  报进入游戏界面();
  const int 引导 = 读引导();
  BDebug::Log("怎么还在思考+" + std::to_string(引导) + "==<" + std::to_string(::User::Instance().Level进度1));
  eng::Task<> wait = WaitDownLoadData();
  co_await wait;
  // The flag may have changed during the wait. No suspension lies between this test and the
  // assignment, so two coroutines resumed in turn cannot both pass.
  if (执行开始游戏了) co_return;
  执行开始游戏了 = true;
  eng::Task<> first = 进入第一个画面(引导, false);
  co_await first;
}

void 开始游戏::怎么还在思考() {
  eng::Task<> t = 看门狗过程();
  t.BindOwner(this);
}

eng::Task<> 开始游戏::看门狗过程() {
  co_await eng::BindOwner{this};
  M0::Boot* boot = M0::Boot::Instance();
  const bool 已检查 = boot && boot->完成双端检查;
  BDebug::Log(std::string("超过5sde 时候==") + (已检查 ? "True" : "False") + "|" + (我不思考 ? "True" : "False"));
  // Returns if the normal sequence has passed its check or an earlier watchdog call is in charge,
  // so repeated calls start nothing new.
  if (已检查 || 我不思考) co_return;
  我不思考 = true;
  BDebug::Log("开始计时++++++++++++++++++++++++++++");
  eng::Task<> wait = WaitDownLoadData();
  co_await wait;
  const int 引导 = 读引导();
  BDebug::Log("怎么还在思考+" + std::to_string(引导) + "==<" + std::to_string(::User::Instance().Level进度1));
  if (执行开始游戏了) co_return;
  执行开始游戏了 = true;
  eng::Task<> first = 进入第一个画面(引导, true);
  co_await first;
}

eng::Task<> 开始游戏::WaitDownLoadData() {
  // A failure in the update leaves the tables in use; the repair, the
  // login report and the save still run, so the launch reaches its screen.
  try {
    eng::Task<> update = 更新表格();
    co_await update;
  } catch (const eng::TaskCancelled&) {
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("数据热更失败，继续使用现有表格: ") + e.what());
  }
  ::Task数据::Instance().CheckWuqiTask();
  // Needs the updated weapon table, so it follows the update; it changes the record without
  // saving, so it precedes the save below.
  ProtectWuqiLevel();
  startup::GameApp::Instance()->登入打点();
  ::User& u = ::User::Instance();
  u.Op2 = 2;
  u.及时保存数据(true);
  startup::GameApp::Instance()->GameApp自定义上报事件("user_guide", eng::Json{{"step_finish", 2}});
}

eng::Task<> 开始游戏::更新表格() {
  auto source = std::make_shared<kAB::GuGeAB>();
  BDebug::Log("=========================数据热更中=========GuGeAB");
  AssetBundle管理器* art = AssetBundle管理器::Instance();
  // Ends early when the download has ended either way: an offline launch
  // does not sit on the cover for the whole budget.
  float budget = k等待版本;
  auto arrived = [art] { return !art || art->服务端版本下载完成 || art->服务端版本下载结束; };
  // The budget shrinks by unscaled frame time, so the time factor does not stretch the wait: at
  // 0.5 s a frame, six frames use up the 3 s. Without a manager the loop is skipped.
  while (!arrived() && budget > 0) {
    co_await eng::NextFrame();
    budget -= eng::Context::Current().time().unscaledDeltaTime();
  }
  // Without the file the data bundles compare against an empty table.
  std::map<std::string, int> versions;
  if (art && art->服务端版本下载完成) versions = art->服务端版本2;
  kAB::KABManager::Instance().FromABManager(source, versions);
  // The checks run one after another, each behind its own catch, so a table that fails does not
  // keep the next from updating.
  co_await 检查表格<关卡配置>();
  co_await 检查表格<Exp配置>();
  co_await 检查表格<武器词条配置>();
  co_await 检查表格<武器配置>();
  co_await 检查表格<装备套装配置>();
  co_await 检查表格<奖励配置>();
  co_await 检查表格<商店配置>();
  if (LoongBodyABModel* bodies = LoongBodyABModel::Instance()) {
    // Has no catch of its own: a failure leaves this function and is logged in WaitDownLoadData,
    // after the tables above have had their turn.
    eng::Task<> icons = bodies->LoadIcon();
    co_await icons;
  }
}

const 关卡Data* 开始游戏::章节行(int 章节) {
  const 关卡配置* table = 关卡配置::Instance();
  if (!table) return nullptr;
  const auto rows = table->GetData();
  for (const auto& r : rows)
    if (r && r->章节 == 章节 && r->难度 == "普通") return r.get();
  // The fallback keeps the last match in table order, not the highest Id. With chapters 1 to 20
  // listed in order, asking for 21 gives the row of chapter 20.
  const 关卡Data* last = nullptr;
  for (const auto& r : rows)
    if (r && r->Id > 0 && r->Id < 10000 && r->难度 == "普通") last = r.get();
  return last;
}

eng::Task<> 开始游戏::进入第一个画面(int 引导, bool 看门狗) {
  // Whatever fails on the way, the cover closes: a player never waits on it
  // for good.
  try {
    ::User& u = ::User::Instance();
    // Both conditions are needed: a player at progress 2 without the flag opens the main screen,
    // and so does one at progress 1 whose flag is set.
    if (引导 == 0 && u.Level进度1 == 1) {
      // Written before the battle loads, so the guide counts as given even if the scene switch
      // fails.
      if (eng::SettingsStore* s = 设置()) s->SetInt(k引导键, 1);
      // 更新表格 does not cover this table, so it is checked here, before the battle scene loads.
      co_await 检查表格<龙车厢配置>();
      eng::Task<> sw = Common::切换场景(k战斗场景);
      co_await sw;
      if (战场管理* b = 战场管理::GetInstance()) {
        b->执行首次引导();
      } else {
        eng::Log::Error("战斗场景没有战场管理，首次引导无法开始");
      }
    } else {
      eng::Task<> sw = Common::切换场景(k主界面);
      co_await sw;
      M1::Window管理器::Instance()->OpenWindow(k主界面);
      if (const 关卡Data* row = 章节行(u.Level进度1)) eng::Seam<主界面接口>::Get().跳转章节(*row);
    }
    // The normal path reported this before its data wait; only the watchdog path still has to.
    if (看门狗) 报进入游戏界面();
  } catch (const eng::TaskCancelled&) {
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("进入第一个画面失败: ") + e.what());
  }
  关闭转场();
}

void 开始游戏::关闭转场() {
  if (加载管理* l = 加载管理::Instance()) l->转场3(false);
}

void 开始游戏::ProtectWuqiLevel() {
  ::User& u = ::User::Instance();
  const 武器配置* table = 武器配置::Instance();
  // Without a table every weapon would look unknown and be removed, so the list is left alone; the
  // talent part below runs regardless.
  if (table) {
    const auto rows = table->GetData();
    std::vector<size_t> gone;
    for (size_t i = 0; i < u.L2.size(); ++i) {
      auto& pair = u.L2[i];
      bool exact = false;
      const 武器Data* last = nullptr;
      for (const auto& r : rows) {
        if (!r || r->武器ID != pair.t1) continue;
        last = r.get();
        if (r->等级 == pair.t2) exact = true;
      }
      if (exact) continue;
      // The weapon exists but its level does not. With rows for levels 1 to 10, a stored 12
      // becomes 10, the weapon's last row in table order, and a stored -3 becomes 0.
      if (last) {
        pair.t2 = pair.t2 <= 0 ? 0 : last->等级;
      } else {
        gone.push_back(i);
        BDebug::Log("出现了没有的武器+" + std::to_string(pair.t1));
      }
    }
    // Erased from the back so the remaining indexes stay right: with 1 and 3 marked, 3 goes first
    // and 1 still names the same element.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) u.L2.erase(u.L2.begin() + static_cast<std::ptrdiff_t>(*it));
  }
  // The highest value m selects the row with Id m + 1: 4 looks for Id 5, and an empty list gives m
  // = 0 and Id 1. When no such Id exists the last row serves, and Light is only ever raised.
  int m = 0;
  for (int v : u.Level进度2) m = std::max(m, v);
  if (const Exp配置* exp = Exp配置::Instance()) {
    const auto rows = exp->GetData();
    const ExpData* row = nullptr;
    for (const auto& r : rows)
      if (r && r->Id == m + 1) row = r.get();
    if (!row && !rows.empty()) row = rows.back().get();
    if (row && u.Light < row->升级上限) u.Light = row->升级上限;
  }
}

int 开始游戏::是否同步(const ::User& uu) { return 双端同步::是否同步(uu); }

int 开始游戏::是否同步(const ::Task数据& tt) { return 双端同步::是否同步(tt); }

void 开始游戏::直接离火剑奖励(int obj) {
  eng::Log::Info("------------触发了直接离火剑");
  eng::SettingsStore* s = 设置();
  // Either number is enough by itself; for others the stored text must be "1", and without a
  // settings store only the numbers count.
  const bool 侧边栏进入 = obj == 1104 || obj == 1271 || (s && s->GetString(k侧边栏键, "0") == "1");
  if (侧边栏进入) 微信的侧边栏();
}

void 开始游戏::微信的侧边栏() {
  ::User& u = ::User::Instance();
  // Only 0 moves to 1, so a repeated sidebar launch neither saves again nor resets a later state.
  if (u.侧边栏 != 0) return;
  u.侧边栏 = 1;
  // Kept at once: a launch that ends before its own save keeps the claim.
  u.及时保存数据(false);
  if (M1::Window管理器* wm = M1::Window管理器::Instance())
    if (auto* w = wm->getWindow<微信侧边栏>(微信侧边栏::kName); w && w->gameObject()->activeInHierarchy())
      w->刷新侧边栏();
}

void 开始游戏::收藏奖励离火剑() {
  BDebug::Log("触发收藏奖励！！！！！！");
  // The row is built in memory for this one grant and does not come from the reward table.
  auto row = std::make_shared<奖励Data>();
  row->奖励类型 = 奖励类型::指定武器;
  row->item = k侧边栏武器;
  row->Count = 1;
  auto& rewards = eng::Seam<奖励服务接口>::Get();
  const 奖励服务接口::奖励格子 cells = rewards.手动确定奖励({row}, true, true, true, 1.0f);
  rewards.打开奖励弹窗(cells, nullptr);
}

void 开始游戏::返回主页() {
  eng::Task<> t = 回主页过程();
  t.BindOwner(this);
}

void 开始游戏::Test大小() {
  const std::string u = eng::ToJsonText(::User::Instance());
  const std::string t = eng::ToJsonText(::Task数据::Instance());
  BDebug::Log("字节大小" + std::to_string(u.size()));
  BDebug::Log(u);
  BDebug::Log("字节大小" + std::to_string(t.size()));
  BDebug::Log(t);
  const std::string s = eng::ToJsonText(ServerUser::GetServerUser(::User::Instance()));
  BDebug::Log("减少u" + std::to_string(s.size()));
  BDebug::Log(s);
}

// Reads the compact form back into a local User, so the live record stays untouched;
// ServerUser::Parse is tried only when that fails.
void 开始游戏::Test解析() {
  const std::string s = eng::ToJsonText(ServerUser::GetServerUser(::User::Instance()));
  BDebug::Log("减少u" + std::to_string(s.size()));
  BDebug::Log(s);
  ::User parsed;
  std::string why;
  auto j = eng::ParseJson(s, &why);
  if (j && eng::FromJson(*j, parsed, &why)) {
    BDebug::Log("解析1+User");
  } else {
    BDebug::Log("安全第一+" + why);
    if (ServerUser::Parse(s)) {
      BDebug::Log("解析2+ServerUser");
    } else {
      BDebug::Log("安全第二+无法解析");
    }
  }
  BDebug::Log("安全解析2+");
}

}  // namespace 启动
