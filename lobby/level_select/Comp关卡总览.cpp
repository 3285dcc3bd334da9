/*
 * Draws one chapter cell and handles its all-clear reward. SetUp is the centre: it fills the
 * texts, the difficulty rows, the dragon head and the reward from the chapter number, and both a
 * list refresh and a claim run it again. The head either shows at once or waits for a loading
 * coroutine, after which Update turns it over. A stage claim elsewhere arrives as an event and
 * only recounts the rows.
 */
#include "lobby/level_select/Comp关卡总览.h"

#include <algorithm>
#include <cmath>

#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/奖励配置.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "lobby/level_select/关卡选择界面.h"
#include "player/Task数据.h"
#include "progression/reward_grant/奖励Help.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(Comp关卡总览)

namespace {
void 显示(const 场景引用<eng::GameObject>& r, const eng::Component* owner, bool on) {
  if (eng::GameObject* g = r.Get(owner)) g->SetActive(on);
}

// The head node turns about the vertical axis: on a flat screen its width
// follows the cosine of the angle.
void 转到(eng::RectTransform* node, float y角度) {
  if (!node) return;
  // The absolute value keeps the head from being mirrored: 0 and 180 degrees both give full width,
  // 60 and 120 give half, and 90 gives almost none.
  const float c = std::fabs(std::cos(y角度 * 3.14159265f / 180.f));
  eng::Vec2 s = node->transform().localScale();
  node->transform().set_localScale({c, s.y});
}
}  // namespace

void Comp关卡总览::Awake() {
  M0::MyEvent::Instance().AddEvent(M0::EventKey_阶段奖励领取, this, &Comp关卡总览::阶段奖励领取);
  if (M0::GameButton* b = 全通奖励按钮.Get(this)) b->GetEvent().AddListener([this] { 全通奖励领取OnClick(); });
}

void Comp关卡总览::OnDestroy() {
  // Must name the same key, object and method as Awake, or the bus would go on calling a destroyed
  // cell.
  M0::MyEvent::Instance().RemoveEvent(M0::EventKey_阶段奖励领取, this, &Comp关卡总览::阶段奖励领取);
}

void Comp关卡总览::RefreshCellView() { SetUp(curLevel); }

void Comp关卡总览::SetUp(int Level) {
  curLevel = Level;
  关卡配置* levels = 关卡配置::Instance();
  const auto rows = levels ? levels->Get章节3关(Level) : std::vector<关卡配置::行>{};
  if (rows.empty()) return;
  if (auto* t = 第几章节.Get(this)) {
    t->Set词条ID("第{0}章");
    t->Add参数(Common::转中文(Level));
    t->刷新();
  }
  if (auto* t = 关卡名字.Get(this)) {
    t->Set词条ID(rows[0]->真名());
    t->刷新();
  }
  bool all = true;
  for (size_t i = 0; i < list总览.size(); ++i)
    if (Comp关卡总览选择* row = list总览[i].Get(this)) {
      row->SetUp(Level, static_cast<int>(i));
      all = all && row->已通关并且领取奖励;
    }
  显示(obj全部已经通关, this, all);

  // The chapter's dragon head.
  龙配置* dragons = 龙配置::Instance();
  const int id = rows[0]->龙Ids.empty() ? 0 : rows[0]->龙Ids[0];
  龙Data* dragon = dragons ? dragons->GetOneData(id) : nullptr;
  if (!dragon) {
    eng::Log::Error("没有这个龙+" + std::to_string(id));
    Set龙头状态(-1);
  } else {
    龙头路径 = dragon->龙头动作;
    // Each load takes a new number. The coroutine compares its own with the current one after the
    // wait, so a slow load that a later one has overtaken cannot put its head on this cell.
    const int mine = ++载入代;
    if (dragon->龙头动作文件) {
      if (auto* s = 龙头.Get(this)) Common::动态加载骨骼(dragon->龙头动作文件, *s);
      Set龙头状态(1);
    } else {
      // The placeholder stands still while the skeleton loads; state 0, set after the wait, is
      // what starts the turn in Update.
      Set龙头状态(-1);
      eng::Ref<Comp关卡总览> self(this);
      [](eng::Ref<Comp关卡总览> self, 龙Data* dragon, int mine) -> eng::Task<> {
        eng::Task<eng::SkeletonDataAsset> load = dragon->动态Set动作(false);
        eng::SkeletonDataAsset asset = co_await load;
        // A cell reused for another chapter meanwhile keeps its own head.
        if (!self || self->载入代 != mine) co_return;
        self->Set龙头状态(0);
        if (asset)
          if (auto* s = self->龙头.Get(self.Get())) Common::动态加载骨骼(asset, *s);
      }(self, dragon, mine)
          .Forget();
    }
  }
  // Its size on the cell, from the window's list by head name.
  if (auto* head = 龙头.Get(this)) {
    float scale = 0.5f;
    // The list entry's third value is added to this base offset: an entry of 10 gives y = -14, and
    // a head without an entry stays at scale 0.5 and y = -24.
    过渡值 = {0, -24};
    if (M1::Window管理器* wm = M1::Window管理器::Instance())
      if (auto* w = wm->getWindow<关卡选择界面>("关卡选择界面"))
        for (const auto& e : w->龙头大小)
          if (e.t1 == 龙头路径) {
            scale = e.t2;
            过渡值.y = e.t3 - 24;
            break;
          }
    head->transform().set_localScale({scale, scale});
    head->transform().set_localPosition(过渡值);
  }

  // The chapter's all-clear task.
  任务进度 = nullptr;
  // The entry is kept by address, not copied, so marking it claimed writes straight into the task
  // record.
  for (auto& t : Task数据::Instance().ListLevelSelectReward)
    if (t.targetLevel == Level) {
      任务进度 = &t;
      break;
    }
  if (!任务进度) {
    显示(全通奖励父级, this, false);
    return;
  }
  显示(全通奖励父级, this, true);
  if (奖励配置* rewards = 奖励配置::Instance()) {
    const auto got = rewards->Get奖励数据(任务进度->rewardId);
    if (!got.empty())
      if (Comp奖励Icon* cell = 全通奖励.Get(this)) {
        奖励Help::Instance()->修改奖励Comp(cell, got[0]->奖励类型, got[0].get(), got[0]->Count, got[0]->item, 1);
        cell->transform().set_localScale({1, 1});
      }
  }
  // Claimed is tested before claimable, so a tier already taken cannot be offered again. SetState
  // also decides the parent's visibility: state 2 hides the parent shown above.
  SetState(任务进度->alreadyReceived ? 2 : 任务进度->CanReceived() ? 1 : 0);
}

