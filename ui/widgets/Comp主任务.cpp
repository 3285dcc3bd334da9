/*
 * Drives the main-line task card from the task table and the player's task data. A refresh picks
 * the first unclaimed row, fills in the reward, title, progress and background, and then restarts
 * or stops the pulse. It runs on opening, on each task progress event while subscribed, and after
 * a claim. The claim button works on the row and progress stored by the last refresh, so a refresh
 * has to come before it.
 */
#include "ui/widgets/Comp主任务.h"

#include <algorithm>
#include <string>

#include "config/level_tables/奖励配置.h"
#include "config/misc_tables/引导配置.h"
#include "config/table_format/sprite_ref.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/localization/文本格式.h"
#include "core/neighbours/startup/统计上报接口.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/persisted_record/存档合并.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "net/neighbours/Top栏接口.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "ui/neighbours/任务导航接口.h"
#include "ui/neighbours/奖励Help接口.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(Comp主任务)

Comp主任务::Comp主任务(const Comp主任务& o)
    : eng::Component(o),
      主线任务Obj(场景引用<eng::GameObject>::ForCopy(o.主线任务Obj, o)),
      主线任务奖励UI(场景引用<Comp奖励Icon>::ForCopy(o.主线任务奖励UI, o)),
      奖励进度条(场景引用<eng::Slider>::ForCopy(o.奖励进度条, o)),
      奖励进度文本(场景引用<eng::Text>::ForCopy(o.奖励进度文本, o)),
      奖励标题(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.奖励标题, o)),
      可领取特效(场景引用<eng::GameObject>::ForCopy(o.可领取特效, o)),
      主线任务Bg(场景引用<eng::Image>::ForCopy(o.主线任务Bg, o)),
      任务状态背景(o.任务状态背景),
      主线任务引导手指(场景引用<eng::GameObject>::ForCopy(o.主线任务引导手指, o)) {}

// 已订阅 records that the callback was added, so OnDestroy removes it only if Awake ran. The removal
// builds its callback from the same object and method as here.
void Comp主任务::Awake() {
  Task数据::Instance().Add任务进度更新(M0::事件回调<>(this, &Comp主任务::设置主线任务UI));
  已订阅 = true;
}

void Comp主任务::OnDestroy() {
  if (已订阅) Task数据::Instance().Remove任务进度更新(M0::事件回调<>(this, &Comp主任务::设置主线任务UI));
  已订阅 = false;
}

void Comp主任务::Open() {
  // Reset here as well, because a refresh that finds no unclaimed task never reaches 脉冲.
  transform().set_localScale({1, 1});
  设置主线任务UI();
}

void Comp主任务::设置主线任务UI() {
  const 任务数据* table = 任务数据::Instance();
  主线任务数据 = table ? table->Get主线任务表() : std::vector<任务数据::行>{};
  Task数据& task = Task数据::Instance();
  任务数据::行 found;
  // Table order decides which task is shown: the first row not yet claimed wins, even if a later
  // one is already finished.
  for (const auto& r : 主线任务数据)
    if (r && !task.判断主线任务完成(r->id)) {
      found = r;
      break;
    }
  // The highlight follows the state found by this refresh, also the first one.
  是否还有任务 = found != nullptr;
  if (found) {
    // 更新任务进度 reads both 是否还有任务 and 当前的主线任务 to decide whether a claim is open, so both are set
    // before it is called.
    当前的主线任务 = found;
    设置任务奖励(*found);
    更新任务进度(*found);
  }
  if (eng::GameObject* g = 主线任务Obj.Get(this)) g->SetActive(是否还有任务);
}

// The reward service answers with whole pooled cells. They serve only as a source here: the first
// one's look is copied to the card's own cell, then all of them go back to the pool.
void Comp主任务::设置任务奖励(const 任务Data& 任务) {
  const 奖励配置* rewards = 奖励配置::Instance();
  std::vector<奖励配置::行> rows = rewards ? rewards->Get奖励数据(任务.reward) : std::vector<奖励配置::行>{};
  std::vector<Comp奖励Icon*> cells = eng::Seam<奖励Help接口>::Get().获取奖励Comp(rows, 1, true, true, false);
  if (cells.empty()) {
    eng::Log::Info(ZanvLocalization::格式化文本("主线任务奖励异常，任务Id为{0} 当前奖励Id:{1}",
                                                {std::to_string(任务.id), std::to_string(任务.reward)}));
    return;
  }
  if (Comp奖励Icon* ui = 主线任务奖励UI.Get(this)) {
    Comp奖励Icon* first = cells.front();
    // Read the cell before the loop below hands it back, since a recycled cell may be filled again
    // for another reward.
    ui->SetUp(first->当前图标(), first->奖励数量, first->当前背景(), first->类型);
  }
  ResourceHelp* pool = ResourceHelp::Instance();
  for (Comp奖励Icon* c : cells)
    if (c && pool) pool->F回收(Comp奖励Icon::kKey, c->gameObject(), true);
}

