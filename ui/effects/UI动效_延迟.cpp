#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/UI动效.h"
#include "ui/effects/动效组.h"

using namespace 动效细节;

namespace {

eng::RectTransform* 矩形(eng::GameObject* g) { return g ? g->GetComponent<eng::RectTransform>() : nullptr; }

// A timer of unscaled seconds; its step runs at a later tween update, never
// inside the call, and only while the body still exists.
动效对 延迟(eng::GameObject* 主体, float 秒, std::function<void(eng::GameObject*)> 步骤) {
  eng::Ref<eng::GameObject> body(主体);
  eng::Tween timer = eng::Tweens::DelayedCall(
      秒,
      [body, 步骤 = std::move(步骤)] {
        if (body) 步骤(body.Get());
      },
      true);
  return {timer, eng::Tween()};
}

}  // namespace

动效对 UI动效::动效(eng::GameObject* 主体, 打开方式 方式, float 延迟秒, 回调 完成事件) {
  return 延迟(主体, 延迟秒, [方式, 完成事件 = std::move(完成事件)](eng::GameObject* g) {
    g->SetActive(true);
    出现(矩形(g), 方式, 完成事件);
  });
}

动效对 UI动效::动效(eng::GameObject* 主体, 打开方式 方式, float 延迟秒, 回调 开始事件, 回调 完成事件) {
  return 延迟(主体, 延迟秒,
              [方式, 开始事件 = std::move(开始事件), 完成事件 = std::move(完成事件)](eng::GameObject* g) {
                g->SetActive(true);
                调用(开始事件);
                出现(矩形(g), 方式, 完成事件);
              });
}

动效对 UI动效::动效(eng::GameObject* 主体, 关闭方式 方式, float 延迟秒, 回调 完成事件) {
  return 延迟(主体, 延迟秒, [方式, 完成事件 = std::move(完成事件)](eng::GameObject* g) {
    // Hidden at once; 完成事件 follows when the close preset's group ends.
    g->SetActive(false);
    关闭(矩形(g), 方式, 完成事件);
  });
}

动效对 UI动效::动效(eng::GameObject* 主体, 循环方式 方式, float 强度, float 呼吸周期, float 延迟秒) {
  return 延迟(主体, 延迟秒, [方式, 强度, 呼吸周期](eng::GameObject* g) {
    g->SetActive(true);
    if (eng::RectTransform* r = 矩形(g)) 循环(r, 方式, 呼吸周期, 强度);
  });
}

eng::Tween UI动效::循环(eng::RectTransform* 对象, 循环方式 方式, float 呼吸周期, float 强度) {
  if (!对象) return {};
  switch (方式) {
    case 循环方式::大小呼吸:
      return 大小呼吸(对象, 呼吸周期, 强度);
    case 循环方式::上下悬浮:
      return 上下悬浮(对象, 呼吸周期, 强度);
  }
  return {};
}

eng::Tween UI动效::大小呼吸(eng::RectTransform* uiElement, float 呼吸周期, float 强度) {
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  eng::Sequence s = 新组(g);
  s.SetLoops(-1, eng::LoopType::Yoyo);
  s.Insert(0, eng::DOScale(g->transform(), 强度, 呼吸周期).SetEase(eng::Ease::InOutSine));
  eng::Ref<eng::RectTransform> rect(uiElement);
  // Ended or stopped, the element is back at its natural size.
  s.OnKill([rect] {
    if (rect) rect->set_localScale({1, 1});
  });
  return s;
}

eng::Tween UI动效::上下悬浮(eng::RectTransform* uiElement, float 悬浮周期, float 悬浮高度) {
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  eng::Sequence s = 新组(g);
  s.SetLoops(-1, eng::LoopType::Yoyo);
  s.Insert(0, eng::DOAnchorPosY(*uiElement, 悬浮高度, 悬浮周期 * 0.5f).SetEase(eng::Ease::InOutSine));
  return s;
}

void UI动效::清除动效(动效对& 当前Tween) {
  // Copied first: completing one may store new handles in the pair.
  eng::Tween first = 当前Tween.first;
  eng::Tween second = 当前Tween.second;
  if (first.IsActive()) first.Kill(true);
  if (second.IsActive()) second.Kill(true);
}

