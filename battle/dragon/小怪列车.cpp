#include "battle/dragon/小怪列车.h"

#include "battle/dragon/列车携带.h"
#include "battle/dragon/车厢.h"
#include "battle/战场坐标.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/ChangeColorConfig.h"
#include "config/dragon_tables/LoongBodyModel.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/预取.h"
#include "player/UserHelp.h"

ENG_REGISTER_COMPONENT(小怪列车)

小怪列车::小怪列车(const 小怪列车& o)
    : eng::UiDrawHost(o),
      动画形象(场景引用<eng::Image>::ForCopy(o.动画形象, o)),
      自发光形象(场景引用<eng::Image>::ForCopy(o.自发光形象, o)),
      范围(场景引用<eng::GameObject>::ForCopy(o.范围, o)) {}

void 小怪列车::Awake() {
  小怪初始化();
  if (自发光形象.Get(this)) c自发光 = {1, 1, 1, 1};
}

void 小怪列车::按图定大小() {
  eng::Image* image = 形象();
  if (!image || !image->sprite()) return;
  if (eng::RectTransform* rt = image->rectTransform()) rt->set_sizeDelta(image->sprite()->worldSize() * 100.f);
}

void 小怪列车::Set材质球(std::shared_ptr<eng::Material> 模板) {
  材质球 = std::move(模板);
  if (eng::Image* body = 动画形象.Get(this)) body->set_material(材质球);
  if (eng::Image* glow = 自发光形象.Get(this)) glow->set_material(材质球);
}

void 小怪列车::SetUp(车厢* 车) {
  车厢归属 = 车;
  const 龙身外观 look = 车 ? 车->车身Icon() : 龙身外观{};
  if (eng::Image* image = 形象(); image && look.body) {
    image->set_sprite(look.body);
    按图定大小();
  }
  if (eng::Image* glow = 自发光形象.Get(this); glow && look.white) glow->set_sprite(look.white);
  Init();
  bodyIndex = look.index;
}

void 小怪列车::SetUp(const eng::Sprite* s) {
  车厢归属 = nullptr;
  if (eng::Image* image = 形象(); image && s) {
    image->set_sprite(s);
    按图定大小();
  }
  Init();
}

void 小怪列车::Init() {
  cur累计距离 = 0;
  cur向左 = false;
  上辆车 = nullptr;
  下辆车 = nullptr;
  if (动画.IsActive()) 动画.Kill(false);
  if (eng::Image* glow = 自发光形象.Get(this)) {
    c自发光.a = 0;
    glow->set_color(c自发光);
  }
}

void 小怪列车::回收() {
  上辆车 = nullptr;
  下辆车 = nullptr;
  if (列车携带) {
    列车携带->回收();
    列车携带 = nullptr;
  }
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(gameObject()->name(), gameObject(), true);
  bodyIndex = 0;
  curState = LoongState::普通;
}

void 小怪列车::列车跟上(eng::Vec2 p, int 列车序号, eng::Vec2 last) {
  战场放置器 placer;
  列车跟上(p, 列车序号, last, placer);
}

void 小怪列车::列车跟上(eng::Vec2 p, int, eng::Vec2 last, 战场放置器& 放置) {
  放置.放(gameObject(), p);
  坐标_ = p;
  if (p.x < last.x - 0.001f) {
    设大小(-1, 1);
  } else if (p.x > last.x + 0.001f) {
    设大小(1, 1);
  }
  // Pieces hang under unturned parents, so an unturned picture is upright.
  if (!形象已找) {
    eng::Image* image = 形象();
    形象变换_ = image ? &image->transform() : nullptr;
    形象已找 = true;
  }
  if (形象变换_ && 形象变换_->localRotation() != 0) 形象变换_->set_localRotation(0);
}

void 小怪列车::预取() const {
  if (const eng::GameObject* g = gameObject()) {
    const char* t = reinterpret_cast<const char*>(&g->transform());
    __builtin_prefetch(t);
    __builtin_prefetch(t + 64);
  }
  if (形象变换_) __builtin_prefetch(形象变换_);
}

bool 小怪列车::是否有携带() const { return 列车携带 && 列车携带->是否有携带(); }

void 小怪列车::更新血量(int cur生命, bool 暴击) {
  if (列车携带) 列车携带->更新血量(cur生命, 暴击);
}

void 小怪列车::列车携带跟随() {
  战场放置器 placer;
  列车携带跟随(placer);
}

