/*
 * Plays skeleton animations and reports when they complete, in one of two ways. The 骨骼动画 overloads
 * return at once and leave a name-filtered handler on the animation state. The 骨骼动画完成回调2 overloads
 * return a task that subscribes to the single track entry it started, polls it frame by frame and
 * then unsubscribes. The rest swaps skeleton data, starts a pulsing scale tween and finds the game
 * object behind an engine object.
 */
#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/tween/TweenShortcuts.h"

namespace {

float ScaledDelta() { return eng::Context::Current().time().deltaTime(); }

void PlayWithHandler(eng::SkeletonHost& spin, eng::AnimationState& state, const std::string& name, int index,
                     bool loop, std::function<void()> ac) {
  state.SetAnimation(index, name, loop);
  if (!ac) return;
  Common::TrackEntryDelegate handler([name, ac = std::move(ac)](eng::TrackEntry* e) {
    // The handler sits on the state, which reports for its other entries too, so the name check
    // lets through just the animation asked for.
    if (e && e->animationName() == name) ac();
  });
  Common::骨骼动画完成回调(spin, handler);
}

// Watches one entry until it completes, or gives up after ten times its
// length of game time; its completion handler goes a frame after.
eng::Task<> WatchEntry(eng::TrackEntryPtr entry, std::shared_ptr<eng::AnimationState> keep, std::string name,
                       std::function<void()> call) {
  (void)keep;
  // The handler owns the name and the call: the watch needs neither again.
  const int id = entry->Complete.Add([name = std::move(name), call = std::move(call)](eng::TrackEntry* e) {
    if (e && e->animationName() == name && call) call();
  });
  float t = entry->animation()->duration;
  // The animation pointer is tested again on each pass because the entry can lose its animation
  // between frames. A 2-second animation loses a tenth of each frame's time from its budget, so
  // the watch lasts at most about 20 seconds.
  while (t > 0 && entry->animation() && !entry->IsComplete()) {
    t -= ScaledDelta() / 10.f;
    co_await eng::NextFrame();
  }
  co_await eng::NextFrame();
  entry->Complete.Remove(id);
}

eng::Task<> PlayAndWatch(eng::SkeletonHost& spin, eng::GameObject* owner, int index, std::string name,
                         std::function<void()> call, bool loop) {
  // The watch ends with the skeleton's object.
  if (owner) co_await eng::BindOwner{owner};
  // Shared ownership matters here: it is handed to WatchEntry, whose coroutine frame keeps the
  // state alive while its entry is polled.
  std::shared_ptr<eng::AnimationState> state = spin.SharedAnimationState();
  // With no state nothing can play, yet the callback still runs after half a second, so a sequence
  // that waits for it moves on.
  if (!state) {
    co_await Common::异步等待(0.5f);
    if (call) call();
    co_return;
  }
  eng::TrackEntryPtr entry = state->SetAnimation(index, name, loop);
  if (!entry || !entry->animation()) co_return;
  co_await WatchEntry(std::move(entry), std::move(state), std::move(name), std::move(call));
}

}  // namespace

void Common::骨骼动画(eng::SkeletonGraphic& spin, const std::string& name, int index, bool loop,
                      std::function<void()> ac) {
  eng::AnimationState* state = spin.AnimationState();
  if (!state) return;
  PlayWithHandler(spin, *state, name, index, loop, std::move(ac));
}

void Common::骨骼动画(eng::SkeletonAnimation& spin, const std::string& name, int index, bool loop,
                      std::function<void()> ac) {
  eng::AnimationState* state = spin.AnimationState();
  // Without a state nothing plays and ac is not called.
  if (!state) return;
  PlayWithHandler(spin, *state, name, index, loop, std::move(ac));
}

void Common::骨骼动画完成回调(eng::SkeletonHost& spin, const TrackEntryDelegate& del) {
  eng::AnimationState* state = spin.AnimationState();
  if (!state || !del) return;
  // Keyed by the handler's identity: a second registration replaces the first.
  state->Complete.AddUnique(del.key(), [del](eng::TrackEntry* e) { del(e); });
}

eng::Task<> Common::骨骼动画完成回调2(eng::SkeletonGraphic& spin, int index, std::string name,
                                      std::function<void()> call, bool loop) {
  return PlayAndWatch(spin, spin.gameObject(), index, std::move(name), std::move(call), loop);
}

eng::Task<> Common::骨骼动画完成回调2(eng::SkeletonAnimation& spin, int index, std::string name,
                                      std::function<void()> call) {
  // A world skeleton always has a state, so the half-second fallback never applies.
  return PlayAndWatch(spin, spin.gameObject(), index, std::move(name), std::move(call), false);
}

void Common::动态加载骨骼(const eng::AssetRef<eng::SkeletonData>& data, eng::SkeletonHost& skeleton) {
  if (!data) {
    eng::Log::Error("骨骼数据资源未赋值 (SkeletonDataAsset)");
    return;
  }
  skeleton.skeletonDataAsset = data;
  // The data must be assigned first, since the skeleton is built from it; true asks for a rebuild
  // even when one already exists.
  skeleton.Initialize(true);
}

eng::Tween Common::补间放大缩小提示(eng::Transform& tran, float from, float to, float time) {
  tran.set_localScale({from, from});
  // A loop count of -1 never ends, so the returned tween is the caller's handle for stopping the
  // swing between the two sizes.
  return eng::DOScale(tran, to, time).SetLoops(-1, eng::LoopType::Yoyo);
}

eng::GameObject* Common::Get场景对象(eng::Object* o) {
  if (!o) return nullptr;
  if (auto* g = dynamic_cast<eng::GameObject*>(o)) return g;
  // A component answers with the object it sits on; an engine object of another kind gives
  // nullptr, as null does.
  if (auto* c = dynamic_cast<eng::Component*>(o)) return c->gameObject();
  return nullptr;
}
