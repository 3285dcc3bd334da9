#include "battle_ui/damage_numbers/爆血管理器.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "battle/neighbours/battle_ui/Comp暴血.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "player/UserHelp.h"

ENG_REGISTER_COMPONENT(爆血管理器)

namespace {
struct 当前爆血 {
  eng::Ref<爆血管理器> 实例;
};
}  // namespace

爆血管理器::爆血管理器(const 爆血管理器& o)
    : eng::Component(o),
      父节点(场景引用<eng::GameObject>::ForCopy(o.父节点, o)),
      爆血Text大小(o.爆血Text大小),
      暴击爆血Text大小(o.暴击爆血Text大小),
      爆血时间(o.爆血时间),
      危险值(o.危险值),
      每节车厢(o.每节车厢),
      暴血模板(o.暴血模板) {}

爆血管理器* 爆血管理器::instance() {
  if (!eng::Context::Exists()) return nullptr;
  auto* s = eng::Context::Current().FindService<当前爆血>();
  return s ? s->实例.Get() : nullptr;
}

void 爆血管理器::Awake() { eng::Context::Current().Service<当前爆血>().实例 = this; }

void 爆血管理器::OnDestroy() {
  if (auto* s = eng::Context::Current().FindService<当前爆血>(); s && s->实例.Get() == this) s->实例 = nullptr;
  // Labels under an object being destroyed now go with it: a teardown
  // queues none of its thousands again.
  eng::Context& ctx = eng::Context::Current();
  for (auto& r : 暴血的缓存)
    if (r && r->comp)
      if (eng::GameObject* label = r->comp->gameObject(); !ctx.IsBeingDestroyed(label)) eng::Destroy(label);
  暴血的缓存.clear();
}

爆血管理器::记录 爆血管理器::新记录() {
  auto r = std::make_shared<爆血管理类>();
  eng::GameObject* parent = 父节点.Get(this);
  if (!parent) parent = gameObject();
  if (eng::GameObject* g = eng::Resources::Instantiate(暴血模板, parent)) {
    r->comp = g->GetComponent<Comp暴血>();
    r->原尺寸 = g->transform().localScale();
    ++已创建_;
  }
  r->这次的伤害范围 = 本场伤害范围;
  return r;
}

void 爆血管理器::入列(std::vector<在飞>& F, 表::iterator 键, const 记录& r) {
  Comp暴血* comp = r->comp.Get();
  r->在飞位 = F.size();
  F.push_back({r->comp, comp ? comp->gameObject() : nullptr,
               eng::LifeSlots::Cell(comp ? comp->LifeToken().slot : 0), r.get(), 键, ++序_});
}

void 爆血管理器::出列(std::vector<在飞>& F, 爆血管理类& r) {
  const size_t at = r.在飞位;
  if (at + 1 != F.size()) {
    F[at] = std::move(F.back());
    F[at].档->在飞位 = at;
  }
  F.pop_back();
}

爆血管理器::表::iterator 爆血管理器::找键(表& M, 种& K, const std::string& key) {
  const auto bits = reinterpret_cast<uintptr_t>(&key);
  种::槽& s = K.近键[(bits * 0x9E3779B97F4A7C15ull) >> (64 - 12)];
  if (s.址 == &key && s.键->first == key) return s.键;
  auto it = M.find(key);
  if (it == M.end()) it = 新键(M, K, key);
  s.址 = &key;
  s.键 = it;
  return s.键;
}

爆血管理器::表::iterator 爆血管理器::新键(表& M, 种& K, const std::string& key) {
  if (M.size() >= K.收拢阈值) 收拢(M, K);
  if (空键_.empty()) return M.try_emplace(key).first;
  表::node_type n = std::move(空键_.back());
  空键_.pop_back();
  n.key() = key;
  n.mapped().clear();
  return M.insert(std::move(n)).position;
}

void 爆血管理器::收拢(表& M, 种& K) {
  // Only keys with no label: no label in flight names them. The kept
  // places may name any key, so they all go.
  for (auto it = M.begin(); it != M.end();) {
    auto next = std::next(it);
    if (it->second.empty()) 空键_.push_back(M.extract(it));
    it = next;
  }
  K.近键.fill({});
  K.迟起点有效 = false;
  K.收拢阈值 = std::max<size_t>(256, 2 * M.size());
}

