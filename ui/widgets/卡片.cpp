/*
 * Runs a card's appear and its upgrade pulse, keeping their handles in 当前动Tween. 出现 first hides
 * the card through 重置, then starts the preset, whose ending calls 升级效果 to refresh the badge and
 * pulse. 重置 settles running tweens before it writes the scale, so that none of them overwrites it.
 */
#include "ui/widgets/卡片.h"

#include "core/audio/音效管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/effects/动效组.h"

ENG_REGISTER_COMPONENT(卡片)

卡片::卡片(const 卡片& o)
    : eng::Component(o),
      名称(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.名称, o)),
      描述(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.描述, o)),
      卡片背景图(场景引用<eng::Image>::ForCopy(o.卡片背景图, o)),
      图标(场景引用<eng::Image>::ForCopy(o.图标, o)),
      可升级(o.可升级),
      升级提示(场景引用<eng::GameObject>::ForCopy(o.升级提示, o)),
      已解锁(o.已解锁),
      解锁图标(场景引用<eng::GameObject>::ForCopy(o.解锁图标, o)),
      出现动效(o.出现动效),
      扫光(场景引用<eng::GameObject>::ForCopy(o.扫光, o)) {}

void 卡片::出现(float 延迟, const std::string& 音效, std::function<void()> 完成事件) {
  eng::Ref<卡片> self(this);
  // 完成事件 runs even when the card is gone, so a caller waiting for it is not left hanging.
  auto 结束 = [self, 完成事件 = std::move(完成事件)] {
    if (self) self->升级效果(false);
    if (完成事件) 完成事件();
  };
  if (!动效细节::动效开()) {
    gameObject()->SetActive(true);
    // No reset is needed here: with effects off, 升级效果 itself brings the scale to 1.
    结束();
    return;
  }
  重置(false);
  if (音效.empty()) {
    当前动Tween = UI动效::动效(gameObject(), 出现动效, 延迟, std::move(结束));
    return;
  }
  auto 开始 = [音效] {
    if (音效管理器* audio = 音效管理器::Instance()) audio->PlayAudio(音效);
  };
  当前动Tween = UI动效::动效(gameObject(), 出现动效, 延迟, std::move(开始), std::move(结束));
}

void 卡片::重置(bool 展示) {
  // Copied first: completing a waiting delay starts the preset, whose
  // ending may store new handles.
  eng::Tween second = 当前动Tween.second;
  eng::Tween first = 当前动Tween.first;
  if (second.IsActive()) second.Kill(true);
  if (first.IsActive()) first.Kill(true);
  eng::DOKill(*gameObject());
  const float s = 展示 ? 1.f : 0.f;
  transform().set_localScale({s, s});
}

void 卡片::升级效果(bool 是否重置) {
  if (!动效细节::动效开() || 是否重置) 重置(true);
  eng::GameObject* badge = 升级提示对象();
  if (!可升级) {
    if (badge) badge->SetActive(false);
    return;
  }
  if (badge) badge->SetActive(true);
  // One pulse at a time.
  当前动Tween.second.Kill(false);
  // Swings between the scale at its start and 1.05, 0.8 s each way, without end. After a reset
  // that start is 1.
  当前动Tween.second = eng::DOScale(transform(), 1.05f, 0.8f)
                           .SetEase(eng::Ease::InOutSine)
                           .SetLoops(-1, eng::LoopType::Yoyo)
                           .SetUpdate(false);
}

void 卡片::OnDestroy() {
  // The pulse and a waiting appear end quietly with the card.
  当前动Tween.first.Kill(false);
  当前动Tween.second.Kill(false);
}
