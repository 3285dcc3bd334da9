/*
 * Draws the tutorial layer: dialogues with masks, the opening eye, a focus that shrinks onto a
 * button, pointing fingers and the weapon upgrade step. SetUp starts a dialogue and perhaps a
 * countdown; a press or the countdown ends it in 关闭对话框, which runs the stored event, and that may
 * begin the next dialogue. The steps that wait over frames are coroutines. Each remembers a number
 * from its own counter and stops when the counter has moved on, so a newer run replaces an older
 * one. After a wait, the window reference must be tested before a member is touched.
 */
#include "lobby/tutorial_view/引导界面.h"

#include <algorithm>
#include <memory>

#include "config/misc_tables/引导配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "engine/anim/Animator.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "startup/loading/加载管理.h"

ENG_REGISTER_COMPONENT(引导界面)

namespace {

using 物体引用 = 引导界面::物体引用;
using 文本引用 = 场景引用<ZanvLocalization::本地化组件txt>;
using 按钮引用 = 场景引用<eng::Button>;
using 骨骼引用 = 场景引用<eng::SkeletonGraphic>;
using 图片引用 = 场景引用<eng::Image>;

// The dialogue countdown uses real time, so it goes on while game time is slowed or stopped; the
// focus animation uses game time and stands still then.
float 真实帧时() { return eng::Context::Current().time().unscaledDeltaTime(); }
float 游戏帧时() { return eng::Context::Current().time().deltaTime(); }

eng::RectTransform* 矩形(eng::Component* c) { return c ? c->gameObject()->GetComponent<eng::RectTransform>() : nullptr; }

}  // namespace

// ForCopy binds each reference for the new window. Members not listed, such as the counters and
// the copied button, are not taken from the source. A new scene reference has to be added here, or
// a cloned window gets an empty one.
引导界面::引导界面(const 引导界面& o)
    : BaseWindow(o),
      战场五行引导Key(o.战场五行引导Key),
      animationName(o.animationName),
      点击跳过按钮(eng::CopyRefs(o.点击跳过按钮, o)),
      系统对话框(物体引用::ForCopy(o.系统对话框, o)),
      保安对话框(物体引用::ForCopy(o.保安对话框, o)),
      系统对话文本(文本引用::ForCopy(o.系统对话文本, o)),
      保安对话文本(文本引用::ForCopy(o.保安对话文本, o)),
      系统对话框按钮(按钮引用::ForCopy(o.系统对话框按钮, o)),
      保安对话框按钮(按钮引用::ForCopy(o.保安对话框按钮, o)),
      蒙版按钮(按钮引用::ForCopy(o.蒙版按钮, o)),
      蒙版上半部分(物体引用::ForCopy(o.蒙版上半部分, o)),
      蒙版下半部分(物体引用::ForCopy(o.蒙版下半部分, o)),
      蒙版3(物体引用::ForCopy(o.蒙版3, o)),
      默认系统对话框位置(物体引用::ForCopy(o.默认系统对话框位置, o)),
      学习词条系统对话框位置(物体引用::ForCopy(o.学习词条系统对话框位置, o)),
      升级等级对话框位置(物体引用::ForCopy(o.升级等级对话框位置, o)),
      解锁新功能对话框位置(物体引用::ForCopy(o.解锁新功能对话框位置, o)),
      左右滑动引导动画(物体引用::ForCopy(o.左右滑动引导动画, o)),
      使用轩辕剑按钮(物体引用::ForCopy(o.使用轩辕剑按钮, o)),
      角色系统弱引导手指(物体引用::ForCopy(o.角色系统弱引导手指, o)),
      角色装备弱引导手指(物体引用::ForCopy(o.角色装备弱引导手指, o)),
      角色穿上装备弱引导手指(物体引用::ForCopy(o.角色穿上装备弱引导手指, o)),
      角色升级天赋引导手指(物体引用::ForCopy(o.角色升级天赋引导手指, o)),
      武器升级引导手指(物体引用::ForCopy(o.武器升级引导手指, o)),
      主线任务引导手指(物体引用::ForCopy(o.主线任务引导手指, o)),
      战场五行克制弱引导(物体引用::ForCopy(o.战场五行克制弱引导, o)),
      太难了困难弱引导(物体引用::ForCopy(o.太难了困难弱引导, o)),
      太难了升级弱引导(物体引用::ForCopy(o.太难了升级弱引导, o)),
      简单Bg(物体引用::ForCopy(o.简单Bg, o)),
      一键升级父节点(物体引用::ForCopy(o.一键升级父节点, o)),
      一键升级按钮(物体引用::ForCopy(o.一键升级按钮, o)),
      回到战场按钮(物体引用::ForCopy(o.回到战场按钮, o)),
      升级动画(骨骼引用::ForCopy(o.升级动画, o)),
      拷贝操作(物体引用::ForCopy(o.拷贝操作, o)),
      掩码聚焦(物体引用::ForCopy(o.掩码聚焦, o)),
      掩码聚焦Img(图片引用::ForCopy(o.掩码聚焦Img, o)),
      聚焦Img阻止点击(图片引用::ForCopy(o.聚焦Img阻止点击, o)),
      skeletonAnimation(骨骼引用::ForCopy(o.skeletonAnimation, o)) {}