void 小怪列车::列车携带跟随(战场放置器& 放置) {
  if (!列车携带 && 特效s.empty()) return;
  if (列车携带) {
    放置.放(列车携带->gameObject(), 坐标_);
    const bool show = curIndex > 0;
    if (列车携带->gameObject()->activeSelf() != show) 列车携带->gameObject()->SetActive(show);
  }
  if (特效s.empty()) return;
  const eng::Vec2 here = transform().position();
  for (auto& [name, fx] : 特效s)
    if (fx) fx->transform().set_position(here);
}

void 小怪列车::IamAngery(int loongId, LoongState needstate) {
  龙身外观 look;
  if (needstate == LoongState::生气) {
    if (auto* t = ChangeColorConfig::Instance()) look = t->GetAngrySprite(loongId, bodyIndex);
  } else {
    if (auto* t = LoongBodyModel::Instance()) look = t->GetIcon(loongId, bodyIndex);
  }
  curState = needstate;
  eng::Image* image = 形象();
  if (!look.body) {
    // The body keeps its picture when its kind has no look for the state.
    eng::Log::Info("没有龙身图片: " + std::to_string(loongId) + "_" + std::to_string(bodyIndex));
    return;
  }
  if (image) {
    image->set_sprite(look.body);
    按图定大小();
  }
  if (eng::Image* glow = 自发光形象.Get(this); glow && look.white) glow->set_sprite(look.white);
}

void 小怪列车::受伤白光(float f, float big) { 受伤白光(f, big, !UserHelp::Instance().频繁Get性能); }

void 小怪列车::受伤白光(float f, float big, bool 缩放) {
  if (受其他特效影响) return;
  c自发光.a = f;
  // The glow picture takes it when the interface pass next visits.
  光待同步_ = true;
  // The scale reaches the hit area below: it is set on the same frames as ever.
  if (缩放) 设大小(big);
}

void 小怪列车::设大小(float big) {
  if (V3big.y == big) return;
  V3big.y = big;
  transform().set_localScale(V3big);
}

void 小怪列车::设大小(float x, float y) {
  if (V3big.x == x && V3big.y == y) return;
  V3big = {x, y};
  transform().set_localScale(V3big);
}

void 小怪列车::设阴阳特效(bool, bool show) {
  if (战场管理::GetInstance() && !show) 受其他特效影响 = false;
}

void 小怪列车::瞬间归位() {
  for (小怪列车* s = this; s; s = s->上辆车) {
    eng::Image* image = s->形象();
    if (!image) continue;
    s->transform().set_position(image->transform().position());
    image->transform().set_localPosition({0, 0});
  }
}

void 小怪列车::递归修改Index(float 死亡车厢第一列车Index, float, int 加减, const std::function<void(float)>& call) {
  if (加减 == 0) return;
  float index = 死亡车厢第一列车Index;
  小怪列车* s = this;
  while (s) {
    index += static_cast<float>(加减);
    s->Index = index;
    s = 加减 < 0 ? s->上辆车 : s->下辆车;
  }
  if (call) call(index);
}

void 小怪列车::递归修正Index(float intdex) {
  for (小怪列车* s = this; s; s = s->上辆车) {
    s->curIndex = intdex;
    intdex += 1;
  }
}

eng::Image* 小怪列车::形象() const { return 动画形象.Get(this); }

void 小怪列车::同步自发光() {
  if (!光待同步_) return;
  光待同步_ = false;
  if (!自发光已找) {
    自发光_ = 自发光形象.Get(this);
    自发光已找 = true;
  }
  if (自发光_) 自发光_->set_color(c自发光);
}

bool 小怪列车::认形状() {
  eng::GameObject* self = gameObject();
  形状& k = 形状_;
  if (!k.known) {
    k.area = 范围.Get(this);
    k.body = 动画形象.Get(this);
    k.glow = 自发光形象.Get(this);
    k.known = true;
    k.areaComps = k.bodyComps = k.glowComps = 0;
  }
  // The pictures and the hit area are the segment's own for life; another
  // object below it, or another component on them, and the pass walks it.
  if (!k.body || k.body->gameObject()->parent() != self) return false;
  eng::GameObject* body = k.body->gameObject();
  eng::GameObject* glow = k.glow ? k.glow->gameObject() : nullptr;
  eng::GameObject* area = k.area;
  if (area && area->parent() != self) return false;
  for (const auto& c : self->children())
    if (c.get() != body && c.get() != area) return false;
  const auto& under = body->children();
  if (!under.empty() && (under.size() != 1 || under[0].get() != glow)) return false;
  if (glow && !glow->children().empty()) return false;
  if (area && !area->children().empty()) return false;
  if (area && area->components().size() != k.areaComps) {
    if (!PlainObject(*area)) return false;
    k.areaComps = area->components().size();
  }
  if (body->components().size() != k.bodyComps) {
    if (!OnlyPicture(*body, *k.body)) return false;
    k.bodyComps = body->components().size();
  }
  if (glow && glow->components().size() != k.glowComps) {
    if (!OnlyPicture(*glow, *k.glow)) return false;
    k.glowComps = glow->components().size();
  }
  return true;
}

