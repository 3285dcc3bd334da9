/*
 * Draws the sign-in window from the record in Task数据 and applies the claim rules. OpenWindow
 * registers 刷新签到UI with 任务管理器 and draws the rows, whose clicks come back to 执行签到 or 领取广告奖励 with an
 * index from 0. Both check the record, set the claimed flag before granting the reward, and redraw
 * at the end. The ad claim finishes in the ad's callback and checks again there, because the
 * record may have changed meanwhile.
 */
#include "lobby/sign_in/七日签到界面.h"

#include <string>
#include <utility>

#include "config/level_tables/奖励配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "lobby/sign_in/七日签到天数.h"
#include "lobby/sign_in/七日签到奖励一栏.h"
#include "player/Task数据.h"
#include "player/广告目的.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/tasks/任务管理器.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/JsHelp.h"
#include "ui/effects/UI动效.h"

ENG_REGISTER_COMPONENT(七日签到界面)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;

std::vector<Comp奖励Icon*> 格子(int 奖励Id) {
  奖励Help* help = 奖励Help::Instance();
  const 奖励配置* table = 奖励配置::Instance();
  // With either table or helper absent the row simply gets no icons.
  if (!help || !table) return {};
  return help->获取奖励Comp(table->Get奖励数据(奖励Id), 1, true, true, true);
}

int 签到奖励(int d, bool 广告) {
  任务管理器* m = 任务管理器::Instance();
  if (!m) return -1;
  return 广告 ? m->Get签到广告奖励(d) : m->Get签到奖励(d);
}

std::string 第几天(const char* format, int d) {
  std::string s = format;
  const auto at = s.find("{0}");
  // Replaces the three characters of the first "{0}": day 3 turns "第{0}天尚未解锁" into "第3天尚未解锁".
  if (at != std::string::npos) s.replace(at, 3, std::to_string(d));
  return s;
}

eng::Task<> 隐藏提示(eng::Ref<eng::GameObject> hint) {
  // Real time, so a changed or stopped game speed does not keep the hint on screen. The object may
  // vanish during the wait, hence the test after it.
  co_await eng::WaitSecondsRealtime(3.0);
  if (hint) hint->SetActive(false);
}
}  // namespace

七日签到界面::七日签到界面(const 七日签到界面& o)
    : BaseWindow(o),
      火焰背景(物体引用::ForCopy(o.火焰背景, o)),
      莲花瓣(物体引用::ForCopy(o.莲花瓣, o)),
      武器1(物体引用::ForCopy(o.武器1, o)),
      武器2(物体引用::ForCopy(o.武器2, o)),
      武器名称(物体引用::ForCopy(o.武器名称, o)),
      云(物体引用::ForCopy(o.云, o)),
      说明Tips(物体引用::ForCopy(o.说明Tips, o)),
      七日签到标题(物体引用::ForCopy(o.七日签到标题, o)),
      关闭按钮(物体引用::ForCopy(o.关闭按钮, o)),
      七日签到天数s(eng::CopyRefs(o.七日签到天数s, o)),
      七日签到进度条(eng::CopyRefs(o.七日签到进度条, o)),
      七日签到栏(物体引用::ForCopy(o.七日签到栏, o)),
      七日签到奖励栏(物体引用::ForCopy(o.七日签到奖励栏, o)),
      播放广告失败提示(物体引用::ForCopy(o.播放广告失败提示, o)),
      清除按钮(物体引用::ForCopy(o.清除按钮, o)) {}

void 七日签到界面::Awake() {
  BaseWindow::Awake();
  eng::Ref<七日签到界面> self(this);
  if (eng::GameObject* g = 关闭按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self] {
        if (self) self->CloseWindow();
      });
  if (eng::GameObject* g = 清除按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self] {
        if (self) self->清除七日签到数据();
      });
}

void 七日签到界面::OpenWindow() {
  if (Task数据::Instance().b签到完成()) {
    // Nothing is left to claim: the window does not show.
    BaseWindow::OpenWindow();
    // This path returns before the refresh event is registered, so there is none to remove.
    关闭核心();
    return;
  }
  eng::Ref<七日签到界面> self(this);
  if (任务管理器* m = 任务管理器::Instance())
    m->更新七日签到UI事件 = [self] {
      if (self) self->刷新签到UI();
    };
  BaseWindow::OpenWindow();
  刷新签到UI();
  if (M1::Window管理器::动效()) 入场动效();
}

void 七日签到界面::CloseWindow() {
  // The floating tweens loop without end and would go on running after the window closes.
  for (auto& r : {武器1.Get(this), 武器2.Get(this)})
    if (r) eng::DOKill(*r);
  BaseWindow::CloseWindow();
  if (任务管理器* m = 任务管理器::Instance()) m->更新七日签到UI事件 = nullptr;
}

七日签到奖励一栏* 七日签到界面::行(int i) const {
  eng::GameObject* parent = 七日签到奖励栏.Get(this);
  // An index outside the existing rows gives null, which the refresh skips.
  if (!parent || i < 0 || i >= parent->childCount()) return nullptr;
  eng::GameObject* row = parent->GetChild(i);
  return row ? row->GetComponent<七日签到奖励一栏>() : nullptr;
}

