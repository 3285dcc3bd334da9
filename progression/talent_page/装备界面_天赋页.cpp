// The character screen's talent page: the three growth tracks, the next
// talent and the breakthrough.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "config/growth_tables/Exp配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/引导配置.h"
#include "core/buttons/GameButtonUnLock.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "net/neighbours/Top栏接口.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/装备界面.h"
#include "progression/neighbours/战斗力变化接口.h"
#include "engine/core/Seam.h"
#include "progression/talents/天赋详情面板.h"
#include "ui/effects/UI动效.h"
#include "ui/widgets/数字格式.h"

namespace {

void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

constexpr const char* kGuideFlag = "Kavo引导角色功能";
// The overlay's finger at the weapon tab.
constexpr const char* kWeaponFinger = "Kavo武器引导";

// Runs fn after the delay if obj still exists. obj guards just that owner; anything else fn uses
// needs its own check inside fn.
eng::Task<> 延后(eng::Ref<eng::GameObject> obj, float seconds, std::function<void()> fn) {
  co_await eng::WaitSeconds(seconds);
  if (obj) fn();
}

}  // namespace

// Maps a level onto the part of the bar between fmin and fmax, clamped at both ends. For levels 10
// to 20 at level 15, with 0.2 and 0.8, the share is 0.5 and the result 0.5.
float 装备界面::进度位置(float min, float max, float value, float fmin, float fmax) {
  // Two talents reached at one level leave no span: the bar reads full.
  const float f = max - min != 0 ? std::clamp((value - min) / (max - min), 0.f, 1.f) : 1.f;
  return fmin + (fmax - fmin) * f;
}

// One track that can be raised is enough for the red dot.
bool 装备界面::天赋红点判断() {
  const Exp配置* t = Exp配置::Instance();
  if (!t) return false;
  for (int i = 0; i < 3; ++i)
    if (t->专项升级条件(i)) return true;
  return false;
}

// Draws one talent node or hides it. A hidden node needs no data, so callers pass null along with
// 显示中 false.
void 装备界面::处理天赋Comp爬云(bool 显示中, bool 点亮, Comp爬云* comp, 天赋配置::行 data) {
  if (!comp) return;
  comp->gameObject()->SetActive(显示中);
  if (!显示中) return;
  if (!data) {
    eng::Log::Error("处理天赋Comp爬云：接收到null天赋Data，零时直接跳过");
    return;
  }
  if (ZanvLocalization::本地化组件txt* t = comp->等级.Get(comp)) t->Text("");
  天赋详情面板::写效果(comp->详情.Get(comp), *data);
  const Icon数据* icons = Icon数据::Instance();
  auto [icon, grey] = icons ? icons->get天赋Icon(data->Type, data->参数2) : std::pair<const eng::Sprite*, const eng::Sprite*>{};
  comp->SetUp(data->Id, icon, grey, 点亮);
}

// With Init false the bar goes through its plain update; with Init true it animates when window
// effects are on and is set directly when they are off.
void 装备界面::处理进度条(float min, float max, float value, float fmin, float fmax, bool Init) {
  F进度条* bar = 进度条.Get(this);
  if (!bar) return;
  const float p = 进度位置(min, max, value, fmin, fmax);
  if (!Init) {
    bar->更新进度(p);
  } else if (M1::Window管理器::动效()) {
    bar->动态更新进度(p, 1);
  } else {
    bar->Set进度(p, 1);
  }
}

