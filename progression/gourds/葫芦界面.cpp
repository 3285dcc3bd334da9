/*
 * Runs the gourd screen: a cell with a count for each kind, one kind in the big view, the
 * countdown to the next green gourd, the gourd earned by spirit and the one for an ad. An opening
 * is a chain: 开启葫芦 locks, 开启过程 opens the gourds, 灵气飞行 waits for the reward popup and sends off the
 * icons, 其他灵气更新 refreshes, saves and unlocks. The lock 开启中 and its mask are also cleared on a
 * refusal and by OpenWindow, which loads the All配置 table that the views depend on.
 */
#include "progression/gourds/葫芦界面.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/SkeletonData.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/广告目的.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/GameApp.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(葫芦界面)

namespace {
using 文本引用 = 场景引用<ZanvLocalization::本地化组件txt>;
using 葫芦引用 = 场景引用<Comp宝葫芦>;
using 物体引用 = 场景引用<eng::GameObject>;

std::vector<葫芦引用> CopyCells(const std::vector<葫芦引用>& v, const eng::Component& o) {
  std::vector<葫芦引用> out;
  out.reserve(v.size());
  for (const auto& r : v) out.push_back(葫芦引用::ForCopy(r, o));
  return out;
}

void 显示(ZanvLocalization::本地化组件txt* t, const std::string& id, const std::vector<ZanvLocalization::参数值>& ps = {},
          bool 解析 = false) {
  if (!t) return;
  t->Set词条ID(id);
  for (const auto& p : ps) t->Add参数(p, 解析);
  t->刷新();
}

// Pads to two digits: 5 gives "05".
std::string 两位(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}
}  // namespace

// References are rebuilt for the copy and the settings are copied. Runtime state such as the
// loaded table and the lock is left out, so a copy needs its own Awake and OpenWindow.
葫芦界面::葫芦界面(const 葫芦界面& o)
    : BaseWindow(o),
      每天广告次数(o.每天广告次数),
      下一个葫芦(葫芦引用::ForCopy(o.下一个葫芦, o)),
      巨大展示(葫芦引用::ForCopy(o.巨大展示, o)),
      下个葫芦进度(场景引用<进度条>::ForCopy(o.下个葫芦进度, o)),
      可领取葫芦Text(文本引用::ForCopy(o.可领取葫芦Text, o)),
      倒计时(文本引用::ForCopy(o.倒计时, o)),
      剩余次数(文本引用::ForCopy(o.剩余次数, o)),
      还差多少灵气(文本引用::ForCopy(o.还差多少灵气, o)),
      获得下个葫芦(文本引用::ForCopy(o.获得下个葫芦, o)),
      一口气开几个葫芦(文本引用::ForCopy(o.一口气开几个葫芦, o)),
      概率描述(文本引用::ForCopy(o.概率描述, o)),
      开几个葫芦(o.开几个葫芦),
      视频葫芦(葫芦引用::ForCopy(o.视频葫芦, o)),
      灵气Icon(eng::CopyRefs(o.灵气Icon, o)),
      灵气节点(物体引用::ForCopy(o.灵气节点, o)),
      葫芦掩码(物体引用::ForCopy(o.葫芦掩码, o)),
      开葫芦延迟(o.开葫芦延迟),
      canReceiveObj(物体引用::ForCopy(o.canReceiveObj, o)),
      All葫芦(CopyCells(o.All葫芦, o)),
      开启按钮(物体引用::ForCopy(o.开启按钮, o)),
      领取按钮(物体引用::ForCopy(o.领取按钮, o)),
      视频按钮(物体引用::ForCopy(o.视频按钮, o)),
      下一个按钮(物体引用::ForCopy(o.下一个按钮, o)),
      上一个按钮(物体引用::ForCopy(o.上一个按钮, o)),
      关闭按钮(物体引用::ForCopy(o.关闭按钮, o)) {}

