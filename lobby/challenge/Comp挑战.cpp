/*
 * Fills a dungeon card from its table row and runs its two actions, entering a battle and sweeping
 * for rewards after an ad. SetUp stores the row and draws the card; 挑选难度 then applies the chosen
 * difficulty and the lock state. Daily counts live in UserHelp under keys made from the row's id,
 * and both the display and the action checks read them from there. Entering is a coroutine that
 * outlives the lobby scene, so it holds a weak reference to the card and copies what it needs
 * before the switch.
 */
#include "lobby/challenge/Comp挑战.h"

#include <algorithm>
#include <exception>

#include "battle/战场管理.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/多语言文本.h"
#include "config/neighbours/美术资源接口.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "lobby/challenge/挑战界面.h"
#include "lobby/main_screen/关卡资源准备.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/host_bridge/JsHelp.h"
#include "startup/loading/加载管理.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(Comp挑战)

namespace {

// Accepts null, so callers can pass an unset reference straight through.
void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

const char* const k难度名[] = {"普通", "困难", "噩梦"};

// Rebinds a list of references to the component o is being copied into, entry by entry, keeping
// the order that the difficulty index relies on.
template <class T>
std::vector<场景引用<T>> 拷贝(const std::vector<场景引用<T>>& v, const eng::Component& o) {
  std::vector<场景引用<T>> out;
  for (const auto& r : v) out.push_back(场景引用<T>::ForCopy(r, o));
  return out;
}

}  // namespace

// curData, 奖励Icons and 倒计时刷新 are left out of the list and start at their defaults: a copy has no
// row and owns none of the template's icons until SetUp runs.
#define COPY_REF(f) f(decltype(f)::ForCopy(o.f, o))
Comp挑战::Comp挑战(const Comp挑战& o)
    : eng::Component(o),
      COPY_REF(Title),
      COPY_REF(说明),
      COPY_REF(倒计时),
      COPY_REF(剩余次数),
      COPY_REF(剩余次数2),
      COPY_REF(奖励节点),
      副本关卡(o.副本关卡),
      COPY_REF(普通背景),
      COPY_REF(顶部背景),
      锁链图片(拷贝(o.锁链图片, o)),
      当前难度图片(拷贝(o.当前难度图片, o)),
      当前难度(o.当前难度),
      List难度选择(拷贝(o.List难度选择, o)),
      List难度选择灰色(拷贝(o.List难度选择灰色, o)),
      COPY_REF(难度选择),
      COPY_REF(扫荡功能),
      COPY_REF(镇压按钮),
      COPY_REF(解锁按钮),
      COPY_REF(灰色扫荡),
      COPY_REF(正常扫荡),
      COPY_REF(灰色镇压),
      COPY_REF(正常镇压),
      COPY_REF(text第几关解锁),
      COPY_REF(当前难度文字),
      Param(o.Param) {}
#undef COPY_REF

void Comp挑战::Awake() {
  // The listeners hold a Ref instead of a bare this, and test it before the call, so a click that
  // arrives after the card is gone does nothing.
  eng::Ref<Comp挑战> self(this);
  auto wire = [&](const std::string& path, std::function<void(Comp挑战&)> fn) {
    eng::GameObject* g = gameObject()->FindChild("内容/" + path);
    if (auto* b = g ? g->GetComponent<M0::GameButton>() : nullptr)
      b->GetEvent().AddListener([self, fn] {
        if (self) fn(*self.Get());
      });
  };
  wire("按钮区/镇压按钮/正常镇压", [](Comp挑战& c) { c.进入关卡(); });
  // The grey button runs the same handler as the normal one; the handler itself checks the count
  // and tells the player why it refuses.
  wire("按钮区/镇压按钮/灰色镇压", [](Comp挑战& c) { c.进入关卡(); });
  wire("按钮区/扫荡功能/正常扫荡", [](Comp挑战& c) { c.扫荡功能Onclick(); });
  wire("按钮区/扫荡功能/灰色扫荡", [](Comp挑战& c) { c.扫荡功能Onclick(); });
  wire("按钮区/解锁按钮/未解锁", [](Comp挑战& c) { c.直接提示(); });
  wire("难度按钮", [](Comp挑战& c) {
    eng::GameObject* picker = c.难度选择.Get(&c);
    // Toggles: an open picker closes, and a closed or absent one is asked to open.
    c.发起难度选择(!(picker && picker->activeSelf()));
  });
  for (int i = 0; i < 3; ++i)
    wire("picker/难度选择/难度" + std::to_string(i), [i](Comp挑战& c) {
      c.挑选难度(i);
      c.发起难度选择(false);
    });
}

