/*
 * Steers one dragon and lays its tail along a recorded path. Each run moves the dragon through the
 * base class, records the tail point, places the pieces at older records, then looks for a target
 * or turns toward the one it has. A hit can drop the target, burn the carriage and split off small
 * dragons, which the parent lists and ends with itself. Base calls can end the bullet, so the code
 * checks for that before it goes on.
 */
#include "weapons/families2/龙之丽丽子弹.h"

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "weapons/families2/燃烧助手.h"
#include "weapons/families2/龙之丽丽.h"
#include "weapons/families2/龙之息跟随.h"

ENG_REGISTER_COMPONENT(龙之丽丽子弹)

namespace {
constexpr const char* k黑炎 = "龙之力黑炎";
}  // namespace

// The tail list is not copied: a copy makes its own pieces in its first Init.
龙之丽丽子弹::龙之丽丽子弹(const 龙之丽丽子弹& o)
    : 子弹(o),
      跟随间隔(o.跟随间隔),
      转弯时间1(o.转弯时间1),
      转弯时间2(o.转弯时间2),
      满转弯时间(o.满转弯时间),
      尾巴长度(o.尾巴长度),
      假尾巴(场景引用<eng::GameObject>::ForCopy(o.假尾巴, o)),
      黑龙(o.黑龙),
      携带火焰特效(场景引用<eng::GameObject>::ForCopy(o.携带火焰特效, o)) {}

eng::Transform& 龙之丽丽子弹::尾巴点() {
  if (eng::GameObject* g = 假尾巴.Get(this)) return g->transform();
  return transform();
}

void 龙之丽丽子弹::做尾巴() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  M1::CompLayer* layer = wm ? wm->GetLayer(10) : nullptr;
  ResourceHelp* pool = ResourceHelp::Instance();
  if (!layer || !pool) return;
  const std::string path = 尾巴路径();
  for (int k = 0; k < 尾巴长度; ++k) {
    eng::GameObject* g = pool->F创建或加载<eng::GameObject>(path, path, layer->gameObject(), false);
    龙之息跟随* piece = g ? g->GetComponent<龙之息跟随>() : nullptr;
    // Later pieces link to the one before them, so the chain stops at the first that cannot be
    // made. If none was made, the next Init tries again.
    if (!piece) break;
    g->set_name(path);
    piece->target = k == 0 ? 假尾巴.Get(this) : 子龙.back()->gameObject();
    if (k == 0 && !piece->target) piece->target = gameObject();
    piece->SetUp(k + 1, 尾巴长度);
    // Hidden until the recorded path is long enough to place it.
    g->SetActive(false);
    子龙.emplace_back(piece);
  }
}

void 龙之丽丽子弹::Init() {
  子弹::Init();
  // The tail is made once for the pooled dragon.
  if (子龙.empty()) 做尾巴();
  穿透 = 999999;
  V3s.clear();
  V3sAngle.clear();
  // Small dragons still listed from the last flight are ended, but only if their id still matches.
  for (auto& [ref, id] : 子龙丽丽s)
    if (龙之丽丽子弹* d = ref.Get(); d && d->唯一ID == id && !d->已经销毁) d->销毁();
  子龙丽丽s.clear();
  专属 = 专属武器<龙之丽丽>();
  小龙 = false;
  目标 = nullptr;
  禁止目标.clear();
  cur转弯时间 = 0;
  const eng::Vec2 p = 尾巴点().position();
  for (auto& piece : 子龙)
    if (龙之息跟随* t = piece.Get()) t->transform().set_position(p);
}

void 龙之丽丽子弹::寻找目标() {
  战场管理* field = 战场管理::GetInstance();
  if (!field) {
    目标 = nullptr;
    return;
  }
  // A segment without a carriage is accepted; otherwise the carriage just hit and those in 直接屏蔽
  // are passed over.
  目标 = field->找目标([this](小怪列车* s) {
    const 车厢* c = s ? s->车厢归属 : nullptr;
    if (!c) return true;
    if (c->唯一ID == 禁止目标) return false;
    return !直接屏蔽.包含(c->唯一ID);
  });
}

void 龙之丽丽子弹::Rotate() {
  小怪列车* t = 目标.Get();
  if (!t || eng::Context::Current().time().timeScale() <= 0) return;
  const auto [reached, left] = Common::旋转找目标换方向百分比(t->transform().position(), transform(), 转弯时间1, 转弯时间2,
                                                              转弯相反, 满转弯时间, cur转弯时间);
  (void)left;
  if (reached) 转弯相反 = 2;
}

