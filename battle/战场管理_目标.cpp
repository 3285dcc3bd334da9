// The battlefield's targeting queries, the ring battlefield's off-screen
// markers and the wave generator of a developer hook.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <stdexcept>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "engine/util/保留副本.h"

namespace {

// The random pick of every query: none, the only one (no number drawn), or
// a uniform index.
template <class T>
T* 随机一个(const std::vector<T*>& list) {
  if (list.empty()) return nullptr;
  if (list.size() == 1) return list.front();
  return list[static_cast<size_t>(eng::Context::Current().random().Range(0, static_cast<int>(list.size())))];
}

// The shortest form that reads back as the same value.
std::string 数字(double v) {
  // The longest result fits: -1.23456789012345e-308 has 22 characters, plus the terminator.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

}  // namespace

std::string 战场管理::Point::ToString() const { return "(" + 数字(X) + ", " + 数字(Y) + ")"; }

bool 战场管理::可打(const 小怪列车* s) {
  // A tail is a segment by type, since Get小怪列车 returns it as one, so it has to be ruled out
  // explicitly.
  if (!s || dynamic_cast<const 龙尾*>(s)) return false;
  const eng::GameObject* area = s->范围.Get(s);
  return area && area->activeSelf();
}

龙头* 战场管理::随机一个头() { return 随机一个(all龙头); }

小怪列车* 战场管理::找目标() {
  return 找目标([](小怪列车*) { return true; });
}

小怪列车* 战场管理::找目标(const std::function<bool(小怪列车*)>& func) {
  // The head is drawn first and the segment second. Two heads with 2 and 10 matching segments are
  // therefore equally likely, and the result is null when the drawn head has no match, even if
  // another has one. Callers must handle null.
  龙头* head = 随机一个头();
  if (!head) return nullptr;
  // A kept list: the query runs on many hits and volleys a frame.
  eng::保留副本<小怪列车*> hits;
  for (小怪列车* s : head->all列车s)
    if (可打(s) && func(s)) hits.Add(s);
  return 随机一个(hits.items());
}

小怪列车* 战场管理::找最近的目标(const std::function<bool(小怪列车*)>& func, const eng::Transform* tran) {
  // Nearest here means nearest on one randomly drawn head, not on the whole battlefield.
  龙头* head = 随机一个头();
  if (!head || !tran) return nullptr;
  const eng::Vec2 from = tran->position();
  小怪列车* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (小怪列车* s : head->all列车s) {
    if (!可打(s) || !func(s)) continue;
    const float d = (s->transform().position() - from).Length();
    // Strictly nearer: the first in list order wins among equals.
    if (d < bestDistance) {
      bestDistance = d;
      best = s;
    }
  }
  return best;
}

// This query looks at all heads and tests 车厢归属 instead of 可打. The radius is in world units and
// includes its edge; a null target measures from the hero.
小怪列车* 战场管理::找目标(float 距离内, const eng::Transform* target) {
  if (!target) {
    Player* hero = 主角.Get(this);
    if (!hero) return nullptr;
    target = &hero->transform();
  }
  const eng::Vec2 from = target->position();
  eng::保留副本<小怪列车*> near;
  for (龙头* h : all龙头)
    for (小怪列车* s : h->all列车s)
      if (s->车厢归属 && (s->transform().position() - from).Length() <= 距离内) near.Add(s);
  return 随机一个(near.items());
}

float 战场管理::画布比例() {
  eng::Canvas* c = GetCanvas();
  const eng::RectTransform* rt = c ? c->rectTransform() : nullptr;
  // Without a canvas the scale is 1, so local and world distances count as equal.
  return rt ? rt->localScale().x : 1.f;
}

小怪列车* 战场管理::找目标本地坐标(float 距离内, const eng::Transform* 目标) { return 找目标(距离内 * 画布比例(), 目标); }

bool 战场管理::检测是否还在范围内本地坐标(eng::Vec2 target, eng::Vec2 自己, float 专属攻击范围) {
  // The same conversion as in 找目标本地坐标, so a target found at the edge also passes here: 200 local
  // units at a scale of 0.01 are 2 world units for both.
  return (target - 自己).Length() <= 专属攻击范围 * 画布比例();
}

std::optional<eng::Vec2> 战场管理::找随机目标的本地坐标() {
  小怪列车* s = 找目标();
  eng::Canvas* c = GetCanvas();
  if (!s) return std::nullopt;
  // Without a canvas there is nothing to convert with, and the world position is returned as it
  // is.
  if (!c) return s->transform().position();
  return Common::世界坐标转屏幕坐标_overlay(s->transform().position(), *c);
}

// ---- off-screen markers ----

战场管理::Point 战场管理::FindMarker(Point a, Point b, Rectangle rect) {
  // Finds where the ray from a through b leaves the rectangle. t counts in lengths of a to b. From
  // (0, 0) through (10, 5) with edges at -4 and 4, the right edge gives t 0.4 and y 2, the top
  // edge gives x 8 and is rejected, so the result is (4, 2).
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  double best = std::numeric_limits<double>::infinity();
  auto keep = [&best](double t) {
    // Negative t lies behind a, and of the remaining crossings the smallest is the nearest.
    if (t > 0 && t < best) best = t;
  };
  // A vertical ray cannot cross the left or right edge at one point, and skipping it avoids
  // dividing by zero.
  if (dx != 0) {
    for (double edge : {rect.XMin, rect.XMax}) {
      const double t = (edge - a.X) / dx;
      const double y = a.Y + dy * t;
      if (rect.YMin <= y && y <= rect.YMax) keep(t);
    }
  }
  if (dy != 0) {
    for (double edge : {rect.YMin, rect.YMax}) {
      const double t = (edge - a.Y) / dy;
      const double x = a.X + dx * t;
      if (rect.XMin <= x && x <= rect.XMax) keep(t);
    }
  }
  // best is still infinite when a and b coincide or no edge lies ahead. 告诉我在哪里 catches this and
  // hides the marker.
  if (!std::isfinite(best)) throw std::runtime_error("无法找到有效的标记点位置。点B可能不在矩形外部。");
  return {a.X + dx * best, a.Y + dy * best};
}

void 战场管理::龙角标信息::处理好坐标(Point p, const eng::GameObject* 龙头形象) {
  eng::GameObject* marker = 龙角标.Get();
  if (!marker) return;
  if (!marker->activeSelf()) marker->SetActive(true);
  角标坐标 = {static_cast<float>(p.X), static_cast<float>(p.Y)};
  marker->transform().set_position(角标坐标);
  if (eng::GameObject* icon = 子节点.Get()) {
    const eng::Vec2 from = 龙头形象 ? 龙头形象->transform().position() : 角标坐标;
    // The angle runs from the head to the marker; half a turn more gives the direction from the
    // marker back to the head.
    Angle = Common::朝向目标的角度(from, 角标坐标) + 180.f;
    icon->transform().set_rotation(Angle);
  }
}

void 战场管理::告诉我在哪里(Point 龙, 龙头* 龙Tran, int index, bool 域外) {
  auto it = 龙角标详情.find(index);
  if (it == 龙角标详情.end()) {
    // A marker's record is created the first time its head is outside; a head that has stayed
    // inside needs none.
    if (index < 0 || static_cast<size_t>(index) >= 龙角标.size() || !域外) return;
    eng::GameObject* marker = 龙角标[static_cast<size_t>(index)].Get(this);
    if (!marker) return;
    龙角标信息 info;
    if (Player* hero = 主角.Get(this)) {
      // The hero's position and the rectangle below are read once and stored, so later calls for
      // this index do not follow a hero or layer that moves.
      const eng::Vec2 h = hero->transform().position();
      info.主角位置不变 = {h.x, h.y};
    }
    M1::CompLayer* top = M1::Window管理器::Instance()->GetLayer(20);
    const auto* rt = top ? top->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
    if (rt) {
      const std::vector<eng::Vec2> c = Common::Get四角坐标(*rt);
      // Corners 0 and 2 lie opposite each other, so these two are enough to give both ranges.
      info.子弹层级四角坐标 = Rectangle(c[0].x, c[2].x, c[0].y, c[2].y);
    }
    info.龙角标 = marker;
    info.子节点 = marker->FindChild("Icon");
    it = 龙角标详情.emplace(index, info).first;
  } else if (!域外) {
    // Coming back inside hides the marker but keeps its record for the next time.
    if (eng::GameObject* marker = it->second.龙角标.Get()) marker->SetActive(false);
    return;
  }
  龙角标信息& info = it->second;
  try {
    const Point p = FindMarker(info.主角位置不变, 龙, info.子弹层级四角坐标);
    eng::GameObject* look = nullptr;
    if (龙Tran)
      if (eng::Image* image = 龙Tran->龙头形象.Get(龙Tran)) look = image->gameObject();
    info.处理好坐标(p, look);
  } catch (const std::exception& e) {
    // Every head runs this each frame: a marker without an exit point is
    // hidden rather than stopping the frame.
    eng::Log::Warning(std::string("角标: ") + e.what());
    if (eng::GameObject* marker = info.龙角标.Get()) marker->SetActive(false);
  }
}

// ---- the wave generator ----

std::vector<eng::Vec2> 战场管理::GenerateSmoothSWave(int pointCount, float startX, float spacingX, float minHeight,
                                                   float maxHeight) {
  std::vector<eng::Vec2> out;
  if (pointCount < 4) {
    eng::Log::Warning("至少需要4个点才能形成完整S型曲线");
    return out;
  }
  auto S = [](float u) { return std::clamp(SmoothStep(u), 0.f, 1.f); };
  for (int i = 0; i < pointCount; ++i) {
    // pointCount is at least 4 here, so the divisor is not zero and t runs from exactly 0 to 1.
    const float t = static_cast<float>(i) / static_cast<float>(pointCount - 1);
    float y;
    // The first quarter goes from 0 to minHeight, the middle half from there to maxHeight and the
    // last quarter back to 0, so the pieces meet at 0.25 and 0.75. Five points with -10 and 10
    // give 0, -10, 0, 10, 0.
    if (t <= 0.25f) {
      y = S(4 * t) * minHeight;
    } else if (t <= 0.75f) {
      y = minHeight + S(2 * (t - 0.25f)) * (maxHeight - minHeight);
    } else {
      y = maxHeight - S(4 * (t - 0.75f)) * maxHeight;
    }
    out.push_back({startX + static_cast<float>(i) * spacingX, y});
  }
  return out;
}

void 战场管理::测试方法() { 结果 = GenerateSmoothSWave(count, startX, spacingX, -10, 10); }