void Comp挑战::Update() {
  // The countdown follows the clock while the card shows.
  倒计时刷新 -= eng::Context::Current().time().unscaledDeltaTime();
  if (倒计时刷新 > 0) return;
  倒计时刷新 = 1.f;
  if (eng::Text* t = 倒计时.Get(this)) t->set_text(Common::今天倒计时());
}

// Without a row the used and remaining counts are both 0, so the checks on what is left refuse.
int Comp挑战::已用次数() const { return curData ? UserHelp::Instance().Get当日限次(次数键(curData->id)) : 0; }
int Comp挑战::已用扫荡() const { return curData ? UserHelp::Instance().Get当日限次(扫荡键(curData->id)) : 0; }
int Comp挑战::剩余挑战() const { return curData ? curData->每日挑战次数 - 已用次数() : 0; }
int Comp挑战::剩余扫荡() const { return curData ? curData->广告扫荡次数 - 已用扫荡() : 0; }

关卡Data* Comp挑战::关卡行() const {
  const 关卡配置* table = 关卡配置::Instance();
  return table ? table->FindId(副本关卡) : nullptr;
}

// The difficulty is an offset on the dungeon's base level: base 10000 at difficulty 1 asks about
// level 10001.
bool Comp挑战::当前难度已通关() const { return UserHelp::Instance().完成关卡(副本关卡 + 当前难度); }

void Comp挑战::SetUp(const 挑战玩法Data& data, bool 是否是顶部) {
  副本关卡 = data.副本关卡;
  // Keeps a pointer, not a copy, so the row must outlive the card's use of it.
  curData = &data;
  if (auto* t = Title.Get(this)) {
    t->Set词条ID(data.title);
    t->刷新();
  }
  if (auto* t = 说明.Get(this)) {
    t->Set词条ID(data.说明);
    t->刷新();
  }
  倒计时刷新 = 0;
  if (eng::Text* t = 倒计时.Get(this)) t->set_text(Common::今天倒计时());
  更新挑战次数();
  // Switches the backgrounds when both exist; with one missing, the other stays as it is rather
  // than being hidden with nothing in its place.
  if (普通背景.Get(this) && 顶部背景.Get(this)) {
    显示(普通背景.Get(this), !是否是顶部);
    显示(顶部背景.Get(this), 是否是顶部);
  }
  // SetUp can run again on the same card, from the pool or through 隔天触发, so the old icons go back
  // before new ones are added.
  回收奖励();
  if (const 挑战玩法数据* table = 挑战玩法数据::Instance()) {
    奖励Help* help = 奖励Help::Instance();
    eng::GameObject* parent = 奖励节点.Get(this);
    for (const auto& row : table->Get奖励内容(副本关卡)) {
      if (!row) continue;
      Comp奖励Icon* cell = help ? help->离线奖励预设Comp(row->奖励类型, *row, 1) : nullptr;
      if (!cell) continue;
      if (parent) cell->gameObject()->SetParent(parent, false);
      cell->gameObject()->SetActive(true);
      if (auto* r = cell->gameObject()->GetComponent<eng::RectTransform>()) r->set_sizeDelta({160, 160});
      cell->执行动画(nullptr);
      奖励Icons.push_back(cell);
    }
  }
  if (!锁链图片.empty()) {
    for (auto& c : 锁链图片) 显示(c.Get(this), false);
    // The upper end is excluded: three pictures give 0, 1 or 2. The empty check above matters
    // because Range(0, 0) returns 0, which would index an empty list.
    const int k = eng::Context::Current().random().Range(0, static_cast<int>(锁链图片.size()));
    显示(锁链图片[static_cast<size_t>(k)].Get(this), true);
  }
  // Comes last because it also sets the sweep and lock controls from the level row, for the
  // difficulty the card already had.
  挑选难度(当前难度);
}

