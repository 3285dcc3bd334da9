/*
 * Settles a finished level and presents the result. 打开并结算 opens the win or the loss window, and
 * Set结算 then records progress, grants unlocks and rewards, saves, reports statistics and starts
 * the reveal of the reward cells. The battle is paused while the window is open, so waits and
 * tweens here run on real time. 出现代_ numbers the reveal runs: closing, destroying or starting
 * another run changes it, and an older coroutine stops at its next step.
 */
#include "battle_ui/settlement/结算界面.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/战场管理.h"
#include "battle_ui/settlement/Comp功能解锁.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/小师妹配置.h"
#include "config/misc_tables/引导配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/audio/音效管理器.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/tasks/任务管理器.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/host_bridge/JsHelp.h"
#include "ui/widgets/Comp奖励Icon.h"
#include "ui/widgets/进度条.h"

ENG_REGISTER_COMPONENT(结算界面)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;

void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

float 战场倍数() {
  战场管理* b = 战场管理::GetInstance();
  return b ? b->游戏倍数 : 1.f;
}

void 播放(const char* clip) {
  if (音效管理器* a = 音效管理器::Instance()) a->PlayAudio(clip);
}

// The player's days since the record was made, counting the first as 1.
int 天数() {
  const int64_t made = User::Instance().C;
  if (made <= 0) return 1;
  M0::Boot* boot = M0::Boot::Instance();
  const int64_t now = boot ? boot->Getlong精准时间() : made;
  // Counts full periods of 86400 s, not calendar dates: 100000 s after the record was made gives 1
  // + 1 = 2. Without a Boot the answer is 1.
  return static_cast<int>((now - made) / 86400) + 1;
}

bool 引导第一关(const 战场管理* b, const 关卡Data* row) { return b && b->引导第一关 && row && row->Id == 0; }
}  // namespace

结算界面* 结算界面::打开并结算(bool 胜利, int 副本ID) {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (!wm) return nullptr;
  auto* w = wm->OpenWindow<结算界面>(胜利 ? 胜利窗口 : 失败窗口);
  if (!w) return nullptr;
  // A negative 副本ID means an ordinary level; 0 and up settle a dungeon.
  if (副本ID < 0) {
    w->Set结算(胜利);
  } else {
    w->副本结算(胜利, 副本ID);
  }
  return w;
}

std::string 结算界面::窗口名() const { return b胜利 ? 胜利窗口 : 失败窗口; }

void 结算界面::Awake() {
  关闭提示_ = 提示对象();
  eng::Ref<结算界面> self(this);
  auto wire = [&](const 物体引用& r, void (结算界面::*fn)()) {
    eng::GameObject* g = r.Get(this);
    if (!g) return;
    auto press = [self, fn] {
      if (self) (self.Get()->*fn)();
    };
    // GameButton is preferred and Button is the fallback, so an object carrying both fires once
    // per press.
    if (auto* gb = g->GetComponent<M0::GameButton>()) {
      gb->GetEvent().AddListener(press);
    } else if (auto* b = g->GetComponent<eng::Button>()) {
      b->onClick.AddListener(press);
    }
  };
  wire(下一关Obj, &结算界面::判断点击下一关);
  wire(重新开始按钮, &结算界面::判断点击下一关);
  wire(主页按钮, &结算界面::返回主页);
  wire(双倍Obj, &结算界面::双倍奖励点击);
  wire(分享Obj, &结算界面::分享);
  wire(武器详情按钮, &结算界面::武器详情OnClick);
  wire(升级按钮, &结算界面::跳转升级);
  wire(强化武器按钮, &结算界面::跳转武器OnClick);
  wire(预览解锁按钮, &结算界面::模拟进行解锁);
  for (auto& e : 各个功能解锁) {
    Comp功能解锁* card = e.t2.Get(this);
    eng::GameObject* g = card ? card->按钮.Get(card) : nullptr;
    auto* gb = g ? g->GetComponent<M0::GameButton>() : nullptr;
    if (!gb) continue;
    // Copied, so the listener holds the value and no reference into the list.
    const 功能解锁 f = e.t1;
    gb->GetEvent().AddListener([self, f] {
      if (self) self->去看看(f);
    });
  }
}