// Prefers the reference taken in Awake and asks for the current instance when that one is empty.
M0::Boot* 葫芦界面::boot() const { return b ? b.Get() : M0::Boot::Instance(); }

int 葫芦界面::持有(int id) const { return UserHelp::Instance().Get葫芦数量(id); }

// Null for an index outside the loaded table, so before OpenWindow there is no current row.
const 葫芦Data* 葫芦界面::当前行() const {
  if (cur展示Index < 0 || cur展示Index >= static_cast<int>(All配置.size())) return nullptr;
  return All配置[static_cast<size_t>(cur展示Index)].get();
}

void 葫芦界面::Awake() {
  BaseWindow::Awake();
  eng::Ref<葫芦界面> self(this);
  b = eng::Ref<M0::Boot>(M0::Boot::Instance());
  // Both subscriptions hold this window, so OnDestroy removes them with the same object and
  // method; otherwise they could call a destroyed window.
  if (b) b->获得绿葫芦事件.Add({this, &葫芦界面::更新界面});
  M0::MyEvent::Instance().AddEvent(M0::EventKey_CloseWindow, this, &葫芦界面::监听奖励弹窗);
  按下(开启按钮.Get(this), [self] {
    if (self) self->开启葫芦();
  });
  按下(领取按钮.Get(this), [self] {
    if (self) self->点击葫芦领取奖励();
  });
  按下(视频按钮.Get(this), [self] {
    if (self) self->视频开绿葫芦();
  });
  按下(下一个按钮.Get(this), [self] {
    if (self) self->add展示Index();
  });
  按下(上一个按钮.Get(this), [self] {
    if (self) self->del展示Index();
  });
  按下(关闭按钮.Get(this), [self] {
    if (self) self->CloseWindow();
  });
  for (size_t i = 0; i < All葫芦.size(); ++i) {
    Comp宝葫芦* cell = All葫芦[i].Get(this);
    const int index = static_cast<int>(i);
    if (cell)
      按下(cell->gameObject(), [self, index] {
        if (self) self->指定切换葫芦(index);
      });
  }
}

void 葫芦界面::OnDestroy() {
  if (b) b->获得绿葫芦事件.Remove({this, &葫芦界面::更新界面});
  M0::MyEvent::Instance().RemoveEvent(M0::EventKey_CloseWindow, M0::事件回调<BaseWindow*>(this, &葫芦界面::监听奖励弹窗));
}

void 葫芦界面::OpenWindow() {
  BaseWindow::OpenWindow();
  All配置 = 葫芦配置::Instance() ? 葫芦配置::Instance()->GetData() : std::vector<葫芦配置::行>{};
  // Has to run before the countdown below, because it works out 绿葫芦暂时已满 from the loaded table.
  更新界面();
  if (!绿葫芦暂时已满) {
    M0::Boot* t = boot();
    if (t && t->完成双端检查 && t->记录 && *t->记录 > 0)
      显示倒计时(static_cast<double>(t->next记录) - *t->记录);
    else
      显示(倒计时.Get(this), "服务器未连接");
  }
  更新下一个葫芦(-1);
  展示葫芦();
  // An opening cut short by hiding the window leaves the lock and the mask on, so they are reset
  // here.
  开启中 = false;
  if (eng::GameObject* m = 葫芦掩码.Get(this)) m->SetActive(false);
}

// A negative rest reads as not connected. Otherwise fractions and hours are dropped: 605.9 gives
// 605 / 60 % 60 = 10 and 605 % 60 = 5, so "10:05".
void 葫芦界面::显示倒计时(double f) {
  if (f < 0) {
    显示(倒计时.Get(this), "服务器未连接");
    return;
  }
  const auto s = static_cast<int64_t>(f);
  显示(倒计时.Get(this), "{0}后产出葫芦", {两位(s / 60 % 60) + ":" + 两位(s % 60)});
}