void Comp挑战::回收奖励() {
  for (Comp奖励Icon* c : 奖励Icons)
    if (c) c->回收();
  // The list holds raw pointers, so it is emptied once the icons are handed back; a second call
  // then returns nothing twice.
  奖励Icons.clear();
}

void Comp挑战::显示剩余(场景引用<ZanvLocalization::本地化组件txt>& ref, int n) {
  if (auto* t = ref.Get(this)) {
    // Old parameters are dropped before the new number is added, or they would pile up with each
    // refresh. A negative remainder is shown as 0.
    t->Clear参数();
    t->Add参数(std::max(n, 0));
    t->刷新();
  }
}

void Comp挑战::更新挑战次数() {
  if (!curData) return;
  const int t = 已用次数(), s = 已用扫荡();
  显示剩余(剩余次数, curData->每日挑战次数 - t);
  显示剩余(剩余次数2, curData->广告扫荡次数 - s);
  // The paired conditions are opposites, so one of grey and normal shows. With a limit of 3, two
  // used shows normal and three used shows grey.
  显示(灰色扫荡.Get(this), s >= curData->广告扫荡次数);
  显示(正常扫荡.Get(this), s < curData->广告扫荡次数);
  显示(灰色镇压.Get(this), t >= curData->每日挑战次数);
  显示(正常镇压.Get(this), t < curData->每日挑战次数);
}

void Comp挑战::发起难度选择(bool b) {
  if (b) {
    // Closes the pickers of the window's cards, possibly this one's too, so this card's picker
    // must be shown after it.
    if (auto* w = M1::Window管理器::Instance()->getWindow<挑战界面>("挑战界面")) w->关闭所有的难度选择();
    挑选难度(当前难度);
  }
  显示(难度选择.Get(this), b);
}

void Comp挑战::挑选难度(int index) {
  当前难度 = index;
  // The two lists mirror each other: with index 1, entries 0 and 2 show in the first list and
  // entry 1 in the grey one.
  for (size_t i = 0; i < List难度选择.size(); ++i) 显示(List难度选择[i].Get(this), static_cast<int>(i) != index);
  for (size_t i = 0; i < List难度选择灰色.size(); ++i) 显示(List难度选择灰色[i].Get(this), static_cast<int>(i) == index);
  if (auto* t = 当前难度文字.Get(this); t && index >= 0 && index < 3) {
    t->Set词条ID(k难度名[index]);
    t->刷新();
  }
  关卡Data* row = 关卡行();
  // With no level row the lock and enter controls keep their present state.
  if (!row) return;
  显示(扫荡功能.Get(this), 当前难度已通关());
  Param = row->解锁.empty() ? 0 : row->解锁.front();
  // The base row decides, not the row of the chosen difficulty, so the three difficulties open
  // together.
  const bool open = row->bIs解锁();
  if (M0::GameButtonUnLock* lock = 解锁按钮.Get(this)) {
    // Param must be in place before Setup is called; 直接提示 uses the same value to name the level to
    // clear.
    lock->Param = Param;
    lock->Setup();
  }
  if (!open)
    if (auto* t = text第几关解锁.Get(this)) {
      // The condition without its difficulty word: dungeons have none.
      const 多语言文本 cond = row->多语言解锁条件();
      t->Clear参数();
      if (cond.first == "通关第{0}关{1}" && !cond.second.empty()) {
        t->Set词条ID("通关第{0}关");
        t->Add参数(cond.second.front(), false);
      } else {
        t->Set词条ID(cond.first);
        for (const auto& p : cond.second) t->Add参数(p, false);
      }
      t->刷新();
    }
  显示(text第几关解锁.Get(this) ? text第几关解锁.Get(this)->gameObject() : nullptr, !open);
  显示(镇压按钮.Get(this), open);
  显示(解锁按钮.Get(this) ? 解锁按钮.Get(this)->gameObject() : nullptr, !open);
}