void 引导界面::Awake() {
  BaseWindow::Awake();
  eng::Ref<引导界面> self(this);
  // A plain Button is used only where there is no GameButton, so an object with both reacts once.
  // Objects that are not there stay unwired.
  auto wire = [&](eng::GameObject* g, void (引导界面::*fn)()) {
    if (!g) return;
    auto press = [self, fn] {
      if (self) (self.Get()->*fn)();
    };
    if (auto* gb = g->GetComponent<M0::GameButton>()) {
      gb->GetEvent().AddListener(press);
    } else if (auto* b = g->GetComponent<eng::Button>()) {
      b->onClick.AddListener(press);
    }
  };
  auto 按钮物体 = [this](const 按钮引用& r) -> eng::GameObject* {
    eng::Button* b = r.Get(this);
    return b ? b->gameObject() : nullptr;
  };
  wire(按钮物体(系统对话框按钮), &引导界面::关闭对话框);
  wire(按钮物体(保安对话框按钮), &引导界面::关闭对话框);
  wire(按钮物体(蒙版按钮), &引导界面::关闭对话框);
  wire(使用轩辕剑按钮.Get(this), &引导界面::关闭对话框);
  wire(一键升级按钮.Get(this), &引导界面::点击一键升级);
  wire(回到战场按钮.Get(this), &引导界面::OnClick回到战场);
}

// The copied button belongs to one showing of the overlay, so disabling the window destroys it.
void 引导界面::OnDisable() {
  BaseWindow::OnDisable();
  销毁拷贝();
}

void 引导界面::CloseWindow() { BaseWindow::CloseWindow(); }

void 引导界面::显示对象(const 物体引用& r, bool on) {
  if (eng::GameObject* g = r.Get(this)) g->SetActive(on);
}

void 引导界面::设置按钮可点(bool on) {
  for (const 按钮引用* r : {&蒙版按钮, &系统对话框按钮, &保安对话框按钮})
    if (eng::Button* b = r->Get(this)) b->set_interactable(on);
  // A dialogue box that cannot be tapped away lets the tap go on to the
  // screen under it (the card a finger points at), as the masks do.
  for (const 按钮引用* r : {&系统对话框按钮, &保安对话框按钮})
    if (eng::Button* b = r->Get(this))
      if (auto* g = b->gameObject()->GetComponent<eng::Image>()) g->raycastTarget = on;
}

// ---- one dialogue ----------------------------------------------------------