void 葫芦界面::Update() {
  // At the cap the countdown stands still, which also keeps the cap message of 其他灵气更新 from being
  // overwritten in the next frame.
  if (绿葫芦暂时已满) return;
  M0::Boot* t = boot();
  if (t && t->记录) 显示倒计时(static_cast<double>(t->next记录) - *t->记录);
}

void 葫芦界面::更新界面() {
  const int u = UserHelp::Instance().Get当日限次(广告限次Key);
  if (ZanvLocalization::本地化组件txt* t = 剩余次数.Get(this)) {
    eng::GameObject* group = t->gameObject()->parent();
    // The text shows what is left: a limit of 5 with 2 used gives 3/5. Once nothing is left the
    // whole group is hidden.
    if (u < 每天广告次数) {
      if (group) group->SetActive(true);
      显示(t, "次数{0}/{1}", {每天广告次数 - u, 每天广告次数});
    } else if (group) {
      group->SetActive(false);
    }
  }
  // Cells are found by Id - 1, while the selection uses the row's position in the table. The two
  // agree only if the table starts with Id 1 and goes on without gaps.
  for (const auto& row : All配置) {
    if (!row || row->Id < 1 || row->Id > static_cast<int>(All葫芦.size())) continue;
    const int held = 持有(row->Id);
    if (Comp宝葫芦* cell = All葫芦[static_cast<size_t>(row->Id - 1)].Get(this)) cell->SetUp(*row, held);
    // Id 1 is the green gourd, the kind whose cap stops the countdown.
    if (row->Id == 1) 绿葫芦暂时已满 = held >= row->数量上限;
  }
}

// A negative value means the player's present total. 灵气飞行 passes partial totals instead, so the
// bar climbs with each icon that lands.
void 葫芦界面::更新下一个葫芦(int 灵气) {
  User& u = User::Instance();
  const int taken = u.Get所有灵气获得();
  if (灵气 < 0) 灵气 = u.GetAll灵气();
  葫芦配置* table = 葫芦配置::Instance();
  下个葫芦情况* next = table ? table->Get下一个葫芦(灵气, taken) : nullptr;
  if (!next || !next->next) {
    // A table without priced rows: no next gourd to show or claim.
    if (Comp宝葫芦* c = 下一个葫芦.Get(this)) c->gameObject()->SetActive(false);
    SetReceive(false);
    显示(可领取葫芦Text.Get(this), "暂时未激活");
    return;
  }
  if (Comp宝葫芦* c = 下一个葫芦.Get(this)) {
    c->gameObject()->SetActive(true);
    c->SetUp(*next->next, 0);
  }
  if (进度条* bar = 下个葫芦进度.Get(this)) bar->Set进度(next->灵气, next->need灵气);
  显示(获得下个葫芦.Get(this), next->next->名字);
  // Holding more than needed shows 0, not a negative number: with 100 needed and 120 held the rest
  // is 0 and the claim is on.
  显示(还差多少灵气.Get(this), "还差{0}灵气", {std::max(next->need灵气 - next->灵气, 0)});
  const bool can = next->need灵气 - next->灵气 <= 0;
  SetReceive(can);
  显示(可领取葫芦Text.Get(this), can ? "领取" : "暂时未激活");
}

// The claim handler tests the flag; the object only makes it visible.
void 葫芦界面::SetReceive(bool b) {
  canReceive = b;
  if (eng::GameObject* g = canReceiveObj.Get(this)) g->SetActive(b);
}

// Selects the highest Id from 5 down to 1 that the player holds, if it has a row. With none held
// the selection stays where it was.
void 葫芦界面::展示葫芦() {
  for (int id = 5; id >= 1; --id)
    if (持有(id) > 0 && id - 1 < static_cast<int>(All配置.size())) {
      cur展示Index = id - 1;
      break;
    }
  Show大葫芦();
}

