/*
 * Runs the frame of the character screen: it wires the buttons, slides the panels, and shows the
 * portrait, the level marks and the combat power. Awake connects the listeners, and OpenWindow
 * resets the positions and enters the talent page. A page switch goes through 放置, which gives the
 * four panels their horizontal targets, while 天赋SetUp and Setup fill the talent and equipment
 * pages. The first opening records the resting places of the portrait and the lower panel, and
 * later openings start from those.
 */
#include "progression/character_screen/装备界面.h"

#include <string>
#include <utility>

#include "config/misc_tables/主角资源配置.h"
#include "config/equipment_tables/装备配置.h"
#include "engine/async/Task.h"
#include "config/growth_tables/Exp配置.h"
#include "config/misc_tables/引导配置.h"
#include "core/buttons/GameButton.h"
#include "core/buttons/GameButtonUnLock.h"
#include "core/buttons/单选按钮.h"
#include "progression/character_screen/Comp装备.h"
#include "progression/character_screen/一套装备.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/event_bus/MyEvent.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/render/ColorUtil.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenShortcuts.h"
#include "net/neighbours/Top栏接口.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/talents/天赋界面.h"
#include "progression/talents/天赋说明.h"

ENG_REGISTER_COMPONENT(装备界面)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
using 文本引用 = 场景引用<ZanvLocalization::本地化组件txt>;

template <class T>
场景引用<T> 复制(const 场景引用<T>& r, const eng::Component& o) {
  return 场景引用<T>::ForCopy(r, o);
}

// A missing object or one without a GameButton is passed over, so callers can hand in an unset
// reference without a check.
void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}

std::vector<组合类<std::string, 场景引用<Comp换形技能>>> 复制技能卡(
    const std::vector<组合类<std::string, 场景引用<Comp换形技能>>>& cards, const eng::Component& o) {
  std::vector<组合类<std::string, 场景引用<Comp换形技能>>> out;
  for (const auto& e : cards) out.push_back({e.t1, 复制(e.t2, o)});
  return out;
}

// The button is held by a Ref because it may be gone when the load ends. It is enabled again even
// when there is no table, since OpenWindow has switched it off.
eng::Task<> 预载装备(eng::Ref<M0::GameButtonUnLock> b) {
  if (装备配置* t = 装备配置::Instance()) co_await t->等待加载装备();
  if (b) b->SetEnable(true);
}

}  // namespace

// Copies the configured fields; runtime state such as the card lists and counters starts from its
// defaults. A field added to ENG_FIELDS_DERIVED must be added here too, or a copied screen would
// carry the default value.
装备界面::装备界面(const 装备界面& o)
    : BaseWindow(o),
      角色展示(复制(o.角色展示, o)),
      角色图像内容(复制(o.角色图像内容, o)),
      穿戴装备(复制(o.穿戴装备, o)),
      皮肤信息(复制(o.皮肤信息, o)),
      下方内容(复制(o.下方内容, o)),
      战斗力(eng::CopyRefs(o.战斗力, o)),
      天赋红点(复制(o.天赋红点, o)),
      装备红点(复制(o.装备红点, o)),
      天赋切换解锁(复制(o.天赋切换解锁, o)),
      装备切换解锁(复制(o.装备切换解锁, o)),
      皮肤切换按钮(复制(o.皮肤切换按钮, o)),
      进入天赋按钮(复制(o.进入天赋按钮, o)),
      装备详情按钮(复制(o.装备详情按钮, o)),
      立绘(复制(o.立绘, o)),
      立绘Name(复制(o.立绘Name, o)),
      换形勾玉(复制(o.换形勾玉, o)),
      单选Key(o.单选Key),
      base角色(复制(o.base角色, o)),
      Tran已解锁(复制(o.Tran已解锁, o)),
      Tran未解锁(复制(o.Tran未解锁, o)),
      主角碎片Count(复制(o.主角碎片Count, o)),
      升星入口按钮(复制(o.升星入口按钮, o)),
      环形技能s(复制技能卡(o.环形技能s, o)),
      主角碎片Icon(复制(o.主角碎片Icon, o)),
      位置s(eng::CopyRefs(o.位置s, o)),
      位置s位置(o.位置s位置),
      basecomp(复制(o.basecomp, o)),
      base一套装备(复制(o.base一套装备, o)),
      拥有节点(复制(o.拥有节点, o)),
      全部装备节点(复制(o.全部装备节点, o)),
      全部装备内容(复制(o.全部装备内容, o)),
      装备分类(eng::CopyRefs(o.装备分类, o)),
      装备分类Key(o.装备分类Key),
      全部按钮(复制(o.全部按钮, o)),
      已装备的红点(eng::CopyRefs(o.已装备的红点, o)),
      装备Id(o.装备Id),
      装备个数(o.装备个数),
      普通属性界面(复制(o.普通属性界面, o)),
      专项天赋状态切换(eng::CopyRefs(o.专项天赋状态切换, o)),
      专项天赋等级s(eng::CopyRefs(o.专项天赋等级s, o)),
      专项天赋加成s(eng::CopyRefs(o.专项天赋加成s, o)),
      专项天赋金币消耗(eng::CopyRefs(o.专项天赋金币消耗, o)),
      专项天赋可以升级(eng::CopyRefs(o.专项天赋可以升级, o)),
      专项天赋升级(eng::CopyRefs(o.专项天赋升级, o)),
      血量跑马灯(复制(o.血量跑马灯, o)),
      攻击跑马灯(复制(o.攻击跑马灯, o)),
      暴击跑马灯(复制(o.暴击跑马灯, o)),
      升级特效(eng::CopyRefs(o.升级特效, o)),
      小天赋打开动效(o.小天赋打开动效),
      小天赋间隔(o.小天赋间隔),
      之前(复制(o.之前, o)),
      之后(复制(o.之后, o)),
      之后说明(复制(o.之后说明, o)),
      之后说明展示时间(o.之后说明展示时间),
      之后提示(复制(o.之后提示, o)),
      进度条(复制(o.进度条, o)),
      进度条Handle(复制(o.进度条Handle, o)),
      Textcur等级(复制(o.Textcur等级, o)),
      天赋等级MaxObj(复制(o.天赋等级MaxObj, o)),
      天赋Min(o.天赋Min),
      天赋Max(o.天赋Max),
      天赋大界面(复制(o.天赋大界面, o)),
      大天赋(复制(o.大天赋, o)),
      天赋消耗(复制(o.天赋消耗, o)),
      天赋升级按钮(复制(o.天赋升级按钮, o)),
      天赋灰色按钮(复制(o.天赋灰色按钮, o)),
      天赋可以升级(复制(o.天赋可以升级, o)),
      天赋升级光效(复制(o.天赋升级光效, o)),
      一次升一级(复制(o.一次升一级, o)),
      攻击属性Img(复制(o.攻击属性Img, o)),
      突破动画时间(o.突破动画时间),
      货币枚举i(o.货币枚举i) {}

