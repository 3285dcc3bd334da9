/*
 * Draws the shop window's four sections: the weapon good, the chests with their level reward, the
 * daily goods and the coin goods. The weapon and daily sections rotate: the local day is cut into
 * slots counted from midnight, and a stored stamp tells whether the stock belongs to the current
 * slot. A section's SetUp works out the slot, rolls and saves new stock if the stamp is outside
 * it, then redraws the cards from what UserHelp returns. Update ticks the countdowns and runs
 * SetUp again when a slot has ended. A refresh paid by an ad rolls at once within the same slot,
 * and each card's purchase callback redraws its own section.
 */
#include "progression/shop/商店界面.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/economy_tables/商店配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/util/DeviceClock.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/广告目的.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/shop/宝箱奖励说明.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/JsHelp.h"
#include "ui/effects/UI动效.h"

ENG_REGISTER_COMPONENT(商店界面)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
using 文本引用 = 场景引用<eng::Text>;
using 译文引用 = 场景引用<ZanvLocalization::本地化组件txt>;
using 卡片引用 = 场景引用<Comp宝箱>;
// Both the longest period 修正周期 accepts and the distance from midnight to the end of the day's last
// slot.
constexpr int 一天 = 86400;
constexpr const char* 卡片池 = "Comp宝箱";

std::vector<卡片引用> CopyCards(const std::vector<卡片引用>& v, const eng::Component& o) {
  std::vector<卡片引用> out;
  out.reserve(v.size());
  for (const auto& r : v) out.push_back(卡片引用::ForCopy(r, o));
  return out;
}

// Without an object or a GameButton on it, fn is dropped silently and the press does nothing.
void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}

// Clears the time of day in local time and converts back, so the result is a Unix second. With now
// 100000 and an offset of 3600 the local time is 04:46:40, and the result is 82800.
int64_t 今天零点(int64_t now, int off) {
  eng::LocalDateTime t = eng::LocalFromUnix(now, off);
  t.hour = t.minute = t.second = t.millisecond = 0;
  return eng::UnixFromLocal(t);
}

std::optional<int64_t> 读取戳(const std::string& key) {
  // A missing stamp is stored as now by the record and still reads as none.
  std::optional<eng::LocalDateTime> t = User::Instance().Get记录时间(key, true);
  if (!t) return std::nullopt;
  return eng::UnixFromLocal(*t);
}

std::string 分秒(int64_t seconds) {
  return Common::MToString(TimeSpan::FromSeconds(static_cast<double>(seconds)), "00:00");
}
}  // namespace

// Copies the configured fields and passes the object references through ForCopy. The countdown
// targets, card lists, sweep materials, tweens and remembered chest level are not listed, so a
// copy starts without them and cannot recycle cards that belong to the source.
商店界面::商店界面(const 商店界面& o)
    : BaseWindow(o),
      间隔扫光(o.间隔扫光),
      间隔时间(o.间隔时间),
      宝箱经验(场景引用<经验值条>::ForCopy(o.宝箱经验, o)),
      宝箱商店(CopyCards(o.宝箱商店, o)),
      宝箱商店直接奖励Obj(物体引用::ForCopy(o.宝箱商店直接奖励Obj, o)),
      宝箱商店直接奖励呼吸提示(物体引用::ForCopy(o.宝箱商店直接奖励呼吸提示, o)),
      直接奖励(场景引用<Comp奖励Icon>::ForCopy(o.直接奖励, o)),
      奖励提示文本(物体引用::ForCopy(o.奖励提示文本, o)),
      奖励进度(场景引用<进度条>::ForCopy(o.奖励进度, o)),
      每日商店Obj(物体引用::ForCopy(o.每日商店Obj, o)),
      每日倒计时(o.每日倒计时),
      每日刷新次数(o.每日刷新次数),
      每日刷新倒计时(文本引用::ForCopy(o.每日刷新倒计时, o)),
      每日剩余刷新次数(译文引用::ForCopy(o.每日剩余刷新次数, o)),
      每日商店Tran(物体引用::ForCopy(o.每日商店Tran, o)),
      武器商店(物体引用::ForCopy(o.武器商店, o)),
      武器Comp宝箱(卡片引用::ForCopy(o.武器Comp宝箱, o)),
      刷新倒计时(o.刷新倒计时),
      武器刷新次数(o.武器刷新次数),
      武器刷新倒计时(文本引用::ForCopy(o.武器刷新倒计时, o)),
      武器剩余刷新次数(译文引用::ForCopy(o.武器剩余刷新次数, o)),
      金币商店Tran(物体引用::ForCopy(o.金币商店Tran, o)),
      baseComp宝箱(卡片引用::ForCopy(o.baseComp宝箱, o)),
      滚动区间目标(eng::CopyRefs(o.滚动区间目标, o)),
      宝箱详情按钮(物体引用::ForCopy(o.宝箱详情按钮, o)),
      宝箱直接奖励按钮(物体引用::ForCopy(o.宝箱直接奖励按钮, o)),
      武器刷新按钮(物体引用::ForCopy(o.武器刷新按钮, o)),
      每日刷新按钮(物体引用::ForCopy(o.每日刷新按钮, o)) {}

