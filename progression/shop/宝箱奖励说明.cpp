/*
 * Shows how many fragments of each quality the low and high chest hold at one chest level. SetUp
 * derives the player's level from exp2 and passes it to setup, which writes the level label and
 * both columns; the two arrow buttons re-enter setup with cur moved by one. SetUp also refreshes
 * max等级, which bounds the upward step. The level-up effect runs from a delayed call kept in 光效延迟
 * so that it can be cancelled.
 */
#include "progression/shop/宝箱奖励说明.h"

#include <algorithm>
#include <utility>

#include "config/economy_tables/商店宝箱数据.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "player/User.h"

ENG_REGISTER_COMPONENT(宝箱奖励说明)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
using 文本引用 = 场景引用<eng::Text>;

void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}

// A count of zero hides the whole line. The text is passed apart from the count because one line
// shows a range instead of the plain number.
void 行(eng::GameObject* line, eng::Text* t, int count, const std::string& shown) {
  if (line) line->SetActive(count > 0);
  if (t) t->set_text(shown);
}
}  // namespace

// 光效延迟 is not in the list, so a copy starts with an empty tween of its own instead of sharing a
// pending effect.
宝箱奖励说明::宝箱奖励说明(const 宝箱奖励说明& o)
    : BaseWindow(o),
      蓝宝箱绿色Obj(物体引用::ForCopy(o.蓝宝箱绿色Obj, o)),
      蓝宝箱蓝色Obj(物体引用::ForCopy(o.蓝宝箱蓝色Obj, o)),
      蓝宝箱紫色Obj(物体引用::ForCopy(o.蓝宝箱紫色Obj, o)),
      蓝宝箱金色Obj(物体引用::ForCopy(o.蓝宝箱金色Obj, o)),
      蓝宝箱绿色(文本引用::ForCopy(o.蓝宝箱绿色, o)),
      蓝宝箱蓝色(文本引用::ForCopy(o.蓝宝箱蓝色, o)),
      蓝宝箱紫色(文本引用::ForCopy(o.蓝宝箱紫色, o)),
      蓝宝箱金色(文本引用::ForCopy(o.蓝宝箱金色, o)),
      大宝箱绿色Obj(物体引用::ForCopy(o.大宝箱绿色Obj, o)),
      大宝箱蓝色Obj(物体引用::ForCopy(o.大宝箱蓝色Obj, o)),
      大宝箱紫色Obj(物体引用::ForCopy(o.大宝箱紫色Obj, o)),
      大宝箱金色Obj(物体引用::ForCopy(o.大宝箱金色Obj, o)),
      大宝箱绿色(文本引用::ForCopy(o.大宝箱绿色, o)),
      大宝箱蓝色(文本引用::ForCopy(o.大宝箱蓝色, o)),
      大宝箱紫色(文本引用::ForCopy(o.大宝箱紫色, o)),
      大宝箱金色(文本引用::ForCopy(o.大宝箱金色, o)),
      当前等级(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.当前等级, o)),
      max等级(o.max等级),
      升级光效(场景引用<eng::SkeletonGraphic>::ForCopy(o.升级光效, o)),
      上一级按钮(物体引用::ForCopy(o.上一级按钮, o)),
      下一级按钮(物体引用::ForCopy(o.下一级按钮, o)),
      关闭按钮(物体引用::ForCopy(o.关闭按钮, o)),
      cur(o.cur) {}

void 宝箱奖励说明::Awake() {
  BaseWindow::Awake();
  // The listeners hold a Ref and test it, so a press that arrives after the window is gone does
  // nothing.
  eng::Ref<宝箱奖励说明> self(this);
  按下(上一级按钮.Get(this), [self] {
    if (self) self->上一级();
  });
  按下(下一级按钮.Get(this), [self] {
    if (self) self->下一级();
  });
  按下(关闭按钮.Get(this), [self] {
    if (self) self->CloseWindow();
  });
}