void 装备界面::Awake() {
  BaseWindow::Awake();
  // Each listener captures this Ref and tests it, so a press that arrives after the window is gone
  // does nothing.
  eng::Ref<装备界面> self(this);
  按下(天赋切换解锁.Get(this), [self] {
    if (self) self->切换培养OnCLick(true);
  });
  if (M0::GameButtonUnLock* b = 装备切换解锁.Get(this)) {
    b->GetEvent().AddListener([self] {
      if (self) self->切换培养OnCLick(false);
    });
  }
  按下(皮肤切换按钮.Get(this), [self] {
    if (self) self->切换皮肤界面();
  });
  按下(进入天赋按钮.Get(this), [self] {
    if (self) self->进入天赋界面();
  });
  按下(升星入口按钮.Get(this), [self] {
    if (self) self->打开升星界面();
  });
  按下(装备详情按钮.Get(this), [self] {
    if (self) self->打开装备详情();
  });
  连接技能卡();
  for (size_t i = 0; i < 专项天赋升级.size(); ++i) {
    const int index = static_cast<int>(i);
    按下(专项天赋升级[i].Get(this), [self, index] {
      if (self) self->具体天赋升级(index);
    });
  }
  按下(天赋升级按钮.Get(this), [self] {
    if (self) self->天赋升级OnClick();
  });
  按下(天赋灰色按钮.Get(this), [self] {
    if (self) self->提示天赋金币();
  });
  // The button is found by its path under the card, so the child names 激活 and Btn must stay as
  // they are for the explanation to open.
  if (eng::GameObject* g = 之后.Get(this) ? 之后.Get(this)->gameObject() : nullptr)
    按下(g->FindChild("激活/Btn"), [self] {
      if (self) self->查看之后说明();
    });
  if (Comp红点* d = 天赋红点.Get(this)) d->SetShow红点(&装备界面::天赋红点判断);
  if (Comp红点* d = 装备红点.Get(this)) d->SetShow红点(&装备界面::装备红点判断);
  for (size_t i = 0; i < 已装备的红点.size(); ++i)
    if (Comp红点* d = 已装备的红点[i].Get(this)) {
      // The badge's index is the slot number that 槽位红点判断 looks up in equip1, so the badges must be
      // listed in slot order.
      const int slot = static_cast<int>(i);
      d->SetShow红点([slot] { return 装备界面::槽位红点判断(slot); });
    }
  for (size_t i = 0; i < 装备分类.size() && i < 装备分类Key.size(); ++i)
    if (单选按钮* b = 装备分类[i].Get(this)) {
      const std::string key = 装备分类Key[i];
      b->GetEvent().AddListener([self, key] {
        if (self) self->分类装备点击(key);
      });
    }
}