// ---- Lifecycle ----------------------------------------------------------------------

void 商店界面::Awake() {
  BaseWindow::Awake();
  M0::MyEvent::Instance().AddEvent(M0::EventKey_隔天触发.文本(), this, &商店界面::隔天触发);
  // The listeners hold a Ref and test it on each press, so a press after the window is gone does
  // nothing.
  eng::Ref<商店界面> self(this);
  auto wire = [self](eng::GameObject* g, void (商店界面::*fn)()) {
    按下(g, [self, fn] {
      if (self) (self.Get()->*fn)();
    });
  };
  wire(宝箱详情按钮.Get(this), &商店界面::宝箱详情OnCLick);
  wire(宝箱直接奖励按钮.Get(this), &商店界面::宝箱直接奖励OnClick);
  // The cast picks the overload without parameters, which checks the limit and plays the ad. The
  // string overload does the refresh itself.
  wire(武器刷新按钮.Get(this), static_cast<void (商店界面::*)()>(&商店界面::手动刷新武器商店));
  wire(每日刷新按钮.Get(this), &商店界面::手动刷新每日商店);
  滚动区间列表.clear();
  // The position in 滚动区间目标 is taken as the 商场滚动区域 value, so the configured list must keep the
  // order of that enum. The enum's text becomes the name that 执行跳转滚动区域 looks up.
  for (size_t i = 0; i < 滚动区间目标.size(); ++i) {
    滚动区间 s;
    s.目标滚动区 = static_cast<商场滚动区域>(i);
    s.目标 = eng::Ref<eng::RectTransform>(滚动区间目标[i].Get(this));
    s.目标名称 = cfg::EnumText(s.目标滚动区);
    滚动区间列表.push_back(std::move(s));
  }
}

void 商店界面::OnDestroy() {
  M0::MyEvent::Instance().RemoveEvent(M0::EventKey_隔天触发.文本(), this, &商店界面::隔天触发);
  // This handler is added in SetUp宝箱商店 when the level changes, not in Awake, so it may not be
  // registered at this point.
  M0::MyEvent::Instance().RemoveEvent(M0::EventKey_商店宝箱升级事件.文本(), this, &商店界面::宝箱详情带升级特效Event);
  if (提醒宝箱.IsActive()) 提醒宝箱.Kill(false);
  if (呼吸.IsActive()) 呼吸.Kill(false);
  BaseWindow::OnDestroy();
}

void 商店界面::OpenWindow() {
  BaseWindow::OpenWindow();
  // Puts the experience bar back to empty before SetUp宝箱商店 gives it the real values.
  if (经验值条* bar = 宝箱经验.Get(this)) bar->Set进度(0, 1);
  SetUp(true);
  Common::控制时间倍数(1);
}

// 依次 asks for the cards' one-by-one entrance. The weapon section has a single fixed card and takes
// no such flag; the coin section plays its entrance whenever effects are on.
void 商店界面::SetUp(bool 依次) {
  SetUp武器商店();
  SetUp宝箱商店(依次);
  SetUp每日商店(依次);
  SetUp金币商店();
}

void 商店界面::隔天触发() { SetUp(true); }

void 商店界面::Update() {
  const int64_t now = 现在();
  if (武器目标倒计时) {
    const int64_t left = *武器目标倒计时 - now;
    // The test is strict, so a countdown of 0 is still shown and the section is set up again one
    // second later. That call moves the target to the next slot end, or clears it when there is
    // nothing to sell, so it does not repeat every frame.
    if (left < 0) {
      SetUp武器商店();
    } else {
      if (eng::Text* t = 武器刷新倒计时.Get(this)) t->set_text(分秒(left));
      // The card's own free-use countdown shows the time left in the weapon slot too.
      if (Comp宝箱* c = 武器Comp宝箱.Get(this))
        if (eng::Text* t = c->text免费倒计时.Get(c)) t->set_text(分秒(left));
    }
  }
  if (每日目标倒计时) {
    const int64_t left = *每日目标倒计时 - now;
    if (left < 0) SetUp每日商店(true);
    else if (eng::Text* t = 每日刷新倒计时.Get(this)) t->set_text(分秒(left));
  }
}

