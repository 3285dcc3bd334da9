/*
 * Runs the reward popup from its entrance to the return of its cells. OpenWindow plays the
 * entrance of the decorations and starts two endless tweens, SetUp puts the cells under 收益节点 and
 * raises the blocker 不可点击 while they appear, and CloseWindow stops the tweens and gives the cells
 * to the pool. The blocker's active state is the only record of whether cells are still appearing,
 * and 点击 decides by it.
 */
#include "progression/reward_popup/奖励弹窗.h"

#include <utility>

#include "core/audio/音效管理器.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/UI动效.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(奖励弹窗)

奖励弹窗::奖励弹窗(const 奖励弹窗& o)
    : BaseWindow(o),
      小点缀(场景引用<eng::GameObject>::ForCopy(o.小点缀, o)),
      山(场景引用<eng::GameObject>::ForCopy(o.山, o)),
      放射光(场景引用<eng::GameObject>::ForCopy(o.放射光, o)),
      半圆(场景引用<eng::GameObject>::ForCopy(o.半圆, o)),
      标题(场景引用<eng::GameObject>::ForCopy(o.标题, o)),
      收益节点(场景引用<eng::GameObject>::ForCopy(o.收益节点, o)),
      不可点击(场景引用<eng::GameObject>::ForCopy(o.不可点击, o)),
      奖励出现间隔(o.奖励出现间隔) {}

namespace {
eng::RectTransform* 矩形(eng::GameObject* g) { return g ? g->GetComponent<eng::RectTransform>() : nullptr; }
void 播放(const char* name) {
  if (音效管理器* a = 音效管理器::Instance()) a->PlayAudio(name);
}
}  // namespace

void 奖励弹窗::Awake() {
  BaseWindow::Awake();
  eng::Ref<奖励弹窗> self(this);
  if (auto* b = gameObject()->GetComponent<eng::Button>())
    b->onClick.AddListener([self] {
      if (self) self->点击();
    });
  if (eng::GameObject* block = 不可点击.Get(this))
    if (auto* b = block->GetComponent<eng::Button>())
      b->onClick.AddListener([self] {
        if (self) self->提前结束展示动画();
      });
}

void 奖励弹窗::OpenWindow() {
  if (auto* r = 矩形(主体对象())) r->set_anchoredPosition({0, 540.01f});
  BaseWindow::OpenWindow();
  eng::GameObject* dot = 小点缀.Get(this);
  // The resting position is read on the first open only. Later the float tween may have been
  // killed halfway, and reading it again would let the dot drift upwards from one opening to the
  // next.
  if (auto* r = 矩形(dot); r && !坐标记录) {
    小点缀位置 = r->anchoredPosition();
    坐标记录 = true;
  }
  for (eng::GameObject* g : {dot, 山.Get(this), 放射光.Get(this), 半圆.Get(this), 主体对象()})
    if (g) g->SetActive(false);
  if (auto* r = 矩形(dot)) r->set_anchoredPosition(小点缀位置);
  // Both tweens loop without end, so one left from an earlier opening would run on beside the new
  // one.
  if (旋转.IsActive()) 旋转.Kill(false);
  if (浮动.IsActive()) 浮动.Kill(false);

  eng::Ref<奖励弹窗> self(this);
  if (eng::GameObject* g = 半圆.Get(this)) UI动效::动效(g, 打开方式::强烈弹动, 0.1f, nullptr);
  if (eng::GameObject* g = 放射光.Get(this)) {
    eng::Ref<eng::GameObject> light(g);
    UI动效::动效(g, 打开方式::强烈弹动加旋转, 0.15f, [self, light] {
      if (!self || !light) return;
      self->旋转 = eng::DORotate(light->transform(), -360.f, 2.f, eng::RotateMode::LocalAxisAdd)
                       .SetEase(eng::Ease::Linear)
                       .SetLoops(-1, eng::LoopType::Restart)
                       .SetUpdate(true);
    });
  }
  if (eng::GameObject* g = 山.Get(this)) UI动效::动效(g, 打开方式::上飞入短距渐显, 0.15f, nullptr);
  if (eng::GameObject* g = 主体对象()) UI动效::动效(g, 打开方式::强烈弹动, 0.15f, nullptr);
  if (dot) {
    eng::Ref<eng::GameObject> d(dot);
    // The float starts only after the fly-in has finished, as both move the dot. Popup and dot may
    // be gone by then, hence the two references.
    UI动效::动效(dot, 打开方式::上飞入短距渐显, 0.25f, [self, d] {
      if (!self || !d) return;
      auto* r = 矩形(d.Get());
      if (!r) return;
      self->浮动 = eng::DOAnchorPosY(*r, self->小点缀位置.y + 20.f, 0.5f)
                       .SetEase(eng::Ease::InOutSine)
                       .SetLoops(-1, eng::LoopType::Yoyo)
                       .SetUpdate(true);
    });
  }
}

