/*
 * Runs one daily task row, from showing its progress to paying its points. The screen fills the
 * row with table values, and the row adds the cached progress and claimed mark from Task数据 to
 * choose between the claim button, the go button and the finished mark. Claiming checks the record
 * again, changes points and mark under one storage scope, and only then opens the reward popup.
 * The go button passes the task type to 任务管理器.
 */
#include "progression/task_screen/每日任务.h"

#include <algorithm>
#include <vector>

#include "core/buttons/GameButton.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "player/Task数据.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/tasks/任务管理器.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(每日任务)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;

void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

std::string 分数(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace

每日任务::每日任务(const 每日任务& o)
    : eng::Component(o),
      活跃度(场景引用<eng::Text>::ForCopy(o.活跃度, o)),
      任务标题(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.任务标题, o)),
      任务进度(场景引用<eng::Slider>::ForCopy(o.任务进度, o)),
      任务进度文本(场景引用<eng::Text>::ForCopy(o.任务进度文本, o)),
      领取按钮(物体引用::ForCopy(o.领取按钮, o)),
      前往按钮(物体引用::ForCopy(o.前往按钮, o)),
      领取完成OBJ(物体引用::ForCopy(o.领取完成OBJ, o)) {}

void 每日任务::Awake() {
  eng::Ref<每日任务> self(this);
  if (eng::GameObject* g = 领取按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self] {
        if (self) self->领取奖励();
      });
  if (eng::GameObject* g = 前往按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self] {
        if (self) self->执行任务();
      });
}

void 每日任务::设置每日任务(int a, const std::string& t, int k, int n, int 任务Id, const 任务数据::行& Data) {
  (void)t;
  id = 任务Id;
  data = Data;
  任务奖励活跃度 = a;
  if (eng::Text* x = 活跃度.Get(this)) x->set_text("x" + std::to_string(a));
  if (ZanvLocalization::本地化组件txt* title = 任务标题.Get(this); title && Data) {
    title->Set词条ID(Data->des);
    title->Add参数(Data->conditionNum, false);
    title->刷新();
  }
  任务类型 = k;
  // Id, type and filled-in title run together without separators: id 12, type 10003 and title "T"
  // give "1210003T". The manager looks up the done flag by this text, so it must be spelled as the
  // table row's own key.
  任务状态Key = std::to_string(任务Id) + std::to_string(k) + t;
  const 每日任务数据& cache = Task数据::Instance().Get每日缓存数据(*Data);
  拿过奖励 = cache.拿过奖励;
  任务当前进度 = cache.进度;
  if (k == 10015) {
    // "Clear level n": done once the progress is past n.
    任务当前进度 = n < cache.进度 ? 1 : 0;
    任务目标数 = 1;
  } else {
    任务目标数 = n;
  }
  if (eng::Slider* s = 任务进度.Get(this)) {
    s->set_minValue(0);
    // At least 1, so a zero target still leaves the slider a real range. The range is set before
    // the value so that the value is measured against the new limits.
    s->set_maxValue(static_cast<float>(std::max(任务目标数, 1)));
    s->set_value(static_cast<float>(任务当前进度));
  }
  eng::Text* progress = 任务进度文本.Get(this);
  if (拿过奖励) {
    // A claimed row reads as full, for example 5/5, whatever the counter holds now.
    if (progress) progress->set_text(分数(任务目标数, 任务目标数));
    显示(领取按钮.Get(this), false);
    显示(前往按钮.Get(this), false);
    显示(领取完成OBJ.Get(this), true);
  } else {
    // Progress past the target is capped in the text: 7 of 5 reads 5/5. Exactly one of the two
    // buttons shows, because their conditions are opposites.
    if (progress) progress->set_text(分数(std::min(任务目标数, 任务当前进度), 任务目标数));
    显示(领取按钮.Get(this), 任务当前进度 >= 任务目标数);
    显示(前往按钮.Get(this), 任务当前进度 < 任务目标数);
    显示(领取完成OBJ.Get(this), false);
  }
}

bool 每日任务::是否是可领取状态() {
  任务管理器* m = 任务管理器::Instance();
  // Without a manager only the progress counts.
  return 任务当前进度 >= 任务目标数 && !(m && m->Get当前每日任务完成情况(任务状态Key));
}

void 每日任务::领取奖励() {
  // Uses the progress stored when the row was last filled, so a row that was never filled has no
  // data and stops here.
  if (!data || 任务当前进度 < 任务目标数) return;
  Task数据& tasks = Task数据::Instance();
  // The record decides: a task already claimed today pays nothing more.
  if (tasks.Get每日缓存数据(*data).拿过奖励) return;
  显示(领取按钮.Get(this), false);
  显示(前往按钮.Get(this), false);
  显示(领取完成OBJ.Get(this), true);
  std::vector<Comp奖励Icon*> cells;
  if (奖励Help* help = 奖励Help::Instance()) {
    奖励Data row;
    row.奖励类型 = 奖励类型::活跃值;
    row.Count = 任务奖励活跃度;
    // This cell is only the picture for the popup. The points themselves are added below.
    if (Comp奖励Icon* c = help->模拟获得Comp(row, 1)) cells.push_back(c);
  }
  {
    // The points and the claimed mark reach storage together.
    M1::存档合并 whole;
    tasks.Get活跃(true);
    tasks.Get活跃(false);
    // The same points count twice: a task worth 20 raises both the day's and the week's total by
    // 20.
    tasks.活跃度日 += 任务奖励活跃度;
    tasks.活跃度周 += 任务奖励活跃度;
    tasks.完成任务并领取奖励(*data);
  }
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (奖励弹窗* w = wm ? wm->OpenWindow<奖励弹窗>() : nullptr)
    w->SetUp(cells);
  else
    for (Comp奖励Icon* c : cells) c->回收();
}

void 每日任务::执行任务() {
  if (任务管理器* m = 任务管理器::Instance()) m->执行任务(任务类型, false);
}