// ---- Slots ----------------------------------------------------------------------------

int64_t 商店界面::现在() {
  M0::Boot* b = M0::Boot::Instance();
  return b ? b->Getlong精准时间() : eng::Context::Current().clock().UnixSeconds();
}

int 商店界面::时区() { return eng::Context::Current().clock().Now().utcOffsetSeconds; }

// Keeps the period within 1 to 86400 seconds, which the slot divisions rely on: 21600 stays, while
// 0 and 100000 both become 86400. An empty what suppresses the log, for calls that only need the
// corrected value.
int 商店界面::修正周期(int P, const std::string& what) {
  if (P >= 1 && P <= 一天) return P;
  // A period outside a day would give no slot at all.
  if (!what.empty()) eng::Log::Error(P <= 0 ? what : what + ": " + std::to_string(P) + " > 86400");
  return 一天;
}

// Finds the slot by whole periods since midnight and caps it at the last full one, so a remainder
// joins the last slot. With P = 25000 there are 3 slots; at 80000 seconds into the day the
// division gives 3, the cap makes it 2, and the slot starts at 50000 and runs to midnight.
int64_t 商店界面::当前区间开始(int64_t now, int P, int utcOffset) {
  P = 修正周期(P, "");
  const int64_t midnight = 今天零点(now, utcOffset);
  const int64_t k = 一天 / P;
  const int64_t i = std::min<int64_t>((now - midnight) / P, k - 1);
  return midnight + i * P;
}

// The stamp must lie in [start, end). With 6-hour slots at 13:00, a stamp of 12:00 keeps the
// stock, while 06:00 rolls again. So does 18:00, which covers a clock that was moved back.
bool 商店界面::需要重新随机(std::optional<int64_t> stamp, int64_t now, int P, int utcOffset) {
  if (!stamp) return true;
  P = 修正周期(P, "");
  const int64_t start = 当前区间开始(now, P, utcOffset);
  // The last slot of the day runs to midnight.
  const int64_t k = 一天 / P;
  const int64_t end = start - 今天零点(now, utcOffset) >= (k - 1) * P ? 今天零点(now, utcOffset) + 一天 : start + P;
  return *stamp < start || *stamp >= end;
}

// Sets 目标 to the end of the current slot and rolled to whether new stock is due, and returns the
// slot start for the stamp. P must already have gone through 修正周期, since it is a divisor here.
int64_t 商店界面::检查区间(const std::string& key, int P, std::optional<int64_t>& 目标, bool& rolled) {
  const int64_t now = 现在();
  const int off = 时区();
  const int64_t start = 当前区间开始(now, P, off);
  const int64_t midnight = 今天零点(now, off);
  const int64_t k = 一天 / P;
  目标 = start - midnight >= (k - 1) * P ? midnight + 一天 : start + P;
  // Reading a missing stamp stores the present time, but the read still gives none, so the roll
  // happens and overwrites that time with the slot start.
  rolled = 需要重新随机(读取戳(key), now, P, off);
  return start;
}

// ---- Weapon shop --------------------------------------------------------------------------

void 商店界面::更新武器标签() {
  if (ZanvLocalization::本地化组件txt* t = 武器剩余刷新次数.Get(this)) {
    t->Set词条ID("刷新({0})");
    // Shows what is left today: with a limit of 5 and 2 refreshes used, the label gets 3.
    t->Add参数(武器刷新次数 - UserHelp::Instance().Get当日限次(cfg::EnumText(广告目的::刷新武器商店)));
    t->刷新();
  }
}

void 商店界面::SetUp武器商店() {
  更新武器标签();
  const int P = 修正周期(刷新倒计时, "没有刷新时间");
  bool roll = false;
  // The countdown target is set before the redraw, because 更新武器商店界面 clears it again when there is
  // no good to show.
  const int64_t start = 检查区间(武器刷新Key, P, 武器目标倒计时, roll);
  if (roll) 刷新武器商店商品(start);
  更新武器商店界面(true);
}

