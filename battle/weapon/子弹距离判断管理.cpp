#include "battle/weapon/子弹距离判断管理.h"

#include <algorithm>
#include <cmath>

#include "battle/dragon/列车块界.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/weapon/子弹.h"
#include "battle/战场坐标.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/预取.h"

ENG_REGISTER_COMPONENT(子弹距离判断管理)

namespace {

struct 当前管理 {
  eng::Ref<子弹距离判断管理> 实例;
};

// Whether every segment picture of a carriage lies outside the height band
// around y, told from where its head last placed the carriage's segments
// (their run in 列车块: a box of local positions in the carriage's space,
// each picture at its segment's origin) without reading any segment. A
// picture at its segment's origin has the arena height of the segment's
// local position through the carriage's matrix, whatever the segment's turn
// and scale (a hit's flash); the box's corners through the same matrices
// bound them all, widened by far more than the rounding of either product.
// Any doubt (no run, a run that is not the carriage's whole list, segments
// moved since the placement, anything not finite) answers false, and the
// pictures take the band test one by one.
class 带外判断 {
 public:
  带外判断(const 龙头& h, int64_t frame, double y) : h_(h), frame_(frame), y_(y) {}

  bool 全在带外(const 车厢& c) {
    const std::vector<小怪列车*>& segs = h_.all列车s;
    const 列车块界& runs = h_.列车块;
    const bool 本帧 = runs.当前(segs, frame_);
    if (!本帧 && !runs.覆盖(segs)) return false;
    const eng::GameObject* car = c.gameObject();
    const std::vector<列车块界::块>& all = runs.全部();
    if (!car || all.empty() || c.All小怪.empty()) return false;
    // The carriages come in train order, as the runs do.
    const 列车块界::块* k = nullptr;
    for (size_t n = 0; n < all.size() && !k; ++n) {
      const size_t i = (next_ + n) % all.size();
      if (all[i].parent == car) {
        k = &all[i];
        next_ = i + 1;
      }
    }
    if (!k || !列车块界::可跳(*k, segs)) return false;
    // The run is the carriage's whole list, whose pictures are its rectangles.
    if (c.All小怪.size() != k->count || c.检测范围.size() != k->count) return false;
    const 小怪列车* front = c.All小怪.front();
    const 小怪列车* back = c.All小怪.back();
    if (!((front == k->first && back == k->last) || (front == k->last && back == k->first))) return false;
    if (!本帧 && !runs.未动(*k, segs)) return false;
    const eng::Transform::Matrix world = car->transform().WorldMatrix();
    const eng::Transform::Matrix toArena = 战场坐标::到世界(car).Inverse();
    const eng::Vec2 corners[4] = {k->lo, {k->lo.x, k->hi.y}, k->hi, {k->hi.x, k->lo.y}};
    double lo = 0, hi = 0, big = 0;
    for (int n = 0; n < 4; ++n) {
      const eng::Vec2 w = world.Apply(corners[n]);
      const eng::Vec2 a = toArena.Apply(w);
      if (!std::isfinite(w.x) || !std::isfinite(w.y) || !std::isfinite(a.x) || !std::isfinite(a.y)) return false;
      big = std::max({big, static_cast<double>(std::fabs(w.x)), static_cast<double>(std::fabs(w.y)),
                      static_cast<double>(std::fabs(a.x)), static_cast<double>(std::fabs(a.y))});
      lo = n == 0 ? a.y : std::min(lo, static_cast<double>(a.y));
      hi = n == 0 ? a.y : std::max(hi, static_cast<double>(a.y));
    }
    const double stretch = std::fabs(toArena.a) + std::fabs(toArena.b) + std::fabs(toArena.c) + std::fabs(toArena.d);
    const double e = 1.0 + 1e-4 * (1.0 + stretch) * (1.0 + big + std::fabs(world.tx) + std::fabs(world.ty));
    if (!std::isfinite(e)) return false;
    const double band = 子弹距离判断管理::k高度带;
    return y_ + band < lo - e || y_ - band > hi + e;
  }