void 七日签到界面::刷新签到UI() {
  // Points into the optional held by Task数据. It is fetched anew at each refresh because the record
  // there can be replaced or cleared.
  当前签到数据 = Task数据::Instance().签到数据 ? &*Task数据::Instance().签到数据 : nullptr;
  eng::GameObject* parent = 七日签到奖励栏.Get(this);
  eng::GameObject* proto = 七日签到栏.Get(this);
  if (!parent || !proto) return;
  // The rows are made by the first refresh and reused by every later one.
  const bool make = parent->childCount() == 0;
  for (int d = 1; d <= 允许签到的最大天数; ++d) {
    const int i = d - 1;
    七日签到奖励一栏* row = nullptr;
    if (make) {
      // Cloned in day order under the parent, which is what lets 行(i) find day i + 1 later.
      eng::GameObject* g = eng::GameObject::Instantiate(*proto, parent);
      g->set_name(proto->name());
      g->SetActive(true);
      row = g->GetComponent<七日签到奖励一栏>();
    } else {
      row = 行(i);
    }
    if (!row) continue;
    bool normal = false, ad = false;
    // A day beyond the record's list keeps both flags false, so the row offers nothing to claim.
    if (当前签到数据 && i < static_cast<int>(当前签到数据->签到情况列表.size())) {
      normal = !当前签到数据->签到情况列表[static_cast<size_t>(i)].普通奖励领取情况;
      ad = !当前签到数据->签到情况列表[static_cast<size_t>(i)].广告奖励领取情况;
    }
    七日签到天数* marker = i < static_cast<int>(七日签到天数s.size()) ? 七日签到天数s[static_cast<size_t>(i)].Get(this) : nullptr;
    row->SetData(格子(签到奖励(d, false)), 格子(签到奖励(d, true)), normal, ad, d, 当前签到数据, marker, this);
    // The bars start at day 2: day 2 uses index 0 and day 7 index 5. This must follow SetData,
    // since the row's answer comes from the state stored there. A bar is full when its day is
    // reached and still has an unclaimed reward.
    if (d >= 2 && d - 2 < static_cast<int>(七日签到进度条.size()))
      if (eng::Slider* s = 七日签到进度条[static_cast<size_t>(d - 2)].Get(this)) s->set_value(row->获取可领取图标状态() ? 1.f : 0.f);
  }
}

void 七日签到界面::执行签到(int n) {
  const int d = n + 1;
  Task数据& tasks = Task数据::Instance();
  签到数据* data = tasks.签到数据 ? &*tasks.签到数据 : nullptr;
  // With three accumulated days the valid indexes are 0 to 2. The list size is checked as well,
  // since the entry is accessed by index below.
  if (!data || n < 0 || n >= data->累计天数() || n >= static_cast<int>(data->签到情况列表.size())) {
    eng::Log::Info(第几天("第{0}天尚未解锁", d));
    return;
  }
  auto& entry = data->签到情况列表[static_cast<size_t>(n)];
  if (entry.普通奖励领取情况) {
    eng::Log::Info(第几天("第{0}天的普通奖励已领取", d));
    return;
  }
  {
    // The flag and the reward reach storage together.
    M1::存档合并 whole;
    // Set before the reward is granted, so a redraw triggered by the grant already sees the day as
    // claimed.
    entry.普通奖励领取情况 = true;
    eng::Log::Info(第几天("成功领取第{0}天普通奖励", d));
    if (tasks.是否完成七日签到()) eng::Log::Info("恭喜完成七日签到！");
    tasks.及时保存数据(true);
    if (奖励Help* help = 奖励Help::Instance()) help->获得奖励弹出弹窗(签到奖励(d, false), 1, 奖励来源::奖励配置, 0);
  }
  刷新签到UI();
}