void 商店界面::刷新武器商店商品(int64_t 区间) {
  UserHelp& help = UserHelp::Instance();
  const 商店配置* t = 商店配置::Instance();
  std::vector<商店配置::行> candidates = t ? t->Get有效武器商品() : std::vector<商店配置::行>{};
  // A missing table leaves candidates empty, so t is not dereferenced here. Having no candidate is
  // stored as id -1.
  商店配置::行 pick = candidates.empty() ? nullptr : t->进行商品随机(candidates);
  help.Set武器商店商品(pick ? pick->Id : -1);
  // The stamp is the start of the slot, not the time of the roll, so it falls inside the range
  // 需要重新随机 accepts until the slot ends.
  help.记录商店时间(eng::LocalFromUnix(区间, 时区()), 武器刷新Key);
  User::Instance().及时保存数据(true);
}

void 商店界面::更新武器商店界面(bool 允许刷新) {
  eng::Ref<商店界面> self(this);
  const int P = 修正周期(刷新倒计时, "");
  // UserHelp may call this to roll while it looks up the good, so the slot is computed when the
  // callback runs, not when it is made.
  auto refresh = [self, P] {
    if (self) self->刷新武器商店商品(当前区间开始(现在(), P, 时区()));
  };
  auto [row, bought] = UserHelp::Instance().Get武器商店商品(允许刷新 ? std::function<void()>(refresh) : nullptr);
  if (eng::GameObject* g = 武器商店.Get(this)) g->SetActive(row != nullptr);
  if (!row) {
    // Without a good the section is hidden and the countdown dropped; otherwise Update would set
    // the section up again on every frame once the slot had passed.
    武器目标倒计时.reset();
    return;
  }
  if (Comp宝箱* card = 武器Comp宝箱.Get(this)) {
    card->SetUp武器商店(row, bought, [self] {
      if (self) self->购买武器成功();
    });
    card->Set折扣(UserHelp::Instance().Get武器商店折扣());
  }
}

// The purchase is recorded before the redraw, which asks UserHelp again for the good and its
// bought flag.
void 商店界面::购买武器成功() {
  UserHelp::Instance().Set武器商店已购买();
  更新武器商店界面(true);
}

// ---- Daily shop -----------------------------------------------------------------------------

void 商店界面::更新每日标签() {
  if (ZanvLocalization::本地化组件txt* t = 每日剩余刷新次数.Get(this)) {
    t->Set词条ID("刷新({0})");
    t->Add参数(每日刷新次数 - UserHelp::Instance().Get当日限次(cfg::EnumText(广告目的::刷新每日商店)));
    t->刷新();
  }
}

void 商店界面::SetUp每日商店(bool 依次) {
  更新每日标签();
  const int P = 修正周期(每日倒计时, "没有刷新时间-每日");
  bool roll = false;
  const int64_t start = 检查区间(每日刷新Key, P, 每日目标倒计时, roll);
  if (roll) 刷新每日商店商品(start);
  更新每日商店界面(依次);
}

void 商店界面::刷新每日商店商品(int64_t 区间) {
  UserHelp& help = UserHelp::Instance();
  const 商店配置* t = 商店配置::Instance();
  // A missing table stores an empty list, and the stamp is still written, so the roll is not tried
  // again until the slot ends or a refresh is made by hand.
  help.Set每日商店商品(t ? t->Get有效每日商品() : std::vector<商店配置::行>{});
  help.记录商店时间(eng::LocalFromUnix(区间, 时区()), 每日刷新Key);
  for (int shelf = 2; shelf <= 商店配置::每日货架数; ++shelf)
    help.清除当日限制("购买商品次数" + cfg::EnumText(商店类型::每日商店) + std::to_string(shelf));
  // The shelf loop above starts at 2, so shelf 1 keeps its purchase count through a refresh, while
  // the later shelves and the ad voucher count start again with the new stock.
  help.清除当日限制(cfg::EnumText(广告目的::每日商店广告券));
  User::Instance().及时保存数据(true);
}

// Returns null when the pool, the template or the parent is missing, and callers then skip that
// row.
Comp宝箱* 商店界面::取卡片(eng::GameObject* parent) {
  ResourceHelp* pool = ResourceHelp::Instance();
  Comp宝箱* tpl = baseComp宝箱.Get(this);
  if (!pool || !tpl || !parent) return nullptr;
  Comp宝箱* c = pool->F创建<Comp宝箱>(卡片池, tpl, parent, false);
  if (c) {
    c->gameObject()->SetActive(true);
    // A pooled card may still be in the state that 重置(false) gave it for an earlier entrance, so
    // it is reset before use.
    c->重置(true);
  }
  return c;
}