 private:
  const 龙头& h_;
  int64_t frame_;
  double y_;
  size_t next_ = 0;
};

// Whether a picture inside the band certainly misses the bullet, told
// without the exact test (which places both chains and builds and inverts
// the area's matrix, for every picture). Both positions are the ones that
// test reads (Transform::position's own), so what is left to bound is the
// area's extent and the rounding of the test's products:
//  - reversed, the area is the bullet's: its matrix and inverse are the
//    test's own, taken once, and the picture's position is carried into its
//    space and held against its rectangle;
//  - else the area is the picture's: when the bullet's position is inside,
//    it lies within the picture's farthest corner from its pivot times the
//    largest stretch of the picture's matrix, which the product of the
//    largest scales up its chain bounds (turns keep lengths).
// The margins are 1e-4 per level of bounds on every magnitude the test's
// products go through (each level at most √2 × its largest scale), where a
// float product errs by about 1e-7 per level. The picture's matrix takes a
// limit on its condition and its smallest stretch: a nearly flat matrix
// inverts into anything, and one the test finds singular answers (0, 0),
// inside any centred picture. Beyond those limits, or anything not finite,
// the answer is false and the exact test runs. What it reads holds while
// nothing moves; a callback may move anything, so after one it reads again.
class 远判断 {
 public:
  远判断(const eng::RectTransform& tran, bool 相反) : tran_(tran), 相反_(相反) {}

  // r's picture, whose world position is at.
  bool 必不中(const eng::RectTransform& r, eng::Vec2 at) {
    const eng::GameObject* pic = r.gameObject();
    if (!pic || !取弹()) return false;
    界 b;
    // The picture and its segment are read each time; what holds them, once.
    const eng::GameObject* q = pic;
    for (int k = 0; k < 2 && q; ++k, q = q->parent()) b = 合(b, 层(q->transform()));
    if (q) b = 合(b, 上方(q));
    if (!(b.n <= k层限)) return false;
    const double ax = at.x, ay = at.y;
    const double reach = 1 + std::max(std::fabs(ax), std::fabs(ay)) + b.移;
    if (相反_) {
      // In the bullet's space, against its rectangle.
      const double lx = 逆_.a * ax + 逆_.c * ay + 逆_.tx;
      const double ly = 逆_.b * ax + 逆_.d * ay + 逆_.ty;
      const double m = k舍入 * (1 + b.n) * (1 + 逆行_ * reach + 逆移_);
      if (!std::isfinite(lx) || !std::isfinite(ly) || !std::isfinite(m)) return false;
      return lx < 框_.xMin() - m || lx > 框_.xMax() + m || ly < 框_.yMin() - m || ly > 框_.yMax() + m;
    }
    const eng::Rect box = r.rect();
    // Every point of the rectangle lies within rho of its pivot.
    const double rho = std::hypot(static_cast<double>(std::max(std::fabs(box.xMin()), std::fabs(box.xMax()))),
                                  static_cast<double>(std::max(std::fabs(box.yMin()), std::fabs(box.yMax()))));
    if (!(b.lo >= k最小伸缩) || !(b.hi <= k条件限 * b.lo)) return false;
    // The float product of the picture's matrix stays as well conditioned.
    if (!(2.0 * b.n * k浮点 * b.行 <= 1e-3 * b.lo)) return false;
    const double cond = 1.1 * b.hi / b.lo;
    const double m = k舍入 * (1 + b.n) * cond * cond * cond *
                     (1 + std::max(std::fabs(弹_.x), std::fabs(弹_.y)) + reach + b.行 * rho);
    const double d = std::hypot(static_cast<double>(弹_.x) - ax, static_cast<double>(弹_.y) - ay);
    if (!std::isfinite(d) || !std::isfinite(m) || !std::isfinite(rho)) return false;
    return d > b.hi * rho + m;
  }

  // After a callback, which may move or resize anything.
  void 忘记() {
    有弹_ = false;
    上方对象_ = nullptr;
  }

 private:
  static constexpr double k舍入 = 1e-4;
  static constexpr double k浮点 = 1.0 / (1 << 24);
  static constexpr double k条件限 = 16;
  static constexpr double k最小伸缩 = 1e-5;
  static constexpr int k层限 = 64;