// Five marks make one quality: level 5 gives (5, 1), level 6 gives (1, 2), and level 12 gives (11
// % 5 + 1, 11 / 5 + 1) = (2, 3).
std::pair<int, int> 装备界面::勾玉(int level) {
  if (level <= 0) return {0, 1};
  return {(level - 1) % 5 + 1, (level - 1) / 5 + 1};
}

void 装备界面::显示勾玉(int level) {
  Comp品质勾玉* m = 换形勾玉.Get(this);
  if (!m) return;
  auto [count, quality] = 勾玉(level);
  m->SetUp(count, quality, 5);
}

void 装备界面::显示立绘() {
  eng::Image* img = 立绘.Get(this);
  const 主角资源配置* table = 主角资源配置::Instance();
  const 主角资源Data* row = nullptr;
  if (table)
    for (const auto& r : table->GetData())
      if (r && r->Id == User::Instance().CurUser) row = r.get();
  if (img) {
    // Without a row for the current hero the picture is hidden, while the name keeps the text it
    // had.
    img->gameObject()->SetActive(row != nullptr);
    if (row) img->set_sprite(eng::Sprites::Get(row->立绘bundle + "/li_hui"));
  }
  if (ZanvLocalization::本地化组件txt* n = 立绘Name.Get(this); n && row) {
    n->Set词条ID(row->Name);
    n->刷新();
  }
}

void 装备界面::重置天赋大小() {
  const bool fx = M1::Window管理器::动效();
  for (auto& r : 专项天赋状态切换) {
    Comp切换状态* c = r.Get(this);
    if (!c) continue;
    // A scale tween still running would overwrite the reset, so it is killed first. With effects
    // on, the cards wait hidden at scale 0 for their entrance; with effects off they show at full
    // size at once.
    eng::DOKill(c->transform());
    c->transform().set_localScale(fx ? eng::Vec2{0, 0} : eng::Vec2{1, 1});
    c->gameObject()->SetActive(!fx);
  }
}

void 装备界面::OpenWindow() {
  角色页面打开次数 = 0;
  重置天赋大小();
  // Read on the first opening only, because the portrait floats and the lower panel slides
  // afterwards, and a later reading would take a shifted place for the resting one. For the lower
  // panel just y comes from the layout; x is the 1290 that the talent page uses.
  if (!角色图像Y记录) {
    角色图像Y记录 = true;
    if (eng::RectTransform* p = 角色图像内容.Get(this)) 角色图像Y = p->anchoredPosition();
    if (eng::RectTransform* s = 下方内容.Get(this)) 下方内容位置 = {1290, s->anchoredPosition().y};
  }
  if (F进度条* bar = 进度条.Get(this)) bar->Set进度(0, 1);
  // The float loops without end, so the one from the last opening is stopped before a new one
  // starts below.
  if (eng::RectTransform* p = 角色图像内容.Get(this)) eng::DOKill(p->transform());
  if (eng::RectTransform* r = 角色展示.Get(this)) {
    eng::DOKill(r->transform());
    r->transform().set_localPosition({-1200, 0});
  }
  if (M0::GameButtonUnLock* b = 装备切换解锁.Get(this); b && b->isUnLock()) {
    // The equipment icons load before the page can be entered.
    b->SetEnable(false);
    eng::Task<> t = 预载装备(eng::Ref<M0::GameButtonUnLock>(b));
  }
  BaseWindow::OpenWindow();
  切换培养OnCLick(true);
  // Puts the lower panel back at its recorded place, whichever page the screen was closed on.
  if (eng::RectTransform* s = 下方内容.Get(this)) s->set_anchoredPosition(下方内容位置);
  if (eng::RectTransform* p = 角色图像内容.Get(this)) {
    // Starting from the recorded height makes the portrait swing between y and y + 20; starting
    // from the current height would let it creep upward with each opening.
    p->set_anchoredPosition(角色图像Y);
    eng::DOAnchorPosY(*p, 角色图像Y.y + 20, 2.f).SetLoops(-1, eng::LoopType::Yoyo).SetEase(eng::Ease::InOutSine).SetUpdate(true);
  }
  Common::控制时间倍数(1);
  显示勾玉(UserHelp::Instance().Get主角等级(User::Instance().CurUser));
  显示立绘();
}

void 装备界面::CloseWindow() {
  if (引导配置* g = 引导配置::Instance(); g && g->检测是否开启新功能引导())
    g->设置弱引导手指(弱引导手指::角色装备弱引导手指, false);
  重置天赋大小();
  BaseWindow::CloseWindow();
}

