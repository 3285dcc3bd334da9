/*
 * Moves objects along curved paths and shrinks them near the end, and also computes arcs as lists
 * of points. SetUp fills the geometry that the moving functions read, so it has to run first. Two
 * of them start a detached coroutine that runs frame by frame, while the third advances one step
 * per call and reports through an info struct. The path functions are plain calculations that move
 * nothing.
 */
#include <cmath>

#include "core/common/Common.h"
#include "engine/async/Wait.h"

namespace {

float ScaledDelta() { return eng::Context::Current().time().deltaTime(); }

eng::Vec2 Bezier(eng::Vec2 s, eng::Vec2 c, eng::Vec2 e, float t) {
  const float u = 1.f - t;
  return s * (u * u) + c * (2.f * u * t) + e * (t * t);
}

// The self-running fly-to: grows in over the first quarter, shrinks out
// (reporting the opacity when asked) over the last one.
eng::Task<> Fly(eng::Vec2 S, eng::Vec2 C, eng::Vec2 E, eng::Ref<eng::GameObject> obj,
                std::function<void(eng::GameObject*)> 回收Call, std::function<void(float)> 透明call, float 总时间) {
  float t = 0;
  while (t <= 1.f) {
    // The object may be destroyed while the coroutine waits, so the reference is tested again on
    // each pass, and a dead object ends the flight without the recycle callback.
    if (!obj) co_return;
    eng::Transform& tran = obj->transform();
    if (t <= 0.25f) {
      const float k = std::clamp(4.f * t, 0.f, 1.f);
      const float s = 0.1f + 0.9f * k;
      tran.set_localScale({s, s});
    } else if (t > 0.75f) {
      // At t = 0.875, k is 0.5, giving scale 0.55 and opacity 0.5.
      const float k = std::clamp(4.f * (t - 0.75f), 0.f, 1.f);
      const float s = 1.f - 0.9f * k;
      tran.set_localScale({s, s});
      if (透明call) 透明call(1.f - k);
    }
    if (总时间 > 0) {
      t += ScaledDelta() / 总时间;
      tran.set_position(Bezier(S, C, E, t));
    } else {
      // No duration: straight to the end rather than dividing by zero.
      t = 2.f;
      tran.set_position(E);
    }
    co_await eng::NextFrame();
  }
  if (obj && 回收Call) 回收Call(obj.Get());
}

}  // namespace

void Common::抛物::SetUp(eng::Vec2 起始, eng::Vec2 目标) {
  startPoint = 起始;
  endPoint = 目标;
  // The same two points are kept under both names: the coroutine variants read these, the stepwise
  // one reads startPoint, controlPoint and endPoint.
  起始点 = 起始;
  目标点 = 目标;
  中间 = {(起始.x + 目标.x) / 2, (起始.y + 目标.y) / 2};
  controlPoint = {中间.x, 起始.y};
}

void Common::提前回收抛物线信息::Reset() {
  完成 = false;
  可以回收 = false;
  透明度 = 1.f;
  Curtime = 0.f;
}

void Common::抛物效果(const 抛物& 物品, eng::Transform& tran, std::function<void(eng::GameObject*)> 回收Call,
                      std::function<void(float)> 透明call, float 总时间) {
  const eng::Vec2 S = 物品.起始点;
  const eng::Vec2 C{(物品.目标点.x + 物品.起始点.x) / 2, 物品.起始点.y + 0.5f};
  const eng::Vec2 E = 物品.目标点;
  // Fly takes its arguments by value, so the detached task doesn't depend on 物品 after this call.
  Fly(S, C, E, eng::Ref<eng::GameObject>(tran.gameObject()), std::move(回收Call), std::move(透明call), 总时间)
      .Forget();
}