void 引导界面::SetUp(const std::string& 对话标题, const std::string& 内容, const std::string& 说话的人, int 蒙版状态,
                     int 关闭时间, std::function<void()> 关闭后的事件, std::function<void()> 需要同时执行的事件) {
  // An event left from an earlier dialogue is dropped here without running. 点击关闭了 is reset too, or
  // the countdown started below would stop at its first pass.
  关闭窗口的事件 = nullptr;
  点击关闭了 = false;
  if (关闭后的事件) 关闭窗口的事件 = std::move(关闭后的事件);

  // A box needs both text and speaker; if one is empty, both boxes are hidden and only masks,
  // countdown and events apply.
  if (!内容.empty() && !说话的人.empty()) {
    const bool 保安 = 说话的人 != 系统;
    显示对象(保安对话框, 保安);
    显示对象(系统对话框, !保安);
    if (auto* t = (保安 ? 保安对话文本 : 系统对话文本).Get(this)) {
      t->Set词条ID(内容);
      t->刷新();
    }
  } else {
    显示对象(保安对话框, false);
    显示对象(系统对话框, false);
  }

  // The title is a step name that picks the place of the system box and is not shown; an unlisted
  // title uses the default place.
  const 物体引用* anchor = &默认系统对话框位置;
  if (对话标题 == "步骤六") {
    anchor = &学习词条系统对话框位置;
  } else if (对话标题 == "步骤七") {
    anchor = &解锁新功能对话框位置;
  } else if (对话标题 == "升级等级对话" || 对话标题 == "引导武器对话") {
    anchor = &升级等级对话框位置;
  }
  eng::GameObject* box = 系统对话框.Get(this);
  eng::GameObject* at = anchor->Get(this);
  if (box && at) {
    box->transform().set_localPosition(at->transform().localPosition());
    if (auto* rt = box->GetComponent<eng::RectTransform>()) rt->Sync();
  }

  // These two steps hide the skip buttons. The first offers 使用轩辕剑按钮 instead, which Awake wired to
  // 关闭对话框 like the ordinary buttons.
  const bool 无跳过 = 对话标题 == "轩辕剑" || 对话标题 == "步骤六";
  for (const auto& r : 点击跳过按钮) 显示对象(r, !无跳过);
  显示对象(使用轩辕剑按钮, 对话标题 == "轩辕剑");

  设置蒙版状态(蒙版状态);

  // Mask state 2, or a time of 0 or less, means no timed closing. 停止倒计时 raises the counter before
  // it is passed on, so an older countdown finds a different number and ends.
  if (蒙版状态 != 2 && 关闭时间 > 0) {
    停止倒计时();
    倒计时运行_ = true;
    倒计时(eng::Ref<引导界面>(this), 倒计时代_, static_cast<float>(关闭时间)).Forget();
  }
  if (需要同时执行的事件) 需要同时执行的事件();
}

// State 0 shows both mask halves, 3 the upper one, 4 the third mask; 1 and 2 show none. State 2
// also hides the mask button, while 4 keeps it active but not pressable. Outside 0 to 4 the masks
// stay as they were and only the mask button is hidden.
void 引导界面::设置蒙版状态(int 状态) {
  struct 行 {
    bool 上, 下, 三, 可点;
  };
  static const 行 表[] = {
      {true, true, false, true},           // 0
      {false, false, false, true},         // 1
      {false, false, false, false},        // 2
      {true, false, false, true},          // 3
      {false, false, true, false},         // 4
  };
  bool 按钮显示 = false;
  if (状态 >= 0 && 状态 <= 4) {
    const 行& r = 表[状态];
    显示对象(蒙版上半部分, r.上);
    显示对象(蒙版下半部分, r.下);
    显示对象(蒙版3, r.三);
    设置按钮可点(r.可点);
    按钮显示 = 状态 != 2;
  }
  if (eng::Button* b = 蒙版按钮.Get(this)) b->gameObject()->SetActive(按钮显示);
  eng::Log::Info(std::string("当前蒙版按钮状态") + (按钮显示 ? "True" : "False"));
}

