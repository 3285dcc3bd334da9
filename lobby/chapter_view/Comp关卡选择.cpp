/*
 * Turns one chapter row and its progress entry into a difficulty card's state, texts and red dot.
 * SetUp keeps the row in curdata and sets the state; the dot's callback reads both later, so it
 * answers for the row drawn last. The radio button is shared by SetUp and the two methods at the
 * end, through which a caller resets the button or fires its event.
 */
#include "lobby/chapter_view/Comp关卡选择.h"

#include <string>

#include "config/level_tables/关卡配置.h"
#include "core/buttons/单选按钮.h"
#include "core/localization/本地化组件txt.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "ui/widgets/Comp红点.h"

ENG_REGISTER_COMPONENT(Comp关卡选择)

namespace {

void 显示文本(ZanvLocalization::本地化组件txt* t, const 多语言文本& text) {
  if (!t) return;
  t->Set词条ID(text.first);
  t->Clear参数();
  for (const auto& a : text.second) t->Add参数(a, false);
  t->刷新();
}

void 显示最佳(ZanvLocalization::本地化组件txt* t, int progress) {
  if (!t) return;
  t->Set词条ID("历史最佳:{0}%");
  t->Clear参数();
  t->Add参数(progress);
  t->刷新();
}

}  // namespace

// curdata is left out, so a copy has no row and its dot check answers false until SetUp runs on
// it.
Comp关卡选择::Comp关卡选择(const Comp关卡选择& o)
    : Comp状态(o),
      简单程度(o.简单程度),
      单选按钮引用(场景引用<单选按钮>::ForCopy(o.单选按钮引用, o)),
      有奖励红点(场景引用<Comp红点>::ForCopy(o.有奖励红点, o)),
      CanvasGroup(场景引用<eng::CanvasGroup>::ForCopy(o.CanvasGroup, o)),
      第几关解锁(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.第几关解锁, o)),
      Text完成度(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.Text完成度, o)) {}

void Comp关卡选择::SetUp(关卡Data* data, std::optional<组合类<int, int>> 完成度) {
  curdata = data;
  单选按钮* radio = 单选按钮引用.Get(this);
  eng::CanvasGroup* group = CanvasGroup.Get(this);
  // Only the alpha hides the card: state keeps its former value, and the null curdata is what
  // makes the dot check answer false.
  if (!data) {
    if (radio) {
      radio->单向Event(-1);
      radio->SetEnable(false);
    }
    if (group) group->set_alpha(0.f);
    return;
  }
  if (group) group->set_alpha(1.f);
  if (radio) radio->SetEnable(true);

  const 多语言文本 lock = data->多语言解锁条件();
  const bool locked = !lock.first.empty();
  int s = 0;
  const int progress = 完成度 ? 完成度->t2 : 0;
  if (locked) {
    显示文本(第几关解锁.Get(this), lock);
    s = 2;
  } else {
    // An entry at 100 gives state 1 and no best text; 99, or no entry at all, gives state 0 with
    // 99 or 0 shown.
    s = 完成度 && progress >= 100 ? 1 : 0;
    if (s == 0) 显示最佳(Text完成度.Get(this), progress);
  }
  // The hard and nightmare cards follow their difficulty's gate, chapter 1
  // of it: while that is shut every card of the difficulty is locked; once
  // it is open a later locked row reads as open with its condition below.
  const int gate = data->难度 == "困难" ? 11 : data->难度 == "噩梦" ? 12 : 0;
  if (gate) {
    const 关卡配置* table = 关卡配置::Instance();
    // Replaces the state judged above. A locked hard row behind an open gate goes from 2 back to 0
    // and shows its condition in 完成度's place; a missing table counts as a shut gate.
    if (!table || !table->Get是否解锁(gate)) {
      s = 2;
    } else {
      s = 完成度 && progress >= 100 ? 1 : 0;
      if (s == 0) {
        if (locked)
          显示文本(Text完成度.Get(this), lock);
        else
          显示最佳(Text完成度.Get(this), progress);
      }
    }
  }
  State(s);
  if (Comp红点* dot = 有奖励红点.Get(this)) {
    eng::Ref<Comp关卡选择> self(this);
    dot->SetShow红点([self] { return self && self->检查奖励红点(); });
  }
}

bool Comp关卡选择::检查奖励红点() const {
  if (eng::Seam<主界面接口>::Get().当前难度() == 简单程度 || state == 2 || !curdata) return false;
  const User& u = User::Instance();
  const 组合类<int, int>* entry = nullptr;
  for (const auto& e : u.Finish)
    if (e.t1 == curdata->关卡序号) {
      entry = &e;
      break;
    }
  if (!entry) return false;
  // Stops at the first threshold not reached, so the thresholds must ascend. The key must match
  // Comp阶段奖励::序号(): row 7, stage 1 is 71.
  for (int i = 0; i < 3 && i < static_cast<int>(curdata->奖励阶段.size()) && entry->t2 >= curdata->奖励阶段[i]; ++i) {
    const int key = curdata->关卡序号 * 10 + i;
    bool claimed = false;
    for (int k : u.Reward序号) claimed = claimed || k == key;
    if (!claimed) return true;
  }
  return false;
}

void Comp关卡选择::单选按钮还原(int index) {
  if (单选按钮* radio = 单选按钮引用.Get(this)) radio->单向Event(index);
}

void Comp关卡选择::模拟点击() {
  if (单选按钮* radio = 单选按钮引用.Get(this)) radio->GetEvent().Invoke();
}
