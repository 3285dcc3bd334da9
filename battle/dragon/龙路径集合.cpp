/*
 * Holds the ordered waypoints of a dragon's road and decides which one follows another. A head
 * asks for the next waypoint step by step; teleport entrances choose a plan at random, and the
 * last choice is kept so that it is not repeated at once. Other methods collect the waypoints from
 * the child objects, show or hide them, and copy one set onto another.
 */
#include "battle/dragon/龙路径集合.h"

#include <algorithm>
#include <map>

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(龙路径集合)

龙路径集合::龙路径集合(const 龙路径集合& o)
    : eng::Component(o),
      隐藏路标(o.隐藏路标),
      唯一识别(o.唯一识别),
      开场事件(o.开场事件),
      上一个随机结果(o.上一个随机结果) {
  // The references are carried over with the copied set as their owner.
  坐标集合 = eng::CopyRefs(o.坐标集合, o);
}

void 龙路径集合::Awake() {
  for (const auto& child : gameObject()->children())
    if (eng::GameObject* mark = child->FindChild("路标")) mark->SetActive(false);
}

路径* 龙路径集合::坐标(size_t k) const { return k < 坐标集合.size() ? 坐标集合[k].Get(this) : nullptr; }

路径* 龙路径集合::目的地Index() const { return 坐标(0); }

// The event of the waypoint decides first, and the plain rule of same plan and next index applies
// when it gives no answer. The result is null at a full end, at a branch that leads to its own
// plan, and when no waypoint fits. An entrance changes 上一个随机结果, so asking twice can give two
// answers.
路径* 龙路径集合::下一个坐标(路径* w) {
  if (!w) return nullptr;
  if (w->事件 == 路径事件::全终点) return nullptr;
  if (w->事件 == 路径事件::传送入口) {
    std::vector<int> plans = w->传送阵分支;
    // The last pick is left out only when another plan remains: with plans 1 and 2 and a last pick
    // of 1, the choice is 2, so two plans alternate.
    if (plans.size() > 1) {
      auto it = std::find(plans.begin(), plans.end(), 上一个随机结果);
      if (it != plans.end()) plans.erase(it);
    }
    // An entrance without plans has nothing to pick: the path goes on by
    // the plain rule below.
    if (!plans.empty()) {
      int plan = plans[eng::Context::Current().random().Range(0, static_cast<int>(plans.size()))];
      上一个随机结果 = plan;
      for (size_t k = 0; k < 坐标集合.size(); ++k)
        if (路径* p = 坐标(k); p && p->路径方案 == plan && p->事件 == 路径事件::传送出口) return p;
    }
  } else if (w->事件 == 路径事件::分支终点 && !w->传送阵分支.empty()) {
    int plan = w->传送阵分支[0];
    if (plan == w->路径方案) {
      eng::Log::Error("这个分支的终点，死循环==" + w->gameObject()->name());
      return nullptr;
    }
    路径* best = nullptr;
    for (size_t k = 0; k < 坐标集合.size(); ++k)
      if (路径* p = 坐标(k); p && p->路径方案 == plan && (!best || p->路径Index < best->路径Index)) best = p;
    if (best) return best;
  }
  for (size_t k = 0; k < 坐标集合.size(); ++k)
    if (路径* p = 坐标(k); p && p->路径方案 == w->路径方案 && p->路径Index == w->路径Index + 1) return p;
  eng::Log::Error("没有下个坐标==" + w->gameObject()->name());
  return nullptr;
}

// Shows the waypoint at this index and hides the one before it, so stepping upwards leaves one
// waypoint visible at a time. An index out of range is logged and gives null.
路径* 龙路径集合::Get坐标(int index) {
  if (index < 0 || static_cast<size_t>(index) >= 坐标集合.size()) {
    eng::Log::Error("坐标不足！！" + std::to_string(index) + "__" + gameObject()->name());
    return nullptr;
  }
  路径* p = 坐标(static_cast<size_t>(index));
  if (p) p->gameObject()->SetActive(true);
  if (index > 0)
    if (路径* before = 坐标(static_cast<size_t>(index - 1))) before->gameObject()->SetActive(false);
  return p;
}

void 龙路径集合::游戏中隐藏坐标() {
  for (size_t k = 0; k < 坐标集合.size(); ++k)
    if (路径* p = 坐标(k)) {
      p->gameObject()->SetActive(false);
      if (eng::GameObject* mark = p->路标()) mark->SetActive(false);
    }
}

void 龙路径集合::收集坐标() {
  // The identifier is made only once; collecting again keeps it and stamps it on every waypoint.
  if (唯一识别.empty()) 唯一识别 = Common::Get唯一ID();
  坐标集合.clear();
  std::map<int, int> perPlan;
  Common::递归执行Tranform(gameObject()->transform(), [this, &perPlan](eng::Transform& t) {
    eng::GameObject* g = t.gameObject();
    路径* p = g->GetComponent<路径>();
    if (!p) return 0;
    p->唯一识别 = 唯一识别;
    坐标集合.emplace_back(p);
    g->SetActive(false);
    // Waypoints are numbered from 0 within their plan in the order they are met, so the third one
    // of plan 2 is named 2-2.
    int& n = perPlan[p->路径方案];
    g->set_name(std::to_string(p->路径方案) + "-" + std::to_string(n));
    if (eng::GameObject* label = g->FindChild("路标/text"))
      if (auto* text = label->GetComponent<eng::Text>()) text->set_text(std::to_string(n));
    if (隐藏路标)
      if (eng::GameObject* mark = p->路标()) mark->SetActive(false);
    ++n;
    return 0;
  });
}

void 龙路径集合::ShowAnd编辑() {
  for (size_t k = 0; k < 坐标集合.size(); ++k)
    if (路径* p = 坐标(k)) {
      p->gameObject()->SetActive(true);
      if (eng::GameObject* mark = p->路标()) mark->SetActive(true);
    }
  gameObject()->ForEachDescendant([](eng::GameObject* g) {
    for (auto* graphic : g->GetComponents<eng::Graphic>()) graphic->set_enabled(true);
  });
}

路径* 龙路径集合::GetCreate(const 路径& 模型) {
  eng::GameObject* parent = gameObject()->parent() ? gameObject()->parent() : gameObject();
  eng::GameObject* copy = eng::GameObject::Instantiate(*模型.gameObject(), parent);
  路径* p = copy->GetComponent<路径>();
  if (p) p->唯一识别 = Common::Get唯一ID();
  return p;
}

// Makes this set match the other, position by position. Waypoints already here are reused and
// overwritten, absent ones are created from the other's, and surplus ones are destroyed from the
// end.
void 龙路径集合::拷贝(龙路径集合& 路径详情Obj) {
  const size_t n = 路径详情Obj.坐标集合.size();
  for (size_t k = 0; k < n; ++k) {
    路径* theirs = 路径详情Obj.坐标(k);
    if (!theirs) continue;
    路径* mine = 坐标(k);
    if (!mine) {
      mine = GetCreate(*theirs);
      if (!mine) continue;
      if (k < 坐标集合.size()) {
        坐标集合[k].Set(mine);
      } else {
        坐标集合.emplace_back(mine);
      }
    }
    mine->拷贝(*theirs);
  }
  // The entry is removed even when its waypoint is already gone, so the loop always comes to an
  // end.
  while (坐标集合.size() > n) {
    if (路径* extra = 坐标(坐标集合.size() - 1)) eng::Destroy(extra->gameObject());
    坐标集合.pop_back();
  }
}