void Comp挑战::直接提示() {
  const 关卡配置* table = 关卡配置::Instance();
  // Param is matched against the level's 序号, not its Id. When no row matches, a general notice is
  // shown instead.
  const 关卡Data* row = table ? table->Find序号(Param) : nullptr;
  if (row)
    通用提示::Play2("通关{0}解锁", {row->关卡名字}, 提示类型::爱心);
  else
    通用提示::Play("敬请期待！", 提示类型::爱心);
}

void Comp挑战::今日倒计时(const std::string& s) {
  if (eng::Text* t = 倒计时.Get(this)) t->set_text(s);
}

void Comp挑战::隔天触发() {
  if (curData) SetUp(*curData, false);
}

// Starts the coroutine without waiting for it; the Ref lets it notice if the card is destroyed
// meanwhile.
void Comp挑战::进入关卡() { 进入过程(eng::Ref<Comp挑战>(this)).Forget(); }

eng::Task<> Comp挑战::进入过程(eng::Ref<Comp挑战> self) {
  if (!self || !self->curData) co_return;
  关卡Data* base = self->关卡行();
  // A dungeon without a level row has no battle to start: nothing is
  // granted and no try is spent.
  if (!base) {
    eng::Log::Warning("副本没有关卡配置，不能进入: " + std::to_string(self->副本关卡));
    co_return;
  }
  const 关卡配置* table = 关卡配置::Instance();
  // The battle uses the difficulty's own row: base Id 10000 at difficulty 2 looks up 10002.
  关卡Data* row = table ? table->FindId(base->Id + self->当前难度) : nullptr;
  if (!row) {
    eng::Log::Warning("副本难度没有关卡配置: " + std::to_string(base->Id + self->当前难度));
    通用提示::Play("敬请期待！", 提示类型::爱心);
    co_return;
  }
  if (!base->bIs解锁()) {
    self->直接提示();
    co_return;
  }
  if (self->剩余挑战() <= 0) {
    通用提示::Play("今日挑战次数已用完", 提示类型::感叹号);
    co_return;
  }
  启动::加载管理* loading = 启动::加载管理::Instance();
  std::string id;
  if (loading) {
    loading->转场2(true, 启动::加载管理::转场类型::进入副本);
    // Remembers which transition this is. If 唯一ID has changed after the load, another transition
    // has taken over and this entry stops.
    id = loading->唯一ID;
  }
  eng::Task<bool> prepare = self->准备资源(row);
  const bool ok = co_await prepare;
  if (!ok) {
    通用提示::Play("加载资源失败，请重新尝试", 提示类型::刷新);
    if (loading) loading->转场2(false, 启动::加载管理::转场类型::进入副本);
    co_return;
  }
  if (loading) {
    if (loading->强行中断加载 || loading->放弃加载) co_return;
    if (eng::GameObject* slow = loading->返回按钮()) slow->SetActive(false);
    if (!id.empty() && id != loading->唯一ID) co_return;
  }
  // The card may have been destroyed during the load, so it is tested again before its fields are
  // read.
  if (!self) co_return;
  // The switch destroys the lobby's windows: only design data and copies
  // are used after it.
  const int dungeonId = self->curData->id;
  const int levelBase = base->Id;
  const int levelId = row->Id;
  const int dungeonLevel = self->副本关卡;
  const std::string scene = row->场景名;
  try {
    if (loading) {
      eng::Task<bool> opening = loading->动画2等待完成();
      co_await opening;
    }
    eng::Task<> sw = Common::切换场景(scene);
    co_await sw;
  } catch (const eng::TaskCancelled&) {
    // Cancellation must pass through to end the coroutine. Other exceptions are logged, and the
    // check for 战场管理 below decides whether the entry goes on.
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("进入副本失败: ") + e.what());
  }
  战场管理* battle = 战场管理::GetInstance();
  if (loading) loading->转场2(false, 启动::加载管理::转场类型::进入副本);
  if (!battle) {
    eng::Log::Error("副本场景没有战场管理: " + scene);
    通用提示::Play("加载资源失败，请重新尝试", 提示类型::刷新);
    co_return;
  }
  // The try is spent here, once the battle scene is known to have its manager, so a failed load or
  // switch costs nothing.
  UserHelp::Instance().当日保存限次(次数键(dungeonId));
  // 副本Id takes the dungeon's base level while 开始战场 gets the level of the difficulty, for example
  // 10000 and 10002.
  battle->副本Id = dungeonLevel;
  battle->开始战场(levelId).Forget();
  if (auto* app = startup::GameApp::Instance()) app->自定义关卡打点(1, levelBase, 2);
}