void Comp关卡总览::SetState(int i) {
  state = i;
  显示(全通奖励可以领, this, i == 1);
  显示(全通奖励已领取, this, i == 2);
  显示(全通奖励父级, this, i != 2);
}

void Comp关卡总览::Set龙头状态(int b) {
  状态 = b;
  curt = 0;
  const bool real = b > 0;
  转到(旋转龙头.Get(this), real ? 0.f : 180.f);
  显示(假龙头, this, !real);
  显示(真龙头, this, real);
}

void Comp关卡总览::Update() {
  // Only state 0 turns; -1 rests on the placeholder and 1 on the real head. Once curt reaches 旋转时间
  // the turn is over and the nodes are left alone.
  if (状态 != 0 || curt >= 旋转时间) return;
  curt += eng::Context::Current().time().deltaTime();
  const float t = std::clamp(旋转时间 > 0 ? curt / 旋转时间 : 1.f, 0.f, 1.f);
  // Runs from 180 down to 0. With 0.5 seconds, 0.25 elapsed gives t = 0.5 and 90 degrees, where
  // the node has no width, so the swap of the two heads isn't seen.
  const float angle = 180.f * (1 - t);
  转到(旋转龙头.Get(this), angle);
  显示(假龙头, this, angle > 90.f);
  显示(真龙头, this, angle <= 90.f);
}

void Comp关卡总览::阶段奖励领取() {
  bool all = true;
  for (auto& r : list总览)
    if (Comp关卡总览选择* row = r.Get(this)) {
      row->更新全通关情况();
      all = all && row->已通关并且领取奖励;
    }
  显示(obj全部已经通关, this, all);
}

void Comp关卡总览::全通奖励领取OnClick() {
  // The entry again from the record: it may have rebuilt its list since.
  任务进度 = nullptr;
  for (auto& t : Task数据::Instance().ListLevelSelectReward)
    if (t.targetLevel == curLevel) {
      任务进度 = &t;
      break;
    }
  if (state == 2) {
    if (任务进度) 通用提示::Play("已经领取奖励!", 提示类型::感叹号);
    return;
  }
  if (state == 1) {
    if (任务进度 && !任务进度->alreadyReceived) {
      // Marked before the grant, so code that runs during the grant already finds the entry
      // claimed. The redraw then moves the cell to state 2 and the record is saved last.
      任务进度->alreadyReceived = true;
      奖励Help::Instance()->获得奖励弹出弹窗(任务进度->rewardId, 1, 奖励来源::奖励配置, curLevel);
    }
    SetUp(curLevel);
    Task数据::Instance().及时保存数据(false);
    return;
  }
  if (任务进度) 通用提示::Play("通关本章所有难度获取", 提示类型::爱心);
}