// Cards already destroyed are skipped. Clearing the list keeps a card from being handed to the
// pool twice.
void 商店界面::回收卡片(std::vector<eng::Ref<Comp宝箱>>& cards) {
  ResourceHelp* pool = ResourceHelp::Instance();
  for (auto& r : cards)
    if (Comp宝箱* c = r.Get(); c && pool) pool->F回收(卡片池, c->gameObject(), true);
  cards.clear();
}

void 商店界面::更新每日商店界面(bool 依次) {
  eng::Ref<商店界面> self(this);
  const int P = 修正周期(每日倒计时, "");
  auto refresh = [self, P] {
    if (self) self->刷新每日商店商品(当前区间开始(现在(), P, 时区()));
  };
  auto goods = UserHelp::Instance().Get每日商店商品(refresh);
  if (eng::GameObject* g = 每日商店Obj.Get(this)) g->SetActive(goods.has_value());
  if (!goods) {
    每日目标倒计时.reset();
    return;
  }
  const bool effects = M1::Window管理器::动效();
  // Read before the loop starts filling the list, so the whole first batch of cards is collected
  // and later redraws add nothing to a filled list.
  const bool collect = 每日商店扫光材质.empty();
  // A card's purchase callback also leads here, so the card that made the call may go back to the
  // pool and be filled with another good before its own call returns.
  回收卡片(每日商店宝箱);
  std::vector<Comp宝箱*> shown;
  for (const auto& [row, discount, weapon] : *goods) {
    (void)weapon;
    if (!row) continue;
    Comp宝箱* card = 取卡片(每日商店Tran.Get(this));
    if (!card) continue;
    card->SetUp(row, [self] {
      if (self) self->SetUp每日商店(false);
    });
    card->Set折扣(discount);
    if (collect) 收集扫光(card, 每日商店扫光材质);
    // Done just for cards whose entrance follows below; a redraw after a purchase leaves them as
    // 取卡片 prepared them.
    if (依次 && effects) card->重置(false);
    每日商店宝箱.emplace_back(card);
    shown.push_back(card);
  }
  if (依次 && effects) UI动效::卡片依次出现(shown, 0.01f, "", nullptr);
  应用扫光(每日商店扫光材质);
}

// ---- Manual refresh ------------------------------------------------------------------------

void 商店界面::手动刷新武器商店() {
  const int used = UserHelp::Instance().Get当日限次(cfg::EnumText(广告目的::刷新武器商店));
  // The limit is checked before the ad plays, so the player does not watch one for a refresh that
  // cannot be given.
  if (used >= 武器刷新次数) {
    通用提示::Play2("{0}不足", {ZanvLocalization::参数值("广告次数")}, 提示类型::感叹号);
    return;
  }
  eng::Ref<商店界面> self(this);
  startup::广告Help::Instance().播放广告(
      广告目的::刷新武器商店,
      [self] {
        if (self) self->手动刷新武器商店("武器");
      },
      nullptr, 广告时效::每日);
}

void 商店界面::手动刷新每日商店() {
  const int used = UserHelp::Instance().Get当日限次(cfg::EnumText(广告目的::刷新每日商店));
  eng::Log::Info("触发手动刷=========" + std::to_string(used) + "/" + std::to_string(每日刷新次数));
  if (used >= 每日刷新次数) {
    通用提示::Play2("{0}不足", {ZanvLocalization::参数值("广告次数")}, 提示类型::感叹号);
    return;
  }
  // The ad finishes later and the window may be closed by then, so the callback holds a Ref and
  // gives up when it is empty.
  eng::Ref<商店界面> self(this);
  startup::广告Help::Instance().播放广告(
      广告目的::刷新每日商店,
      [self] {
        if (!self) return;
        eng::Log::Info("手动刷新完成=========");
        self->手动刷新武器商店("每日");
        startup::JsHelp::Js打点(startup::龙打点::商店_每日商店刷新广告次数, 0);
      },
      nullptr, 广告时效::每日);
}

