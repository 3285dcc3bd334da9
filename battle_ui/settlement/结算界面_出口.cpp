// The settlement's dungeon form, the doubling and the ways out of it.
#include <string>
#include <utility>

#include "battle/战场管理.h"
#include "battle_ui/settlement/Comp功能解锁.h"
#include "battle_ui/settlement/结算出口.h"
#include "battle_ui/settlement/结算界面.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/引导配置.h"
#include "config/misc_tables/挑战玩法数据.h"
#include "config/neighbours/引导界面接口.h"
#include "core/window_manager/Window管理器.h"
#include "progression/character_screen/装备界面.h"
#include "core/audio/音效管理器.h"
#include "core/boot/Boot.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "config/weapon_tables/武器配置.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_grant/奖励Help.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/host_bridge/JsHelp.h"
#include "ui/widgets/Comp奖励Icon.h"
#include "ui/widgets/进度条.h"

namespace {
void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
void 播放(const char* clip) {
  if (音效管理器* a = 音效管理器::Instance()) a->PlayAudio(clip);
}
}  // namespace

// Works in two halves: panels, buttons and sound follow from b alone, then the record, the reward
// and the analytics need the battle and its row. Without either of those it returns early, so
// nothing is granted or saved and the cells are not started.
void 结算界面::副本结算(bool b, int 副本ID) {
  显示解锁相关(false);
  for (auto& e : 各个功能解锁) 显示(e.t2.Get(this) ? e.t2.Get(this)->gameObject() : nullptr, false);
  for (auto& e : 各个功能大解锁) 显示(e.t2.Get(this) ? e.t2.Get(this)->gameObject() : nullptr, false);
  已退出 = false;
  请求中_ = false;
  b副本 = true;
  b胜利 = b;
  是否解锁小师妹功能 = false;
  回收奖励();
  显示(失败界面.Get(this), !b);
  显示(失败下移Obj.Get(this), !b);
  显示(成功界面.Get(this), b);
  显示(胜利下移Obj.Get(this), b);
  显示(不可点击.Get(this), true);
  显示(角色界面功能解锁.Get(this), false);
  显示(提升节点.Get(this), false);
  if (eng::Text* t = 失败百分比.Get(this)) t->gameObject()->SetActive(!b);
  if (eng::Text* t = 胜利百分比.Get(this)) t->gameObject()->SetActive(b);
  // A dungeon never offers the doubling.
  显示(双倍Obj.Get(this), false);
  显示(分享Obj.Get(this), true);
  进度条* bar = 失败进度.Get(this);
  // Both outcomes share one bar, so it is pointed at the percentage label that was switched on
  // above.
  if (bar) bar->text = 场景引用<eng::Text>(b ? 胜利百分比.Get(this) : 失败百分比.Get(this));
  播放(b ? "胜利" : "失败");
  战场管理* field = 战场管理::GetInstance();
  if (!field) return;
  auto [row, progress] = field->get进度();
  本官 = row;
  if (!row) return;
  std::vector<奖励配置::行> rows;
  if (const 挑战玩法数据* t = 挑战玩法数据::Instance()) rows = t->Get奖励内容(副本ID);
  if (bar) bar->Set进度(0, 100);
  // A win counts as 100 percent with the full reward. A loss takes both from the battle's
  // progress: at 40, l is 40, ratio is 0.4 and the l == 100 argument of the grant is false.
  int l = 100;
  float ratio = 1;
  if (b) {
    if (bar) bar->目标值 = 100;
    显示(下一关Obj.Get(this), false);
    if (row->Id == 30000) startup::JsHelp::Js打点(startup::龙打点::副本3_过关次数, 0);
    if (row->Id == 20000) startup::JsHelp::Js打点(startup::龙打点::副本2_过关次数, 0);
    if (row->Id == 10000) startup::JsHelp::Js打点(startup::龙打点::副本1_过关次数, 0);
    // These two battle flags are cleared on a win only; a loss leaves them as they are.
    field->整局轩辕剑 = false;
    field->这局加速 = false;
  } else {
    if (bar) bar->目标值 = progress;
    l = progress;
    ratio = static_cast<float>(progress) / 100.f;
  }
  User& user = User::Instance();
  UserHelp& help = UserHelp::Instance();
  const bool first = user.完成关卡进度(row->Id, l);
  // Must be read before the grant: the analytics below report the difference to a second reading
  // taken after it.
  const int before[4] = {help.Get货币(货币枚举::金币), help.Get货币(货币枚举::灵玉), help.Get货币(货币枚举::体力),
                         help.一共多少武器碎片()};
  if (奖励Help* grant = 奖励Help::Instance()) 放入奖励(grant->手动确定奖励(rows, true, true, l == 100, ratio));
  user.一局广告数量.clear();
  // Saving comes after the grant, so the progress and the reward reach the saved record together.
  user.及时保存数据(false);
  indexShowReward = 0;
  // The user's counter is a running total; taking off the battle's 累计广告差 leaves the ads that
  // belong to this run.
  const int ads = user.Get广告总次数() - field->累计广告差;
  if (row->Id == 10000) startup::JsHelp::Js打点呆参数(startup::龙打点::副本1_关卡内广告次数, 0, {{"Count", ads}});
  if (row->Id == 20000) startup::JsHelp::Js打点呆参数(startup::龙打点::副本2_关卡内广告次数, 0, {{"Count", ads}});
  if (row->Id == 30000) startup::JsHelp::Js打点呆参数(startup::龙打点::副本3_关卡内广告次数, 0, {{"Count", ads}});
  Task数据::Instance().添加每日任务进度("挑战一次挑战关卡{0}", 1);
  const std::vector<int> counts = field->GameApp打点通关需要();
  // A list with fewer than four entries reports 0 for the missing ones instead of reading past its
  // end.
  auto at = [&counts](size_t i) { return i < counts.size() ? counts[i] : 0; };
  if (startup::GameApp* app = startup::GameApp::Instance()) {
    app->自定义关卡结算打点(b ? 1 : 2, 副本ID, 2, static_cast<int>(field->累计时长), progress, at(0), at(1), at(2), at(3));
    if (first) {
      const int after[4] = {help.Get货币(货币枚举::金币), help.Get货币(货币枚举::灵玉), help.Get货币(货币枚举::体力),
                            help.一共多少武器碎片()};
      // Slot k is reported as resource k + 1, and only if it grew: gold going from 500 to 620
      // sends 1, then 120, 500 and 620. Unchanged or reduced amounts send nothing.
      for (int k = 0; k < 4; ++k)
        if (after[k] - before[k] >= 1)
          app->自定义资源变化(k + 1, startup::资源变化原因::Tower, after[k] - before[k], before[k], after[k], 副本ID, 2);
    }
  }
  开始出现();
}

