/*
 * Lets lower layers reach the reward and task singletons through seam interfaces. Each answer
 * forwards to a singleton that it looks up at the time of the call, so installing may come before
 * those objects exist, and a call without them returns an empty result or does nothing. The
 * registrations are members of one service of the current context, which ties them to its life.
 */
#include "progression/progression层.h"

#include <map>
#include <memory>
#include <utility>

#include "config/neighbours/奖励模拟接口.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "player/neighbours/奖励服务接口.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/tasks/任务管理器.h"
#include "ui/neighbours/任务导航接口.h"
#include "ui/neighbours/奖励Help接口.h"
#include "ui/widgets/Comp奖励Icon.h"

namespace {

struct 奖励服务应答 : 奖励服务接口 {
  奖励格子 模拟获得Comp(const std::vector<奖励行>& data, float 倍数) override {
    奖励Help* h = 奖励Help::Instance();
    return h ? h->模拟获得Comp(data, 倍数) : 奖励格子{};
  }
  奖励格子 手动确定奖励(const std::vector<奖励行>& rows, bool needcomp, bool 允许加成, bool 金色传说,
                        float 奖励p) override {
    奖励Help* h = 奖励Help::Instance();
    return h ? h->手动确定奖励(rows, needcomp, 允许加成, 金色传说, 奖励p) : 奖励格子{};
  }
  // The cells change owner with this call. The popup takes them, or, when no window opens, they go
  // back to the pool and 关闭后 is not run.
  void 打开奖励弹窗(const 奖励格子& all, std::function<void()> 关闭后) override {
    M1::Window管理器* mgr = M1::Window管理器::Instance();
    奖励弹窗* w = mgr ? mgr->OpenWindow<奖励弹窗>() : nullptr;
    if (!w) {
      for (Comp奖励Icon* c : all)
        if (c) c->回收();
      return;
    }
    w->SetUp(all, std::move(关闭后));
  }
  void 再次发放(奖励类型 类型, int item, int 数量) override {
    if (奖励Help* h = 奖励Help::Instance()) h->再次发放(类型, item, 数量);
  }
  eng::GameObject* 物体(Comp奖励Icon* cell) override { return cell ? cell->gameObject() : nullptr; }
};

struct 奖励模拟应答 : 奖励模拟接口 {
  // Turns the drawn pairs into a map ordered by ID: (7,2), (3,1) becomes 3→1, 7→2. A map keeps one
  // entry for a key, so this relies on the draws having already merged repeated IDs into one pair.
  static std::map<int, int> 表(const std::vector<std::pair<int, int>>& v) { return {v.begin(), v.end()}; }
  std::map<int, int> 模拟一次随机武器(武器品质枚举 品质, int getCount) override {
    奖励Help* h = 奖励Help::Instance();
    return h ? 表(h->模拟一次随机武器(品质, getCount)) : std::map<int, int>{};
  }
  std::map<int, int> 模拟一次随机装备(int getCount) override {
    奖励Help* h = 奖励Help::Instance();
    return h ? 表(h->模拟一次随机装备(getCount)) : std::map<int, int>{};
  }
};

struct 奖励Help应答 : 奖励Help接口 {
  std::vector<Comp奖励Icon*> 获取奖励Comp(const std::vector<奖励配置::行>& rows, float 比例, bool 金色, bool needComp,
                                         bool 允许加成) override {
    奖励Help* h = 奖励Help::Instance();
    return h ? h->获取奖励Comp(rows, 比例, 金色, needComp, 允许加成) : std::vector<Comp奖励Icon*>{};
  }
  void 获得奖励弹出弹窗(int Id, float big, 奖励来源 来源, int 章节) override {
    if (奖励Help* h = 奖励Help::Instance()) h->获得奖励弹出弹窗(Id, big, 来源, 章节);
  }
};

struct 任务导航应答 : 任务导航接口 {
  void 执行任务(int 任务类型, bool 主线任务) override {
    if (任务管理器* m = 任务管理器::Instance()) m->执行任务(任务类型, 主线任务);
  }
};

// The registrations of one world.
struct progression层注册 {
  eng::Seam<奖励服务接口>::Registration 奖励 = eng::Seam<奖励服务接口>::Install(std::make_unique<奖励服务应答>());
  eng::Seam<奖励模拟接口>::Registration 模拟 = eng::Seam<奖励模拟接口>::Install(std::make_unique<奖励模拟应答>());
  eng::Seam<奖励Help接口>::Registration 卡片奖励 = eng::Seam<奖励Help接口>::Install(std::make_unique<奖励Help应答>());
  eng::Seam<任务导航接口>::Registration 导航 = eng::Seam<任务导航接口>::Install(std::make_unique<任务导航应答>());
};

}  // namespace

// Asking for the service constructs it, and its member initialisers do the installing; there is no
// separate registration step.
void progression层::安装() { eng::Context::Current().Service<progression层注册>(); }