namespace {

using eng::预取行;
using eng::预取整个;

// The pass visits the segments of a train one after the other, each a
// handful of objects scattered over the heap, toward the head or the tail
// as the carriages hold them (the one visited before tells which). While
// one is visited the memory is asked, stage by stage, for what the ones
// after it will need, each stage reading only what the one before brought
// near: three ahead, its own fields, links and shape; two ahead, its
// object, pictures and hit area; one ahead, its component list and the
// pictures' objects and rectangles.
template <class ShapeOf>
void 预取后面(const 小怪列车* s, bool towardHead, ShapeOf shapeOf) {
  auto step = [towardHead](const 小怪列车* x) { return towardHead ? x->上辆车 : x->下辆车; };
  const 小怪列车* n1 = step(s);
  if (!n1) return;
  if (const 小怪列车* n2 = step(n1)) {
    if (const 小怪列车* n3 = step(n2)) {
      预取行(n3, 2);
      __builtin_prefetch(&n3->下辆车);
      预取行(shapeOf(n3), 2);
    }
    预取整个(n2->gameObject());
    const auto& k2 = *shapeOf(n2);
    if (k2.known) {
      预取整个(k2.body);
      预取整个(k2.glow);
      预取整个(k2.area);
    }
  }
  if (const eng::GameObject* g = n1->gameObject(); g && !g->components().empty())
    __builtin_prefetch(g->components().data());
  const auto& k1 = *shapeOf(n1);
  if (!k1.known) return;
  if (k1.body) {
    预取整个(k1.body->gameObject());
    预取整个(k1.body->rectTransform());
  }
  if (k1.glow) {
    预取整个(k1.glow->gameObject());
    预取整个(k1.glow->rectTransform());
  }
}

// The segment the pass visited last (only compared, never followed).
const 小怪列车* g_visited_last = nullptr;

}  // namespace

bool 小怪列车::WalkSubtree(const eng::GraphicState& st, int& order, uint64_t pass) {
  // Coming from the one behind, the walk goes on toward the head.
  const bool towardHead = 下辆车 != nullptr && g_visited_last == 下辆车;
  g_visited_last = this;
  预取后面(this, towardHead, [](const 小怪列车* s) { return &s->形状_; });
  同步自发光();
  画身_ = 画光_ = false;
  if (!认形状()) return false;
  eng::GameObject* body = 形状_.body->gameObject();
  // One order per active object, in tree order, as the walk gives them.
  for (const auto& up : gameObject()->children()) {
    eng::GameObject* c = up.get();
    if (!c->alive() || !c->activeInHierarchy()) continue;
    const int mine = order++;
    if (c != body) continue;
    eng::GraphicState at = st;
    if (形状_.body->enabled() && 形状_.body->alive()) {
      at.sort.order = mine;
      GiveState(*形状_.body, at, pass);
      画身_ = true;
    }
    eng::GameObject* glow = 形状_.glow ? 形状_.glow->gameObject() : nullptr;
    if (glow && glow->alive() && glow->activeInHierarchy()) {
      at.sort.order = order++;
      if (形状_.glow->enabled() && 形状_.glow->alive()) {
        GiveState(*形状_.glow, at, pass);
        画光_ = true;
      }
    }
  }
  return true;
}

void 小怪列车::EmitSubtree(eng::DrawList& out) {
  // The pass emits right after its visit: what the next ones need is on
  // its way since WalkSubtree.
  // A picture that holds only its rectangle and itself (as the shape was
  // found) draws nothing while its own colour is fully transparent,
  // whatever the material or the groups above multiply it by: the glow
  // over every segment is so but for a hurt flash, and its object,
  // rectangle and material are then left unread.
  const auto shows = [](const eng::Image& p) { return !(p.color().a == 0.f); };
  if (画身_ && shows(*形状_.body)) Emit(*形状_.body, out);
  if (画光_ && shows(*形状_.glow)) Emit(*形状_.glow, out);
}