void Comp主任务::更新任务进度(const 任务Data& 任务) {
  if (auto* title = 奖励标题.Get(this)) {
    title->Set词条ID(任务.des);
    title->Clear参数();
    title->Add参数(任务.conditionNum);
    title->刷新();
  }
  const int p = Task数据::Instance().Get主线任务进度(任务.id);
  eng::Log::Info(ZanvLocalization::格式化文本("任务：{0} 类型:{1}+{2}==>进度={3} ？> 目标数据={4}",
                                              {std::to_string(任务.id), 任务.des, std::to_string(任务.conditionNum),
                                               std::to_string(p), std::to_string(任务.conditionNum)}));
  // The text caps progress at the target: 12 of 10 reads "10/10".
  if (eng::Text* t = 奖励进度文本.Get(this))
    t->set_text(ZanvLocalization::格式化文本(
        文本翻译接口::翻译("{0}/{1}"), {std::to_string(std::min(p, 任务.conditionNum)), std::to_string(任务.conditionNum)}));
  if (eng::Slider* s = 奖励进度条.Get(this)) {
    s->set_minValue(0);
    s->set_maxValue(static_cast<float>(任务.conditionNum));
    s->set_value(static_cast<float>(p));
  }
  当前任务进度 = p;
  当前任务类型 = 任务.conditionType;
  const bool finished = 当前的主线任务 && p >= 当前的主线任务->conditionNum;
  是否可领取 = 是否还有任务 && finished;
  if (eng::GameObject* g = 可领取特效.Get(this)) g->SetActive(是否可领取);
  // Any other number of entries leaves the background as it is.
  if (任务状态背景.size() == 2)
    if (eng::Image* bg = 主线任务Bg.Get(this))
      if (const eng::Sprite* s = cfg::查找图片(任务状态背景[finished ? 1 : 0])) bg->set_sprite(s);
  const 引导配置* guide = 引导配置::Instance();
  const bool 新功能 = guide && guide->检测是否开启新功能引导();
  // The new-feature guide takes precedence: while it is due, the weapon upgrade guide is not
  // checked, even if the cached flag holds the first one back.
  if (新功能 && Common::GetN缓存("关闭解锁新功能界面") == 1) {
    eng::Seam<Top栏接口>::Get().设置角色系统弱引导状态(true);
  } else if (!新功能 && guide && guide->检测是否开启武器升级引导()) {
    eng::Seam<Top栏接口>::Get().设置武器升级引导手指状态(true);
  }
  脉冲();
}

void Comp主任务::脉冲() {
  // A refresh can arrive in the middle of a pulse. The old tween is ended and the scale put back
  // to 1 first; otherwise the new pulse would start from an enlarged card.
  eng::DOKill(*gameObject(), true);
  transform().set_localScale({1, 1});
  if (!是否可领取) return;
  // Grows from 1 to 1.05 in 0.8 seconds and back again, repeating until the next call kills it.
  eng::DOScale(transform(), 1.05f, 0.8f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
}

// The checks run in order: already claimed, then not finished, then the grant. cur refers to the
// row held by 当前的主线任务, so it must not be used once a refresh may have replaced that row.
void Comp主任务::领取主线任务奖励() {
  if (!当前的主线任务) return;
  const 任务Data& cur = *当前的主线任务;
  Task数据& task = Task数据::Instance();
  if (task.HasReward(cur.id)) {
    通用提示::Play("已经领取过奖励了", 提示类型::失败);
    return;
  }
  // Compares with the progress stored by the last refresh; the update below reads it afresh after
  // sending the player off.
  if (当前任务进度 < cur.conditionNum) {
    eng::Seam<任务导航接口>::Get().执行任务(cur.conditionType, true);
    eng::Log::Info("任务未完成===前往任务+检查任务========");
    更新任务进度(cur);
    return;
  }
  UserHelp& help = UserHelp::Instance();
  // Balances are taken before the grant so that the report can work out what the claim really
  // added.
  const int gold = help.Get货币(货币枚举::金币), jade = help.Get货币(货币枚举::灵玉), frags = help.一共多少武器碎片();
  {
    // The reward and the claimed mark reach storage in one write.
    M1::存档合并 whole;
    eng::Seam<奖励Help接口>::Get().获得奖励弹出弹窗(cur.reward, 1, 奖励来源::奖励配置, 0);
    task.Set主线完成(cur, 0, true);
  }
  if (const 任务数据* table = 任务数据::Instance())
    for (const auto& next : table->GetData())
      if (next && next->function == cur.function && next->id == cur.id + 1) {
        if (!next->累计) task.Set主线完成(*next, 0, false);
        if (next->conditionType == 10016) task.添加每日任务进度("角色战力达到{0}", help.战斗力());
        break;
      }
  // Must follow the claimed mark, or the search would find the same task again.
  设置主线任务UI();
  const int gold2 = help.Get货币(货币枚举::金币), jade2 = help.Get货币(货币枚举::灵玉), frags2 = help.一共多少武器碎片();
  auto& report = eng::Seam<统计上报接口>::Get();
  // Only gains are reported: gold going from 100 to 150 sends a change of 50 with 100 before and
  // 150 after.
  if (gold2 > gold) report.自定义资源变化(1, "main_quest", gold2 - gold, gold, gold2, 0, 0);
  if (jade2 > jade) report.自定义资源变化(2, "main_quest", jade2 - jade, jade, jade2, 0, 0);
  if (frags2 > frags) report.自定义资源变化(4, "main_quest", frags2 - frags, frags, frags2, 0, 0);
}