  // Bounds on a chain's product: its largest and smallest stretch, its
  // linear terms' largest absolute row sum, its translation's largest
  // absolute component as a product of absolute values, and its length.
  struct 界 {
    double hi = 1, lo = 1, 行 = 1, 移 = 0;
    int n = 0;
  };
  static 界 层(const eng::Transform& t) {
    const eng::Vec2 s = t.localScale(), p = t.localPosition();
    const double sx = std::fabs(s.x), sy = std::fabs(s.y);
    界 l;
    l.hi = std::max(sx, sy);
    l.lo = std::min(sx, sy);
    // |cos| + |sin| <= √2, for the float pair as well.
    l.行 = 1.41422 * l.hi;
    l.移 = std::max(std::fabs(p.x), std::fabs(p.y));
    l.n = 1;
    return l;
  }
  // The chain below, then the one above it.
  static 界 合(const 界& below, const 界& above) {
    界 r;
    r.hi = above.hi * below.hi;
    r.lo = above.lo * below.lo;
    r.行 = above.行 * below.行;
    r.移 = above.移 + above.行 * below.移;
    r.n = above.n + below.n;
    return r;
  }
  const 界& 上方(const eng::GameObject* g) {
    if (g != 上方对象_) {
      界 u;
      for (const eng::GameObject* q = g; q && u.n <= k层限; q = q->parent()) u = 合(u, 层(q->transform()));
      上方_ = u;
      上方对象_ = g;
    }
    return 上方_;
  }
  // What the exact test reads of the bullet: its position, or reversed its
  // matrix's inverse and its rectangle.
  bool 取弹() {
    if (有弹_) return 弹可用_;
    有弹_ = true;
    弹可用_ = false;
    if (!tran_.gameObject()) return false;
    if (!相反_) {
      弹_ = tran_.transform().position();
      弹可用_ = std::isfinite(弹_.x) && std::isfinite(弹_.y);
      return 弹可用_;
    }
    const eng::Transform::Matrix m = tran_.transform().WorldMatrix();
    // Far from the test's own limit for a singular matrix.
    if (!(std::fabs(m.Det()) >= 1e-10f)) return false;
    逆_ = m.Inverse();
    框_ = tran_.rect();
    逆行_ = std::max(std::fabs(逆_.a) + std::fabs(逆_.c), std::fabs(逆_.b) + std::fabs(逆_.d));
    逆移_ = std::max(std::fabs(逆_.tx), std::fabs(逆_.ty));
    弹可用_ = std::isfinite(逆行_) && std::isfinite(逆移_) && std::isfinite(框_.xMin()) && std::isfinite(框_.xMax()) &&
             std::isfinite(框_.yMin()) && std::isfinite(框_.yMax());
    return 弹可用_;
  }

  const eng::RectTransform& tran_;
  bool 相反_;
  bool 有弹_ = false, 弹可用_ = false;
  eng::Vec2 弹_;
  eng::Transform::Matrix 逆_;
  eng::Rect 框_;
  double 逆行_ = 0, 逆移_ = 0;
  const eng::GameObject* 上方对象_ = nullptr;
  界 上方_;
};

}  // namespace

子弹距离判断管理* 子弹距离判断管理::GetInstance() {
  if (!eng::Context::Exists()) return nullptr;
  auto* s = eng::Context::Current().FindService<当前管理>();
  return s ? s->实例.Get() : nullptr;
}

void 子弹距离判断管理::Awake() { eng::Context::Current().Service<当前管理>().实例 = this; }

void 子弹距离判断管理::OnDestroy() {
  auto* s = eng::Context::Current().FindService<当前管理>();
  if (s && s->实例.Get() == this) s->实例 = nullptr;
}

void 子弹距离判断管理::注册(子弹* b) {
  if (b) 距离判断子弹.emplace_back(b);
}

void 子弹距离判断管理::每帧() {
  if (距离判断子弹.empty()) return;
  ++扫描号_;
  if (扫描号_ == 0) ++扫描号_;
  // Pass one: drop the gone, the inactive and repeated entries, keeping
  // the order of first registration.
  size_t w = 0;
  for (size_t i = 0; i < 距离判断子弹.size(); ++i) {
    子弹* b = 距离判断子弹[i].Get();
    if (!b || !b->gameObject()->activeInHierarchy() || b->扫描号_ == 扫描号_) continue;
    b->扫描号_ = 扫描号_;
    if (w != i) 距离判断子弹[w] = std::move(距离判断子弹[i]);
    ++w;
  }
  距离判断子弹.resize(w);
  // Pass two: test the first 限制执行 of them. The callbacks may destroy
  // bullets and kill carriages; a bullet gone meanwhile is skipped.
  const size_t n = std::min(距离判断子弹.size(), static_cast<size_t>(std::max(0, 限制执行)));
  for (size_t i = 0; i < n && i < 距离判断子弹.size(); ++i) {
    eng::Ref<子弹> keep = 距离判断子弹[i];
    子弹* b = keep.Get();
    if (!b || !b->gameObject()->activeInHierarchy()) continue;
    判断(b->矩形(), b->距离判断相反判断, [&keep](eng::RectTransform* r, 车厢* c) {
      if (子弹* x = keep.Get()) x->距离触发命中(r, c);
    });
  }
}

