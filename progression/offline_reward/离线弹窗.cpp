/*
 * Turns the time since a stored stamp into a multiplier on a level's sweep reward, shows that
 * reward and the plain sweep reward as pooled icon cells, and pays them out on a press. Opening
 * reads the stamp, settles whether the cap is reached and builds the cells; from then on Update
 * keeps the time text running and rebuilds at intervals. The window holds the cells in its two
 * lists until 回收格子 hands them back, so a rebuild has to begin with that call. Claims and sweeps
 * put the grant and its record into one 存档合并 scope and refresh the labels afterwards.
 */
#include "progression/offline_reward/离线弹窗.h"

#include <algorithm>
#include <utility>

#include "battle/neighbours/体力弹窗接口.h"
#include "config/level_tables/关卡结算奖励.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "net/neighbours/主界面接口.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/广告目的.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/tasks/任务管理器.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/host_bridge/JsHelp.h"
#include "ui/widgets/Comp奖励Icon.h"
#include "ui/widgets/广告改变Button.h"

ENG_REGISTER_COMPONENT(离线弹窗)

namespace {
using 文本引用 = 场景引用<ZanvLocalization::本地化组件txt>;
using 物体引用 = 场景引用<eng::GameObject>;

// A missing object or an object without a GameButton is passed over, so a template may leave out a
// button.
void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}

void 显示(eng::GameObject* g, bool on) {
  if (!g) return;
  g->SetActive(on);
  g->transform().set_localScale({1, 1});
}

std::string 计数(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

// Offset in seconds for turning Unix time into the local text of the stamp; 0 when there is no
// Boot.
int 时差() {
  M0::Boot* b = M0::Boot::Instance();
  return b ? b->GetNow().utcOffsetSeconds : 0;
}
}  // namespace

// Copies the template's settings and rebinds the scene references through ForCopy. The runtime
// members are left out on purpose of ownership: the copy starts with empty cell lists and cannot
// hand back cells that the source window holds.
离线弹窗::离线弹窗(const 离线弹窗& o)
    : BaseWindow(o),
      扫荡奖励组(场景引用<eng::GridLayoutGroup>::ForCopy(o.扫荡奖励组, o)),
      离线奖励组(场景引用<eng::GridLayoutGroup>::ForCopy(o.离线奖励组, o)),
      框大小(o.框大小),
      收益节点(物体引用::ForCopy(o.收益节点, o)),
      扫荡奖励节点(物体引用::ForCopy(o.扫荡奖励节点, o)),
      视频限制(o.视频限制),
      体力限制(o.体力限制),
      一次体力消耗(o.一次体力消耗),
      当前时间(文本引用::ForCopy(o.当前时间, o)),
      视频观看次数(文本引用::ForCopy(o.视频观看次数, o)),
      扫荡次数(文本引用::ForCopy(o.扫荡次数, o)),
      MaxH(o.MaxH),
      更新秒数(o.更新秒数),
      每分钟更新(o.每分钟更新),
      体力扫荡Obj(物体引用::ForCopy(o.体力扫荡Obj, o)),
      视频扫荡Obj(物体引用::ForCopy(o.视频扫荡Obj, o)),
      NoTimeObj(物体引用::ForCopy(o.NoTimeObj, o)),
      广告改变按钮(场景引用<广告改变Button>::ForCopy(o.广告改变按钮, o)),
      领取按钮(物体引用::ForCopy(o.领取按钮, o)),
      关闭按钮(物体引用::ForCopy(o.关闭按钮, o)) {}

// Without a Boot the context's own clock stands in. Both branches give Unix seconds, so a stamp
// can be compared with either.
int64_t 离线弹窗::现在() {
  M0::Boot* b = M0::Boot::Instance();
  return b ? b->Getlong精准时间() : eng::Context::Current().clock().UnixSeconds();
}

