/*
 * Draws the task screen from two sources: config tables say which tasks and tiers exist, and the
 * Task数据 record says how far the player has come. Opening it shows the daily page, loads the tier
 * tables, fills both bars and then builds the task rows. Progress events later repeat the row
 * build and the bar refresh. Rows are destroyed and cloned anew on each build, so no pointer to a
 * row may be kept across one. The countdown runs separately, every frame.
 */
#include "progression/task_screen/任务界面.h"

#include <algorithm>
#include <string>

#include "config/level_tables/奖励配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "player/Task数据.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/task_screen/每日任务.h"
#include "progression/tasks/任务管理器.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(任务界面)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;

// A missing object, or one without a GameButton, is skipped, so a layout may leave a button out.
void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}
// The condition text with its number, as the done-flag key spells it.
std::string 带数(std::string s, int n) {
  const auto at = s.find("{0}");
  if (at != std::string::npos) s.replace(at, 3, std::to_string(n));
  return s;
}
}  // namespace

// Scene references go through ForCopy with both owners. The runtime lists and point totals are not
// copied, so a clone starts with them empty and zero.
任务界面::任务界面(const 任务界面& o)
    : BaseWindow(o),
      周活跃(场景引用<活跃>::ForCopy(o.周活跃, o)),
      日活跃(场景引用<活跃>::ForCopy(o.日活跃, o)),
      时间文本(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.时间文本, o)),
      每日任务生成位置(物体引用::ForCopy(o.每日任务生成位置, o)),
      每日任务预制体(物体引用::ForCopy(o.每日任务预制体, o)),
      每日任务页(物体引用::ForCopy(o.每日任务页, o)),
      系统等级页(物体引用::ForCopy(o.系统等级页, o)),
      每日任务页按钮(物体引用::ForCopy(o.每日任务页按钮, o)),
      系统等级页按钮(物体引用::ForCopy(o.系统等级页按钮, o)),
      关闭按钮(物体引用::ForCopy(o.关闭按钮, o)),
      清除按钮(物体引用::ForCopy(o.清除按钮, o)) {}

void 任务界面::Awake() {
  BaseWindow::Awake();
  Task数据::Instance().Add任务进度更新({this, &任务界面::获取每日任务});
  Task数据::Instance().Add任务进度更新({this, &任务界面::更新活跃度});
  // The handlers hold a checked reference instead of a bare this, so a click that arrives after
  // the screen is gone does nothing.
  eng::Ref<任务界面> self(this);
  按下(关闭按钮.Get(this), [self] {
    if (self) self->CloseWindow();
  });
  按下(清除按钮.Get(this), [self] {
    if (self) self->清除任务数据();
  });
  按下(每日任务页按钮.Get(this), [self] {
    if (self) self->显示页(false);
  });
  按下(系统等级页按钮.Get(this), [self] {
    if (self) self->显示页(true);
  });
}

void 任务界面::OnDestroy() {
  // Must name the same object and methods as Awake, or the record would go on calling a destroyed
  // screen.
  Task数据::Instance().Remove任务进度更新({this, &任务界面::获取每日任务});
  Task数据::Instance().Remove任务进度更新({this, &任务界面::更新活跃度});
}

void 任务界面::OpenWindow() {
  BaseWindow::OpenWindow();
  显示页(false);
  读取活跃奖励配置();
  获取每日任务();
  Common::控制时间倍数(1);
}

void 任务界面::显示页(bool 系统) {
  if (eng::GameObject* g = 每日任务页.Get(this)) g->SetActive(!系统);
  if (eng::GameObject* g = 系统等级页.Get(this)) g->SetActive(系统);
}

void 任务界面::读取活跃奖励配置() {
  任务数据* table = 任务数据::Instance();
  周活跃任务数据 = table ? table->Get周活跃任务表() : std::vector<任务数据::行>{};
  日活跃任务数据 = table ? table->Get日活跃任务表() : std::vector<任务数据::行>{};
  更新活跃度();
}

// Reads the points afresh but reuses the tier rows of the last opening. Before the first opening
// those lists are empty, so an event then fills no tier slot.
void 任务界面::更新活跃度() {
  Task数据& tasks = Task数据::Instance();
  日活跃度数据 = tasks.Get活跃(true);
  周活跃度数据 = tasks.Get活跃(false);
  if (活跃* w = 周活跃.Get(this)) w->配置活跃奖励(周活跃任务数据, 周活跃度数据, 活跃类别::周活跃);
  if (活跃* d = 日活跃.Get(this)) d->配置活跃奖励(日活跃任务数据, 日活跃度数据, 活跃类别::日活跃);
}