eng::Task<bool> Comp挑战::准备资源(关卡Data* data) {
  eng::Task<bool> load = 准备关卡资源(data, "准备副本资源失败");
  co_return co_await load;
}

void Comp挑战::扫荡功能Onclick() {
  if (!curData) return;
  if (!当前难度已通关()) {
    通用提示::Play("通关后才能扫荡", 提示类型::感叹号);
    return;
  }
  if (剩余扫荡() <= 0) {
    通用提示::Play("今日扫荡次数已用完", 提示类型::感叹号);
    return;
  }
  eng::Ref<Comp挑战> self(this);
  // Copied now so the count is stored under the dungeon the ad was started for.
  const int dungeonId = curData->id;
  auto done = [self, dungeonId] {
    if (!self) return;
    // One sweep pays once: a second answer while the count is spent grants nothing.
    if (self->剩余扫荡() <= 0) return;
    UserHelp& help = UserHelp::Instance();
    // Balances before the payout; the report below is the difference. Gold going from 100 to 150
    // reports a gain of 50, and an unchanged balance reports nothing.
    const int gold = help.Get货币(货币枚举::金币), jade = help.Get货币(货币枚举::灵玉);
    {
      // The count and what it pays for reach storage together.
      M1::存档合并 once;
      help.当日保存限次(扫荡键(dungeonId));
      User::Instance().及时保存数据(true);
      self->模拟获得奖励();
    }
    switch (self->副本关卡) {
      case 10000: startup::JsHelp::Js打点(startup::龙打点::副本1_扫荡广告次数, 0); break;
      case 20000: startup::JsHelp::Js打点(startup::龙打点::副本2_扫荡广告次数, 0); break;
      case 30000: startup::JsHelp::Js打点(startup::龙打点::副本3_扫荡广告次数, 0); break;
      default: break;
    }
    if (auto* app = startup::GameApp::Instance()) {
      const int g2 = help.Get货币(货币枚举::金币), j2 = help.Get货币(货币枚举::灵玉);
      if (g2 > gold) app->自定义资源变化(1, startup::资源变化原因::Tower, g2 - gold, gold, g2, 0, 0);
      if (j2 > jade) app->自定义资源变化(2, startup::资源变化原因::Tower, j2 - jade, jade, j2, 0, 0);
    }
  };
  // Nothing is counted or paid at this point; both happen inside done, when the ad service calls
  // it.
  startup::广告Help::Instance().播放广告(广告目的::挑战扫荡, done, nullptr, 广告时效::一次性);
}

void Comp挑战::模拟获得奖励() {
  const 挑战玩法数据* table = 挑战玩法数据::Instance();
  if (!table) return;
  奖励Help* help = 奖励Help::Instance();
  if (!help) return;
  // Rewards are looked up by the dungeon's base level, so the chosen difficulty does not change
  // them.
  auto cells = help->手动确定奖励(table->Get奖励内容(副本关卡), true, true, true, 1);
  if (auto* popup = M1::Window管理器::Instance()->OpenWindow<奖励弹窗>()) popup->SetUp(cells);
  // Runs after done has stored the sweep, so the card shows the reduced count.
  更新挑战次数();
}