void 结算界面::OnDestroy() {
  // Makes a reveal still waiting see a changed number and end.
  ++出现代_;
  解锁动画1.Kill(false);
  解锁动画2.Kill(false);
  // Destroyed with its scene: the pool has already forgotten the cells that
  // were out, and they go with the window; only a close hands them back.
  奖励Icons.clear();
}

void 结算界面::OpenWindow() {
  战场管理* b = 战场管理::GetInstance();
  本官 = b ? b->get进度().first : nullptr;
  // The close hint goes in the tutorial's first level.
  if (关闭提示_) 关闭提示_->SetActive(!(本官 && 本官->关卡序号 == 10 && b && b->引导第一关));
  BaseWindow::OpenWindow();
  暂停中_ = true;
  M0::Boot::Instance()->SetTime0(暂停键, 0);
  播放("打开奖励框");
}

void 结算界面::CloseWindow() {
  BaseWindow::CloseWindow();
  // The flag pairs this with the pause in OpenWindow, so closing a window that holds no pause
  // leaves the time scale alone. Play resumes at the battle's own speed, or at 1 when there is no
  // battle.
  if (暂停中_) {
    暂停中_ = false;
    M0::Boot::Instance()->SetTime0(暂停键, 战场倍数());
  }
  ++出现代_;
  回收奖励();
}

void 结算界面::回收奖励() {
  for (Comp奖励Icon* c : 奖励Icons)
    if (c) c->回收();
  奖励Icons.clear();
}

void 结算界面::显示解锁相关(bool show) {
  for (auto& r : 解锁相关) 显示(r.Get(this), show);
}

void 结算界面::放入奖励(const std::vector<Comp奖励Icon*>& cells) {
  eng::GameObject* parent = 奖励节点.Get(this);
  for (Comp奖励Icon* c : cells) {
    if (!c) continue;
    // Passing false keeps the cell's local placement under the new parent instead of its world
    // placement.
    if (parent) c->gameObject()->SetParent(parent, false);
    c->gameObject()->SetActive(true);
    // Puts the cell in its state before the animation; 执行动画 plays it later, when the cell's turn
    // comes.
    c->动画准备();
    奖励Icons.push_back(c);
  }
}

void 结算界面::开始出现() {
  出现完_ = false;
  indexShowReward = 0;
  eng::Task<> t = Comp依次出现();
  // Bound to the window, so the coroutine does not outlive it.
  t.BindOwner(this);
}