爆血管理器::记录 爆血管理器::Get暴血(bool 暴击, const std::string& key) {
  auto& M = 暴击 ? 正在使用暴击 : 正在使用;
  auto& C = 暴击 ? 暴血的缓存暴击 : 暴血的缓存;
  种& K = 暴击 ? 种暴击_ : 种_;
  std::vector<在飞>& F = 暴击 ? 在飞暴击_ : 在飞_;
  const 表::iterator here = 找键(M, K, key);
  std::vector<记录>& L = here->second;
  记录 r;
  if (static_cast<int>(L.size()) < 每节车厢) {
    if (!C.empty()) {
      r = std::move(C.front());
      C.pop_front();
    } else {
      // Past the danger count, the first late label in key order: the walk
      // starts past the keys known to hold none and stops there.
      std::vector<记录>* from = nullptr;
      std::vector<记录>::iterator late;
      if (static_cast<int>(F.size()) > 危险值) {
        auto it = K.迟起点有效 ? K.迟起点 : M.begin();
        for (; it != M.end() && !from; ++it)
          for (auto x = it->second.begin(); x != it->second.end(); ++x)
            if ((*x)->返回信息.可以回收) {
              from = &it->second;
              late = x;
              break;
            }
        // The key it was found in (the loop stepped past it), or the end.
        K.迟起点 = from ? std::prev(it) : M.end();
        K.迟起点有效 = true;
      }
      if (!from) {
        r = 新记录();
      } else {
        r = std::move(*late);
        from->erase(late);
        出列(F, *r);
      }
    }
  } else {
    r = std::move(L.front());
    L.erase(L.begin());
    出列(F, *r);
  }
  // A label still marked late put under an earlier key than the walk's
  // start (its flight is reset only once it has a label to show).
  if (K.迟起点有效 && r->返回信息.可以回收 && (K.迟起点 == M.end() || here->first < K.迟起点->first)) K.迟起点 = here;
  L.push_back(r);
  入列(F, here, r);
  return r;
}

void 爆血管理器::GetOne爆血(eng::Transform* 事故地点, int 血量, const std::string& 车牌, bool 暴击, int 克制, bool,
                           int 主角类型) {
  if (UserHelp::Instance().频繁Get性能 || !事故地点) return;
  记录 r = Get暴血(暴击, 车牌);
  r->事故地点 = eng::Ref<eng::GameObject>(事故地点->gameObject());
  r->跟踪坐标 = 事故地点->position();
  Comp暴血* comp = r->comp.Get();
  if (!comp) return;
  eng::Transform& t = comp->gameObject()->transform();
  t.set_position(r->跟踪坐标);
  comp->gameObject()->SetActive(true);
  // The labels' own generator: how a number flies never changes the battle's draws.
  eng::Random& rnd = 偏移随机_;
  r->随机坐标 = {rnd.Range(-0.25f, 0.25f), rnd.Range(0.15f, 0.5f)};
  r->执行信息.SetUp(r->跟踪坐标, r->跟踪坐标 + r->随机坐标);
  r->返回信息.Reset();
  comp->gameObject()->SetAsLastSibling();
  t.set_localScale(r->原尺寸);
  comp->SetUp(血量, 暴击, 爆血Text大小, 暴击爆血Text大小, 克制, 主角类型, r->这次的伤害范围);
  r->尺寸 = t.localScale().x;
}

namespace {
// One step of Common::提前回收抛物效果, computed rather than applied: the
// flight of hundreds of labels under one parent converts each world point
// with the parent's inverse matrix taken once, which is what set_position
// would compute for each of them.
struct 抛物步 {
  eng::Vec2 scale;
  eng::Vec2 position;
};
抛物步 提前回收抛物步(const Common::抛物& 物品, float cur, Common::提前回收抛物线信息& 信息, float duration,
                      float delta) {
  if (cur >= 1.f) {
    信息.完成 = true;
    信息.可以回收 = false;
    信息.透明度 = 0.f;
    信息.Curtime = 1.f;
    return {Common::_min, 物品.endPoint};
  }
  const float d = std::clamp(Common::_s1 * cur, 0.f, 1.f);
  const float f = cur >= Common::_t2 ? 1.f : 0.f;
  const float g = std::clamp(f * (cur - Common::_t2) * Common::_s2, 0.f, 1.f);
  const float h = d * (1.f - f) + (d + g) * f * (1.f - g);
  const eng::Vec2 scale = Common::_min + Common::_diff * h;
  const float t = duration > 0 ? cur + delta / duration : 1.f;
  const float u = 1.f - t;
  const eng::Vec2 at = 物品.startPoint * (u * u) + 物品.controlPoint * (Common::_2x * u * t) + 物品.endPoint * (t * t);
  信息.完成 = t >= 1.f;
  信息.可以回收 = t < 1.f && cur >= 0.75f;
  信息.透明度 = 1.f - f * g;
  信息.Curtime = t;
  return {scale, at};
}
}  // namespace