void 离线弹窗::Awake() {
  BaseWindow::Awake();
  // The listeners hold a Ref and test it, because a press may arrive when the window is already
  // gone.
  eng::Ref<离线弹窗> self(this);
  按下(领取按钮.Get(this), [self] {
    if (self) self->离线奖励OnClick();
  });
  按下(体力扫荡Obj.Get(this), [self] {
    if (self) self->体力扫荡();
  });
  按下(视频扫荡Obj.Get(this), [self] {
    if (self) self->视频扫荡();
  });
  按下(NoTimeObj.Get(this), [self] {
    if (self) self->NoTimesOnClick();
  });
  按下(关闭按钮.Get(this), [self] {
    if (self) self->CloseWindow();
  });
  // The same purpose is passed to 播放广告 in 视频扫荡; the two have to stay equal for the button to check
  // the ad it starts.
  if (广告改变Button* ad = 广告改变按钮.Get(this)) ad->cur目的 = 广告目的::离线扫荡;
}

void 离线弹窗::倒计时Init() {
  User& u = User::Instance();
  const int64_t now = 现在();
  const std::optional<eng::LocalDateTime> t = u.Get记录时间(离线Key, true);
  user记录 = t ? eng::UnixFromLocal(*t) : now;
  if (!t) {
    // A first opening starts the period now, on the game clock.
    u.记录精准时间(离线Key, User::时间文本(eng::LocalFromUnix(now, 时差())));
  } else if (user记录 > now) {
    // A stamp ahead of the clock (the clock was set back): no time has
    // accumulated until the clock passes it again. The stamp is kept, so
    // setting the clock back and forth never pays the same hours twice.
    eng::Log::Info("离线时间在未来，未累计时间");
  }
  // Starts a new refresh interval. Update relies on this: without the reset, curt would stay above
  // 更新秒数 and the cells would be rebuilt every frame.
  curt = 0;
}

// A stamp 100 seconds ahead of the clock gives 0 here, not -100, so the multiplier cannot become
// negative.
int64_t 离线弹窗::已离线秒数() const { return std::max<int64_t>(现在() - user记录, 0); }

void 离线弹窗::显示时间() {
  ZanvLocalization::本地化组件txt* t = 当前时间.Get(this);
  if (!t) return;
  if (最大收益)
    t->Text("08:00:00");
  else
    t->Text(Common::MToString(TimeSpan::FromSeconds(static_cast<double>(已离线秒数())), "00:00:00"));
}

void 离线弹窗::OpenWindow() {
  BaseWindow::OpenWindow();
  倒计时Init();
  // The comparison is strict: with MaxH 8, 28800 seconds still counts as running and 28801 is
  // capped. It must follow 倒计时Init, which sets user记录, and precede 显示时间, which reads the flag.
  最大收益 = 已离线秒数() > static_cast<int64_t>(MaxH) * 3600;
  显示时间();
  SetUp();
}

void 离线弹窗::CloseWindow() {
  回收格子();
  BaseWindow::CloseWindow();
}

// One hour is worth an eighth of the sweep reward, counted in fractions of a minute and held at
// MaxH. With MaxH 8, 4 hours give 240 / 60 * 0.125 = 0.5 and 8 hours or more give 1. With 每分钟更新
// off the share is 0, so no preview cell is built and a claim grants nothing.
float 离线弹窗::几倍奖励() const {
  if (!每分钟更新) return 0;
  const double minutes = static_cast<double>(已离线秒数()) / 60.0;
  return static_cast<float>(std::min(minutes, static_cast<double>(MaxH) * 60.0) / 60.0 * 0.125);
}

// Gathers the levels of the previous chapter followed by those of the current one, then searches
// from the back. In chapter 3 the last level of chapter 3 is tested first and the first level of
// chapter 2 last. Chapter numbers below 1 are read as 1.
关卡Data* 离线弹窗::Get当前奖励关卡() const {
  const 关卡配置* table = 关卡配置::Instance();
  if (!table) return nullptr;
  const int chapter = User::Instance().Level进度1;
  std::vector<关卡配置::行> candidates;
  if (chapter <= 1) {
    candidates = table->Get章节3关(std::max(chapter, 1));
    const auto again = candidates;
    candidates.insert(candidates.end(), again.begin(), again.end());
  } else {
    candidates = table->Get章节3关(chapter - 1);
    const auto own = table->Get章节3关(chapter);
    candidates.insert(candidates.end(), own.begin(), own.end());
  }
  const UserHelp& help = UserHelp::Instance();
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
    if (*it && help.完成该关卡((*it)->关卡序号)) return it->get();
  // Nothing in the list is cleared yet, as for a new player: the first level of the current
  // chapter serves as the base.
  const auto own = table->Get章节3关(std::max(chapter, 1));
  return own.empty() ? nullptr : own.front().get();
}