void 葫芦界面::Show大葫芦() {
  const 葫芦Data* row = 当前行();
  if (!row) return;
  const int h = 持有(row->Id);
  if (Comp宝葫芦* big = 巨大展示.Get(this)) {
    big->SetUp(*row, h);
    // The big view shows the selected kind's own skeleton.
    if (eng::SkeletonGraphic* sk = big->葫芦动画.Get(big))
      if (auto data = eng::AssetRef<eng::SkeletonData>::Load(row->骨骼); data && !(sk->skeletonDataAsset == data)) {
        Common::动态加载骨骼(data, *sk);
        Common::骨骼动画(*sk, row->骨骼 + "_idle", 0, false);
      }
  }
  // The whole stack is opened at once, and this is the number 开启葫芦 will spend. It is only as fresh
  // as the last call here, so changes in the count need a new call.
  开几个葫芦 = h;
  显示(一口气开几个葫芦.Get(this), "开启{0}个", {h});
  显示(概率描述.Get(this), row->描述);
  for (size_t i = 0; i < All葫芦.size(); ++i)
    if (Comp宝葫芦* c = All葫芦[i].Get(this)) c->选中葫芦(static_cast<int>(i) == cur展示Index);
}

void 葫芦界面::add展示Index() {
  if (All配置.empty()) return;
  // Wraps round: with 5 rows, index 4 goes on to 0.
  cur展示Index = cur展示Index + 1 >= static_cast<int>(All配置.size()) ? 0 : cur展示Index + 1;
  Show大葫芦();
}

void 葫芦界面::del展示Index() {
  if (All配置.empty()) return;
  // Wraps the other way: with 5 rows, index 0 goes back to 4.
  cur展示Index = cur展示Index - 1 < 0 ? static_cast<int>(All配置.size()) - 1 : cur展示Index - 1;
  Show大葫芦();
}

void 葫芦界面::指定切换葫芦(int index) {
  // A cell may exist without a row behind it; tapping it changes nothing.
  if (index < 0 || index >= static_cast<int>(All配置.size())) return;
  cur展示Index = index;
  Show大葫芦();
}

void 葫芦界面::监听奖励弹窗(BaseWindow* w) {
  (void)w;
  // Only raises a flag, which 灵气飞行 polls each frame while it waits.
  奖励弹窗关闭 = true;
}

void 葫芦界面::获得灵气(int n) {
  M0::Boot* boot对象 = boot();
  // Does nothing unless Boot allows cheats through 可以作弊.
  if (!boot对象 || !boot对象->可以作弊) return;
  User::Instance().Add葫芦灵气(n);
  更新下一个葫芦(-1);
  更新界面();
}

// Splits v over at most five icons so that the parts add up to v. Up to 4 it gives ones, so 3
// becomes 1, 1, 1. From 5 on there are five parts and the last takes the remainder: 13 gives part
// 2 and 2, 2, 2, 2, 5.
std::vector<int> 葫芦界面::灵气分段(int v) {
  if (v < 1) return {};
  if (v <= 4) return std::vector<int>(static_cast<size_t>(v), 1);
  const int part = v / 5;
  return {part, part, part, part, v - 4 * part};
}

void 葫芦界面::开启葫芦() {
  const 葫芦Data* row = 当前行();
  // A second press while one opening runs would spend twice.
  if (!row || 开启中) return;
  // The holding is read again, since the stored count dates from the last Show大葫芦. A count of 0 is
  // refused as well.
  if (开几个葫芦 < 1 || 持有(row->Id) < 开几个葫芦) {
    通用提示::Play("葫芦数量不足!", 提示类型::感叹号);
    return;
  }
  开启中 = true;
  if (eng::GameObject* m = 葫芦掩码.Get(this)) m->SetActive(true);
  if (Comp宝葫芦* big = 巨大展示.Get(this))
    if (eng::SkeletonGraphic* sk = big->葫芦动画.Get(big)) {
      const std::string idle = row->骨骼 + "_idle";
      eng::Ref<eng::SkeletonGraphic> ref(sk);
      // The idle clip takes over when the opening clip ends. The Ref covers a skeleton destroyed
      // in between.
      Common::骨骼动画(*sk, row->骨骼 + "_open", 0, false, [ref, idle] {
        if (ref) Common::骨骼动画(*ref, idle, 0, false);
      });
    }
  // Index and count go in by value, so choosing another gourd during the delay does not change
  // what is opened.
  开启过程(eng::Ref<葫芦界面>(this), cur展示Index, 开几个葫芦).Forget();
}