// Rolls without asking 需要重新随机, since the ad has paid for new stock inside the running slot. The
// stamp is again the slot start: a refresh at 13:00 with 6-hour slots writes 12:00, and the next
// automatic roll stays at 18:00. The label is redrawn last because it shows the count of refreshes
// used. Other strings do nothing.
void 商店界面::手动刷新武器商店(const std::string& s) {
  if (s == "武器") {
    const int P = 修正周期(刷新倒计时, "");
    刷新武器商店商品(当前区间开始(现在(), P, 时区()));
    更新武器商店界面(true);
    更新武器标签();
  } else if (s == "每日") {
    const int P = 修正周期(每日倒计时, "");
    刷新每日商店商品(当前区间开始(现在(), P, 时区()));
    更新每日商店界面(true);
    更新每日标签();
  }
}

// ---- Chest shop -------------------------------------------------------------------------------

void 商店界面::SetUp宝箱商店(bool 依次) {
  const bool effects = M1::Window管理器::动效();
  const 商店宝箱数据* chests = 商店宝箱数据::Instance();
  if (!chests) return;
  User& u = User::Instance();
  auto [previous, current] = chests->Get等级S(商店宝箱数据::低级宝箱, u.exp2);
  宝箱当前等级 = current;
  // The bar spans from the previous row's threshold to the current one's. With thresholds 100 and
  // 250 and 160 experience it gets 100, 250 and 160; without a previous row it starts at 0.
  const int base = previous ? previous->升级经验 : 0;
  if (current) {
    // A remembered level of 0 means nothing has been drawn yet, so opening the window does not
    // count as a level-up.
    if (cur宝箱等级 != 0 && cur宝箱等级 != current->宝箱等级) {
      // The reward popup of the purchase that raised the level opens the
      // chest table with its level-up effect when it closes.
      M0::MyEvent& bus = M0::MyEvent::Instance();
      // Removed before it is added, so several level changes leave one registration and not one
      // per change.
      bus.RemoveEvent(M0::EventKey_商店宝箱升级事件.文本(), this, &商店界面::宝箱详情带升级特效Event);
      bus.AddEvent(M0::EventKey_商店宝箱升级事件.文本(), this, &商店界面::宝箱详情带升级特效Event);
    }
    if (经验值条* bar = 宝箱经验.Get(this)) {
      bar->Set等级详情(current->宝箱等级, static_cast<float>(base), static_cast<float>(current->升级经验),
                       static_cast<float>(u.exp2));
      // Drawn now: the bar redraws its text only while it moves.
      bar->更新进度(bar->curValue);
    }
    cur宝箱等级 = current->宝箱等级;
  }
  auto [weapon, next] = chests->Get宝箱奖励下一个奖励(UserHelp::Instance().Get宝箱商店奖励的武器());
  if (呼吸.IsActive()) 呼吸.Kill(false);
  // With no reward left the panel is hidden and the stored reward cleared, which makes
  // 宝箱直接奖励OnClick return at once.
  if (!next) {
    if (eng::GameObject* g = 宝箱商店直接奖励Obj.Get(this)) g->SetActive(false);
    宝箱直接奖励下一奖励.reset();
  } else {
    if (eng::GameObject* g = 宝箱商店直接奖励Obj.Get(this)) g->SetActive(true);
    if (奖励Help* h = 奖励Help::Instance())
      if (Comp奖励Icon* cell = 直接奖励.Get(this)) h->修改奖励Comp(cell, 奖励类型::指定武器, nullptr, 1, weapon, 1);
    const int level = current ? current->宝箱等级 : 0;
    // At level 3 with the next reward at 5 the bar shows 3 of 5. From level 5 on it is shown full
    // as 1 of 1, so a level above the target does not overrun it.
    const bool ready = level >= next->宝箱等级;
    if (进度条* bar = 奖励进度.Get(this)) {
      if (ready) bar->Set进度(1, 1);
      else bar->Set进度(level, next->宝箱等级);
    }
    eng::GameObject* breathe = 宝箱商店直接奖励呼吸提示.Get(this);
    if (breathe) {
      // The killed pulse may have stopped anywhere between 1 and 1.08, so the scale is restored
      // before a new one starts from it.
      breathe->transform().set_localScale({1, 1});
      if (ready) {
        呼吸 = eng::DOScale(breathe->transform(), 1.08f, 0.6f);
        呼吸.SetLoops(-1, eng::LoopType::Yoyo).SetUpdate(true).SetLink(breathe);
      }
    }
    if (eng::GameObject* g = 奖励提示文本.Get(this)) g->SetActive(ready);
    宝箱直接奖励下一奖励 = next;
  }
  const 商店配置* shop = 商店配置::Instance();
  std::vector<Comp宝箱*> shown;
  if (shop) {
    size_t i = 0;
    eng::Ref<商店界面> self(this);
    for (const auto& row : shop->GetData()) {
      if (row->商店类型 != 商店类型::宝箱商店) continue;
      // Chest rows take the window's fixed cards in table order; rows beyond the number of cards
      // are not shown. An empty card reference still uses up its row.
      if (i >= 宝箱商店.size()) break;
      Comp宝箱* card = 宝箱商店[i++].Get(this);
      if (!card) continue;
      // The redraw after a chest purchase is also where a raised level is noticed, through the
      // comparison with cur宝箱等级 above.
      card->SetUp(row, [self] {
        if (self) self->SetUp宝箱商店(false);
      });
      card->Set折扣(10);
      if (effects && 依次) card->重置(false);
      shown.push_back(card);
    }
  }
  if (effects && 依次) UI动效::卡片依次出现(shown, 0.03f, "", nullptr);
}