// Clearing the lists matters as much as the hand-back: it prevents a second return of the same
// cell, and a running 奖励依次出现 sees from it that its cells are gone.
void 离线弹窗::回收格子() {
  for (Comp奖励Icon* c : all奖励)
    if (c) c->回收();
  for (Comp奖励Icon* c : 扫荡奖励)
    if (c) c->回收();
  all奖励.clear();
  扫荡奖励.clear();
}

namespace {
// The preview rows of the level's sweep reward; a row naming a weapon's
// fragments shows as fragments of that weapon's quality, a weapon without
// a table row gives no row.
std::vector<std::pair<奖励类型, 奖励Data>> 预览行(const 关卡Data* level, bool 随机装备) {
  std::vector<std::pair<奖励类型, 奖励Data>> out;
  const 关卡结算奖励* table = 关卡结算奖励::Instance();
  if (!level || !table) return out;
  for (const auto& r : table->Get奖励内容(level->Get扫荡(), level->章节, true)) {
    if (!r) continue;
    // The row is copied because its kind and item are rewritten below and the table's row must
    // stay as it is.
    奖励Data row = *r;
    if (随机装备 && row.奖励类型 == 奖励类型::装备碎片) row.奖励类型 = 奖励类型::随机装备碎片;
    奖励类型 kind = row.奖励类型;
    if (kind == 奖励类型::选定武器碎片) {
      const 武器单独配置* weapons = 武器单独配置::Instance();
      const 武器单独Data* w = weapons ? weapons->Find(row.item) : nullptr;
      const std::optional<武器品质枚举> q = w ? w->Get品质() : std::nullopt;
      if (!q) continue;
      kind = 奖励类型::随机武器碎片;
      row.奖励类型 = kind;
      // From here item holds a quality number instead of a weapon ID, which is what 修改奖励Comp
      // expects for 随机武器碎片 when it picks picture and frame.
      row.item = static_cast<int>(*q);
    }
    out.emplace_back(kind, row);
  }
  return out;
}
}  // namespace

// Rebuilds both previews. The cell size is chosen after both lists are filled, since either one
// can force the smaller size on both grids.
void 离线弹窗::SetUp() {
  const 关卡Data* level = Get当前奖励关卡();
  回收格子();
  奖励Help* help = 奖励Help::Instance();
  const float m = 几倍奖励();
  // Rows whose scaled count truncates to 0 give no cell. After 30 minutes m is 0.0625, so without
  // a bonus a row of 10 gives 0.625 and is absent; after an hour it gives 1.25 and shows 1.
  if (help)
    for (const auto& [kind, row] : 预览行(level, true))
      if (Comp奖励Icon* c = help->离线奖励预设Comp(kind, row, m)) {
        if (eng::GameObject* node = 收益节点.Get(this)) c->gameObject()->SetParent(node, false);
        all奖励.push_back(c);
      }
  扫荡计数();
  扫荡预设奖励();
  const float c = all奖励.size() > 5 || 扫荡奖励.size() > 5 ? 150.f : 180.f;
  框大小 = {c, c};
  if (eng::GridLayoutGroup* g = 离线奖励组.Get(this)) g->cellSize = 框大小;
  if (eng::GridLayoutGroup* g = 扫荡奖励组.Get(this)) g->cellSize = 框大小;
  奖励依次出现(eng::Ref<离线弹窗>(this), true).Forget();
}

// Stamina sweeps come first, the ad button appears when they are used up, and NoTimeObj replaces
// both at the end. With limits 30 and 2, c = 30 and b = 1, the ad button is shown, 视频观看次数 reads
// 1/32 and 扫荡次数 reads 2/32.
void 离线弹窗::扫荡计数() {
  const UserHelp& help = UserHelp::Instance();
  const int b = help.Get当日限次(视频扫荡Key);
  const int c = help.Get当日限次(体力扫荡Key);
  const int total = 体力限制 + 视频限制;
  显示(体力扫荡Obj.Get(this), c < 体力限制);
  显示(视频扫荡Obj.Get(this), c >= 体力限制 && b < 视频限制);
  显示(NoTimeObj.Get(this), b + c >= total);
  // The two labels keep their template texts; the counts are their parameter.
  for (auto [t, n] : {std::pair{视频观看次数.Get(this), total - b - c}, std::pair{扫荡次数.Get(this), total - c}})
    if (t) {
      t->Clear参数();
      t->Add参数(计数(n, total), false);
      t->刷新();
    }
}