void 结算界面::Set结算(bool b) {
  显示解锁相关(b);
  for (auto& e : 各个功能解锁) 显示(e.t2.Get(this) ? e.t2.Get(this)->gameObject() : nullptr, false);
  for (auto& e : 各个功能大解锁) 显示(e.t2.Get(this) ? e.t2.Get(this)->gameObject() : nullptr, false);
  已退出 = false;
  请求中_ = false;
  b副本 = false;
  b胜利 = b;
  // Cells of an earlier settlement go back to the pool before new ones are added.
  回收奖励();
  显示(失败界面.Get(this), !b);
  显示(失败下移Obj.Get(this), !b);
  显示(成功界面.Get(this), b);
  显示(胜利下移Obj.Get(this), b);
  // Shown during the reveal; Comp依次出现 hides it again after the last cell.
  显示(不可点击.Get(this), true);
  if (eng::Text* t = 失败百分比.Get(this)) t->gameObject()->SetActive(!b);
  if (eng::Text* t = 胜利百分比.Get(this)) t->gameObject()->SetActive(b);
  显示(下一关Obj.Get(this), false);
  显示(提升节点.Get(this), false);
  切换分享和双倍(false);
  进度条* bar = 失败进度.Get(this);
  // Wins and losses share one progress bar, so its number is pointed at the label that is visible
  // for this outcome.
  if (bar) bar->text = 场景引用<eng::Text>(b ? 胜利百分比.Get(this) : 失败百分比.Get(this));
  播放(b ? "胜利" : "失败");

  战场管理* field = 战场管理::GetInstance();
  if (!field) return;
  auto [row, progress] = field->get进度();
  本官 = row;
  if (!row) return;
  if (引导第一关(field, row)) {
    if (!List第一关不显示.empty()) 显示(List第一关不显示.front().Get(this), false);
    if (关闭提示_) 关闭提示_->SetActive(false);
  } else if (关闭提示_) {
    关闭提示_->SetActive(true);
  }
  User& user = User::Instance();
  UserHelp& help = UserHelp::Instance();
  Task数据& tasks = Task数据::Instance();
  int reward = 0;
  int l = 0;
  float ratio = 1;
  if (b) {
    field->整局轩辕剑 = false;
    field->这局加速 = false;
    std::string text;
    if (row->难度 == "普通") {
      // Moves forward only. Winning chapter 5 with progress 5 gives 6, while replaying chapter 3
      // leaves 6 untouched.
      if (user.Level进度1 <= row->章节) user.Level进度1 = row->章节 + 1;
      text = "通过{0}次简单关卡";
    } else if (row->难度 == "困难") {
      text = "通过{0}次困难关卡";
    } else if (row->难度 == "噩梦") {
      text = "通过{0}次地狱关卡";
    }
    tasks.添加每日任务进度(text, 1);
    // A feature revealed the first time its chapter is reached.
    bool reveal = false;
    for (auto& e : 各个功能解锁) {
      // An entry with t3 = 4 matches when progress stands at 5, which is after chapter 4 is won.
      // Replays of older chapters match as well, so the stored key keeps the reveal to one time.
      if (e.t3 + 1 != user.Level进度1) continue;
      eng::SettingsStore* store = eng::Context::Current().settings();
      const std::string key = "Kavo引导" + cfg::EnumText(e.t1);
      if (store && store->GetInt(key, 0) == 0) {
        store->SetInt(key, 1);
        reveal = true;
        // The entry is passed by value because the coroutine goes on after this loop has ended.
        延迟播放解锁事宜(e).BindOwner(this);
      }
      break;
    }
    是否解锁小师妹功能 = false;
    if (const 小师妹配置* seats = 小师妹配置::Instance())
      for (const auto& r : seats->GetData()) {
        if (!r || r->出现的关卡序号 != row->关卡序号) continue;
        // Read before the unlock adds to the list, so the flag is set for the first companion and
        // not for later ones.
        const bool had = !user.小师妹数据列表.empty();
        user.解锁一个小师妹(r->出现的小师妹编号);
        if (!had) 是否解锁小师妹功能 = true;
        break;
      }
    if (const 武器单独配置* singles = 武器单独配置::Instance())
      for (const auto& w : singles->GetData()) {
        if (!w || w->激活 != 激活类型::关卡获得 || w->获得条件 != row->关卡序号 || help.Get拥有武器(w->武器ID)) continue;
        help.获得武器(*w);
        // The weapon is already granted at this point; its card is filled in only if no feature
        // reveal was started above.
        if (reveal) continue;
        for (auto& e : 各个功能解锁) {
          if (e.t1 != 功能解锁::武器解锁) continue;
          Comp功能解锁* card = e.t2.Get(this);
          if (!card) {
            eng::Log::Error("未找到功能解锁对象！");
            continue;
          }
          const eng::Sprite* icon = w->GetIcon.get();
          if (eng::Image* i = card->图标.Get(card); i && icon) i->set_sprite(icon);
          if (eng::Image* i = card->影子.Get(card); i && icon) i->set_sprite(icon);
          if (auto* t = card->描述文本.Get(card)) {
            t->Set词条ID("武器解锁:{0}");
            t->Clear参数();
            t->Add参数(w->显示名称, true);
            t->刷新();
          }
        }
        // Further weapons of the level come with a later win.
        break;
      }
    if (任务管理器* m = 任务管理器::Instance()) m->更新任务进度(10015, user.Level进度1);
    tasks.添加每日任务进度("通过第{0}关", row->章节);
    if (bar) {
      bar->Set进度(0, 100);
      bar->目标值 = 100;
    }
    reward = row->Get扫荡();
    if (row->难度 == "普通") {
      if (row->章节 <= 25) {
        // The index starts at 0 in each event: chapters 1 to 25 send 0 to 24, and chapter 26 sends
        // 0 under the second event.
        startup::JsHelp::Js打点(startup::龙打点::普通难度胜利结算, row->章节 - 1);
      } else {
        startup::JsHelp::Js打点(startup::龙打点::普通难度第26关胜利结算人数, row->章节 - 26);
      }
    }
    l = 100;
    ratio = 1;
  } else {
    if (bar) {
      bar->Set进度(0, 100);
      bar->目标值 = progress;
    }
    reward = row->Get扫荡();
    Show推荐武器(*row);
    l = progress;
    // The cast keeps the fraction: progress 40 gives 0.4, where integer division would give 0. The
    // reward is thus granted in proportion to how far the player came.
    ratio = static_cast<float>(progress) / 100.f;
  }
  const int days = 天数();
  startup::JsHelp::Js打点呆参数(startup::龙打点::统计关卡结算人数, 0,
                                {{"Level", row->关卡序号},
                                 {"Win", b},
                                 {"Box", field->开词条数量},
                                 {"Kill", field->车厢击杀数量},
                                 {"CTime", "x" + std::to_string(days)},
                                 {"nCT", days}});
  // The result is kept for the resource report below, which is sent only when it is true.
  const bool first = user.完成关卡进度(row->关卡序号, l);
  tasks.添加每日任务进度("passLevel", row->关卡序号);
  if (b) {
    关卡配置* levels = 关卡配置::Instance();
    // The following level is looked up at 关卡序号 + 10, so after 30 the button depends on 40 being
    // unlocked.
    显示(下一关Obj.Get(this), levels && levels->Get是否解锁(row->关卡序号 + 10));
  }
  // Taken after the weapon and companion unlocks and before the grant, so the differences below
  // show the level's rewards alone.
  const int before[4] = {help.Get货币(货币枚举::金币), help.Get货币(货币枚举::灵玉), help.Get货币(货币枚举::体力),
                         help.一共多少武器碎片()};
  if (奖励Help* grant = 奖励Help::Instance())
    放入奖励(grant->获得关卡阶段奖励(reward, -1, ratio, l == 100, true, row->章节));
  user.一局广告数量.clear();
  // Saved after the rewards are granted, so that they are part of this save.
  user.及时保存数据(false);
  indexShowReward = 0;
  const int seconds = static_cast<int>(field->累计时长);
  startup::JsHelp::Js打点呆参数(startup::龙打点::通关时长, 0, {{"Time", seconds}, {"level", row->关卡序号}});
  startup::JsHelp::Js打点呆参数(startup::龙打点::关卡广告数量, 0,
                                {{"Count", user.Get广告总次数() - field->累计广告差}, {"level", row->关卡序号}});
  const std::vector<int> counts = field->GameApp打点通关需要();
  // A short list yields 0 for the missing counts instead of reading past its end.
  auto at = [&counts](size_t i) { return i < counts.size() ? counts[i] : 0; };
  if (startup::GameApp* app = startup::GameApp::Instance()) {
    app->自定义关卡结算打点(b ? 1 : 2, row->关卡序号, 1, seconds, progress, at(0), at(1), at(2), at(3));
    if (first) {
      const int after[4] = {help.Get货币(货币枚举::金币), help.Get货币(货币枚举::灵玉), help.Get货币(货币枚举::体力),
                            help.一共多少武器碎片()};
      for (int k = 0; k < 4; ++k)
        if (after[k] - before[k] >= 1)
          app->自定义资源变化(k + 1, startup::资源变化原因::level_pass_first, after[k] - before[k], before[k], after[k],
                              row->关卡序号, 1);
    }
  }
  开始出现();
}