// Places the last lit talent and the next one at the two ends of the bar. Three cases follow:
// nothing lit yet, a talent on both sides, and all lit. P is the player's level and T the number
// of the last lit talent.
void 装备界面::天赋SetUp(bool Init) {
  const int P = UserHelp::Getlevel();
  const int T = User::Instance().Light;
  const Exp配置* exp = Exp配置::Instance();
  const 天赋配置* talents = 天赋配置::Instance();
  const int need = exp ? exp->到达天赋n需要几级(T + 1) : 0;
  auto [cur, next] = talents ? talents->GetNext天赋(T) : std::pair<天赋配置::行, 天赋配置::行>{};
  bool 全亮 = false;
  if (!cur) {
    处理天赋Comp爬云(false, false, 之前.Get(this), nullptr);
    处理天赋Comp爬云(true, false, 之后.Get(this), next);
    处理进度条(0, static_cast<float>(need), static_cast<float>(P), 0, 天赋Max, Init);
  } else if (next) {
    处理天赋Comp爬云(true, true, 之前.Get(this), cur);
    处理天赋Comp爬云(true, false, 之后.Get(this), next);
    // If talent T was reached at level 5 and the next needs level 10, level 7 stands at 2/5 of the
    // way from 天赋Min to 天赋Max.
    处理进度条(static_cast<float>(exp ? exp->到达天赋n需要几级(T) : 0), static_cast<float>(need), static_cast<float>(P),
               天赋Min, 天赋Max, Init);
  } else {
    全亮 = true;
    处理天赋Comp爬云(true, true, 之前.Get(this), cur);
    处理天赋Comp爬云(false, false, 之后.Get(this), nullptr);
    // With no next talent the bar runs on toward the maximum level and may fill up to 1 instead of
    // stopping at 天赋Max.
    处理进度条(static_cast<float>(exp ? exp->到达天赋n需要几级(T) : 0), static_cast<float>(UserHelp::Instance().MaxLevel()),
               static_cast<float>(P), 天赋Min, 1, Init);
  }
  // Both conditions are needed: the last talent can be lit before the maximum level is reached.
  显示(天赋等级MaxObj.Get(this), 全亮 && P >= UserHelp::Instance().MaxLevel());
  if (eng::Text* t = Textcur等级.Get(this)) t->set_text(std::to_string(P));
}

// Restarts the pulse of one card if it is in 最终可升级天赋索引号, so that list must be current. The old
// tween is stopped and the scale put back to 1 first; otherwise endless loops would pile up and
// start from a half-grown size.
void 装备界面::处理呼吸(int i) {
  if (i < 0 || i >= static_cast<int>(专项天赋状态切换.size())) return;
  Comp切换状态* c = 专项天赋状态切换[static_cast<size_t>(i)].Get(this);
  if (!c) return;
  eng::DOKill(c->transform());
  c->transform().set_localScale({1, 1});
  if (std::find(最终可升级天赋索引号.begin(), 最终可升级天赋索引号.end(), i) != 最终可升级天赋索引号.end())
    eng::DOScale(c->transform(), 1.05f, 0.8f).SetLoops(-1, eng::LoopType::Yoyo).SetEase(eng::Ease::InOutSine);
}

// Brings the track cards in one after another: with an interval of 0.1 they start at 0.1, 0.2 and
// 0.3 seconds. Without window effects they show at once. The pulse begins in the callback of the
// appear effect, not beside it.
void 装备界面::小天赋依次出现() {
  const bool fx = M1::Window管理器::动效();
  for (size_t i = 0; i < 专项天赋状态切换.size(); ++i) {
    Comp切换状态* c = 专项天赋状态切换[i].Get(this);
    if (!c) continue;
    const int index = static_cast<int>(i);
    if (!fx) {
      c->gameObject()->SetActive(true);
      处理呼吸(index);
      continue;
    }
    eng::Ref<装备界面> self(this);
    eng::Ref<Comp切换状态> card(c);
    auto bring = [self, card, index] {
      if (!self || !card) return;
      card->gameObject()->SetActive(true);
      auto* rt = card->gameObject()->GetComponent<eng::RectTransform>();
      UI动效::出现(rt, static_cast<打开方式>(self->小天赋打开动效), [self, index] {
        if (self) self->处理呼吸(index);
      });
    };
    延后(eng::Ref<eng::GameObject>(gameObject()), 小天赋间隔 * static_cast<float>(i + 1), bring).Forget();
  }
}