// Shows one full sweep at multiplier 1, independent of the time away. It appends to 扫荡奖励 and does
// not empty it, so 回收格子 must have run before.
void 离线弹窗::扫荡预设奖励() {
  const 关卡Data* level = Get当前奖励关卡();
  奖励Help* help = 奖励Help::Instance();
  if (help)
    for (const auto& [kind, row] : 预览行(level, false))
      if (Comp奖励Icon* c = help->离线奖励预设Comp(kind, row, 1)) {
        if (eng::GameObject* node = 扫荡奖励节点.Get(this)) c->gameObject()->SetParent(node, false);
        扫荡奖励.push_back(c);
      }
  奖励依次出现(eng::Ref<离线弹窗>(this), false).Forget();
}

// Static and given a Ref, because the window can be destroyed during a wait. With effects switched
// off it leaves at once and the cells stay visible as built.
eng::Task<> 离线弹窗::奖励依次出现(eng::Ref<离线弹窗> self, bool 离线) {
  if (!M1::Window管理器::动效()) co_return;
  // A copy, since a rebuild during the waits clears and refills the member list.
  const std::vector<Comp奖励Icon*> cells = 离线 ? self->all奖励 : self->扫荡奖励;
  for (Comp奖励Icon* c : cells)
    if (c) c->gameObject()->SetActive(false);
  for (Comp奖励Icon* c : cells) {
    co_await eng::WaitSecondsRealtime(0.1f);
    if (!self) co_return;
    // The list is looked up again after the wait, and c is not touched before it is found there: a
    // cell handed back to the pool may already be in use elsewhere.
    const auto& now = 离线 ? self->all奖励 : self->扫荡奖励;
    // A rebuild while the cells appear hands them back; those are not shown.
    if (std::find(now.begin(), now.end(), c) == now.end()) co_return;
    c->gameObject()->SetActive(true);
    c->执行动画(nullptr);
  }
}

void 离线弹窗::Update() {
  // At the cap neither the text nor the reward can change any more, so nothing runs until a claim
  // or a new opening resets the flag.
  if (!isOpen || 最大收益) return;
  // The cap was passed while the window is open: one last rebuild shows the full multiplier, and
  // the flag set here keeps it from repeating.
  if (已离线秒数() > static_cast<int64_t>(MaxH) * 3600) {
    最大收益 = true;
    显示时间();
    SetUp();
    return;
  }
  显示时间();
  // A 更新秒数 of 0 or less switches the periodic rebuild off; the time text still runs.
  if (更新秒数 > 0) {
    curt += eng::Context::Current().time().deltaTime();
    if (curt >= static_cast<float>(更新秒数)) {
      倒计时Init();
      SetUp();
    }
  }
}

void 离线弹窗::离线奖励OnClick() {
  const 关卡Data* level = Get当前奖励关卡();
  奖励Help* help = 奖励Help::Instance();
  if (!level || !help) return;
  bool granted = false;
  {
    // The reward and the restarted period reach storage together: a stop
    // in between can neither pay twice nor stamp without paying.
    M1::存档合并 whole;
    // 几倍奖励 reads user记录, which keeps the old start until 倒计时Init below, so the claim is paid for
    // the whole elapsed time.
    granted = help->离线奖励获得奖励弹出弹窗(level->Get扫荡(), 几倍奖励(), level->章节);
    if (granted) {
      User& u = User::Instance();
      u.记录精准时间(离线Key, User::时间文本(eng::LocalFromUnix(现在(), 时差())));
    }
  }
  // An empty grant, for instance right after a claim, leaves the stamp alone and the accumulated
  // time goes on counting.
  if (!granted) return;
  // The cap is cleared with the claim, so the clock and the refresh run again.
  最大收益 = false;
  倒计时Init();
  显示时间();
  SetUp();
  eng::Seam<主界面接口>::Get().更新离线记录时间();
}