eng::Task<> 葫芦界面::开启过程(eng::Ref<葫芦界面> self, int index, int count) {
  co_await eng::WaitSeconds(self->开葫芦延迟);
  // The window can be destroyed during a wait, so self is tested after each co_await before it is
  // used, here and in 灵气飞行.
  if (!self) co_return;
  if (index < 0 || index >= static_cast<int>(self->All配置.size())) co_return;
  // A copy of the handle, not a reference into the list, because OpenWindow replaces the list.
  const 葫芦配置::行 row = self->All配置[static_cast<size_t>(index)];
  UserHelp& help = UserHelp::Instance();
  // Read before the gourds are opened, so that done can report gains as differences: 100 before
  // and 130 after is a change of 30.
  const int goldBefore = User::Instance().Get货币(货币枚举::金币);
  const int fragBefore = help.一共多少武器碎片();
  auto done = [self, row, goldBefore, fragBefore](const UserHelp::奖励格子& cells) {
    if (!self) return;
    // Lowered before the flight starts, or the close of an earlier window would end its wait at
    // once.
    self->奖励弹窗关闭 = false;
    std::vector<eng::Vec2> from;
    // Only cells with gourd experience serve as starting points. With none, the flight is skipped
    // and the final refresh runs directly.
    for (Comp奖励Icon* c : cells)
      if (c && c->类型 == 奖励类型::葫芦经验) from.push_back(c->transform().position());
    灵气飞行(self, std::move(from), row->产出灵气).Forget();
    if (startup::GameApp* app = startup::GameApp::Instance()) {
      const int gold = User::Instance().Get货币(货币枚举::金币);
      const int frag = UserHelp::Instance().一共多少武器碎片();
      if (gold > goldBefore) app->自定义资源变化(1, startup::资源变化原因::gourd_open, gold - goldBefore, goldBefore, gold);
      if (frag > fragBefore) app->自定义资源变化(4, startup::资源变化原因::gourd_open, frag - fragBefore, fragBefore, frag);
    }
  };
  const std::string answer = help.打开葫芦(*row, count, done);
  // An empty answer means success, and the lock stays on for the rest of the chain. A text is the
  // reason for a refusal, so the lock and the mask come off here.
  if (!answer.empty()) {
    通用提示::Play(answer, 提示类型::感叹号);
    self->开启中 = false;
    if (eng::GameObject* m = self->葫芦掩码.Get(self.Get())) m->SetActive(false);
  }
}

