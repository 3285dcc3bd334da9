// The main screen's presentation: the entrance of its parts, the hero
// figure and the shake of the chapter dragon's attack.
#include <string>

#include "config/misc_tables/主角资源配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "lobby/main_screen/主界面.h"
#include "player/User.h"
#include "ui/effects/UI动效.h"
#include "ui/widgets/Comp主任务.h"

// Plays the entrance of the task card and the start button one after the other, then checks the
// chapter arrows again.
void 主界面::出现效果() {
  std::vector<eng::GameObject*> 动效顺序;
  // The task card plays only while a task is left to show.
  if (eng::GameObject* task = 部件("主体/顶部任务"))
    if (Comp主任务* card = 主线任务(); card && card->是否还有任务) 动效顺序.push_back(task);
  if (eng::GameObject* start = 部件("主体/关卡开始按钮")) 动效顺序.push_back(start);
  for (size_t i = 0; i < 动效顺序.size(); ++i) {
    eng::GameObject* g = 动效顺序[i];
    // An entrance still running from an earlier call is finished first, so the new one does not
    // start from a half-scaled part.
    eng::Tweens::Kill(g->transform(), true);
    g->SetActive(false);
    // The delay grows by 0.015 s per part: 0.015 for the first, 0.03 for the second.
    UI动效::动效(g, 打开方式::强烈弹动, static_cast<float>(i + 1) * 0.015f, nullptr);
  }
  eng::Ref<主界面> self(this);
  eng::Tweens::DelayedCall(0.08f, [self] {
    if (self) self->上下关按钮判断();
  });
}

void 主界面::更新形象() { 更新形象过程(eng::Ref<主界面>(this)).Forget(); }

eng::Task<> 主界面::更新形象过程(eng::Ref<主界面> self) {
  eng::GameObject* figure = self->部件("主体/主角形象");
  auto* skeleton = figure ? figure->GetComponent<eng::SkeletonGraphic>() : nullptr;
  if (!skeleton) co_return;
  // Hidden until the new skeleton is in place; if the load yields nothing, the figure stays
  // hidden.
  figure->SetActive(false);
  const 主角资源配置* table = 主角资源配置::Instance();
  if (!table) co_return;
  eng::Task<eng::SkeletonDataAsset> load = table->Get主角资源(User::Instance().CurUser);
  eng::SkeletonDataAsset data = co_await load;
  // A later opening may have loaded the figure meanwhile: the last one wins.
  if (!self || !data) co_return;
  // Looked up again because the pointers taken before the await may no longer be valid after it.
  figure = self->部件("主体/主角形象");
  skeleton = figure ? figure->GetComponent<eng::SkeletonGraphic>() : nullptr;
  if (!skeleton) co_return;
  Common::动态加载骨骼(data, *skeleton);
  figure->SetActive(true);
  if (eng::AnimationState* state = skeleton->AnimationState()) state->SetAnimation(0, "bm-idle", true);
}

// Shakes the body 0.7 s after the call. Both the screen and the body are held by Ref, since either
// may be destroyed before its callback runs.
void 主界面::震动主界面场景() {
  eng::Ref<主界面> self(this);
  eng::Tweens::DelayedCall(0.7f, [self] {
    if (!self) return;
    eng::GameObject* body = self->部件("主体");
    if (!body) return;
    // Taken when the shake starts, not when it is requested, and restored at the end so that no
    // offset remains.
    const eng::Vec2 before = body->transform().localPosition();
    eng::Ref<eng::GameObject> bodyRef(body);
    eng::DOShakePosition(body->transform(), 1.f, 30.f, 20, 90.f, true)
        .SetUpdate(true)
        .OnComplete([bodyRef, before] {
          if (bodyRef) bodyRef->transform().set_localPosition(before);
        });
  });
}