// Once both objects exist, exactly one of them shows. Coming back from a doubling always ends on
// sharing, whatever the daily count says, so the same reward is not offered for doubling again.
void 结算界面::切换分享和双倍(bool 双倍回来) {
  eng::GameObject* share = 分享Obj.Get(this);
  eng::GameObject* twice = 双倍Obj.Get(this);
  if (!share || !twice) return;
  if (双倍回来) {
    twice->SetActive(false);
    share->SetActive(true);
    return;
  }
  // With the default cap of 3, counts 0 to 2 show the doubling and 3 or more show sharing.
  const int n = User::Instance().Get当日广告已播放次数(cfg::EnumText(广告目的::双倍奖励));
  twice->SetActive(n < 双倍上限);
  share->SetActive(n >= 双倍上限);
}

void 结算界面::双倍奖励点击() {
  const std::string name = 窗口名();
  // The callback runs once the ad is over, when the window may be gone, so it holds a Ref and
  // checks it before touching the cells.
  eng::Ref<结算界面> self(this);
  auto doubled = [self, name] {
    if (!self) return;
    // Only the first cell that exists is passed true; null entries are skipped without using the
    // flag up.
    bool first = true;
    for (Comp奖励Icon* c : self->奖励Icons) {
      if (!c) continue;
      c->再次奖励(first, name);
      first = false;
    }
    self->切换分享和双倍(true);
    startup::JsHelp::Js打点呆参数(startup::龙打点::统计结算双倍使用, 0,
                                  {{"Level", self->本官 ? self->本官->关卡序号 : 0}, {"Win", self->b胜利}});
  };
  startup::广告Help::Instance().播放广告(广告目的::双倍奖励, doubled, nullptr, 广告时效::每日);
}

