#include "core/common/Common.h"
#include "core/neighbours/player/玩家存档接口.h"
#include "engine/async/Wait.h"
#include "engine/core/Seam.h"

namespace {
float ScaledDelta() { return eng::Context::Current().time().deltaTime(); }
}  // namespace

eng::Task<> Common::异步等待(float f) {
  if (f <= 0) co_return;
  co_await eng::WaitSeconds(f);
}

eng::Task<> Common::异步等待UnTime(float f) {
  if (f <= 0) co_return;
  co_await eng::WaitSecondsRealtime(f);
}

eng::Task<> Common::异步动画by时间(float time, std::function<void(float)> dowhat, std::function<void()> endCall) {
  float elapsed = 0;
  while (elapsed < time && time > 0) {
    if (dowhat) dowhat(elapsed / time);
    co_await eng::NextFrame();
    elapsed += ScaledDelta();
  }
  if (dowhat) dowhat(1.f);
  if (endCall) endCall();
}

namespace {
eng::Task<> RunLerp(eng::Vec2 from, eng::Vec2 to, float time, std::function<void(eng::Vec2)> dowhat,
                    std::function<void()> endCall) {
  float cur = 0;
  while (cur <= time) {
    // A zero duration is at its end at once rather than dividing by zero.
    const float k = time > 0 ? std::clamp(cur / time, 0.f, 1.f) : 1.f;
    dowhat(from + (to - from) * k);
    co_await eng::NextFrame();
    cur += ScaledDelta();
  }
  dowhat(to);
  if (endCall) endCall();
}
}  // namespace

void Common::异步动画(eng::Vec2 v3begin, eng::Vec2 v3end, float time, std::function<void(eng::Vec2)> dowhat,
                      std::function<void()> endCall) {
  if (!dowhat) {
    eng::Log::Error("异步动画 缺少每帧回调");
    return;
  }
  // Runs by itself; a failure inside is logged by the task when it ends.
  RunLerp(v3begin, v3end, time, std::move(dowhat), std::move(endCall)).Forget();
}

void Common::冷却触发事件(float f, float& cur冷却, const std::function<void()>& doIt, bool 结束后直接冷却) {
  if (cur冷却 < f) {
    cur冷却 += ScaledDelta();
    if (cur冷却 < f) return;
  }
  if (doIt) doIt();
  if (结束后直接冷却) cur冷却 = 0;
}

void Common::控制时间倍数(float v) {
  eng::Context::Current().time().set_timeScale(v);
  M0::MyEvent::Instance().DoEvent(M0::EventKey_时间暂停, v <= 0);
}

namespace {
eng::Task<> SwitchScene(std::string sceneName) {
  M0::MyEvent::Instance().DoEvent(Common::EventKey_切换场景前);
  co_await eng::WaitFor(eng::Context::Current().scenes().LoadSceneAsync(sceneName));
  M0::MyEvent::Instance().DoEvent(Common::EventKey_切换场景后, sceneName);
  // Every scene change ends with the player's state on disk.
  eng::Seam<玩家存档接口>::Get().及时保存数据(false);
  eng::Log::Info("前往场景==sceneName" + sceneName);
}
}  // namespace

eng::Task<> Common::切换场景(std::string sceneName) {
  // The switch runs as a task of its own: a caller awaiting it from an
  // object of the old scene is ended when that scene goes, and must not
  // take the second event and the save down with it.
  eng::Task<> run = SwitchScene(std::move(sceneName));
  // Named first: g++ 12 miscompiles a capturing lambda written inside a
  // co_await expression.
  std::function<bool()> finished = [run] { return run.IsDone(); };
  co_await eng::WaitUntil(std::move(finished));
  co_await run;  // done: hands on a failure without waiting again
}

void Common::播放广告(const std::string& 广告目的, const std::function<void(bool)>& call) {
  (void)广告目的;
  eng::Log::Info("播放广告");
  if (call) call(true);
}
