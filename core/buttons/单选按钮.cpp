/*
 * Keeps a group of buttons in step through the event bus, so no button needs a list of the others.
 * A click runs the OnClickEvent listener, which raises Key with Index; 单向Event in each subscribed
 * button compares that number with its own Index and switches its two objects. 补缺补漏 must run
 * before clicks can select, because it adds that listener.
 */
#include "core/buttons/单选按钮.h"

#include "core/event_bus/MyEvent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(单选按钮)

namespace {

// Ends both handles of the pair at once, as the kit clears its presets.
void 清除(动效对& 当前Tween) {
  // Copied first: completing one may store new handles in the pair.
  eng::Tween first = 当前Tween.first;
  eng::Tween second = 当前Tween.second;
  if (first.IsActive()) first.Kill(true);
  if (second.IsActive()) second.Kill(true);
}

}  // namespace

// 已加单选事件 is left out and starts false, so the copy joins the group in its own Start.
单选按钮::单选按钮(const 单选按钮& o)
    : M0::GameButton(o),
      Key(o.Key),
      Index(o.Index),
      selectObj(场景引用<eng::GameObject>::ForCopy(o.selectObj, o)),
      unSelectObj(场景引用<eng::GameObject>::ForCopy(o.unSelectObj, o)),
      执行单选(o.执行单选),
      悬浮动效(o.悬浮动效),
      禁止初始化(o.禁止初始化),
      TestI(o.TestI) {}

void 单选按钮::Start() { 补缺补漏(); }

void 单选按钮::补缺补漏() {
  if (Key.empty() || 已加单选事件) return;
  M0::MyEvent::Instance().AddEvent(Key, this, &单选按钮::单向Event);
  已加单选事件 = true;
  eng::Ref<单选按钮> self(this);
  点击监听 = OnClickEvent.AddListener([self] {
    if (self) self->单选OnClick();
  });
  if (Index != 0 || 禁止初始化) return;
  if (eng::GameObject* s = selectObj.Get(this)) 记录点 = s->transform().localPosition();
  // Goes through the click listener added above, so that listener has to exist by now. With 执行单选
  // off, nothing is selected here.
  代码OnClick();
}

void 单选按钮::单选OnClick() {
  if (执行单选) M0::MyEvent::Instance().DoEvent(Key, Index);
}

void 单选按钮::单选选择(bool b) { M0::MyEvent::Instance().DoEvent(Key, b ? Index : -1); }

void 单选按钮::单向Event(int i) {
  const bool selected = i == Index;
  if (eng::GameObject* s = selectObj.Get(this)) {
    s->SetActive(selected);
    if (selected) {
      清除(当前动Tween);
      eng::Ref<单选按钮> self(this);
      eng::Ref<eng::GameObject> obj(s);
      当前动Tween = eng::Seam<界面动效接口>::Get().动效(s, 打开方式::轻微弹跳快, 0.f, [self, obj] {
        if (!self || !obj) return;
        obj->transform().set_localScale({1, 1});
        if (!self->悬浮动效) return;
        // To the recorded height, then a gentle hover above it for ever.
        const float y = self->记录点.y;
        eng::DOLocalMoveY(obj->transform(), y, 0.3f).SetUpdate(true).OnComplete([self, obj, y] {
          if (!self || !obj) return;
          eng::RectTransform* r = obj->GetComponent<eng::RectTransform>();
          if (!r) return;
          // Stored in the pair so that 清除 can end this endless loop on the next selection or on
          // destruction.
          self->当前动Tween.second = eng::DOAnchorPosY(*r, y + 6.f, 0.5f)
                                        .SetEase(eng::Ease::InOutSine)
                                        .SetLoops(-1, eng::LoopType::Yoyo)
                                        .SetUpdate(true);
        });
      });
    } else {
      s->transform().set_localScale({1, 1});
    }
  }
  if (eng::GameObject* u = unSelectObj.Get(this)) {
    u->SetActive(!selected);
    u->transform().set_localScale({1, 1});
  }
  if (单选额外逻辑) 单选额外逻辑(selected);
}

void 单选按钮::更新Key(const std::string& str) {
  auto& bus = M0::MyEvent::Instance();
  // Has to come before Key changes, since the handler is registered under the old key.
  if (!Key.empty()) bus.RemoveEvent(Key, this, &单选按钮::单向Event);
  Key = str;
  bus.AddEvent(Key, this, &单选按钮::单向Event);
}

void 单选按钮::OnDestroy() {
  M0::GameButton::OnDestroy();
  // The bus was given this object's pointer, which must not outlive the button.
  if (!Key.empty()) M0::MyEvent::Instance().RemoveEvent(Key, this, &单选按钮::单向Event);
  OnClickEvent.RemoveListener(点击监听);
  清除(当前动Tween);
}