void 商店界面::宝箱直接奖励OnClick() {
  if (!宝箱直接奖励下一奖励) return;
  const int level = 宝箱当前等级 ? 宝箱当前等级->宝箱等级 : 0;
  // Levels are compared, not row ids: the high chest's rows carry ids
  // above every low-chest row.
  if (level >= 宝箱直接奖励下一奖励->宝箱等级) {
    const int weapon = 宝箱直接奖励下一奖励->直接获得武器;
    auto row = std::make_shared<奖励Data>();
    // Ownership is asked before the grant, as the grant itself can change the answer. A weapon
    // already owned becomes 2 of its shards; otherwise the weapon itself is given once.
    if (UserHelp::Instance().Get拥有武器(weapon)) {
      row->奖励类型 = 奖励类型::选定武器碎片;
      row->item = weapon;
      row->Count = 2;
    } else {
      row->奖励类型 = 奖励类型::指定武器;
      row->item = weapon;
      row->Count = 1;
    }
    std::vector<Comp奖励Icon*> cells;
    {
      // The claim mark goes with the grant: a kill between them would let it be claimed again.
      M1::存档合并 whole;
      if (奖励Help* h = 奖励Help::Instance()) cells = h->getreward({row}, 1.f, true, true, false);
      UserHelp::Instance().Set宝箱商店奖励的武器(weapon);
      User::Instance().及时保存数据(true);
    }
    M1::Window管理器* mgr = M1::Window管理器::Instance();
    // The window opens after the merged write has ended, so the reward does not depend on the
    // popup. If the popup cannot open, nobody takes over the icons and they are recycled here.
    if (奖励弹窗* w = mgr ? mgr->OpenWindow<奖励弹窗>() : nullptr) {
      w->SetUp(cells);
    } else {
      for (Comp奖励Icon* c : cells)
        if (c) c->回收();
    }
    // Moves the panel on to the following reward, or hides it when this was the last.
    SetUp宝箱商店(false);
    return;
  }
  通用提示::Play("宝箱等级达到{0}级可领取", {宝箱直接奖励下一奖励->宝箱等级}, 提示类型::锁);
  if (宝箱商店.size() >= 2) {
    // Stops a pulse still running from an earlier press, so two do not work on the same button.
    // The second chest card is the one that pulses as a hint.
    if (提醒宝箱.IsActive()) 提醒宝箱.Kill(false);
    if (Comp宝箱* c = 宝箱商店[1].Get(this)) 提醒宝箱 = c->按钮呼吸3次();
  }
}

void 商店界面::宝箱详情OnCLick() {
  M1::Window管理器* mgr = M1::Window管理器::Instance();
  if (宝箱奖励说明* w = mgr ? mgr->OpenWindow<宝箱奖励说明>() : nullptr) w->SetUp(false);
}

void 商店界面::宝箱详情带升级特效Event() {
  M1::Window管理器* mgr = M1::Window管理器::Instance();
  if (宝箱奖励说明* w = mgr ? mgr->OpenWindow<宝箱奖励说明>() : nullptr) w->SetUp(true);
}

// ---- Coin shop ----------------------------------------------------------------------------------