void 离线弹窗::体力扫荡() {
  UserHelp& help = UserHelp::Instance();
  // The handler checks the day's limit itself: the hidden button is not a guard.
  if (help.Get当日限次(体力扫荡Key) >= 体力限制) {
    NoTimesOnClick();
    return;
  }
  // Read before paying, as the report at the end needs the balances on both sides of the cost.
  const int before = help.Get货币(货币枚举::体力);
  bool paid = false;
  {
    M1::存档合并 whole;
    paid = help.消耗货币(货币枚举::体力, 一次体力消耗);
    if (paid) 扫荡一次(false);
  }
  // Too little stamina: the popup gets this handler as its callback, so a retry passes the daily
  // limit and the payment again from the start.
  if (!paid) {
    eng::Ref<离线弹窗> self(this);
    eng::Seam<体力弹窗接口>::Get().SetUp([self] {
      if (self) self->体力扫荡();
    });
    return;
  }
  if (startup::GameApp* app = startup::GameApp::Instance())
    app->自定义资源变化(3, startup::资源变化原因::sweep_consume, -一次体力消耗, before, before - 一次体力消耗);
}

void 离线弹窗::视频扫荡() {
  if (UserHelp::Instance().Get当日限次(视频扫荡Key) >= 视频限制) {
    NoTimesOnClick();
    return;
  }
  // The sweep runs in the ad's callback, which may come after the window is gone; then nothing is
  // granted here.
  eng::Ref<离线弹窗> self(this);
  startup::广告Help::Instance().播放广告(
      广告目的::离线扫荡,
      [self] {
        if (!self) return;
        self->扫荡一次(true);
        startup::JsHelp::Js打点(startup::龙打点::扫荡_广告次数, 1);
      },
      nullptr, 广告时效::每日);
}

void 离线弹窗::扫荡一次(bool 视频) {
  UserHelp& help = UserHelp::Instance();
  // Gold and fragments are noted before the grant; the reports at the end are made from the
  // difference, because the random draws are not known in advance.
  const int goldBefore = help.Get货币(货币枚举::金币);
  const int fragBefore = help.一共多少武器碎片();
  const 关卡Data* level = Get当前奖励关卡();
  奖励Help* grant = 奖励Help::Instance();
  if (!level || !grant) return;
  std::vector<Comp奖励Icon*> cells;
  {
    // The sweep's reward, its day counter and its task progress in one save.
    M1::存档合并 whole;
    // The -1 means no claim-once record, so the sweep can be repeated; the daily limits are
    // checked by the callers.
    cells = grant->获得关卡阶段奖励(level->Get扫荡(), -1, 1, true, true, level->章节);
    if (!视频) help.当日保存限次(体力扫荡Key);
    Task数据::Instance().添加每日任务进度("完成{0}次扫荡", 1);
    User::Instance().及时保存数据(true);
  }
  if (任务管理器* tasks = 任务管理器::Instance()) tasks->更新任务进度(10017, 1);
  // The popup takes over the cells. If it cannot be opened they go back to the pool here, since no
  // list of this window holds them.
  if (M1::Window管理器* wm = M1::Window管理器::Instance()) {
    if (奖励弹窗* w = wm->OpenWindow<奖励弹窗>())
      w->SetUp(cells);
    else
      for (Comp奖励Icon* c : cells)
        if (c) c->回收();
  }
  扫荡计数();
  if (广告改变Button* ad = 广告改变按钮.Get(this)) ad->更新检查条件();
  if (startup::GameApp* app = startup::GameApp::Instance()) {
    const int gold = help.Get货币(货币枚举::金币);
    const int frag = help.一共多少武器碎片();
    if (gold > goldBefore) app->自定义资源变化(1, startup::资源变化原因::level_sweep, gold - goldBefore, goldBefore, gold);
    if (frag > fragBefore) app->自定义资源变化(4, startup::资源变化原因::sweep, frag - fragBefore, fragBefore, frag);
  }
}

void 离线弹窗::NoTimesOnClick() { 通用提示::Play("今日次数已用完", 提示类型::感叹号); }