void 宝箱奖励说明::OnDestroy() {
  if (光效延迟.IsActive()) 光效延迟.Kill(false);
  BaseWindow::OnDestroy();
}

void 宝箱奖励说明::SetUp(bool showFlash) {
  const 商店宝箱数据* t = 商店宝箱数据::Instance();
  if (!t) return;
  // The last matching row wins, so max等级 becomes the Id of the low chest's last row in table
  // order. 下一级 uses it as a level, which needs those Ids to equal the levels.
  for (const auto& r : t->GetData())
    if (r->宝箱id == 商店宝箱数据::低级宝箱) max等级 = r->Id;
  auto [previous, current] = t->Get等级S(商店宝箱数据::低级宝箱, User::Instance().exp2);
  (void)previous;
  setup(current ? current->宝箱等级 : 1);
  // Hidden on each opening, so an effect left on by an earlier one does not show when showFlash is
  // false.
  if (eng::SkeletonGraphic* fx = 升级光效.Get(this)) fx->gameObject()->SetActive(false);
  if (!showFlash) return;
  // A second call within the 0.2 seconds replaces the waiting effect instead of playing it twice.
  if (光效延迟.IsActive()) 光效延迟.Kill(false);
  eng::Ref<宝箱奖励说明> self(this);
  光效延迟 = eng::Tweens::DelayedCall(
      0.2f,
      [self] {
        if (!self) return;
        eng::SkeletonGraphic* fx = self->升级光效.Get(self.Get());
        if (!fx) return;
        fx->gameObject()->SetActive(true);
        if (eng::AnimationState* s = fx->AnimationState()) s->ClearTracks();
        Common::骨骼动画(*fx, "animation", 0, false);
      },
      true);
}

// Does not clamp 等级 itself; the arrow handlers do. A chest without a row at this level keeps the
// lines it showed before.
void 宝箱奖励说明::setup(int 等级) {
  cur = 等级;
  if (ZanvLocalization::本地化组件txt* t = 当前等级.Get(this)) {
    t->Set词条ID("Lv:{0}");
    t->Add参数(等级);
    t->刷新();
  }
  const 商店宝箱数据* table = 商店宝箱数据::Instance();
  if (!table) return;
  auto [low, high] = table->Get两个宝箱(等级);
  const auto n = [](int v) { return std::to_string(v); };
  if (low) {
    行(蓝宝箱绿色Obj.Get(this), 蓝宝箱绿色.Get(this), low->绿碎片, n(low->绿碎片));
    行(蓝宝箱蓝色Obj.Get(this), 蓝宝箱蓝色.Get(this), low->蓝碎片, n(low->蓝碎片));
    行(蓝宝箱紫色Obj.Get(this), 蓝宝箱紫色.Get(this), low->紫碎片, n(low->紫碎片));
    行(蓝宝箱金色Obj.Get(this), 蓝宝箱金色.Get(this), low->金碎片, n(low->金碎片));
  }
  if (high) {
    行(大宝箱绿色Obj.Get(this), 大宝箱绿色.Get(this), high->绿碎片, n(high->绿碎片));
    行(大宝箱蓝色Obj.Get(this), 大宝箱蓝色.Get(this), high->蓝碎片, n(high->蓝碎片));
    行(大宝箱紫色Obj.Get(this), 大宝箱紫色.Get(this), high->紫碎片, n(high->紫碎片));
    // The high chest's gold fragments may be a chance: "0~n".
    行(大宝箱金色Obj.Get(this), 大宝箱金色.Get(this), high->金碎片,
       high->金碎片概率 < 100 ? "0~" + n(high->金碎片) : n(high->金碎片));
  }
}

// At level 1 this gives max(1, 0) = 1 and redraws the same level.
void 宝箱奖励说明::上一级() { setup(std::max(1, cur - 1)); }

void 宝箱奖励说明::下一级() { setup(std::min(max等级, cur + 1)); }
