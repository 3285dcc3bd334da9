/*
 * Lets one token be dragged onto another and decides whether they combine. The DragButton's
 * callbacks drive it: the start saves the resting place, each move looks for a slot under the
 * pointer, and the release hands this token to that slot's 合成. A source that was used up goes
 * through 回收, which returns a wave token to the pool and empties a slot in place.
 */
#include "battle_ui/merge_tokens/合成子弹.h"

#include <string>
#include <vector>

#include "battle_ui/merge_tokens/DragButton.h"
#include "config/misc_tables/Icon数据.h"
#include "core/neighbours/ui/界面动效接口.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

ENG_REGISTER_COMPONENT(合成子弹)

合成子弹::合成子弹(const 合成子弹& o)
    : eng::Component(o),
      Bg(场景引用<eng::Image>::ForCopy(o.Bg, o)),
      子弹(场景引用<eng::Image>::ForCopy(o.子弹, o)),
      Count(场景引用<eng::Text>::ForCopy(o.Count, o)),
      可回收(o.可回收),
      drag(场景引用<DragButton>::ForCopy(o.drag, o)),
      Level(o.Level),
      MaxLevel(o.MaxLevel) {}

void 合成子弹::Awake() {
  DragButton* d = drag.Get(this);
  if (!d) return;
  eng::Ref<合成子弹> self(this);
  d->BeiginEvent = [self] {
    if (self) self->开始拖拽();
  };
  d->DragIngEvent = [self] {
    if (!self) return;
    if (DragButton* dd = self->drag.Get(self.Get())) self->检查下方(dd->指针());
  };
  d->EndEvent = [self] {
    if (!self) return;
    // Looks again at the release point, since the pointer may have moved after the last drag
    // event.
    if (DragButton* dd = self->drag.Get(self.Get())) self->检查下方(dd->指针());
    self->结束拖拽();
  };
}

void 合成子弹::修改形象() {
  // Level 0 means an empty slot: background, count and bullet are hidden, but the object stays
  // active and can still be found as a target.
  const bool shown = Level > 0;
  if (eng::Image* bg = Bg.Get(this)) {
    bg->set_enabled(shown);
    if (shown)
      if (auto* icons = Icon数据::Instance())
        if (const eng::Sprite* s = icons->Get合成子弹背景(Level).first) bg->set_sprite(s);
  }
  if (eng::Text* t = Count.Get(this)) {
    t->gameObject()->SetActive(shown);
    t->set_text(std::to_string(Level));
  }
  if (eng::Image* b = 子弹.Get(this)) b->gameObject()->SetActive(shown);
}

void 合成子弹::开始拖拽() {
  发起者 = true;
  // DragButton reports the start before it moves the element, so this is the resting place that
  // 结束拖拽 and 回收 go back to.
  if (auto* rt = gameObject()->GetComponent<eng::RectTransform>()) 开始 = rt->anchoredPosition();
  gameObject()->SetAsLastSibling();
}

void 合成子弹::检查下方(eng::Vec2 screen) {
  if (!发起者) return;
  另一颗 = nullptr;
  eng::Canvas* canvas = eng::Canvas::Of(gameObject());
  eng::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  if (!root) return;
  eng::Camera* cam = root->worldCamera();
  for (合成子弹* other : root->gameObject()->GetComponentsInChildren<合成子弹>(false)) {
    // Pooled wave tokens are never targets, so a drop can change slots only. The first slot that
    // contains the pointer wins.
    if (other == this || other->可回收) continue;
    auto* rt = other->gameObject()->GetComponent<eng::RectTransform>();
    if (rt && eng::RectTransformUtility::RectangleContainsScreenPoint(rt, screen, cam)) {
      另一颗 = eng::Ref<合成子弹>(other);
      return;
    }
  }
}

void 合成子弹::结束拖拽() {
  eng::Log::Info("结束");
  eng::Ref<合成子弹> self(this);
  if (合成子弹* target = 另一颗.Get()) target->合成(this, nullptr);
  if (!self) return;
  发起者 = false;
  另一颗 = nullptr;
  // A used wave token has left for the pool and must not be moved; a token still active, merged or
  // refused, returns to its start.
  if (gameObject()->activeSelf())
    if (auto* rt = gameObject()->GetComponent<eng::RectTransform>()) rt->set_anchoredPosition(开始);
}

void 合成子弹::合成(合成子弹* source, std::function<void(bool)> call) {
  if (!source) return;
  bool outcome = false;
  // The full slot is tested first, so 128 onto 128 is refused. Otherwise a 4 dropped on an empty
  // slot makes it 4, 4 on 4 makes 8, and 4 on 8 changes nothing and reports false.
  if (Level >= MaxLevel) {
    outcome = false;
  } else if (Level == 0) {
    // Copied before the source is recycled, because 回收 sets a slot's Level to 0.
    Level = source->Level;
    修改形象();
    source->回收();
    outcome = true;
  } else if (Level == source->Level) {
    Level *= 2;
    source->回收();
    eng::Ref<合成子弹> self(this);
    eng::Seam<界面动效接口>::Get().动效(gameObject(), 打开方式::强烈弹动, 0, [self] {
      if (self) self->修改形象();
    });
    修改形象();
    outcome = true;
  }
  if (call) call(outcome);
}

void 合成子弹::回收() {
  if (!可回收) {
    if (DragButton* d = drag.Get(this)) d->提前结束拖拽();
    发起者 = false;
    if (auto* rt = gameObject()->GetComponent<eng::RectTransform>()) rt->set_anchoredPosition(开始);
    Level = 0;
    修改形象();
    return;
  }
  // An inactive token is skipped, so it is not handed to the pool twice.
  if (gameObject()->activeSelf()) {
    发起者 = false;
    ResourceHelp::Instance()->F回收(池键, this, false);
  }
}
