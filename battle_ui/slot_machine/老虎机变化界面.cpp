/*
 * Rolls a strip of five repeating cells to a random stop and applies the attribute it lands on to
 * the dragon heads. OpenWindow pauses the battle, SetUp draws the stop, and Update moves the strip
 * on unscaled time. 老虎机状态 carries the flow: 0 is rolling, 1 is landed and waiting, 2 is finished.
 * Landing calls the 完成老虎机 handler, whose default stores the result and starts a timed close; a tap
 * skips the roll first and the wait second. SetUp must run before each roll, as it resets this
 * state.
 */
#include "battle_ui/slot_machine/老虎机变化界面.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/dragon/龙头像和属性.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "core/audio/音效管理器.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(老虎机变化界面)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;

// Interface positions as laid out (a rectangle's place follows its anchors).
eng::Vec2 位置(eng::GameObject* g) {
  if (auto* rt = g->GetComponent<eng::RectTransform>()) return rt->position();
  return g->transform().position();
}

// A missing end gives 0, and 缩放格子 takes a farthest distance of 0 as a sign to leave the cells
// alone.
float 距离(eng::GameObject* a, eng::GameObject* b) {
  if (!a || !b) return 0;
  const eng::Vec2 d = 位置(a) - 位置(b);
  return std::sqrt(d.x * d.x + d.y * d.y);
}

std::shared_ptr<龙Data> 龙行(int id) {
  if (auto* t = 龙配置::Instance())
    for (const auto& r : t->GetData())
      if (r && r->Id == id) return r;
  return nullptr;
}
}  // namespace

// Copies the template parts and settings, not the running state. 完成老虎机 is left out on purpose of
// safety for this: its lambda captures the source window, so Awake installs one for the copy.
老虎机变化界面::老虎机变化界面(const 老虎机变化界面& o)
    : BaseWindow(o),
      滚动(场景引用<eng::RectTransform>::ForCopy(o.滚动, o)),
      最近(物体引用::ForCopy(o.最近, o)),
      最远(物体引用::ForCopy(o.最远, o)),
      最小big(o.最小big),
      allItem(eng::CopyRefs(o.allItem, o)),
      all龙头(eng::CopyRefs(o.all龙头, o)),
      组件(场景引用<eng::VerticalLayoutGroup>::ForCopy(o.组件, o)),
      大小(场景引用<eng::LayoutElement>::ForCopy(o.大小, o)),
      速度(o.速度),
      多几圈(o.多几圈),
      描述字(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.描述字, o)),
      初始(o.初始),
      阶段1(o.阶段1),
      确认光效(物体引用::ForCopy(o.确认光效, o)),
      点击区域(物体引用::ForCopy(o.点击区域, o)),
      方向(o.方向) {}

void 老虎机变化界面::Awake() {
  BaseWindow::Awake();
  完成老虎机 = [this](int i) { 完成老虎机事件(i); };
  最远距离 = 距离(最近.Get(this), 最远.Get(this));
  eng::Ref<老虎机变化界面> self(this);
  auto tap = [self] {
    if (self) self->点击跳过状态();
  };
  if (eng::GameObject* g = 点击区域.Get(this)) {
    // One listener only, GameButton first: heard twice, a single tap would both stop the roll and
    // close the window.
    if (auto* gb = g->GetComponent<M0::GameButton>()) {
      gb->GetEvent().AddListener(tap);
    } else if (auto* b = g->GetComponent<eng::Button>()) {
      b->onClick.AddListener(tap);
    }
  }
}

// Signed distance between two cells: a height of 100 with spacing 20 and 方向 -1 gives -120. A
// preferred height of 0 or less falls back to the rectangle's own.
float 老虎机变化界面::一节长度() const {
  float height = 0;
  if (eng::LayoutElement* e = 大小.Get(this)) {
    height = e->preferredHeight();
    if (height <= 0)
      if (auto* rt = e->gameObject()->GetComponent<eng::RectTransform>()) height = rt->sizeDelta().y;
  }
  const eng::VerticalLayoutGroup* layout = 组件.Get(this);
  return (height + (layout ? layout->spacing : 0.f)) * static_cast<float>(方向);
}

void 老虎机变化界面::OpenWindow() {
  BaseWindow::OpenWindow();
  if (!暂停中_) {
    暂停中_ = true;
    M0::Boot::Instance()->SetTime0(暂停键, 0);
  }
  if (auto* t = 描述字.Get(this)) {
    t->Set词条ID(初始);
    t->刷新();
  }
}

void 老虎机变化界面::CloseWindow() {
  BaseWindow::CloseWindow();
  // Only a window that holds the pause releases it, so a second close does not set the speed
  // again.
  if (!暂停中_) return;
  暂停中_ = false;
  战场管理* b = 战场管理::GetInstance();
  M0::Boot::Instance()->SetTime0(暂停键, b ? b->游戏倍数 : 1.f);
}

void 老虎机变化界面::SetUp() {
  // Measured once the window is laid out on its canvas: at creation it is not.
  最远距离 = 距离(最近.Get(this), 最远.Get(this));
  // Makes a timed close still waiting from an earlier roll give up.
  ++轮次_;
  老虎机状态 = 0;
  // 多几圈 counts cells, not laps: 20 adds four laps, and a draw of 3 gives 23, which lands on 23 % 5
  // = 3.
  target = eng::Context::Current().random().Range(0, 5) + 多几圈;
  cur = 0;
  curtime = 0;
  放置({0, 0});
  if (eng::GameObject* g = 确认光效.Get(this)) g->SetActive(false);
  战场管理* b = 战场管理::GetInstance();
  Set龙头(b ? b->Cur关卡Data : nullptr);
  缩放格子();
}