void 引导界面::停止倒计时() {
  ++倒计时代_;
  倒计时运行_ = false;
}

// Counts down by the real length of each frame: 3 seconds at 60 frames a second take about 180
// passes. A changed counter ends it silently; running out closes the dialogue just as a tap would.
eng::Task<> 引导界面::倒计时(eng::Ref<引导界面> self, int 代, float 秒) {
  co_await eng::BindOwner(self.Get());
  float left = 秒;
  while (left > 0) {
    if (!self || self->倒计时代_ != 代) co_return;
    if (self->点击关闭了) {
      eng::Log::Info("倒计时被取消，布尔值点击关闭了为True");
      self->倒计时运行_ = false;
      co_return;
    }
    left -= 真实帧时();
    co_await eng::NextFrame();
  }
  if (!self || self->倒计时代_ != 代) co_return;
  self->倒计时运行_ = false;
  eng::Log::Info("时间到了退出咯");
  self->关闭对话框();
}

// The countdown is stopped and both boxes are hidden before the event runs: done afterwards, these
// steps would undo a dialogue the event opens. The masks are left as they are.
void 引导界面::关闭对话框() {
  设置按钮可点(false);
  点击关闭了 = true;
  eng::Log::Info("执行关闭窗口");
  停止倒计时();
  显示对象(系统对话框, false);
  显示对象(保安对话框, false);
  if (eng::GameObject* swipe = 左右滑动引导动画.Get(this); swipe && swipe->activeSelf()) swipe->SetActive(false);
  // Taken before it runs: it may set up the next dialogue, and a second
  // press (the flying-sword button stays pressable) must not run it again.
  std::function<void()> ev = std::move(关闭窗口的事件);
  关闭窗口的事件 = nullptr;
  if (ev) ev();
}

// ---- the opening eye ---------------------------------------------------------

void 引导界面::播放睁眼(std::function<void()> action) {
  // A second call makes the wait of the first one end without running its action.
  ++睁眼代_;
  eng::SkeletonGraphic* eye = skeletonAnimation.Get(this);
  eng::AnimationState* state = eye ? eye->AnimationState() : nullptr;
  if (eye) {
    // At this speed five seconds of animation pass in two.
    eye->timeScale = 2.5f;
    eye->gameObject()->SetActive(true);
  }
  eng::TrackEntryPtr entry = state ? state->SetAnimation(0, animationName, false) : nullptr;
  if (!entry || !entry->animation()) {
    // Without the clip the opening would never end: the tutorial goes on.
    eng::Log::Info("没有睁眼动画,直接继续");
    if (eye) eye->gameObject()->SetActive(false);
    if (action) action();
    return;
  }
  等待睁眼(eng::Ref<引导界面>(this), std::move(action)).Forget();
}

eng::Task<> 引导界面::等待睁眼(eng::Ref<引导界面> self, std::function<void()> action) {
  co_await eng::BindOwner(self.Get());
  const int 代 = self->睁眼代_;
  while (true) {
    co_await eng::NextFrame();
    if (!self || self->睁眼代_ != 代) co_return;
    eng::SkeletonGraphic* eye = self->skeletonAnimation.Get(self.Get());
    eng::AnimationState* state = eye ? eye->AnimationState() : nullptr;
    eng::TrackEntryPtr cur = state ? state->GetCurrent(0) : nullptr;
    const bool mine = cur && cur->animationName() == self->animationName;
    // Finished, or its entry is gone or replaced: either way it will not
    // finish any more, so the opening ends now.
    if (mine && cur->trackTime() < cur->animationEnd()) continue;
    if (mine) eng::Log::Info("动画播放完毕");
    if (eye) eye->gameObject()->SetActive(false);
    if (action) action();
    co_return;
  }
}

// ---- focus -------------------------------------------------------------------