void 爆血管理器::飞行(std::vector<在飞>& F, eng::保留队列<记录>& C) {
  // Labels turn late only here: the next walk starts from the first key.
  (&F == &在飞_ ? 种_ : 种暴击_).迟起点有效 = false;
  const float delta = eng::Context::Current().time().deltaTime();
  // The labels share a parent or two: its inverse is taken once per parent.
  eng::GameObject* 上次父 = nullptr;
  bool 有父 = false;
  eng::Transform::Matrix 逆;
  size_t kept = 0;
  // Thousands of labels scattered over the heap: their generation cells,
  // objects and records are asked for a few labels ahead. The object is
  // read only while its label lives, which the check will tell.
  constexpr size_t ahead = 6;
  for (size_t i = 0; i < F.size(); ++i) {
    if (i + ahead < F.size()) {
      const 在飞& n = F[i + ahead];
      __builtin_prefetch(n.命);
      __builtin_prefetch(n.档);
      __builtin_prefetch(reinterpret_cast<const char*>(n.档) + 64);
      if (n.物体) {
        const char* g = reinterpret_cast<const char*>(n.物体);
        __builtin_prefetch(g + 128);
        __builtin_prefetch(&n.物体->transform());
      }
    }
    在飞& e = F[i];
    爆血管理类& r = *e.档;
    bool done = true;
    if (e.comp.Get()) {
      eng::GameObject* g = e.物体;
      eng::Transform& t = g->transform();
      eng::GameObject* parent = g->parent();
      if (parent != 上次父 || !有父) {
        上次父 = parent;
        有父 = true;
        if (parent) 逆 = parent->transform().WorldMatrix().Inverse();
      }
      const 抛物步 step = 提前回收抛物步(r.执行信息, r.返回信息.Curtime, r.返回信息, 爆血时间, delta);
      t.set_localPosition(parent ? 逆.Apply(step.position) : step.position);
      t.set_localScale({step.scale.x * r.尺寸, step.scale.y * r.尺寸});
      done = r.返回信息.完成;
    }
    if (done) {
      完成_.push_back(std::move(e));
    } else {
      if (kept != i) {
        F[kept] = std::move(e);
        r.在飞位 = kept;
      }
      ++kept;
    }
  }
  F.erase(F.begin() + static_cast<long>(kept), F.end());
  // The finished labels go back to the pool in the maps' walk order.
  std::sort(完成_.begin(), 完成_.end(), 先走);
  for (在飞& e : 完成_) {
    std::vector<记录>& list = e.键->second;
    const auto it = std::find_if(list.begin(), list.end(), [&](const 记录& x) { return x.get() == e.档; });
    if (Comp暴血* comp = e.comp.Get()) {
      comp->gameObject()->SetActive(false);
      C.push_back(std::move(*it));
    }
    list.erase(it);
  }
  完成_.clear();
}

void 爆血管理器::Update() {
  飞行(在飞_, 暴血的缓存);
  飞行(在飞暴击_, 暴血的缓存暴击);
}

void 爆血管理器::游戏结束全部回收() {
  for (auto* M : {&正在使用, &正在使用暴击})
    for (auto& [key, list] : *M)
      for (auto& r : list) {
        r->返回信息.完成 = true;
        if (Comp暴血* c = r->comp.Get()) c->gameObject()->SetActive(false);
      }
  正在使用.clear();
  正在使用暴击.clear();
  // The kept places pointed into the maps.
  种_ = 种{};
  种暴击_ = 种{};
  在飞_.clear();
  在飞暴击_.clear();
}
int 爆血管理器::在飞数量() const {
  int n = 0;
  for (const auto* M : {&正在使用, &正在使用暴击})
    for (const auto& [key, list] : *M) n += static_cast<int>(list.size());
  return n;
}