void 老虎机变化界面::完成后修改龙属性() { 完成老虎机 = [this](int i) { 完成老虎机事件(i); }; }

void 老虎机变化界面::Set龙头(const 关卡Data* data) {
  const size_t n = data ? data->龙Ids.size() : 0;
  for (size_t i = 0; i < all龙头.size(); ++i) {
    龙头像和属性* p = all龙头[i].Get(this);
    if (!p) continue;
    std::shared_ptr<龙Data> row = i < n ? 龙行(data->龙Ids[i]) : nullptr;
    p->gameObject()->SetActive(row != nullptr);
    if (row) p->asyncSetUp(row).BindOwner(p);
  }
}

// Multiples of five return five sections, not zero, so the strip can roll onward into the repeated
// cell. With sections of 120, index 4 gives 480, 5 gives 600 and 6 gives 120.
eng::Vec2 老虎机变化界面::getTarget(int index) const {
  if (index == 0) return {0, 0};
  int m = index % 5;
  if (m == 0) m = 5;
  return {0, 一节长度() * static_cast<float>(m)};
}

void 老虎机变化界面::放置(eng::Vec2 p) {
  if (eng::RectTransform* strip = 滚动.Get(this)) strip->set_anchoredPosition(p);
}

void 老虎机变化界面::缩放格子() {
  eng::GameObject* centre = 最近.Get(this);
  if (!centre || 最远距离 <= 0) return;
  for (const auto& r : allItem) {
    eng::GameObject* cell = r.Get(this);
    if (!cell) continue;
    const float k = std::clamp(距离(centre, cell) / 最远距离, 0.f, 1.f);
    const float s = 1 + (最小big - 1) * k;
    if (auto* rt = cell->GetComponent<eng::RectTransform>()) {
      rt->set_localScale({s, s});
    } else {
      cell->transform().set_localScale({s, s});
    }
  }
}

void 老虎机变化界面::Update() { 滚动一帧(eng::Context::Current().time().unscaledDeltaTime()); }

void 老虎机变化界面::滚动一帧(float dt) {
  if (老虎机状态 != 0 || cur == target) return;
  // 速度 is the seconds per cell, so a larger value rolls slower. One frame advances at most one
  // cell.
  if (curtime >= 速度) {
    cur = next(cur, target);
    if (auto* audio = 音效管理器::Instance()) audio->PlayAudio("获得物品");
    // After a full lap the strip jumps back from five sections to zero, where the next step
    // starts.
    if (cur != 0 && cur % 5 == 0) 放置({0, 0});
    curtime = 0;
  }
  const eng::Vec2 from = cur % 5 == 0 ? eng::Vec2{0, 0} : getTarget(cur);
  const eng::Vec2 to = getTarget(next(cur, target));
  // A step has just reset curtime, so with a positive 速度 k is 0 on arrival and the strip rests
  // exactly on the target cell.
  const float k = 速度 > 0 ? std::clamp(curtime / 速度, 0.f, 1.f) : 1.f;
  放置(from + (to - from) * k);
  curtime += dt;
  缩放格子();
  if (cur == target) 老虎机完成();
}

void 老虎机变化界面::老虎机完成() {
  // Stops 滚动一帧 and makes the next tap mean close.
  老虎机状态 = 1;
  if (完成老虎机) 完成老虎机(target % 5);
  if (eng::GameObject* g = 确认光效.Get(this)) g->SetActive(true);
  if (auto* t = 描述字.Get(this)) {
    t->Set词条ID(阶段1);
    t->刷新();
  }
}

void 老虎机变化界面::完成老虎机事件(int i) {
  eng::Log::Info("老虎机结果: " + std::to_string(i));
  // Turns the cell index 0 to 4 into the attribute values 1 to 5.
  结果 = static_cast<属性>(i + 1);
  秒3后关闭(eng::Ref<老虎机变化界面>(this), 轮次_).BindOwner(this);
}

eng::Task<> 老虎机变化界面::秒3后关闭(eng::Ref<老虎机变化界面> self, int 轮次) {
  co_await eng::WaitSecondsRealtime(关闭等待);
  // After the wait the window must still exist, be in the same roll and not have been closed by a
  // tap; otherwise the result would be applied twice or to the wrong roll.
  if (!self || self->轮次_ != 轮次 || self->老虎机状态 != 1) co_return;
  self->CloseWindow();
  self->应用();
  self->老虎机状态 = 2;
}

void 老虎机变化界面::应用() {
  if (战场管理* b = 战场管理::GetInstance()) b->修改龙头属性(结果);
}

void 老虎机变化界面::点击跳过状态() {
  switch (老虎机状态) {
    case 0:
      cur = target;
      // Same resting place as a finished roll: target 20 sits at zero, 23 at three sections.
      放置(target % 5 == 0 ? eng::Vec2{0, 0} : getTarget(target));
      curtime = 0;
      缩放格子();
      老虎机完成();
      break;
    case 1:
      // Set first, so the pending timed close finds 2 and does nothing.
      老虎机状态 = 2;
      CloseWindow();
      应用();
      break;
    default:
      break;
  }
}

void 老虎机变化界面::Test() { 放置({0, 一节长度() * static_cast<float>(target)}); }