void 结算界面::Show推荐武器(关卡Data& data) {
  显示(提升节点.Get(this), true);
  eng::GameObject* area = 推荐节点.Get(this);
  // Only the recommendation area is hidden; 提升节点 stays visible on a loss without a recommended
  // weapon.
  if (data.推荐武器.empty()) {
    显示(area, false);
    return;
  }
  显示(area, true);
  const int id = data.推荐武器.front();
  奖励Data row;
  row.奖励类型 = 奖励类型::指定武器;
  row.item = id;
  row.Count = 1;
  if (奖励Help* grant = 奖励Help::Instance())
    if (Comp奖励Icon* cell = 推荐武器Comp.Get(this)) grant->修改奖励Comp(cell, 奖励类型::指定武器, &row, 1, id, 1);
  // Cleared first, so an id without a table row leaves null and not the weapon of an earlier loss.
  推荐武器Data = nullptr;
  if (const 武器单独配置* singles = 武器单独配置::Instance())
    for (const auto& w : singles->GetData())
      if (w && w->武器ID == id) {
        推荐武器Data = w.get();
        break;
      }
}

eng::Task<> 结算界面::延迟播放解锁事宜(组合类3<功能解锁, 场景引用<Comp功能解锁>, int> e) {
  eng::Ref<结算界面> self(this);
  co_await eng::WaitSecondsRealtime(延迟播放解锁);
  if (!self) co_return;
  Comp功能解锁* small = e.t2.Get(this);
  if (!small) {
    eng::Log::Error("未找到功能解锁对象！");
    co_return;
  }
  small->transform().set_localPosition({0, 0});
  if (e.t1 == 功能解锁::角色功能)
    if (引导配置* guide = 引导配置::Instance()) guide->设置对话("步骤七", 2, 6);
  for (auto& big : 各个功能大解锁) {
    if (big.t1 != e.t1) continue;
    Comp功能解锁* card = big.t2.Get(this);
    if (!card) break;
    eng::Tweens::Kill(card->transform());
    // The big card starts from nothing, and its entrance in 出现效果 brings it up.
    card->transform().set_localScale({0, 0});
    eng::Ref<Comp功能解锁> cardRef(card);
    eng::Ref<Comp功能解锁> smallRef(small);
    const float fly = Fly时间;
    // Runs about 5 s after the card's last parts appeared. The target is read at that moment, and
    // the card shrinks into the small card's button, or into the small card itself when it has no
    // button. Both cards are held as Refs because either may be gone by then.
    card->出现效果([cardRef, smallRef, fly] {
      if (!cardRef || !smallRef) return;
      eng::GameObject* button = smallRef->按钮.Get(smallRef.Get());
      const eng::Vec2 to = button ? button->transform().position() : smallRef->transform().position();
      eng::DOScale(cardRef->transform(), 0.f, fly).SetUpdate(true);
      eng::DOMove(cardRef->transform(), to, fly).SetUpdate(true);
    });
    break;
  }
  // Not delayed by the big card: both reveals start together, and this one needs no callback.
  small->出现效果(nullptr);
}

