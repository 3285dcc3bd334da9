/*
 * Runs the system-level page from two sources: the config tables, matched into a skill list in
 * Awake, and the player's ad counters, read again by 显示 at each enable. 显示 updates the lit skills,
 * bar and label, reloads the list, scrolls to the current level and lets 视频按钮处理 pick one of three
 * buttons. A finished ad stores the cooldown's end and goes through 显示 again, and Update returns
 * the page to 视频按钮处理 once that end has passed.
 */
#include "progression/system_track/系统等级滑动框.h"

#include <algorithm>
#include <tuple>

#include "config/misc_tables/系统等级配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "player/User.h"
#include "player/广告目的.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/JsHelp.h"

ENG_REGISTER_COMPONENT(系统等级滑动框)

namespace {
using 文本引用 = 场景引用<ZanvLocalization::本地化组件txt>;
using 物体引用 = 场景引用<eng::GameObject>;

void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}

// show must also be listed in all to be switched on; the other entries are switched off, so a
// single button stays visible.
void 只显示(eng::GameObject* show, std::initializer_list<eng::GameObject*> all) {
  for (eng::GameObject* g : all)
    if (g) g->SetActive(g == show);
}
}  // namespace

// The runtime members are left at their defaults; a copy builds its own skill list in Awake.
系统等级滑动框::系统等级滑动框(const 系统等级滑动框& o)
    : eng::Component(o),
      滑动框(场景引用<eng::RecyclingListView>::ForCopy(o.滑动框, o)),
      预制体(场景引用<系统滑动框Cell>::ForCopy(o.预制体, o)),
      进度条s(场景引用<进度条>::ForCopy(o.进度条s, o)),
      等级(文本引用::ForCopy(o.等级, o)),
      相应间隔(o.相应间隔),
      每日次数(o.每日次数),
      间隔提示文本(o.间隔提示文本),
      视频按钮(物体引用::ForCopy(o.视频按钮, o)),
      倒计时钮(物体引用::ForCopy(o.倒计时钮, o)),
      灰色按钮(物体引用::ForCopy(o.灰色按钮, o)),
      剩余次数(文本引用::ForCopy(o.剩余次数, o)),
      倒计时数(文本引用::ForCopy(o.倒计时数, o)),
      size(o.size) {}

int64_t 系统等级滑动框::现在() {
  M0::Boot* b = M0::Boot::Instance();
  return b ? b->Getlong精准时间() : eng::Context::Current().clock().UnixSeconds();
}

void 系统等级滑动框::Awake() {
  if (eng::RecyclingListView* list = 滑动框.Get(this)) list->set_dataSource(this);
  all保安技能.clear();
  const 保安技能配置* skills = 保安技能配置::Instance();
  const 系统等级配置* levels = 系统等级配置::Instance();
  if (skills && levels) {
    const auto own = skills->Get谁的全部技能(100);
    // Takes the first skill whose 技能Id modulo 100 equals the step's 技能Index at the same 等级; a 技能Id
    // of 1203 matches index 3. The list follows the level table's order, and 跳转 counts on level n
    // standing at index n - 1.
    for (const auto& step : levels->GetData()) {
      if (!step) continue;
      for (const auto& s : own)
        if (s && s->技能Id % 100 == step->技能Index && s->等级 == step->等级) {
          all保安技能.push_back(s);
          break;
        }
    }
  }
  // The cell width comes from the template's layout element; without one the configured size
  // stays.
  if (系统滑动框Cell* cell = 预制体.Get(this))
    if (auto* le = cell->GetComponent<eng::LayoutElement>()) size = le->preferredWidth();
  eng::Ref<系统等级滑动框> self(this);
  按下(视频按钮.Get(this), [self] {
    if (self) self->直接看广告();
  });
  按下(倒计时钮.Get(this), [self] {
    if (self) self->点击提示倒计时();
  });
  按下(灰色按钮.Get(this), [self] {
    if (self) self->点击提示次数用尽();
  });
}

void 系统等级滑动框::OnEnable() { 显示(); }

void 系统等级滑动框::显示() {
  const 系统等级配置* table = 系统等级配置::Instance();
  点亮的保安技能 = table ? table->所有点亮(100) : std::vector<保安技能配置::行>{};
  系统等级Data* previous = nullptr;
  系统等级Data* current = nullptr;
  if (table) std::tie(previous, current, std::ignore) = table->当前等级();
  const int total = User::Instance().Get广告总次数();
  if (current) {
    // With a previous level the total is capped: 12 ads watched against 10 needed reads 10 of 10.
    if (进度条* bar = 进度条s.Get(this)) bar->Set进度(previous ? std::min(total, current->所需广告) : total, current->所需广告);
    if (ZanvLocalization::本地化组件txt* t = 等级.Get(this)) {
      t->Clear参数();
      t->Add参数(current->Id, false);
      t->刷新();
    }
  }
  当前Id = current ? current->Id : 0;
  // The lit skills have to be updated before this, because CellViewForIndex hands them to the
  // cells.
  if (eng::RecyclingListView* list = 滑动框.Get(this)) list->ReloadData();
  跳转(eng::Ref<系统等级滑动框>(this), 当前Id).Forget();
  视频按钮处理();
}