void 奖励弹窗::销毁剩余() {
  eng::GameObject* node = 收益节点.Get(this);
  if (!node) return;
  const auto& kids = node->children();
  // Walking backwards keeps the remaining indices valid even if a destroyed child leaves the list
  // at once.
  for (size_t i = kids.size(); i-- > 0;) eng::Destroy(kids[i].get());
}

void 奖励弹窗::运行确保执行() {
  if (!确保执行) return;
  // The member is emptied before the call, so a callback that closes the popup, which comes back
  // here through CloseWindow, does not run a second time.
  auto call = std::move(确保执行);
  确保执行 = nullptr;
  call();
}

void 奖励弹窗::SetUp(const std::vector<Comp奖励Icon*>& all) { SetUp(all, nullptr); }

void 奖励弹窗::SetUp(const std::vector<Comp奖励Icon*>& all, std::function<void()> call) {
  // Leftovers go before the new cells are parented; afterwards this would destroy the new cells
  // too.
  销毁剩余();
  if (eng::GameObject* b = 不可点击.Get(this)) b->SetActive(true);
  all奖励 = all;
  if (call) 确保执行 = std::move(call);
  eng::GameObject* node = 收益节点.Get(this);
  for (Comp奖励Icon* c : all奖励)
    if (c && node) c->gameObject()->SetParent(node, false);
  eng::Ref<奖励弹窗> self(this);
  UI动效::卡片依次出现(all奖励, 奖励出现间隔, "获得物品", [self] {
    if (!self) return;
    if (eng::GameObject* b = self->不可点击.Get(self.Get())) b->SetActive(false);
    self->运行确保执行();
  });
  播放("打开奖励框");
}

// Ends the appearing at once: lowers the blocker, shows the hint at full size and resets the
// cells. It does not run 确保执行 itself; that is left to the end of the card sequence or to
// CloseWindow.
void 奖励弹窗::提前结束展示动画() {
  if (eng::GameObject* b = 不可点击.Get(this)) b->SetActive(false);
  if (eng::GameObject* hint = 提示对象()) {
    hint->SetActive(true);
    hint->transform().set_localScale({1, 1});
  }
  for (Comp奖励Icon* c : all奖励)
    if (c) c->重置(true);
}

void 奖励弹窗::点击() {
  eng::GameObject* b = 不可点击.Get(this);
  if (b && b->activeSelf()) {
    提前结束展示动画();
    return;
  }
  if (isOpen) CloseWindow();
}

void 奖励弹窗::CloseWindow() {
  运行确保执行();
  BaseWindow::CloseWindow();
  if (旋转.IsActive()) 旋转.Kill(false);
  if (浮动.IsActive()) 浮动.Kill(false);
  // A killed spin leaves the light at whatever angle it had reached.
  if (eng::GameObject* g = 放射光.Get(this)) g->transform().set_localRotation(0.f);
  ResourceHelp* pool = ResourceHelp::Instance();
  // The cells return to the pool before 销毁剩余 runs below, since that destroys whatever still hangs
  // under 收益节点.
  for (Comp奖励Icon* c : all奖励)
    if (c && pool) pool->F回收(c->Key(), c->gameObject(), true);
  all奖励.clear();
  M0::MyEvent::Instance().DoEvent(M0::EventKey_商店宝箱升级事件, true);
  销毁剩余();
}
