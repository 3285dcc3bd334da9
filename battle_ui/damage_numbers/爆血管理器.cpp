#include "battle_ui/damage_numbers/爆血管理器.h"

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
    ++已创建_;
  }
  r->这次的伤害范围 = 本场伤害范围;
  return r;
}

爆血管理器::记录 爆血管理器::Get暴血(bool 暴击, const std::string& key) {
  auto& M = 暴击 ? 正在使用暴击 : 正在使用;
  auto& C = 暴击 ? 暴血的缓存暴击 : 暴血的缓存;
  std::vector<记录>& L = M[key];
  记录 r;
  if (static_cast<int>(L.size()) < 每节车厢) {
    if (!C.empty()) {
      r = C.front();
      C.erase(C.begin());
    } else {
      int count = 0;
      std::vector<记录>* from = nullptr;
      size_t at = 0;
      for (auto& [k, list] : M) {
        count += static_cast<int>(list.size());
        for (size_t i = 0; i < list.size() && !from; ++i)
          if (list[i]->返回信息.可以回收) {
            from = &list;
            at = i;
          }
      }
      if (count <= 危险值 || !from) {
        r = 新记录();
      } else {
        r = (*from)[at];
        from->erase(from->begin() + static_cast<long>(at));
      }
    }
  } else {
    r = L.front();
    L.erase(L.begin());
  }
  M[key].push_back(r);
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
  comp->SetUp(血量, 暴击, 爆血Text大小, 暴击爆血Text大小, 克制, 主角类型, r->这次的伤害范围);
  r->尺寸 = t.localScale().x;
}

void 爆血管理器::飞行(std::map<std::string, std::vector<记录>>& M, std::vector<记录>& C) {
  for (auto& [key, list] : M) {
    for (size_t i = 0; i < list.size();) {
      记录& r = list[i];
      Comp暴血* comp = r->comp.Get();
      if (comp) {
        eng::Transform& t = comp->gameObject()->transform();
        Common::提前回收抛物效果(r->执行信息, t, r->返回信息.Curtime, r->返回信息, 爆血时间);
        const eng::Vec2 s = t.localScale();
        t.set_localScale({s.x * r->尺寸, s.y * r->尺寸});
      }
      if (!comp || r->返回信息.完成) {
        if (comp) comp->gameObject()->SetActive(false);
        if (comp) C.push_back(r);
        list.erase(list.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }
}

void 爆血管理器::Update() {
  飞行(正在使用, 暴血的缓存);
  飞行(正在使用暴击, 暴血的缓存暴击);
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
}

int 爆血管理器::在飞数量() const {
  int n = 0;
  for (const auto* M : {&正在使用, &正在使用暴击})
    for (const auto& [key, list] : *M) n += static_cast<int>(list.size());
  return n;
}