eng::Task<> 引导界面::Show聚焦(eng::Image* img) {
  // The focus takes the target's sprite, is stretched out, then shrinks onto the target in half a
  // second. The images are held through references, since they may be destroyed during a wait.
  eng::Ref<引导界面> self(this);
  eng::Ref<eng::Image> target(img);
  co_await eng::BindOwner(this);
  const int 代 = ++聚焦代_;
  eng::Image* blocker = 聚焦Img阻止点击.Get(this);
  eng::Image* focus = 掩码聚焦Img.Get(this);
  if (!focus || !target) co_return;
  eng::Ref<eng::Image> blockerRef(blocker);
  eng::Ref<eng::Image> focusRef(focus);
  // A gone target or a newer focus ends this one; taps go through again.
  auto 停 = [&]() {
    if (blockerRef) blockerRef->raycastTarget = false;
  };
  if (blocker) blocker->raycastTarget = true;
  focus->set_sprite(target->sprite());
  eng::RectTransform* fr = 矩形(focus);
  if (!fr) co_return;
  Common::SetAnchors(*fr, Common::AnchorType::FixFix);

  co_await eng::NextFrame();
  if (!self || !target || !focusRef || 聚焦代_ != 代) co_return 停();
  eng::RectTransform* tr = 矩形(target.Get());
  if (!tr) co_return 停();
  const eng::Vec2 source{tr->rect().width, tr->rect().height};
  fr->set_offsetMin({0, 0});
  fr->set_offsetMax({0, 0});
  显示对象(掩码聚焦, true);

  co_await eng::NextFrame();
  if (!self || !target || !focusRef || 聚焦代_ != 代) co_return 停();
  const eng::Vec2 full{fr->rect().width, fr->rect().height};
  {
    // Moving the anchors to the centre can change size and place, so both are read before and put
    // back after. With the anchors in one point, sizeDelta is the size itself, which the loop
    // relies on.
    const eng::Vec2 at = fr->position();
    Common::SetAnchors(*fr, Common::AnchorType::MidCenter);
    fr->set_sizeDelta(full);
    fr->transform().set_position(at);
  }
  float left = 0.5f;
  while (left > 0) {
    co_await eng::NextFrame();
    if (!self || !target || !focusRef || 聚焦代_ != 代) co_return 停();
    tr = 矩形(target.Get());
    if (!tr) co_return 停();
    left -= 游戏帧时();
    // With 0.25 seconds left t is 0.5, and a width going from 1000 to 200 stands at 600. The
    // position starts from the current place each frame, so it closes in faster than the size
    // does, and it follows a target that moves.
    const float t = std::clamp((0.5f - left) * 2.f, 0.f, 1.f);
    fr->set_sizeDelta(full + (source - full) * t);
    const eng::Vec2 cur = fr->position();
    fr->transform().set_position(cur + (tr->position() - cur) * t);
  }
  fr->set_sizeDelta(source);
  fr->transform().set_position(tr->position());
  停();
}

// ---- the copied button ---------------------------------------------------------

void 引导界面::销毁拷贝() {
  if (拷贝) eng::Destroy(拷贝->gameObject());
  拷贝 = eng::Ref<M0::GameButton>();
}