// Gives the x targets of the portrait, the worn equipment, the skin information and the lower
// panel. A panel's running slide is killed before it gets a new target, so quick page changes
// don't leave two tweens pulling at the same x.
void 装备界面::放置(float x角色, float x穿戴, float x皮肤, float x下方, bool 角色归零) {
  const bool fx = M1::Window管理器::动效();
  auto 移 = [fx](eng::RectTransform* r, float x) {
    if (!r) return;
    eng::DOKill(r->transform());
    if (fx) {
      eng::DOLocalMoveX(r->transform(), x, 0.5f).SetEase(eng::Ease::InOutBack);
    } else {
      const eng::Vec2 p = r->transform().localPosition();
      r->transform().set_localPosition({x, p.y});
    }
  };
  // With effects off, 角色归零 puts the portrait panel at (0, 0) and x角色 is ignored. With effects on
  // the flag changes nothing and x角色 is used.
  if (角色归零 && !fx) {
    if (eng::RectTransform* r = 角色展示.Get(this)) {
      eng::DOKill(r->transform());
      r->transform().set_localPosition({0, 0});
    }
  } else {
    移(角色展示.Get(this), x角色);
  }
  移(穿戴装备.Get(this), x穿戴);
  移(皮肤信息.Get(this), x皮肤);
  移(下方内容.Get(this), x下方);
}

void 装备界面::写战斗力() {
  const int power = UserHelp::Instance().战斗力();
  for (auto& r : 战斗力)
    if (Text货币* t = r.Get(this)) t->SetValue(power, "0.00");
}

// True enters the talent page, false the equipment page. For equipment the targets -280, 360,
// 1000, 0 bring the worn slots and the lower panel in and move the skin information to 1000.
void 装备界面::切换培养OnCLick(bool b) {
  if (b) {
    角色页面打开次数 = 0;
    if (M1::Window管理器::动效()) {
      放置(-280, 1000, 360, 1290, false);
    } else {
      放置(0, 1000, 1000, 1290, true);
    }
    天赋SetUp(true);
    更新专项天赋界面(false);
    if (M1::Window管理器::动效()) 更新最新角色面板();
  } else {
    // Both resets must come before Setup: the empty list makes every worn card count as new, and
    // the zero count lets the overview rows appear one after another.
    上次执行的装备列表.clear();
    装备页面打开次数 = 0;
    放置(-280, 360, 1000, 0, false);
    Setup(true, true);
    if (!装备分类.empty())
      if (单选按钮* first = 装备分类.front().Get(this)) first->补缺补漏();
    for (auto& r : 装备分类)
      if (单选按钮* b = r.Get(this)) b->单向Event(0);
  }
  // Raised after the page is filled, so the count is still 0 while 天赋SetUp runs.
  ++角色页面打开次数;
  写战斗力();
}

void 装备界面::切换皮肤界面() {
  更新最新角色面板();
  放置(-280, 1000, 360, -1290, false);
}

void 装备界面::点击空白部位() { M0::MyEvent::Instance().DoEvent(单选Key, -1); }

void 装备界面::敬请期待点击() { 通用提示::Play("敬请期待！", 提示类型::爱心); }

void 装备界面::打开装备详情() {
  eng::Log::Info("天赋说明");
  auto* mgr = M1::Window管理器::Instance();
  if (天赋说明* w = mgr ? mgr->OpenWindow<天赋说明>("主角说明") : nullptr) w->主角属性Show();
}

void 装备界面::进入天赋界面() {
  auto* mgr = M1::Window管理器::Instance();
  if (!mgr) return;
  mgr->OpenWindow<天赋界面>();
  eng::Seam<Top栏接口>::Get().Set底部返回按钮(
      true,
      [] {
        // The manager is looked up again when the button is pressed, since this callback runs long
        // after the present call.
        if (auto* m = M1::Window管理器::Instance()) m->OpenWindow<装备界面>();
      },
      false);
}

void 装备界面::Update() {
  // The next talent's explanation counts down in scaled time.
  if (展示时间 > 0) {
    展示时间 -= eng::Context::Current().time().deltaTime();
    if (展示时间 <= 0) {
      // Resting at exactly 0 keeps the outer test false, so the shrink starts once per countdown.
      // From 2 the explanation begins to shrink after two seconds and is hidden when the
      // half-second tween completes.
      展示时间 = 0;
      if (eng::GameObject* g = 之后说明.Get(this)) {
        eng::Ref<eng::GameObject> obj(g);
        之后说明动效 = eng::DOScale(g->transform(), 0.f, 0.5f).OnComplete([obj] {
          if (obj) obj->SetActive(false);
        });
      }
    }
  }
}