// Rebuilds the three track cards and chooses between the normal view and the breakthrough view. 索引
// collects the tracks the player can pay for, 阶段满级 those waiting for a talent, and 最终可升级天赋索引号 the
// payable ones that are not waiting. run makes the totals roll to their new values instead of
// being set.
void 装备界面::更新专项天赋界面(bool run) {
  User& u = User::Instance();
  UserHelp& help = UserHelp::Instance();
  const int gold = help.Get货币(货币枚举::金币);
  const int jade = help.Get货币(货币枚举::灵玉);
  索引.clear();
  阶段满级.clear();
  最终可升级天赋索引号.clear();
  大天赋待状态 = 大天赋待突破 = false;
  std::map<int, int> 卡住;
  std::vector<int> 卡住顺序;
  const Exp配置* exp = Exp配置::Instance();
  const bool fx = M1::Window管理器::动效();
  for (int i = 0; i < 3; ++i) {
    Comp切换状态* card = i < static_cast<int>(专项天赋状态切换.size()) ? 专项天赋状态切换[static_cast<size_t>(i)].Get(this) : nullptr;
    // On the first opening with effects the cards start at size zero, since 小天赋依次出现 brings them in
    // later.
    if (card) card->transform().set_localScale(角色页面打开次数 == 0 && fx ? eng::Vec2{0, 0} : eng::Vec2{1, 1});
    while (static_cast<int>(u.Level进度2.size()) <= i) u.Level进度2.push_back(0);
    // The list was padded with zeros just above, so a save that holds fewer tracks can still be
    // indexed.
    const int level = u.Level进度2[static_cast<size_t>(i)];
    auto [row, nextRow] = exp ? exp->Get专项等级s(level) : std::pair<Exp配置::行, Exp配置::行>{};
    eng::GameObject* mark = i < static_cast<int>(专项天赋可以升级.size()) ? 专项天赋可以升级[static_cast<size_t>(i)].Get(this) : nullptr;
    if (row) {
      if (card) card->SetUp("货币状态", row->升级货币);
      // Each track owns two cost labels: track 1 uses entries 2 and 3.
      for (int k : {2 * i, 2 * i + 1})
        if (k < static_cast<int>(专项天赋金币消耗.size()))
          if (Text货币* t = 专项天赋金币消耗[static_cast<size_t>(k)].Get(this)) t->SetValue(row->升级消耗, "0.00");
      // The cost is compared with the currency the row names; a row naming some other currency
      // counts as not payable.
      const bool afford = (row->升级货币 == "金币" && gold >= row->升级消耗) || (row->升级货币 == "钻石" && jade >= row->升级消耗);
      if (afford) 索引.push_back(i);
      显示(mark, afford);
      if (card) eng::DOKill(card->transform());
      // The next raise needs talent 升级天赋, which is not lit yet. The map counts the tracks waiting
      // for each talent, and the vector keeps the order in which the talents were met, as the map
      // sorts by Id.
      if (u.Light < row->升级天赋) {
        if (!卡住.count(row->升级天赋)) 卡住顺序.push_back(row->升级天赋);
        ++卡住[row->升级天赋];
        阶段满级.push_back(i);
      }
    } else {
      显示(mark, false);
      if (card) card->transform().set_localScale({1, 1});
    }
    // The gain shown is the next row minus the current one: 120 health after 100 reads +20.
    // Without a next row the track is shown as full.
    if (nextRow && row) {
      if (card) card->SetUp("升级状态", "升级");
      std::string gain;
      if (i == 0) gain = "+" + std::to_string(nextRow->血量 - row->血量);
      if (i == 1) gain = "+" + std::to_string(nextRow->攻击力加值 - row->攻击力加值);
      if (i == 2) gain = "+" + 格式化数字((nextRow->暴击率百分比 - row->暴击率百分比) / 100, "0.0%");
      if (i < static_cast<int>(专项天赋加成s.size()))
        if (eng::Text* t = 专项天赋加成s[static_cast<size_t>(i)].Get(this)) t->set_text(gain);
      if (i < static_cast<int>(专项天赋等级s.size()))
        if (ZanvLocalization::本地化组件txt* t = 专项天赋等级s[static_cast<size_t>(i)].Get(this)) {
          t->Set词条ID(t->词条ID);
          t->Add参数(row->Id, false);
          t->刷新();
        }
    } else {
      if (card) {
        card->SetUp("升级状态", "满级");
        card->transform().set_localScale({1, 1});
      }
    }
  }
  if (exp) {
    auto [life, attack, crit] = exp->Get培养总值();
    const std::pair<CompNumberTextRun*, float> totals[] = {
        {血量跑马灯.Get(this), static_cast<float>(life)}, {攻击跑马灯.Get(this), static_cast<float>(attack)},
        {暴击跑马灯.Get(this), crit * 100}};
    for (int k = 0; k < 3; ++k) {
      auto [t, v] = totals[k];
      if (!t) continue;
      const std::string format = k == 2 ? "0.0" : "0";
      if (run) {
        t->Run(v, format);
      } else {
        t->SetUp(v, format);
      }
    }
  }
  // Starts from the normal view; the loop below switches to the breakthrough view if it applies.
  显示(天赋大界面.Get(this), false);
  显示(普通属性界面.Get(this), true);
  显示(之后提示.Get(this), false);
  显示(进度条Handle.Get(this), true);

  for (int id : 卡住顺序) {
    // All three tracks must wait for the same talent: two waiting for talent 4 and one for talent
    // 5 leave the normal view. With three tracks a single talent at most can reach this count.
    if (卡住[id] < 3) continue;
    大天赋待状态 = true;
    显示(天赋大界面.Get(this), true);
    显示(普通属性界面.Get(this), false);
    显示(一次升一级.Get(this), true);
    显示(进度条Handle.Get(this), false);
    const 天赋配置* talents = 天赋配置::Instance();
    目标升级天赋 = nullptr;
    if (talents)
      for (const auto& r : talents->GetData())
        if (r && r->Id == id) 目标升级天赋 = r;
    // The grey button is the default, so it also stays when the talent row is not found; enough
    // gold swaps it for the active one.
    显示(天赋升级按钮.Get(this), false);
    显示(天赋可以升级.Get(this), false);
    显示(天赋灰色按钮.Get(this), true);
    if (目标升级天赋) {
      if (Text货币* t = 天赋消耗.Get(this)) t->SetValue(目标升级天赋->所需金币, "0.00");
      if (gold >= 目标升级天赋->所需金币) {
        显示(天赋升级按钮.Get(this), true);
        显示(天赋可以升级.Get(this), true);
        显示(天赋灰色按钮.Get(this), false);
        大天赋待突破 = true;
      }
      处理天赋Comp爬云(true, true, 大天赋.Get(this), 目标升级天赋);
    }
    break;
  }
  // If tracks 0 and 2 can be paid for and 2 is waiting for a talent, only 0 remains. This has to
  // be done before the pulses below, which look the tracks up here.
  for (int i : 索引)
    if (std::find(阶段满级.begin(), 阶段满级.end(), i) == 阶段满级.end()) 最终可升级天赋索引号.push_back(i);

  if (大天赋待状态) {
    eng::GameObject* big = 天赋大界面.Get(this);
    auto 脉动 = [this] {
      if (eng::GameObject* g = 天赋大界面.Get(this))
        eng::DOScale(g->transform(), 1.05f, 0.8f).SetLoops(-1, eng::LoopType::Yoyo).SetEase(eng::Ease::InOutSine);
    };
    if (fx && big) {
      eng::Ref<装备界面> self(this);
      // Copied now because a later refresh may change the member before the callback runs.
      const bool pulse = 大天赋待突破;
      UI动效::出现(big->GetComponent<eng::RectTransform>(), static_cast<打开方式>(2), [self, pulse] {
        if (self && pulse)
          if (eng::GameObject* g = self->天赋大界面.Get(self.Get()))
            eng::DOScale(g->transform(), 1.05f, 0.8f).SetLoops(-1, eng::LoopType::Yoyo).SetEase(eng::Ease::InOutSine);
      });
    } else if (大天赋待突破) {
      脉动();
    }
  } else if (角色页面打开次数 == 0) {
    // The cards may still be at size zero here, so they have to be brought in before they can
    // pulse.
    小天赋依次出现();
  } else if (!最终可升级天赋索引号.empty()) {
    for (int i = 0; i < 3; ++i) 处理呼吸(i);
  }
}