eng::Task<> 葫芦界面::灵气飞行(eng::Ref<葫芦界面> self, std::vector<eng::Vec2> 发射点, int v) {
  if (v < 1 || 发射点.empty()) {
    // With nothing to fly, the final step is still needed, since it saves and takes the lock off.
    self->其他灵气更新();
    co_return;
  }
  const std::vector<int> parts = 灵气分段(v);
  const eng::Vec2 launch = 发射点.front();
  // The total is taken to include v already, so the display starts below it and climbs. With a
  // total of 113 and v = 13 it starts at 100, and the first four landings show 102, 104, 106 and
  // 108.
  int running = User::Instance().GetAll灵气() - v;
  // The spirit flies once the player has seen the popup: when it closes, or
  // 3 s of real time after it showed (then it is closed here).
  float left = 3.f;
  while (self && !self->奖励弹窗关闭) {
    // The window was hidden during the wait: the icons are put away and no flight follows. The
    // lock stays on until OpenWindow clears it.
    if (!self->gameObject()->activeInHierarchy()) {
      for (auto& r : self->灵气Icon)
        if (eng::GameObject* g = r.Get(self.Get())) g->SetActive(false);
      co_return;
    }
    left -= eng::Context::Current().time().unscaledDeltaTime();
    if (left <= 0) {
      if (auto* w = M1::Window管理器::Instance()->getWindow<奖励弹窗>("奖励弹窗"); w && w->isOpen) w->CloseWindow();
      break;
    }
    co_await eng::NextFrame();
  }
  if (!self) co_return;
  eng::GameObject* target = self->灵气节点.Get(self.Get());
  // Without a target node the icons come back to where they started.
  const eng::Vec2 end = target ? target->transform().position() : launch;
  eng::Random& rnd = eng::Context::Current().random();
  const size_t flying = parts.size();
  for (size_t i = 0; i < self->灵气Icon.size(); ++i) {
    eng::GameObject* icon = self->灵气Icon[i].Get(self.Get());
    if (!icon) continue;
    // Icons beyond the number of parts are switched off: with v = 3 only the first three fly.
    icon->SetActive(i < flying);
    if (i >= flying) continue;
    if (eng::GameObject* n = icon->FindChild("数量"))
      if (auto* t = n->GetComponent<eng::Text>()) t->set_text("x" + std::to_string(parts[i]));
    running += parts[i];
    icon->transform().set_position(launch);
    const eng::Vec2 mid{launch.x + rnd.Range(-2.f, 2.f), launch.y + rnd.Range(-2.f, 2.f)};
    eng::Ref<eng::GameObject> ref(icon);
    // Only the icon of the last part runs the final step, so the list needs a usable icon for
    // every part, up to five.
    const bool last = i + 1 == flying;
    // A copy for this icon's callback, because running has moved on by the time it lands.
    const int shown = running;
    // Each flight takes 0.3 + 0.5 = 0.8 s and the starts are 0.15 s apart, so the fifth icon
    // leaves after about 0.6 s and lands after about 1.4 s.
    auto seq = eng::Sequence::Create();
    seq.Append(eng::DOMove(icon->transform(), mid, 0.3f));
    seq.Append(eng::DOMove(icon->transform(), end, 0.5f));
    seq.OnComplete([self, ref, last, shown] {
      if (ref) ref->SetActive(false);
      if (!self) return;
      if (last)
        self->其他灵气更新();
      else
        self->更新下一个葫芦(shown);
    });
    co_await eng::WaitSeconds(0.15f);
    if (!self) co_return;
  }
}

// The common end of an opening, with or without a flight. The views are read afresh first, so the
// big view takes over the count left after the spending, and the lock comes off last.
void 葫芦界面::其他灵气更新() {
  更新下一个葫芦(-1);
  更新界面();
  Show大葫芦();
  // The first row supplies the cap of the green gourd, so it has to be the row with Id 1. An empty
  // table counts as not full.
  const int cap = All配置.empty() ? 0 : All配置.front()->数量上限;
  if (!All配置.empty() && 持有(1) >= cap) {
    绿葫芦暂时已满 = true;
    显示(倒计时.Get(this), "绿葫芦数量上限,请开宝箱");
  } else {
    绿葫芦暂时已满 = false;
  }
  User::Instance().及时保存数据(true);
  开启中 = false;
  if (eng::GameObject* m = 葫芦掩码.Get(this)) m->SetActive(false);
}

