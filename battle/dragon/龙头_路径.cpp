// The head's side of the dragon path: sampling the path set into the list
// of positions, the path events bound to sample indices, and placing the
// head and the train by index.

#include <algorithm>
#include <cmath>

#include "battle/dragon/列车携带.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/dragon/路径.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/战场坐标.h"
#include "battle/战斗日志.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/util/预取.h"

namespace {

// Where a dragon waits inside a rift: far outside the arena (a world point).
constexpr eng::Vec2 k停车点{100, 100};
// The most samples one curve of a road may have.
constexpr double k最多路径点 = 10000000;

// The battle log stores these strings as the event field of a path_event record. A value outside
// the enum gives an empty string.
const char* 事件名(路径事件 e) {
  switch (e) {
    case 路径事件::无: return "无";
    case 路径事件::加速: return "加速";
    case 路径事件::减速: return "减速";
    case 路径事件::眩晕: return "眩晕";
    case 路径事件::击退: return "击退";
    case 路径事件::引导: return "引导";
    case 路径事件::传送入口: return "传送入口";
    case 路径事件::传送出口: return "传送出口";
    case 路径事件::分支终点: return "分支终点";
    case 路径事件::全终点: return "全终点";
  }
  return "";
}

}  // namespace

// Waypoint 0 of the set is the destination, so a walk is over when the road leads back to it. A
// null set clears the destination and leaves the opening events as they were.
void 龙头::设定目的地(龙路径集合* 集合) {
  路径详情Obj = 集合;
  if (!集合) {
    目的地Index = nullptr;
    return;
  }
  目的地Index = 集合->目的地Index();
  集合->游戏中隐藏坐标();
  // This is a working copy: 检查路径加速事件 erases entries from it as they fire, while the set keeps its
  // own list.
  开场事件执行 = 集合->开场事件;
}

// Moves the walk on by one waypoint. The event of the waypoint being left is bound to the current
// number of samples, which is the index the next sample will get: with 240 samples recorded it is
// bound to 240. Call it once per step, because 龙路径集合::下一个坐标 may pick a random plan and remembers
// its pick.
void 龙头::下一个坐标() {
  路径* cur = 下个目标路径.Get();
  if (cur && cur->事件 != 路径事件::无) {
    // Only the first 加速 waypoint met while 第一次加速 is unset is made repeatable here. A repeatable
    // event can fire again after the head has been pushed back behind it.
    if (cur->事件 == 路径事件::加速 && !第一次加速) {
      第一次加速 = true;
      cur->可重复 = true;
    }
    有事件的路径.emplace(static_cast<int>(丧心病狂所有坐标.size()), eng::Ref<路径>(cur));
  }
  cur转圈圈 = 0;
  龙路径集合* set = 路径详情Obj.Get();
  路径* next = set && cur ? set->下一个坐标(cur) : nullptr;
  下个目标路径 = next;
  // Both endings stop the loop in 记录点, but they differ in the last curve: a null next leaves
  // nothing to sample, while the destination still gets the curve that leads to it.
  if (!next || next == 目的地Index.Get()) {
    龙头已到底 = true;
    eng::Log::Info("到达目的地");
  }
}

eng::Vec2 龙头::CalculateQuadraticBezierPoint(float t, eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 p2) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

// The number of points comes from the length of the two control legs, which is never shorter than
// the curve. From (0,0) to (10,0) with the control at (5,0) and spacing 3, the length is 10, so
// ceil(3.33) gives 4 points at t = 0, 1/3, 2/3 and 1. Both ends are included, so two curves that
// meet at a waypoint both sample it. A spacing that is zero, negative or NaN gives no points.
std::vector<eng::Vec2> 龙头::GenerateBezierPoints(eng::Vec2 start, eng::Vec2 end, eng::Vec2 controlPoint, float spacing) {
  std::vector<eng::Vec2> out;
  if (!(spacing > 0)) return out;
  const float length = (start - controlPoint).Length() + (controlPoint - end).Length();
  const double c = std::ceil(static_cast<double>(length) / spacing);
  if (c > k最多路径点) {
    // The head would skip the whole curve: the data asks for too fine a road.
    eng::Log::Error("路径点过多==" + std::to_string(static_cast<long long>(c)) + ">" +
                    std::to_string(static_cast<long long>(k最多路径点)));
    return out;
  }
  if (!(c > 0)) return out;
  const int count = static_cast<int>(c);
  // One point: its parameter would be 0/0; the curve's end stands for it.
  if (count == 1) {
    out.push_back(end);
    return out;
  }
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    out.push_back(CalculateQuadraticBezierPoint(static_cast<float>(i) / static_cast<float>(count - 1), start,
                                                controlPoint, end));
  return out;
}