void 龙之丽丽子弹::子弹运行() {
  if (已经销毁) return;
  eng::Ref<龙之丽丽子弹> self(this);
  子弹::子弹运行();
  if (!self || 已经销毁) return;
  eng::Transform& tail = 尾巴点();
  V3s.push_back(tail.position());
  V3sAngle.push_back(tail.rotation());
  // The first piece takes the newest record and each further one lies 跟随间隔 records behind: with 20
  // and five pieces, 0, 20, 40, 60 and 80 back. The spacing counts runs, not seconds.
  int idx = static_cast<int>(V3s.size()) - 1;
  for (auto& piece : 子龙) {
    if (idx < 0) break;
    if (龙之息跟随* t = piece.Get()) {
      t->transform().set_position(V3s[static_cast<size_t>(idx)]);
      t->transform().set_rotation(V3sAngle[static_cast<size_t>(idx)]);
      if (!t->gameObject()->activeSelf()) t->gameObject()->SetActive(true);
    }
    idx -= 跟随间隔;
  }
  // One record goes out for each that comes in once the limit is passed, 101 for five pieces at a
  // gap of 20, so the history stays bounded.
  if (V3s.size() > static_cast<size_t>(跟随间隔) * 子龙.size() + 1) {
    V3s.pop_front();
    V3sAngle.pop_front();
  }
  小怪列车* t = 目标.Get();
  if (!t || !t->gameObject()->activeInHierarchy()) {
    cur转弯时间 = 0;
    // A fresh dragon stays at -1, one that had finished its turn (2) returns to -1, and one in 0
    // or 1 draws again between these two.
    if (转弯相反 != -1) 转弯相反 = 转弯相反 == 2 ? -1 : eng::Context::Current().random().Range(0, 2);
    寻找目标();
  } else {
    Rotate();
  }
  // Small dragons have no clock of their own: they end with their parent.
  if (小龙) return;
  // The comparison before adding lets the clock end the dragon once; with a 冷却时间 of 0 it never
  // does.
  if (cur运行 < 冷却时间) {
    cur运行 += eng::Context::Current().time().deltaTime();
    if (cur运行 >= 冷却时间) 销毁();
  }
}

void 龙之丽丽子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<龙之丽丽子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self || !车) return;
  // Only a hit on the target's own carriage changes the course; carriages pierced on the way leave
  // the target alone. 禁止目标 holds a single id, so the next such hit frees the earlier carriage.
  if (小怪列车* t = 目标.Get(); t && t->车厢归属 && t->车厢归属->唯一ID == 车->唯一ID) {
    禁止目标 = 车->唯一ID;
    目标 = nullptr;
    cur转弯时间 = 0;
    转弯相反 = eng::Context::Current().random().Range(0, 2);
  }
  龙之丽丽* w = 专属武器<龙之丽丽>();
  if (w && w->黑龙 && 携带火焰特效.Get(this))
    燃烧助手::灼烧(*this, 车, k黑炎, static_cast<float>(w->Get黑龙灼烧伤害()), w->黑龙灼烧时间, 攻击间隔,
                   携带火焰特效.Get(this), true);
  if (!self || 已经销毁 || !w) return;
  子弹触发分裂<龙之丽丽子弹>(w->Get子弹路径(), 怪, 车);
}

子弹* 龙之丽丽子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  子弹* b = 子弹::执行分裂(path, 小怪, 车, 类型);
  auto* d = dynamic_cast<龙之丽丽子弹*>(b);
  if (!d) return b;
  // The parent's attack is shared out: 90 over 3 small dragons gives each 30.
  d->攻击 = 分裂数量 > 0 ? 攻击 / 分裂数量 : 攻击;
  d->transform().set_localScale(transform().localScale() * 0.7f);
  // Set after the base call, because Init puts 小龙 back to false. The id stored below ties the
  // entry to this flight of the small dragon.
  d->小龙 = true;
  子龙丽丽s.emplace_back(eng::Ref<龙之丽丽子弹>(d), d->唯一ID);
  return b;
}

void 龙之丽丽子弹::销毁() {
  if (已经销毁) return;
  子弹::销毁();
  // The list is moved to a local one first, so the loop does not walk a member while other bullets
  // are being ended.
  auto children = std::move(子龙丽丽s);
  子龙丽丽s.clear();
  for (auto& [ref, id] : children)
    if (龙之丽丽子弹* d = ref.Get(); d && d->唯一ID == id && !d->已经销毁) d->销毁();
  // Tail pieces are only hidden; the next flight of this object uses them again.
  for (auto& piece : 子龙)
    if (龙之息跟随* t = piece.Get()) t->gameObject()->SetActive(false);
}