void 结算界面::分享() {
  M0::Boot::Instance()->主动分享("通用", [](bool ok) { eng::Log::Info(std::string("分享结果+") + (ok ? "True" : "False")); });
}

void 结算界面::判断点击下一关() {
  if (b胜利) {
    下一关OnClic();
  } else {
    重新开始OnClick();
  }
}

void 结算界面::下一关OnClic() {
  // One request at a time: a second tap would spend the stamina again.
  if (已退出 || 请求中_) return;
  战场管理* field = 战场管理::GetInstance();
  if (!field) return;
  for (auto& r : 关闭信息Objs) 显示(r.Get(this), false);
  if (eng::SettingsStore* s = eng::Context::Current().settings()) s->SetInt("是否引导过", 2);
  // Set before the request goes out, because the answer may arrive before 下一关 returns. Set
  // afterwards, it would overwrite the reset made by the answer and both buttons would stay
  // blocked.
  请求中_ = true;
  eng::Ref<结算界面> self(this);
  auto answer = [self](bool ok) {
    if (!self) return;
    self->请求中_ = false;
    // A refusal leaves the window open, with the flag already cleared so that the player can tap
    // again.
    if (!ok) return;
    引导配置* guide = 引导配置::Instance();
    if (guide && guide->检测是否开启新功能引导())
      if (引导界面接口* overlay = guide->当前引导界面()) overlay->关闭窗口();
    self->CloseWindow();
    self->已退出 = true;
    战场管理* b = 战场管理::GetInstance();
    if (startup::GameApp* app = startup::GameApp::Instance(); app && b && b->Cur关卡Data)
      app->自定义关卡打点(3, b->Cur关卡Data->关卡序号, 1);
  };
  // Awaited outside the window: a next level in another scene destroys it.
  [](eng::Ref<结算界面> self, eng::Task<> next) -> eng::Task<> {
    // self and next are parameters, not captures: parameters live in the coroutine's frame, while
    // captures would die with the temporary lambda at the first suspension.
    co_await next;
    // Also releases the buttons when the task ends without the answer having been called.
    if (self) self->请求中_ = false;
  }(self, field->下一关(answer))
      .Forget();
}

void 结算界面::重新开始OnClick() {
  if (已退出 || 请求中_) return;
  战场管理* field = 战场管理::GetInstance();
  if (!field) return;
  请求中_ = true;
  eng::Ref<结算界面> self(this);
  // A refused retry does nothing in here; the flag is released after the call instead. The Ref is
  // tested there too, since the call may have destroyed the window.
  field->重新开始([self](bool ok) {
    if (!self || !ok) return;
    // Blocks both buttons while the window closes.
    self->已退出 = true;
    self->CloseWindow();
    战场管理* b = 战场管理::GetInstance();
    关卡Data* row = b ? b->Cur关卡Data : nullptr;
    if (!row) return;
    挑战失败归来(*row, false);
    // Ids from 10000 up are dungeons and are reported by Id with kind 2; ordinary levels are
    // reported by 关卡序号 with kind 1.
    const bool dungeon = row->Id > 9999;
    if (startup::GameApp* app = startup::GameApp::Instance())
      app->自定义关卡打点(4, dungeon ? row->Id : row->关卡序号, dungeon ? 2 : 1);
  });
  // Without stamina the stamina popup opened and nothing was spent: the
  // buttons answer again.
  if (self) 请求中_ = false;
}

// Records the level only for an ordinary one with b false; dungeons and b true leave Boot
// untouched.
void 结算界面::挑战失败归来(const 关卡Data& data, bool b) {
  if (data.Id < 10000 && !b) M0::Boot::Instance()->Set挑战了哪关(data.关卡序号);
}

eng::Task<> 结算界面::自动下一关() {
  eng::Ref<结算界面> self(this);
  // Real time, because the battle is paused while this window is open. If the player has already
  // moved on, the guards in 下一关OnClic make the late call harmless.
  co_await eng::WaitSecondsRealtime(3);
  if (self) self->下一关OnClic();
}