// Static and holding a Ref, because the component may be destroyed during the wait. Level 4 jumps
// to index 3; level 0 or below goes to the start.
eng::Task<> 系统等级滑动框::跳转(eng::Ref<系统等级滑动框> self, int level) {
  if (!self->isInit) {
    // Waits once for 0.1 seconds and then jumps without testing isInit again.
    co_await eng::WaitSeconds(0.1);
    if (!self) co_return;
  }
  if (eng::RecyclingListView* list = self->滑动框.Get(self.Get())) list->JumpToIndex(level <= 0 ? 0 : level - 1);
}

void 系统等级滑动框::视频按钮处理() {
  // Cleared first, so Update stays idle unless the cooldown branch below sets a new end.
  视频倒计时.reset();
  const int n = User::Instance().Get当日广告已播放次数(cfg::EnumText(广告目的::直接广告));
  // The daily limit is tested before the cooldown: once it is reached the grey button shows even
  // while a cooldown runs.
  if (n >= 每日次数) {
    只显示(灰色按钮.Get(this), {视频按钮.Get(this), 倒计时钮.Get(this), 灰色按钮.Get(this)});
    return;
  }
  if (const std::optional<int64_t> end = User::Instance().Getlong记录时间(冷却Key, false); end && *end > 现在()) {
    视频倒计时 = *end;
    只显示(倒计时钮.Get(this), {视频按钮.Get(this), 倒计时钮.Get(this), 灰色按钮.Get(this)});
    // Writes the remaining time at once instead of one frame later. The end lies ahead of now
    // here, so Update does not come straight back into this method.
    Update();
    return;
  }
  if (ZanvLocalization::本地化组件txt* t = 剩余次数.Get(this)) {
    t->Clear参数();
    t->Add参数(每日次数 - n, false);
    t->刷新();
  }
  只显示(视频按钮.Get(this), {视频按钮.Get(this), 倒计时钮.Get(this), 灰色按钮.Get(this)});
}

// Zero without a cooldown, and negative once the end has passed.
int64_t 系统等级滑动框::剩余秒数() const { return 视频倒计时 ? *视频倒计时 - 现在() : 0; }

void 系统等级滑动框::Update() {
  if (!视频倒计时) return;
  const int64_t left = 剩余秒数();
  // At exactly 0 the label still reads zero; the button changes when the value drops below it.
  if (left < 0) {
    视频按钮处理();
    return;
  }
  if (ZanvLocalization::本地化组件txt* t = 倒计时数.Get(this))
    t->Text(Common::MToString(TimeSpan::FromSeconds(static_cast<double>(left)), "00:00:00"));
}

void 系统等级滑动框::直接看广告() {
  // The handler checks the day's limit and the cooldown itself: the hidden
  // button is not a guard.
  const int n = User::Instance().Get当日广告已播放次数(cfg::EnumText(广告目的::直接广告));
  if (n >= 每日次数) {
    点击提示次数用尽();
    return;
  }
  if (const std::optional<int64_t> end = User::Instance().Getlong记录时间(冷却Key, false); end && *end > 现在()) {
    // Set before the hint, which takes its remaining time from this member.
    视频倒计时 = *end;
    点击提示倒计时();
    return;
  }
  eng::Ref<系统等级滑动框> self(this);
  startup::广告Help::Instance().播放广告(
      广告目的::直接广告,
      [self] {
        if (!self) return;
        // The cooldown is stored with the ad's counters (one save).
        User& u = User::Instance();
        // Stores the end, not the start: now plus 7200 seconds by default. It has to be written
        // before 显示, which reads it back to choose the countdown button.
        u.记录精准时间(冷却Key, std::to_string(现在() + self->相应间隔));
        self->显示();
        if (eng::RecyclingListView* list = self->滑动框.Get(self.Get())) list->RefreshVisible();
        startup::JsHelp::Js打点(startup::龙打点::任务_广告次数, 1);
      },
      nullptr, 广告时效::每日);
}

void 系统等级滑动框::点击提示倒计时() {
  // Clamped at 0 because the cooldown may run out before the press is handled.
  const std::string left = Common::MToString(TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(剩余秒数(), 0))),
                                             "00:00:00");
  通用提示::Play(间隔提示文本, {left}, 提示类型::沙漏);
}

void 系统等级滑动框::点击提示次数用尽() { 通用提示::Play("今日次数用尽", 提示类型::爱心); }

int 系统等级滑动框::NumberOfCells(eng::RecyclingListView&) { return static_cast<int>(all保安技能.size()); }

float 系统等级滑动框::CellSize(eng::RecyclingListView&, int) { return size; }

eng::ListCellView* 系统等级滑动框::CellViewForIndex(eng::RecyclingListView& list, int dataIndex, int) {
  系统滑动框Cell* tmpl = 预制体.Get(this);
  if (!tmpl || dataIndex < 0 || dataIndex >= static_cast<int>(all保安技能.size())) return nullptr;
  auto* cell = static_cast<系统滑动框Cell*>(list.GetCellView(*tmpl));
  // The data index doubles as the level number, which the cell shows plus one.
  cell->SetUp(all保安技能[static_cast<size_t>(dataIndex)], 点亮的保安技能, dataIndex);
  return cell;
}