void 商店界面::SetUp金币商店() {
  const bool collect = 金币商店扫光材质.empty();
  回收卡片(金币商店宝箱);
  const 商店配置* shop = 商店配置::Instance();
  std::vector<Comp宝箱*> shown;
  eng::Ref<商店界面> self(this);
  // The table is tested in the loop condition, so without it the old cards are still recycled and
  // the section stays empty. A shelf with no row is skipped.
  for (int shelf = 1; shelf <= 3 && shop; ++shelf) {
    商店配置::行 row = shop->Get金币商店商品(shelf);
    if (!row) continue;
    Comp宝箱* card = 取卡片(金币商店Tran.Get(this));
    if (!card) continue;
    card->SetUp(row, [self] {
      if (self) self->SetUp金币商店();
    });
    card->Set折扣(10);
    if (collect) 收集扫光(card, 金币商店扫光材质);
    金币商店宝箱.emplace_back(card);
    shown.push_back(card);
  }
  应用扫光(金币商店扫光材质);
  // There is no 依次 flag here, so the entrance plays after a coin purchase as well.
  if (M1::Window管理器::动效()) {
    for (Comp宝箱* c : shown) c->重置(false);
    UI动效::卡片依次出现(shown, 0.03f, "", nullptr);
  }
}

// ---- Sweep light -----------------------------------------------------------------------------------

void 商店界面::收集扫光(Comp宝箱* card, std::vector<std::shared_ptr<eng::Material>>& list) {
  if (!间隔扫光 || !card) return;
  // The sweep image is looked up by name under the card's first child, so moving or renaming it in
  // the card's layout ends in the warning below.
  eng::GameObject* first = card->gameObject()->childCount() > 0 ? card->gameObject()->GetChild(0) : nullptr;
  eng::GameObject* sweep = first ? first->FindChild("透明扫光") : nullptr;
  if (!sweep) {
    eng::Log::Warning("找不到名为'透明扫光'的子物体");
    return;
  }
  auto* image = sweep->GetComponent<eng::Image>();
  if (!image) {
    eng::Log::Warning("找不到Renderer组件");
    return;
  }
  // Each image gets its own copy of the material, because 应用扫光 writes a different offset into
  // each; with a shared one the last offset written would apply to every card.
  auto copy = image->material() ? std::make_shared<eng::Material>(*image->material()) : std::make_shared<eng::Material>();
  image->set_material(copy);
  list.push_back(copy);
}

void 商店界面::应用扫光(std::vector<std::shared_ptr<eng::Material>>& list) {
  if (!间隔扫光) return;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]) list[i]->SetFloat("_GlowTimeOffset", static_cast<float>(i + 1) * 间隔时间);
}

void 商店界面::调试扫光间隔(float 间隔) {
  间隔时间 = 间隔;
  应用扫光(每日商店扫光材质);
  应用扫光(金币商店扫光材质);
}

// ---- Section jump ------------------------------------------------------------------------------------

void 商店界面::执行跳转滚动区域() {
  eng::ScrollRect* scroll = scrollRect.Get(this);
  if (!scroll) return;
  // When no section has the requested name, 滚动目标 keeps its earlier value and the scroll goes
  // there.
  for (const auto& s : 滚动区间列表)
    if (s.目标 && cfg::EnumText(s.目标滚动区) == 滚动区域跳转区域名称) {
      滚动目标 = s.目标;
      break;
    }
  eng::RectTransform* target = 滚动目标.Get();
  eng::RectTransform* content = scroll->content();
  eng::RectTransform* viewport = scroll->viewport();
  if (target && content && viewport) {
    // a is the distance from the content's top to the target's top, which holds for a centred
    // pivot and a position measured from the top edge. With y = -900 and height 400 it is 700.
    // Content of 3000 in a viewport of 1000 gives b = 2000, so r is 0.35 and the position 0.65,
    // where 1 is the top.
    const float a = std::fabs(target->gameObject()->transform().localPosition().y) - 0.5f * target->rect().height;
    const float b = content->rect().height - viewport->rect().height;
    float position = 1.f;
    // Content no taller than the viewport cannot scroll, so the position stays 1 and the division
    // by b is avoided.
    if (b > 0) {
      const float r = a / b;
      position = r < 0 ? 1.f : 1.f - std::clamp(r, 0.f, 1.f);
    }
    scroll->set_verticalNormalizedPosition(position);
    eng::Log::Info("即将滚动到位置：" + std::to_string(position) + " (targetTopFromTop:" + std::to_string(a) +
                   ", scrollableHeight:" + std::to_string(b) + ")");
  }
  // The request is used up even when no target was found, so a later call does not repeat the old
  // jump.
  滚动区域跳转区域名称.clear();
}