void 子弹距离判断管理::判断一次(eng::RectTransform* tran, bool 相反,
                                const std::function<void(eng::RectTransform*, 车厢*)>& 打中做什么) {
  判断(tran, 相反, [&打中做什么](eng::RectTransform* r, 车厢* c) {
    if (打中做什么) 打中做什么(r, c);
  });
}

// A sweep meets thousands of pictures far apart in memory, each through a
// chain of pointers: asking ahead along the carriages, each step reads only
// what an earlier one asked for. Five ahead the carriage's list, four
// ahead its entries, three ahead the pictures' rectangles, two ahead their
// objects, one ahead the segments above them.
void 子弹距离判断管理::问前方(const std::vector<eng::Ref<车厢>>& cars, size_t j) {
  const auto at = [&cars](size_t i) -> 车厢* { return i < cars.size() ? cars[i].Get() : nullptr; };
  if (车厢* c = at(j + 5)) __builtin_prefetch(&c->检测范围);
  if (车厢* c = at(j + 4); c && !c->检测范围.empty()) __builtin_prefetch(c->检测范围.data());
  if (车厢* c = at(j + 3))
    for (eng::RectTransform* r : c->检测范围)
      eng::预取整个(r);
  if (车厢* c = at(j + 2))
    for (eng::RectTransform* r : c->检测范围)
      if (eng::GameObject* g = r ? r->gameObject() : nullptr) eng::预取行(g, 3);
  if (车厢* c = at(j + 1))
    for (eng::RectTransform* r : c->检测范围)
      if (eng::GameObject* g = r ? r->gameObject() : nullptr)
        if (eng::GameObject* p = g->parent()) eng::预取行(p, 3);
}

template <class F>
void 子弹距离判断管理::判断(eng::RectTransform* tran, bool 相反, F&& 打中做什么) {
  战场管理* field = 战场管理::GetInstance();
  if (!field || !tran) return;
  eng::Ref<eng::RectTransform> keepTran(tran);
  const double y = 战场坐标::位置(tran->gameObject()).y;
  // Heads and carriages may die in the callbacks: snapshots of both.
  std::vector<eng::Ref<龙头>> ownHeads;
  std::vector<eng::Ref<车厢>> ownCars;
  const bool nested = 层数_ > 0;
  std::vector<eng::Ref<龙头>>& heads = nested ? ownHeads : 头快照_;
  std::vector<eng::Ref<车厢>>& cars = nested ? ownCars : 车快照_;
  struct 层 {
    int& n;
    explicit 层(int& x) : n(x) { ++n; }
    ~层() { --n; }
  } depth(层数_);
  // Thousands of segment pictures under a few dragon nodes: the canvas
  // above them is found once per node.
  战场位置扫描 arena;
  const int64_t frame = eng::Context::Current().time().frameCount();
  远判断 near(*tran, 相反);
  heads.clear();
  for (龙头* h : field->all龙头) heads.emplace_back(h);
  for (const auto& head : heads) {
    龙头* h = head.Get();
    if (!h) continue;
    bool hit = false;
    cars.clear();
    for (车厢* c : h->龙龙车厢) cars.emplace_back(c);
    // A carriage far above or below tests none of its rectangles: it is
    // passed over whole (the head may die in a callback: then no more).
    带外判断 far(*h, frame, y);
    for (size_t j = 0; j < cars.size(); ++j) {
      const eng::Ref<车厢>& car = cars[j];
      if (车厢* c = car.Get(); c && head && far.全在带外(*c)) {
        ++略过_;
        continue;
      }
      问前方(cars, j);
      for (size_t k = 0;; ++k) {
        车厢* c = car.Get();
        if (!c || k >= c->检测范围.size() || !keepTran) break;
        eng::RectTransform* r = c->检测范围[k];
        if (!r) continue;
        eng::Vec2 at;
        const double ry = arena.位置(r->gameObject(), at).y;
        if (!(y > ry - k高度带 && y < ry + k高度带)) continue;
        // Certainly far from the bullet: the miss the test would answer.
        if (near.必不中(*r, at)) {
          hit = false;
          ++略过矩形_;
          continue;
        }
        hit = 相反 ? Common::是否在Image范围内(*r, *tran) : Common::是否在Image范围内(*tran, *r);
        if (hit) {
          打中做什么(r, c);
          near.忘记();
          break;
        }
      }
    }
    if (hit) break;
  }
  heads.clear();
  cars.clear();
}