// The straight counterpart of GenerateBezierPoints: length 10 with spacing 4 gives 3 points, at t
// = 0, 0.5 and 1. A single point stands at the end, and equal ends give an empty list.
std::vector<eng::Vec2> 龙头::GenerateSmoothPoints(eng::Vec2 start, eng::Vec2 end, float spacing) {
  std::vector<eng::Vec2> out;
  if (!(spacing > 0)) return out;
  const double c = std::ceil(static_cast<double>((end - start).Length()) / spacing);
  if (!(c > 0) || c > 10000000) return out;
  const int count = static_cast<int>(c);
  for (int i = 0; i < count; ++i) {
    float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1.f;
    t = std::clamp(t, 0.f, 1.f);
    out.push_back(eng::Vec2::Lerp(start, end, t));
  }
  return out;
}

// Rebuilds the sample list by walking from 下个目标路径 as it stands, so the starting waypoint must be
// set before the call. Each step turns the stretch between two waypoints into samples; the index
// into this list is the unit in which the head, the segments and the path events measure their
// place.
void 龙头::记录点() {
  丧心病狂所有坐标.clear();
  龙头已到底 = false;
  有传送 = false;
  ResourceHelp* pool = ResourceHelp::Instance();
  for (auto& r : 保存裂缝) {
    if (r.t3) pool->F回收("裂缝", r.t3->gameObject(), false);
    if (r.t4) pool->F回收("裂缝出口", r.t4->gameObject(), false);
  }
  保存裂缝.clear();

  const eng::Vec2 parking = 战场坐标::世界到战场(gameObject(), k停车点);
  // A walk that never repeats a waypoint takes at most one step per
  // waypoint; more means the branches of the data close a cycle.
  龙路径集合* walked = 路径详情Obj.Get();
  const size_t most = walked ? walked->坐标数量() : 0;
  size_t steps = 0;
  while (!龙头已到底) {
    路径* s = 下个目标路径.Get();
    if (!s) break;
    if (++steps > most) {
      eng::Log::Error("龙路径成环==" + (walked ? walked->gameObject()->name() : std::string()) + "==" +
                      s->gameObject()->name());
      龙头已到底 = true;
      break;
    }
    // The place and the event are read before 下一个坐标, which moves 下个目标路径 on to the following
    // waypoint.
    const eng::Vec2 A = 位置(s->gameObject());
    const 路径事件 e = s->事件;
    下一个坐标();
    路径* next = 下个目标路径.Get();
    if (!next) break;
    const bool teleport = e == 路径事件::传送入口 && next->事件 == 路径事件::传送出口;
    if (teleport) {
      有传送 = true;
      eng::GameObject* exitParent = next->gameObject()->parent();
      eng::GameObject* under = exitParent && exitParent->parent() ? exitParent->parent() : exitParent;
      auto* in = pool->F创建或加载<AssetBundle隐藏动效慢慢加载>("裂缝", "裂缝", under, false);
      auto* out = pool->F创建或加载<AssetBundle隐藏动效慢慢加载>("裂缝出口", "裂缝出口", under, false);
      if (out) out->gameObject()->SetAsFirstSibling();
      if (in) in->gameObject()->SetActive(false);
      if (in) in->检查资源();
      if (out) out->检查资源();
      if (out) out->gameObject()->SetActive(false);
      // Only the entrance rift is placed now, one frame later. The exit rift stays hidden until
      // the head passes the entrance event and 检查路径加速事件 places it.
      if (in) 延迟坐标(eng::Ref<AssetBundle隐藏动效慢慢加载>(in), eng::Ref<路径>(s), s->加点偏移, s->世界坐标).Forget();
      保存裂缝.push_back({eng::Ref<路径>(s), eng::Ref<路径>(next), eng::Ref<AssetBundle隐藏动效慢慢加载>(in),
                          eng::Ref<AssetBundle隐藏动效慢慢加载>(out)});
      // The wait inside the rift is made of samples: an 事件参数 of 2.5 adds 3 copies of the parking
      // point, and whatever moves along the list stands there until its index has passed them.
      if (s->事件参数 > 0) {
        const int n = static_cast<int>(std::ceil(s->事件参数));
        for (int k = 0; k < n; ++k) 丧心病狂所有坐标.push_back({parking});
      }
    }
    const eng::Vec2 B = 位置(next->gameObject());
    // The bend belongs to the waypoint the curve arrives at. The control point is the midpoint
    // moved sideways by 偏移: from (0,0) to (10,0) with 偏移 4 the unit normal is (0,1) and the
    // control is (5,4), so the curve itself rises to 2. Waypoints that nearly coincide have no
    // usable normal and get no bend.
    eng::Vec2 C = (A + B) * 0.5f;
    if (next->偏移 != 0) {
      const eng::Vec2 d = B - A;
      eng::Vec2 n{-d.y, d.x};
      const float len = n.Length();
      n = len > 0.00001f ? n / len : eng::Vec2{};
      C += n * next->偏移;
    }
    // A teleport adds the exit point alone, so there are no samples between entrance and exit and
    // the jump takes one index.
    if (teleport) {
      丧心病狂所有坐标.push_back({B});
    } else {
      // A sample at exactly (0,0) is left out, so a curve may add fewer samples than
      // GenerateBezierPoints returned.
      for (const eng::Vec2& p : GenerateBezierPoints(A, B, C, 第一帧移动))
        if (!(p.x == 0 && p.y == 0)) 丧心病狂所有坐标.push_back({p});
    }
  }
}

