/*
 * Carries the player from a finished battle to the main screen in one coroutine. 开始 launches 过程,
 * which covers the screen, resets the time scale, switches the scene and then passes the caller's
 * wishes to the main screen through 主界面接口. The steps are awaited in that order, and each way out
 * of 过程 hides the transition.
 */
#include "battle_ui/settlement/结算出口.h"

#include <exception>
#include <string>
#include <utility>

#include "config/misc_tables/引导配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "net/neighbours/主界面接口.h"
#include "startup/loading/加载管理.h"

namespace {
constexpr const char* k主界面 = "主界面";
// The game's first scene, where a return lands while there is no main screen.
constexpr const char* k启动场景 = "启动";
constexpr const char* k关闭新功能界面 = "关闭解锁新功能界面";

void 转场(bool b) {
  if (启动::加载管理* l = 启动::加载管理::Instance()) l->转场2(b, 启动::加载管理::转场类型::返回主页);
}
}  // namespace

const char* 结算出口::目标场景() {
  auto& scenes = eng::Context::Current().scenes();
  if (scenes.IsRegistered(k主界面)) return k主界面;
  return k启动场景;
}

bool 结算出口::需要新功能公告() {
  引导配置* guide = 引导配置::Instance();
  eng::SettingsStore* s = eng::Context::Current().settings();
  // Without a settings store the announcement counts as not yet closed; without the guide table
  // the answer is false.
  return guide && guide->检测是否开启新功能引导() && (!s || s->GetInt(k关闭新功能界面, 0) == 0);
}

void 结算出口::开始(回主界面 r) {
  eng::Task<> t = 过程(std::move(r));
  // Not the window's: the loading controller outlives the scene switch.
  if (启动::加载管理* l = 启动::加载管理::Instance()) {
    t.BindOwner(l);
  } else {
    t.Forget();
  }
}

eng::Task<> 结算出口::过程(回主界面 r) {
  try {
    转场(true);
    // The battle may have run at 2x: the main screen runs at 1.
    Common::控制时间倍数(1);
    if (启动::加载管理* l = 启动::加载管理::Instance()) {
      eng::Task<bool> opening = l->动画2等待完成();
      // The scene is switched only after the loading controller reports its opening animation
      // done.
      co_await opening;
    }
    const std::string scene = 目标场景();
    eng::Task<> sw = Common::切换场景(scene);
    co_await sw;
    if (scene == k主界面) {
      if (eng::Resources::Exists(std::string("templates/Window/") + k主界面 + ".json"))
        if (M1::Window管理器* wm = M1::Window管理器::Instance()) wm->OpenWindow(k主界面);
      auto& main = eng::Seam<主界面接口>::Get();
      if (r.最新章节 || !r.目标) {
        main.最新章节();
      } else {
        main.跳转章节(*r.目标);
      }
      // The target is dereferenced here, so a loss without one is not reported to the main screen.
      if (r.失败归来 && r.目标) main.挑战失败归来(*r.目标, false);
      if (r.新功能) main.打开新功能解锁界面(主界面接口::解锁角色系统);
      if (r.小师妹) main.打开新功能解锁界面(主界面接口::解锁小师妹系统);
    } else {
      eng::Log::Info("没有主界面场景，回到" + scene);
    }
    // Also runs after a fallback to the launch scene; only 新功能 suppresses it.
    if (r.之后 && !r.新功能) {
      co_await eng::WaitSecondsRealtime(0.1);
      r.之后();
    }
  } catch (const eng::TaskCancelled&) {
    // Cancellation is passed on to the awaiting side, so the transition has to be hidden before
    // the rethrow. Other exceptions are logged and reach the hide at the end.
    转场(false);
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("返回主页失败: ") + e.what());
  }
  转场(false);
}