// Lights at most one talent per call, the one right after Light, and only if its 货币类型 is "等级". For
// such a row 所需金币 is a level, not gold: a value of 10 lights it from level 10 on. The caller saves
// the change.
bool 装备界面::等级天赋点亮() {
  User& u = User::Instance();
  const 天赋配置* talents = 天赋配置::Instance();
  if (!talents) return false;
  for (const auto& r : talents->GetData())
    if (r && r->Id == u.Light + 1 && r->货币类型 == "等级" && UserHelp::Getlevel() >= r->所需金币) {
      u.Light = r->Id;
      return true;
    }
  return false;
}

int 装备界面::整体专项升级(int index) {
  const Exp配置* exp = Exp配置::Instance();
  if (!exp) return 0;
  // The track's payment and level, and a level talent it reaches, are
  // stored together.
  M1::存档合并 whole;
  const int r = exp->专项升级(index);
  // The level talent is tried only after a successful raise, and this extra save is made only when
  // one was lit.
  if (r > 0 && 等级天赋点亮()) User::Instance().及时保存数据(false);
  return r;
}

// Raises one track and updates what depends on it. A result above 0 is a success, and 0 means
// there was nothing to raise; a negative one gets no message here.
void 装备界面::具体天赋升级(int index) {
  const Exp配置* exp = Exp配置::Instance();
  if (!exp) return;
  // The popup notes the power before the raise and shows what it changed.
  auto& power = eng::Seam<战斗力变化接口>::Get();
  power.记下战斗力();
  const int r = 整体专项升级(index);
  power.比较战斗力();
  if (r > 0) {
    更新专项天赋界面(true);
    通用提示::Play("升级成功", 提示类型::成功);
    if (M0::GameButtonUnLock* b = 装备切换解锁.Get(this)) b->Setup();
    if (index >= 0 && index < static_cast<int>(升级特效.size()))
      if (eng::GameObject* fx = 升级特效[static_cast<size_t>(index)].Get(this)) fx->SetActive(true);
    M0::MyEvent::Instance().DoEvent(M0::EventKey_等级变化, UserHelp::Getlevel());
  } else if (r == 0) {
    // Zero has two causes: the track is at its very end, or it waits for a talent, in which case
    // the player is pointed to the other tracks.
    if (exp->真满级(index)) {
      通用提示::Play("已满级", 提示类型::感叹号);
    } else {
      通用提示::Play("尝试升级其他天赋吧！", 提示类型::爱心);
    }
  }
  if (index == 1) {
    引导配置* guide = 引导配置::Instance();
    if (guide && guide->检测是否开启新功能引导()) {
      guide->完成了升级专项天赋引导();
      eng::SettingsStore* store = eng::Context::Current().settings();
      if (store && store->GetInt(kGuideFlag, 0) == 1) {
        guide->设置弱引导手指(弱引导手指::升级专项天赋, false);
        // The finger points at the weapon tab until the dialogue closes
        // (or the tab is pressed, which hides it too).
        引导界面接口* overlay = guide->当前引导界面();
        if (overlay) overlay->设置简单手指(kWeaponFinger, true);
        // Looks the guide and its overlay up again when it runs, since either may have changed by
        // the time the dialogue closes.
        std::function<void()> hide = [] {
          引导配置* g = 引导配置::Instance();
          if (引导界面接口* o = g ? g->当前引导界面() : nullptr) o->设置简单手指(kWeaponFinger, false);
        };
        guide->设置对话("引导武器对话", 2, 3, hide);
        // Moving the stored flag from 1 to 2 keeps this step from running again on the next raise.
        store->SetInt(kGuideFlag, 2);
        store->Save();
        if (overlay) overlay->聚焦(eng::Seam<Top栏接口>::Get().武器引导节点());
      }
    }
  }
  天赋SetUp(true);
  if (Comp红点* d = 天赋红点.Get(this)) d->检查事件();
}