eng::Task<> 龙头::延迟坐标(eng::Ref<AssetBundle隐藏动效慢慢加载> tran, eng::Ref<路径> target, eng::Vec2 加点偏移,
                           bool 世界坐标) {
  co_await eng::NextFrame();
  // Either object may be gone after the frame's wait, which is why both are held as Ref and tested
  // again.
  if (!tran || !target) co_return;
  eng::Transform& t = tran->transform();
  t.set_position(target->transform().position());
  t.Translate(加点偏移, !世界坐标);
  t.set_rotation(target->transform().rotation());
  if (tran->有资源) {
    裂缝检查资源(tran.Get());
  } else {
    // The art is still loading, so the animation start is left to the load callback, which tests
    // its own reference because the rift may be gone by then.
    eng::Ref<AssetBundle隐藏动效慢慢加载> keep = tran;
    tran->检查资源后 = [keep] {
      if (keep) 裂缝检查资源(keep.Get());
    };
  }
}

void 龙头::裂缝检查资源(AssetBundle隐藏动效慢慢加载* f) {
  if (!f) return;
  f->gameObject()->SetActive(true);
  eng::SkeletonGraphic* s = f->骨骼();
  if (!s) return;
  // The animation xs plays once; idle is queued behind it on track 0 and loops from then on.
  Common::骨骼动画(*s, "xs", 0, false);
  if (eng::AnimationState* st = s->AnimationState()) st->AddAnimation(0, "idle", true, 0);
}