eng::Task<> 引导界面::拷贝点击操作(M0::GameButton* tran, std::string key) {
  eng::Ref<引导界面> self(this);
  eng::Ref<M0::GameButton> original(tran);
  co_await eng::BindOwner(this);
  // A newer call destroys this call's copy and raises the counter, so this one returns after its
  // wait without touching the holder or the new copy.
  const int 代 = ++拷贝代_;
  销毁拷贝();
  eng::GameObject* holder = 拷贝操作.Get(this);
  if (!holder || !original) co_return;
  holder->SetActive(true);
  eng::GameObject* copy = eng::GameObject::Instantiate(*original->gameObject(), holder);
  拷贝 = eng::Ref<M0::GameButton>(copy ? copy->GetComponent<M0::GameButton>() : nullptr);
  eng::Ref<M0::GameButton> mine = 拷贝;

  co_await eng::NextFrame();
  eng::Task<> wait = Common::异步等待(0.1f);
  co_await wait;
  if (!self || 拷贝代_ != 代) co_return;
  if (!original || !mine) {
    // The button is gone (or its copy): nothing is left to put above the
    // mask, and the copy must not point at a dead button.
    销毁拷贝();
    holder->SetActive(false);
    co_return;
  }
  // The place is read after the wait, so the copy lands where the original stands by then.
  mine->transform().set_position(original->transform().position());
  // The copy acts as the button does (a copy carries no listeners), then
  // the guide ends.
  mine->GetEvent().AddListener([self, original] {
    if (original) original->代码OnClick();
    if (self) self->关闭引导();
  });
  mine->gameObject()->SetAsFirstSibling();
  if (key == "太难了升级") {
    显示对象(太难了升级弱引导, true);
  } else if (key == "太难了困难") {
    显示对象(太难了困难弱引导, true);
  }
}

void 引导界面::关闭引导() {
  显示对象(拷贝操作, false);
  CloseWindow();
}

// ---- fingers and hints --------------------------------------------------------

void 引导界面::设置简单手指(const std::string& key, bool 状态) {
  eng::GameObject* bg = 简单Bg.Get(this);
  if (!bg) return;
  if (eng::GameObject* g = bg->FindChild(key)) g->SetActive(状态);
}

// Mask state 2 is set when hiding too, so the masks are cleared in both cases and do not cover
// what the finger points at.
void 引导界面::设置角色系统弱引导状态(bool 状态) {
  设置蒙版状态(2);
  显示对象(角色系统弱引导手指, 状态);
}
void 引导界面::设置角色装备弱引导手指状态(bool 状态) {
  设置蒙版状态(2);
  显示对象(角色装备弱引导手指, 状态);
}
void 引导界面::设置角色穿上装备弱引导手指状态(bool 状态) {
  设置蒙版状态(2);
  显示对象(角色穿上装备弱引导手指, 状态);
}
// Leaves the masks as they are, unlike the finger setters around it.
void 引导界面::设置武器升级引导手指状态(bool 状态) { 显示对象(武器升级引导手指, 状态); }
void 引导界面::设置主线任务引导手指状态(bool 状态) {
  设置蒙版状态(2);
  显示对象(主线任务引导手指, 状态);
}
void 引导界面::设置角色升级天赋引导手指状态(bool 状态) {
  设置蒙版状态(2);
  显示对象(角色升级天赋引导手指, 状态);
}

bool 引导界面::五行引导() const {
  eng::SettingsStore* s = eng::Context::Current().settings();
  return !s || s->GetString(战场五行引导Key, "").empty();
}

// Switching off records the hint as done, even if it was not on screen; with that stored,
// switching on does nothing.
void 引导界面::设置战场五行克制弱引导状态(bool 状态) {
  if (状态) {
    if (!五行引导()) return;
    设置蒙版状态(2);
    显示对象(战场五行克制弱引导, true);
    return;
  }
  显示对象(战场五行克制弱引导, false);
  if (eng::SettingsStore* s = eng::Context::Current().settings()) {
    s->SetString(战场五行引导Key, "1");
    s->Save();
  }
}

// With 状态 true, 困难 picks which of the two fingers shows; with 状态 false both are hidden. Both
// dialogue boxes go in either case.
void 引导界面::设置太难了连续失败弱引导状态(bool 状态, bool 困难) {
  设置蒙版状态(2);
  显示对象(太难了困难弱引导, 状态 && 困难);
  显示对象(太难了升级弱引导, 状态 && !困难);
  显示对象(系统对话框, false);
  显示对象(保安对话框, false);
}

// Looks at the finger's own switch, so it can be true while the overlay itself is hidden; 显示中
// answers for the overlay.
bool 引导界面::角色系统弱引导显示中() const {
  eng::GameObject* g = 角色系统弱引导手指.Get(this);
  return g && g->activeSelf();
}