void 任务界面::获取每日任务() {
  任务数据* table = 任务数据::Instance();
  每日任务数据 = table ? table->Get每日任务表() : std::vector<任务数据::行>{};
  可领取的任务ID列表.clear();
  eng::GameObject* parent = 每日任务生成位置.Get(this);
  eng::GameObject* proto = 每日任务预制体.Get(this);
  if (!parent || !proto) return;
  // Detaching lowers childCount at once, so the loop ends whether or not Destroy acts immediately,
  // and old rows never sit beside the new ones.
  while (parent->childCount() > 0) {
    eng::GameObject* c = parent->GetChild(parent->childCount() - 1);
    c->SetParent(nullptr, false);
    eng::Destroy(c);
  }
  Task数据& tasks = Task数据::Instance();
  // Sort key, highest first: 3 of 5 gives 0.6, 5 of 5 gives 1, and a claimed task gives -100,
  // which puts it below even an untouched one at 0. A zero target counts as 0 instead of dividing
  // by it.
  auto key = [&tasks](const 任务数据::行& r) {
    const ::每日任务数据& e = tasks.Get每日缓存数据(*r);
    if (e.拿过奖励) return -100.f;
    return e.Target != 0 ? static_cast<float>(e.进度) / static_cast<float>(e.Target) : 0.f;
  };
  std::vector<std::pair<float, 任务数据::行>> order;
  for (const auto& r : 每日任务数据)
    if (r) order.emplace_back(key(r), r);
  // Stable, so tasks with equal progress keep their table order and do not swap places between
  // rebuilds.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  奖励Help* help = 奖励Help::Instance();
  const 奖励配置* rewards = 奖励配置::Instance();
  for (const auto& [k, row] : order) {
    (void)k;
    eng::GameObject* g = eng::GameObject::Instantiate(*proto, parent);
    g->set_name(proto->name());
    g->SetActive(true);
    std::vector<Comp奖励Icon*> cells;
    // These cells are borrowed to read the reward amount and the names. The row keeps none of
    // them, so they are handed back at the end of the pass.
    if (help && rewards) cells = help->获取奖励Comp(rewards->Get奖励数据(row->reward), 1, false, true, true);
    if (cells.empty()) {
      eng::Log::Info("当前每日任务ID为:" + std::to_string(row->id) + ",它的奖励配置个数为0");
      continue;
    }
    每日任务* item = g->GetComponent<每日任务>();
    std::string names;
    for (size_t i = 0; i < cells.size(); ++i) names += (i ? "---" : "") + cells[i]->gameObject()->name();
    if (item) {
      // The first cell's amount becomes the row's activity points. The title is passed with its
      // number filled in because the row builds its done-flag key from that text.
      item->设置每日任务(cells.front()->奖励数量, 带数(row->des, row->conditionNum), row->conditionType,
                       row->conditionNum, row->id, row);
      if (item->是否是可领取状态()) 可领取的任务ID列表.push_back(row->id);
    }
    eng::Log::Info("当前每日任务ID为:" + std::to_string(row->id) + ",奖励如下:" + names);
    for (Comp奖励Icon* c : cells) c->回收();
  }
}

void 任务界面::Update() {
  if (ZanvLocalization::本地化组件txt* t = 时间文本.Get(this)) {
    M0::Boot* b = M0::Boot::Instance();
    if (!b) return;
    // Both local times are turned into Unix seconds before subtracting. A negative remainder, such
    // as -1 just after the day turns, is shown as zero.
    const double left = static_cast<double>(eng::UnixFromLocal(b->Get明天()) - eng::UnixFromLocal(b->GetNow()));
    t->Text(Common::MToString(TimeSpan::FromSeconds(std::max(left, 0.0)), "00:00:00"));
  }
}

void 任务界面::清除任务数据() {
  M0::Boot* b = M0::Boot::Instance();
  if (!b || !b->可以作弊) return;
  if (任务管理器* m = 任务管理器::Instance()) m->清除任务面板数据();
  // The rows still show the old progress until they are rebuilt from the cleared data.
  获取每日任务();
}