// Fires the events the head has passed. The container is ordered by sample, so the loop stops at
// the first one not yet passed. The test is strict: an event bound to 240 fires at index 240.5 but
// not at 240. Kinds without a case of their own are logged and used up with no other effect.
void 龙头::检查路径加速事件() {
  for (auto it = 有事件的路径.begin(); it != 有事件的路径.end() && static_cast<float>(it->first) < cur龙头Index;) {
    const int k = it->first;
    路径* w = it->second.Get();
    if (w) {
      switch (w->事件) {
        case 路径事件::加速:
          龙头加速("路径加速", w->事件参数, w->事件时间);
          break;
        case 路径事件::减速:
          set几秒后恢复加速("路径减速", w->事件参数, w->事件时间);
          break;
        case 路径事件::传送入口:
          for (auto& r : 保存裂缝)
            if (r.t1 == w) {
              if (r.t4 && r.t2) 延迟坐标(r.t4, r.t2, {}, w->世界坐标).Forget();
              break;
            }
          break;
        default:
          break;
      }
      // A repeatable event is parked in 重回事件, from where 龙头缓慢同步 arms it again if the head falls
      // back behind its sample. Other events are gone after this pass.
      if (w->可重复) 重回事件.emplace(k, it->second);
      if (auto* log = 战斗日志::当前())
        log->记录("path_event", {{"dragon", 龙Id},
                                 {"slot", 第n条龙},
                                 {"event", 事件名(w->事件)},
                                 {"sample", k},
                                 {"amount", 战斗日志::数(w->事件参数)},
                                 {"seconds", 战斗日志::数(w->事件时间)}});
    }
    it = 有事件的路径.erase(it);
  }
  // The loop runs from the back so that erasing entry k does not shift the entries still to be
  // visited. The entry is copied first because it is used after the erase. Unlike path events,
  // every opening event that fires is kept for a return.
  for (size_t k = 开场事件执行.size(); k-- > 0;) {
    const 开场事件项 e = 开场事件执行[k];
    if (!(cur龙头Index > static_cast<float>(e.t1))) continue;
    if (e.t2 == 路径事件::减速) set几秒后恢复加速("路径减速", e.t3, e.t4);
    if (e.t2 == 路径事件::加速) 龙头加速("路径加速", e.t3, e.t4);
    开场事件重回.push_back(e);
    开场事件执行.erase(开场事件执行.begin() + static_cast<long>(k));
    if (auto* log = 战斗日志::当前())
      log->记录("path_event", {{"dragon", 龙Id},
                               {"slot", 第n条龙},
                               {"event", 事件名(e.t2)},
                               {"sample", e.t1},
                               {"opening", true},
                               {"amount", 战斗日志::数(e.t3)},
                               {"seconds", 战斗日志::数(e.t4)}});
  }
}

// Moves the shown index cur龙头Index one step towards the target 龙头Index and returns 1 for forward,
// -1 for back and 0 when they are equal. Forward steps follow the dragon's speed, while backward
// steps are a fixed 10: from 125 to a target of 100 the index goes 115, 105, 100.
int 龙头::龙头缓慢同步() {
  float a = 龙头Index;
  float b = cur龙头Index;
  int result;
  if (a > b) {
    b += 龙的初速度 * Get龙头加速().second;
    result = 1;
  } else if (a < b) {
    if (b - a > 10) {
      b -= 10;
    } else {
      if (正在被回退 && 回退完成) {
        // The callback may clear itself.
        std::function<void()> call = 回退完成;
        call();
        // The callback may have changed the target, so it is read again before the index settles
        // on it.
        a = 龙头Index;
      }
      b = a;
    }
    // Going back arms again the events whose sample now lies ahead. This test is strict like the
    // one that fires them, so an event does not go off repeatedly while the head rests on its
    // sample.
    for (auto it = 重回事件.begin(); it != 重回事件.end();) {
      if (b < static_cast<float>(it->first)) {
        有事件的路径.emplace(it->first, it->second);
        it = 重回事件.erase(it);
      } else {
        ++it;
      }
    }
    for (size_t k = 开场事件重回.size(); k-- > 0;)
      if (static_cast<float>(开场事件重回[k].t1) > b) {
        开场事件执行.push_back(开场事件重回[k]);
        开场事件重回.erase(开场事件重回.begin() + static_cast<long>(k));
      }
    result = -1;
  } else {
    return 0;
  }
  cur龙头Index = b;
  头像到(static_cast<int>(std::trunc(b - 1)));
  return result;
}