bool 引导界面::显示中() const { return gameObject()->activeInHierarchy(); }

void 引导界面::设置左右滑动引导(bool 显示) { 显示对象(左右滑动引导动画, 显示); }

// ---- the weapon tutorial's one-click upgrade -------------------------------------

void 引导界面::引导武器一键升级(int i) {
  显示对象(一键升级父节点, i > 0);
  显示对象(一键升级按钮, i == 1);
  显示对象(回到战场按钮, i == 2);
}

void 引导界面::点击一键升级() {
  std::vector<std::shared_ptr<武器Data>> rows;
  if (武器配置* t = 武器配置::Instance()) rows = t->GetData();

  if (eng::SkeletonGraphic* spin = 升级动画.Get(this)) {
    spin->gameObject()->SetActive(true);
    // The refresh waits for the animation, while the upgrades below are made at once in this call.
    auto refresh = [] { eng::Seam<主界面接口>::Get().更新上阵武器界面(); };
    Common::骨骼动画完成回调2(*spin, 0, "animation", refresh, false).Forget();
  }

  User& u = User::Instance();
  UserHelp& help = UserHelp::Instance();
  const std::vector<int> deployed = u.L;
  // i moves on only when a weapon can go no further, so earlier weapons draw on the resources
  // first. Level and row are looked up again on each pass: a weapon at 3 that can pay for two
  // raises is handled at 3 and at 4, then at 5 finds too little and gives way to the next.
  for (size_t i = 0; i < deployed.size();) {
    const int id = deployed[i];
    auto pair = std::find_if(u.L2.begin(), u.L2.end(), [id](const auto& p) { return p.t1 == id; });
    const 武器Data* row = nullptr;
    if (pair != u.L2.end()) {
      const int level = pair->t2;
      for (const auto& r : rows)
        if (r && r->武器ID == id && r->等级 == level) {
          row = r.get();
          break;
        }
    }
    // Every cost is checked before anything is spent; a step whose spending
    // or raise fails leaves this weapon for the next one.
    if (!row || !row->资源足够(false)) {
      ++i;
      continue;
    }
    bool paid = true;
    // Jade is charged only when the row has no gold price. Fragments are taken only after that
    // payment has succeeded.
    if (row->所需金钱 > 0) {
      paid = help.消耗货币(货币枚举::金币, row->所需金钱);
    } else if (row->所需钻石 > 0) {
      paid = help.消耗货币(货币枚举::灵玉, row->所需钻石);
    }
    if (paid && row->所需碎片 > 0) paid = help.消耗碎片(id, row->所需碎片);
    if (!paid || !help.武器升级(id)) {
      ++i;
      continue;
    }
  }
  u.及时保存数据(false);

  引导武器一键升级(2);
  if (引导配置* t = 引导配置::Instance()) t->设置对话("回到战场", 4, 0);
  对话框缩小放大();
}

void 引导界面::对话框缩小放大() {
  eng::GameObject* box = 系统对话框.Get(this);
  if (eng::Animator* a = box ? box->GetComponent<eng::Animator>() : nullptr) a->Play("引导关闭");
}

void 引导界面::OnClick回到战场() {
  主界面接口& main = eng::Seam<主界面接口>::Get();
  // Without a main screen nothing is started and no failure handler is left behind.
  if (!main.存在()) return;
  // Set before the start, which may fail at once.
  eng::Ref<引导界面> self(this);
  // 打开挑战界面 in Top栏 sets the same slot, so the handler set last applies. On failure the overlay
  // closes and tab 2, the main page, is pressed.
  if (auto* loading = 启动::加载管理::Instance())
    loading->动态加载失败触发 = [self] {
      if (self) self->CloseWindow();
      eng::Seam<Top栏接口>::Get().底部栏切换(2);
    };
  main.最新章节();
  main.开始游戏();
}