eng::Task<> 结算界面::Comp依次出现() {
  eng::Ref<结算界面> self(this);
  const int mine = ++出现代_;
  // A copy, because closing the window during a wait empties 奖励Icons.
  const std::vector<Comp奖励Icon*> cells = 奖励Icons;
  for (Comp奖励Icon* c : cells) {
    co_await eng::WaitSecondsRealtime(奖励出现间隔);
    // self is tested first, so no member is read once the window is gone.
    if (!self || 出现代_ != mine) co_return;
    // Compares the pointer without following it, so a cell recycled during the wait is skipped.
    if (std::find(奖励Icons.begin(), 奖励Icons.end(), c) == 奖励Icons.end()) continue;
    c->执行动画(nullptr);
    播放("获得物品");
    ++indexShowReward;
  }
  战场管理* field = 战场管理::GetInstance();
  const bool tutorial = 引导第一关(field, 本官);
  for (auto& r : List第一关不显示) 显示(r.Get(this), !tutorial);
  for (auto& r : List第一关显示) 显示(r.Get(this), tutorial);
  if (tutorial) {
    // The tutorial state was read above and is used up here, so the next settlement shows the
    // ordinary buttons.
    field->引导第一关 = false;
    自动下一关().BindOwner(this);
  }
  显示(不可点击.Get(this), false);
  出现完_ = true;
}