void 葫芦界面::点击葫芦领取奖励() {
  if (!canReceive) {
    通用提示::Play("葫芦数量不足!", 提示类型::感叹号);
    return;
  }
  葫芦配置* table = 葫芦配置::Instance();
  if (!table) return;
  // Passes the same figure that 更新下一个葫芦 uses to look up the next gourd.
  table->获取葫芦宝箱奖励(User::Instance().Get所有灵气获得());
  // Saved at once: the spirit total is never lowered, so an unsaved claim
  // would only be lost, but a player who saw the gourd should keep it.
  User::Instance().及时保存数据(true);
  // Also sets canReceive anew, so another claim works only if the spirit is enough for the gourd
  // that follows.
  更新下一个葫芦(-1);
  更新界面();
  Show大葫芦();
}

// The result is a row index, one more than the highest held Id and capped at the last row. With 5
// rows, nothing held gives 1, Id 3 gives 4, and Id 5 gives min(6, 4) = 4. An empty table would
// give -1, which the caller rules out first.
int 葫芦界面::广告葫芦Index() const {
  int a = 0;
  for (int id = 9; id >= 1; --id)
    if (持有(id) > 0) {
      a = id;
      break;
    }
  const int last = static_cast<int>(All配置.size()) - 1;
  return std::min(a + 1, last);
}

void 葫芦界面::视频开绿葫芦() {
  if (开启中 || All配置.empty()) return;
  // The handler checks the day's limit itself: the hidden button is not a guard.
  if (UserHelp::Instance().Get当日限次(广告限次Key) >= 每天广告次数) {
    通用提示::Play("今日次数已用完", 提示类型::感叹号);
    return;
  }
  // Fixed before the ad starts, so gourds gained while it plays do not change the prize.
  const int index = 广告葫芦Index();
  eng::Ref<葫芦界面> self(this);
  startup::广告Help::Instance().播放广告(
      广告目的::绿葫芦,
      [self, index] {
        if (!self) return;
        // Credited and saved before the animation, so closing the window during the flight does
        // not cost the player the gourd.
        self->广告葫芦到账(index);
        self->视频葫芦飞行(index);
      },
      nullptr, 广告时效::每日);
}

void 葫芦界面::广告葫芦到账(int index) {
  if (index < 0 || index >= static_cast<int>(All配置.size())) return;
  UserHelp& help = UserHelp::Instance();
  // The day's use and the gourd are both entered before the one save, so they are stored together.
  help.当日保存限次(广告限次Key);
  help.添加指定葫芦(All配置[static_cast<size_t>(index)]->Id);
  User::Instance().及时保存数据(true);
}

void 葫芦界面::视频葫芦飞行(int index) {
  Comp宝葫芦* fly = 视频葫芦.Get(this);
  Comp宝葫芦* cell = index < static_cast<int>(All葫芦.size()) ? All葫芦[static_cast<size_t>(index)].Get(this) : nullptr;
  eng::Ref<葫芦界面> self(this);
  // The refresh waits for the landing, so the cell's count rises when the gourd arrives. Without a
  // flying gourd or a target cell it runs at once.
  auto land = [self] {
    if (!self) return;
    self->更新下一个葫芦(-1);
    self->更新界面();
    self->Show大葫芦();
  };
  if (!fly || !cell) {
    land();
    return;
  }
  eng::GameObject* from = 视频按钮.Get(this);
  fly->gameObject()->SetActive(true);
  fly->SetUp(*All配置[static_cast<size_t>(index)], 0);
  if (from) fly->transform().set_position(from->transform().position());
  // Starts at scale 0, grows to full size in 0.1 s and then takes 0.5 s to reach the cell.
  fly->transform().set_localScale({0, 0});
  eng::Ref<eng::GameObject> ref(fly->gameObject());
  auto seq = eng::Sequence::Create();
  seq.Append(eng::DOScale(fly->transform(), 1.f, 0.1f));
  seq.Append(eng::DOMove(fly->transform(), cell->transform().position(), 0.5f));
  seq.OnComplete([ref, land] {
    if (ref) ref->SetActive(false);
    land();
  });
}