void Common::抛物效果2(const 抛物& 物品, eng::Transform& tran, std::function<void(eng::GameObject*)> 回收Call,
                       float 最高点偏移, float 总时间) {
  const eng::Vec2 S = 物品.起始点;
  const eng::Vec2 C{(物品.目标点.x + 物品.起始点.x) / 2, 物品.目标点.y + 最高点偏移};
  const eng::Vec2 E = 物品.目标点;
  Fly(S, C, E, eng::Ref<eng::GameObject>(tran.gameObject()), std::move(回收Call), nullptr, 总时间).Forget();
}

// The caller keeps the progress: Curtime holds the value to pass as cur next time. With cur 0.5,
// duration 2 and a frame of 0.1, it becomes 0.55.
void Common::提前回收抛物效果(const 抛物& 物品, eng::Transform& tran, float cur, 提前回收抛物线信息& 信息,
                              float duration) {
  if (cur >= 1.f) {
    tran.set_localScale(_min);
    tran.set_position(物品.endPoint);
    信息.完成 = true;
    信息.可以回收 = false;
    信息.透明度 = 0.f;
    信息.Curtime = 1.f;
    return;
  }
  const float d = std::clamp(_s1 * cur, 0.f, 1.f);
  const float f = cur >= _t2 ? 1.f : 0.f;
  const float g = std::clamp(f * (cur - _t2) * _s2, 0.f, 1.f);
  // Before _t2, f is 0 and h is just the growth d. From there on h is (d + g)(1 - g), which falls
  // to 0 as g reaches 1, bringing the scale back to _min.
  const float h = d * (1.f - f) + (d + g) * f * (1.f - g);
  tran.set_localScale(_min + _diff * h);
  // No duration finishes the arc in this step.
  const float t = duration > 0 ? cur + ScaledDelta() / duration : 1.f;
  const float u = 1.f - t;
  tran.set_position(物品.startPoint * (u * u) + 物品.controlPoint * (_2x * u * t) + 物品.endPoint * (t * t));
  信息.完成 = t >= 1.f;
  信息.可以回收 = t < 1.f && cur >= 0.75f;
  信息.透明度 = 1.f - f * g;
  信息.Curtime = t;
}

std::vector<eng::Vec2> Common::画抛物线路径(eng::Vec2 起始点, eng::Vec2 目标点, bool 弹跳, int 点数量) {
  float h = eng::Vec2::Distance(起始点, 目标点) / 2.f;
  if (h == 0) h = 0.3f;
  if (!弹跳) return 路径计算(起始点, 目标点, h, 点数量);
  const eng::Vec2 M = 起始点 + (目标点 - 起始点) * 0.7f;
  // The second leg gets the remainder, so rounding loses no points: 5 splits into 3 and 2.
  const int b = static_cast<int>(static_cast<float>(点数量) * 0.7f);
  std::vector<eng::Vec2> out = 路径计算(起始点, M, h, b);
  std::vector<eng::Vec2> second = 路径计算(M, 目标点, h * 0.5f, 点数量 - b);
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

std::vector<eng::Vec2> Common::路径计算(eng::Vec2 起始点, eng::Vec2 目标点, float 最大高度, int 点数量) {
  std::vector<eng::Vec2> out;
  if (点数量 <= 0) return out;
  out.reserve(static_cast<size_t>(点数量));
  for (int i = 0; i < 点数量; ++i) {
    // A single point is the start rather than a division by zero.
    const float a = 点数量 > 1 ? static_cast<float>(i) / static_cast<float>(点数量 - 1) : 0.f;
    const float s = std::sin(a * 3.1415927f);
    const float k = std::clamp(a, 0.f, 1.f);
    const float x = 起始点.x + (目标点.x - 起始点.x) * k;
    const float y0 = 起始点.y + (目标点.y - 起始点.y) * k;
    // The arc bows upward when the target is level or higher, downward when it is lower.
    const float y = 目标点.y >= y0 ? y0 + s * 最大高度 : y0 - s * 最大高度;
    out.push_back({x, y});
  }
  return out;
}