// Lays out the whole train for one frame. Each segment moves its curIndex towards its Index and
// then stands on the sample with that number. An empty train returns before the segment block is
// opened for the frame.
void 龙头::更新坐标(bool) {
  if (all列车s.empty()) return;
  // The speed list does not change while the train is laid out, so the
  // catch-up step is the same for every segment.
  const float c = 龙的初速度 * Get龙头加速().second * 1.5f;
  const int n = static_cast<int>(丧心病狂所有坐标.size());
  战场放置器 placer, riders;
  列车块.开始(all列车s.size(), eng::Context::Current().time().frameCount());
  // The segments and their objects lie anywhere in memory: asked for a few
  // places ahead, so the loads overlap. Of a segment the loop reads its head
  // and the run of fields from its neighbours to its picture's transform.
  constexpr size_t kFar = 8, kNear = 4, kNext = 2;
  constexpr int k字段行 = 5;
  for (size_t i = 0; i < all列车s.size(); ++i) {
    const size_t count = all列车s.size();
    if (i + kFar < count) {
      const 小怪列车* far = all列车s[i + kFar];
      __builtin_prefetch(far);
      eng::预取行(&far->上辆车, k字段行);
    }
    if (i + kNear < count) {
      const 小怪列车* near = all列车s[i + kNear];
      near->预取();
      // The follow step reads its rider and its effects' objects.
      if (near->列车携带) __builtin_prefetch(near->列车携带);
      if (!near->特效s.empty()) __builtin_prefetch(&near->特效s.begin()->second);
    }
    if (i + kNext < count) {
      const 小怪列车* next = all列车s[i + kNext];
      const auto ask = [](const eng::GameObject* g) {
        if (!g) return;
        const char* t = reinterpret_cast<const char*>(&g->transform());
        __builtin_prefetch(t);
        __builtin_prefetch(t + 64);
      };
      if (next->列车携带) ask(next->列车携带->gameObject());
      for (const auto& [name, fx] : next->特效s) ask(fx.Get());
    }
    小怪列车* seg = all列车s[i];
    const float a = seg->Index;
    float b = seg->curIndex;
    // Neither direction overshoots. With c = 3 and a target of 50, a segment at 45 goes to 48 and
    // then to 50; falling back takes 10 per frame until less than 10 is left.
    if (b > a) {
      b = b - a >= 10 ? b - 10 : a;
    } else {
      b = b - a <= -c ? b + c : a;
    }
    seg->curIndex = b;
    // A segment whose index is still negative waits on sample 0. One past the end of the list is
    // not moved this frame and is recorded with false.
    const int k = std::max(0, static_cast<int>(std::trunc(b)));
    if (k < n) {
      // The first segment has none ahead and follows the portrait. A segment ahead that sits
      // earlier in the list has already been moved in this pass, so its new place is used.
      const eng::Vec2 ahead = seg->上辆车 ? seg->上辆车->坐标() : 头像坐标_;
      seg->列车跟上(丧心病狂所有坐标[static_cast<size_t>(k)].Pos, static_cast<int>(i), ahead, placer);
      seg->列车携带跟随(riders);
    }
    列车块.记(i, *seg, k < n);
  }
  // This has to come after the loop, so that the visible tail copies the place the last segment
  // took in this frame.
  if (跟着龙尾)
    if (auto* tail = dynamic_cast<龙尾*>(all列车s.back())) 跟着龙尾->跟随(*tail);
}

// Puts the head and the train at their targets without any catching up. With the head at 100 and
// 列车隔几帧 at 12 the segments get 88, 76, 64 and so on. Index and curIndex are set to the same value,
// so 更新坐标 only places them.
void 龙头::立即同步() {
  cur龙头Index = 龙头Index;
  头像到(static_cast<int>(std::trunc(龙头Index)));
  const int head = static_cast<int>(std::trunc(龙头Index));
  for (size_t c = 0; c < all列车s.size(); ++c)
    all列车s[c]->Index = all列车s[c]->curIndex = static_cast<float>(head - static_cast<int>(c + 1) * 列车隔几帧);
  更新坐标();
}

// The sample list is complete only once the walk has ended, so before that the answer is -1. With
// 1000 samples and the head at 940.5 it returns 59.
int 龙头::差多少单位到底() const {
  if (!龙头已到底) return -1;
  return static_cast<int>(std::trunc(static_cast<float>(丧心病狂所有坐标.size()) - cur龙头Index));
}