eng::Task<> 结算界面::奖励再次出现() {
  eng::Ref<结算界面> self(this);
  // Takes a new number, which ends a pass still running, so two passes do not animate the same
  // cells.
  const int mine = ++出现代_;
  const std::vector<Comp奖励Icon*> cells = 奖励Icons;
  for (Comp奖励Icon* c : cells) {
    co_await eng::WaitSecondsRealtime(奖励出现间隔);
    if (!self || 出现代_ != mine) co_return;
    if (std::find(奖励Icons.begin(), 奖励Icons.end(), c) == 奖励Icons.end()) continue;
    c->执行动画(nullptr);
    播放("获得物品");
  }
  出现完_ = true;
}

void 结算界面::模拟进行解锁() {
  for (auto& e : 各个功能解锁) 显示(e.t2.Get(this) ? e.t2.Get(this)->gameObject() : nullptr, false);
  for (auto& e : 各个功能大解锁) 显示(e.t2.Get(this) ? e.t2.Get(this)->gameObject() : nullptr, false);
  // Compares t3 with level模拟 directly, without the + 1 of the real unlock. No key is stored, so
  // the preview can be repeated.
  auto it = std::find_if(各个功能解锁.begin(), 各个功能解锁.end(), [this](const auto& e) { return e.t3 == level模拟; });
  if (it == 各个功能解锁.end()) return;
  Comp功能解锁* small = it->t2.Get(this);
  if (!small) return;
  small->gameObject()->SetActive(true);
  small->transform().set_localPosition({0, 0});
  if (it->t1 == 功能解锁::角色功能)
    if (引导配置* guide = 引导配置::Instance()) guide->设置对话("步骤七", 2, 6);
  auto big = std::find_if(各个功能大解锁.begin(), 各个功能大解锁.end(), [&](const auto& e) { return e.t1 == it->t1; });
  if (big == 各个功能大解锁.end()) return;
  Comp功能解锁* card = big->t2.Get(this);
  if (!card) return;
  card->gameObject()->SetActive(true);
  card->transform().set_localScale({0, 0});
  // A second press drops the running preview before a new sequence is built.
  解锁动画1.Kill(false);
  eng::GameObject* button = small->按钮.Get(small);
  const eng::Vec2 to = button ? button->transform().position() : small->transform().position();
  解锁动画1 = eng::Tweens::Sequence();
  解锁动画1.Append(eng::DOScale(card->transform(), 1.f, 变大时间));
  解锁动画1.AppendInterval(大大时间);
  解锁动画1.Append(eng::DOScale(card->transform(), 0.f, 1.5f * Fly时间));
  // Joined to the shrink, so both start together. With a Fly时间 of 1 s the card arrives after 1 s
  // and is gone after 1.5 s.
  解锁动画1.Join(eng::DOMove(card->transform(), to, Fly时间));
  // Ignores the time scale, which this window holds at 0.
  解锁动画1.SetUpdate(true);
}