namespace {
// Builds what all the ways home share. The target is the battle's current level, or the settled
// one when there is no battle.
结算出口::回主界面 回去(const 结算界面& w) {
  结算出口::回主界面 r;
  战场管理* field = 战场管理::GetInstance();
  r.目标 = field ? field->Cur关卡Data : w.本官;
  // An ordinary win aims at the following level; after the last one there is no next row and the
  // target stays. A loss never moves it, so 失败归来 below is judged on the level that was lost.
  if (w.b胜利 && !w.b副本)
    if (关卡Data* next = 战场管理::下一关Of(r.目标)) r.目标 = next;
  r.最新章节 = w.b副本;
  r.失败归来 = !w.b胜利 && r.目标 && r.目标->Id < 10000;
  return r;
}
}  // namespace

void 结算界面::返回主页() {
  结算出口::回主界面 r = 回去(*this);
  r.新功能 = 结算出口::需要新功能公告();
  r.小师妹 = 是否解锁小师妹功能;
  结算出口::开始(std::move(r));
}

// Goes home with a follow-up step. 失败归来 is switched off here, unlike in 返回主页. The steps passed in
// below capture no window pointer, so they may run after the window is gone.
void 结算界面::返回主页Call(std::function<void()> call) {
  结算出口::回主界面 r = 回去(*this);
  r.失败归来 = false;
  r.新功能 = 结算出口::需要新功能公告();
  r.之后 = std::move(call);
  结算出口::开始(std::move(r));
}

void 结算界面::跳转武器OnClick() {
  返回主页Call([] {
    eng::Seam<Top栏接口>::Get().点击武器按钮();
    eng::Seam<主界面接口>::Get().显示简单手指("Kavo武器升级1");
  });
}

void 结算界面::返回主页提示困难() {
  返回主页Call([] { eng::Seam<主界面接口>::Get().显示简单手指("Kavo提示困难"); });
}

void 结算界面::返回主页提示噩梦() {
  返回主页Call([] { eng::Seam<主界面接口>::Get().显示简单手指("Kavo提示噩梦"); });
}

void 结算界面::跳转武器() {
  返回主页Call([] { eng::Seam<Top栏接口>::Get().点击武器按钮(); });
}

void 结算界面::挑战关卡() {
  返回主页Call([] { eng::Seam<Top栏接口>::Get().点击挑战解锁(); });
}

void 结算界面::跳转升级() {
  返回主页Call([] {
    eng::Seam<Top栏接口>::Get().点击角色解锁();
    引导配置* guide = 引导配置::Instance();
    if (guide) guide->设置弱引导手指(弱引导手指::升级专项天赋, true);
    // The focus needs the character screen on show: a locked tab opened none.
    M1::Window管理器* wm = M1::Window管理器::Instance();
    装备界面* screen = wm ? wm->getWindow<装备界面>("装备界面") : nullptr;
    eng::Image* target = screen && screen->gameObject()->activeInHierarchy() ? screen->攻击属性Img.Get(screen) : nullptr;
    if (target)
      if (引导界面接口* overlay = eng::Seam<引导窗口接口>::Get().GetWindow()) overlay->聚焦(target);
    // Set even when the focus was skipped; it needs only the guide.
    if (guide) guide->设置对话("升级等级对话", 2, 0);
  });
}

void 结算界面::去看看(功能解锁 f) {
  switch (f) {
    case 功能解锁::武器解锁:
      跳转武器();
      break;
    case 功能解锁::角色功能:
      跳转升级();
      break;
    case 功能解锁::副本1:
    case 功能解锁::副本2:
    case 功能解锁::副本3:
      挑战关卡();
      break;
    case 功能解锁::困难模式:
      返回主页提示困难();
      break;
    case 功能解锁::噩梦模式:
      返回主页提示噩梦();
      break;
    // 角色装备 ends up here: it is the one feature without a case, so its card leads nowhere.
    default:
      break;
  }
}

void 结算界面::武器详情OnClick() {
  if (!推荐武器Comp.Get(this)) return;
  // Copied out now, since the step must not read the window later. With no recommendation the id
  // is 0 and only the weapons tab opens.
  const int id = 推荐武器Data ? 推荐武器Data->武器ID : 0;
  返回主页Call([id] {
    eng::Seam<Top栏接口>::Get().点击武器按钮();
    if (id > 0) eng::Seam<主界面接口>::Get().打开武器升级(id);
  });
}