void 七日签到界面::领取广告奖励(int n) {
  const int d = n + 1;
  Task数据& tasks = Task数据::Instance();
  签到数据* data = tasks.签到数据 ? &*tasks.签到数据 : nullptr;
  // Tested before the ad starts, so the player does not watch one for a day that is locked or
  // already paid.
  if (!data || n < 0 || n >= data->累计天数() || n >= static_cast<int>(data->签到情况列表.size())) {
    eng::Log::Info(第几天("第{0}天尚未解锁", d));
    return;
  }
  if (data->签到情况列表[static_cast<size_t>(n)].广告奖励领取情况) {
    eng::Log::Info(第几天("第{0}天的广告奖励已领取", d));
    return;
  }
  eng::Ref<七日签到界面> self(this);
  startup::广告Help::Instance().播放广告(
      cfg::EnumText(广告目的::七日签到),
      [self, n, d](bool ok) {
        if (!self) return;
        if (!ok) {
          self->广告失败();
          return;
        }
        Task数据& t = Task数据::Instance();
        // The record is looked up afresh, because it may have been cleared or shortened while the
        // ad played. A reference taken before the ad could point to an entry that no longer
        // exists.
        if (!t.签到数据 || n >= static_cast<int>(t.签到数据->签到情况列表.size())) return;
        auto& e = t.签到数据->签到情况列表[static_cast<size_t>(n)];
        // Answered twice (two presses before the first ad ended): paid once.
        if (e.广告奖励领取情况) return;
        {
          M1::存档合并 whole;
          e.广告奖励领取情况 = true;
          if (奖励Help* help = 奖励Help::Instance()) help->获得奖励弹出弹窗(签到奖励(d, true), 1, 奖励来源::奖励配置, 0);
          // The manager saves the sign-in data when it exists; otherwise Task数据 is saved directly,
          // so the flag is stored either way.
          if (任务管理器* m = 任务管理器::Instance()) {
            if (m->是否完成七日签到()) eng::Log::Info("恭喜完成七日签到！");
            m->保存签到数据();
          } else {
            t.及时保存数据(true);
          }
        }
        self->刷新签到UI();
        // Reached only after a paid claim, so failed ads and repeated answers are not counted.
        startup::JsHelp::Js打点(startup::龙打点::七日签到_广告次数, 1);
      },
      广告时效::一次性, true);
}

void 七日签到界面::广告失败() {
  eng::GameObject* hint = 播放广告失败提示.Get(this);
  if (!hint) return;
  hint->SetActive(true);
  // The hint goes after three seconds of real time.
  隐藏提示(eng::Ref<eng::GameObject>(hint)).Forget();
}

void 七日签到界面::清除七日签到数据() {
  M0::Boot* boot = M0::Boot::Instance();
  // The clear button does nothing unless Boot allows cheating.
  if (!boot || !boot->可以作弊) return;
  if (任务管理器* m = 任务管理器::Instance()) m->清除七日签到数据();
  刷新签到UI();
}

void 七日签到界面::入场动效() {
  eng::GameObject* w1 = 武器1.Get(this);
  eng::GameObject* w2 = 武器2.Get(this);
  auto* r1 = w1 ? w1->GetComponent<eng::RectTransform>() : nullptr;
  auto* r2 = w2 ? w2->GetComponent<eng::RectTransform>() : nullptr;
  // The resting positions are recorded once, before any tween has moved the weapons. Read again at
  // a later opening, they could be caught in mid-float and the weapons would drift.
  if (!坐标记录) {
    if (r1) 火尖枪坐标 = r1->anchoredPosition();
    if (r2) 金箍棒坐标 = r2->anchoredPosition();
    坐标记录 = true;
  }
  for (eng::GameObject* g : {火焰背景.Get(this), 莲花瓣.Get(this), w1, w2, 武器名称.Get(this), 云.Get(this),
                             说明Tips.Get(this), 七日签到标题.Get(this), 关闭按钮.Get(this)})
    if (g) g->SetActive(false);
  if (r1) {
    // The old loop has to be killed before the position is reset, or it would move the weapon away
    // again.
    eng::DOKill(*w1);
    r1->set_anchoredPosition(火尖枪坐标);
  }
  if (r2) {
    eng::DOKill(*w2);
    r2->set_anchoredPosition(金箍棒坐标);
  }
  // A piece missing from the template is skipped, and its done callback is then not used.
  auto at = [](eng::GameObject* g, 打开方式 how, float delay, std::function<void()> done = nullptr) {
    if (g) UI动效::动效(g, how, delay, std::move(done));
  };
  // Builds the callback that starts the floating once the entrance is done. The weapon swings
  // without end between its height at that moment and y + 20, half a second each way: from 100 it
  // rises to 120 and comes back. The Ref covers a weapon destroyed before the entrance ends.
  auto 浮动 = [](eng::Ref<eng::GameObject> g, float y, float start) {
    return [g, y, start] {
      if (!g) return;
      if (auto* r = g->GetComponent<eng::RectTransform>())
        eng::DOAnchorPosY(*r, y + 20, 0.5f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo).SetDelay(start);
    };
  };
  at(火焰背景.Get(this), 打开方式::强烈弹动, 0.1f);
  at(莲花瓣.Get(this), 打开方式::强烈弹动, 0.15f);
  at(w1, 打开方式::上飞入短距渐显, 0.2f, 浮动(eng::Ref<eng::GameObject>(w1), 火尖枪坐标.y, 0));
  // The second weapon enters later and waits another 0.25 seconds before floating.
  at(w2, 打开方式::上飞入短距渐显, 0.4f, 浮动(eng::Ref<eng::GameObject>(w2), 金箍棒坐标.y, 0.25f));
  at(武器名称.Get(this), 打开方式::上飞入短距渐显, 0.5f);
  at(云.Get(this), 打开方式::上飞入短距渐显, 0.25f);
  at(说明Tips.Get(this), 打开方式::轻微弹跳, 0.25f);
  at(七日签到标题.Get(this), 打开方式::轻微弹跳, 0.3f);
  at(关闭按钮.Get(this), 打开方式::旋转放大, 0.5f);
}