void 装备界面::天赋升级OnClick() {
  // 突破中 blocks further presses while the breakthrough animation runs.
  if (!目标升级天赋 || 突破中) return;
  天赋配置::行 target = 目标升级天赋;
  UserHelp& help = UserHelp::Instance();
  if (help.Get货币(货币枚举::金币) < target->所需金币) {
    help.消耗货币(货币枚举::金币, target->所需金币);
    return;
  }
  // The matching comparison comes in 突破结束, so the change in power is shown after the animation.
  eng::Seam<战斗力变化接口>::Get().记下战斗力();
  {
    // The breakthrough's gold and its talent are stored together, at once.
    M1::存档合并 whole;
    // If the payment is refused, the talent stays unlit and no animation starts.
    if (!help.消耗货币(货币枚举::金币, target->所需金币)) return;
    User::Instance().Light += 1;
    User::Instance().及时保存数据(false);
  }
  目标升级天赋 = nullptr;
  突破中 = true;
  显示(天赋升级光效.Get(this), true);
  显示(一次升一级.Get(this), false);
  eng::Ref<装备界面> self(this);
  eng::Task<> t = 延后(eng::Ref<eng::GameObject>(gameObject()), 突破动画时间, [self] {
    if (self) self->突破结束();
  });
}

// Ends the animation phase. The refresh comes before 小天赋依次出现 because the cards' pulses depend on
// the lists it rebuilds.
void 装备界面::突破结束() {
  突破中 = false;
  显示(天赋升级光效.Get(this), false);
  更新专项天赋界面(false);
  天赋SetUp(true);
  eng::Seam<战斗力变化接口>::Get().比较战斗力();
  小天赋依次出现();
}

void 装备界面::提示天赋金币() {
  if (!目标升级天赋) return;
  if (UserHelp::Instance().Get货币(货币枚举::金币) < 目标升级天赋->所需金币)
    UserHelp::Instance().消耗货币(static_cast<货币枚举>(货币枚举i), 目标升级天赋->所需金币);
}

void 装备界面::查看之后说明() {
  eng::GameObject* g = 之后说明.Get(this);
  if (!g) return;
  // The note is already open, so its time starts over without repeating the zoom.
  if (展示时间 > 0) {
    展示时间 = 之后说明展示时间;
    return;
  }
  展示时间 = 之后说明展示时间;
  g->SetActive(true);
  // Set to zero first, so the tween grows the note from nothing to full size in half a second.
  g->transform().set_localScale({0, 0});
  之后说明动效 = eng::DOScale(g->transform(), 1.f, 0.5f);
}
