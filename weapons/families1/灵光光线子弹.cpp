/*
 * Keeps a beam drawn between an orb's muzzle and a dragon head and strikes through it at
 * intervals. Set目标 arms the beam after Init; each 子弹运行 then checks both ends and the range,
 * redraws the line and, when the interval is full, calls 手动攻击. A strike releases split balls,
 * deals the base hit, rolls for a stun and adds a mark toward the combined stun. Losing an end,
 * the weapon or the range leads to 无效, which hides and destroys the beam.
 */
#include "weapons/families1/灵光光线子弹.h"

#include <cmath>
#include <memory>
#include <string>

#include "battle/buff/BaseBuff.h"
#include "battle/buff/紧固Buff.h"
#include "battle/buff/通用标记Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/weapon/子弹调度.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families1/灵光分裂子弹.h"
#include "weapons/families1/灵光阵.h"

ENG_REGISTER_COMPONENT(灵光光线子弹)

namespace {
// Kept as strings: the effect queries take keys by reference, and a key
// made for each strike would be allocated each time.
const std::string k眩晕 = "灵光眩晕";
const std::string k合击眩晕 = "合击灵光眩晕";
const std::string k标记 = "灵光标记";

// Gives the head's picture only while both the head and the picture are active; null tells callers
// there is nothing to aim at.
eng::GameObject* 形象Of(龙头* h) {
  if (!h || !h->gameObject() || !h->gameObject()->activeInHierarchy()) return nullptr;
  eng::Image* img = h->龙头形象.Get(h);
  if (!img || !img->gameObject()->activeInHierarchy()) return nullptr;
  return img->gameObject();
}

// Whether any carriage of the dragon holds an active effect of the key.
bool 任一车厢有(const 龙头* h, const std::string& key) {
  for (const 车厢* car : h->龙龙车厢)
    if (car && car->收到的Buff.有(key)) return true;
  return false;
}

int 激活数量(const 车厢* car, const std::string& key) {
  int n = 0;
  for (size_t k = 0; k < car->收到的Buff.大小(); ++k) {
    const BaseBuff* e = car->收到的Buff.第(k);
    // The comparison counts as 0 or 1, so inactive effects and other keys add nothing.
    n += e && e->激活 && e->buff名 == key;
  }
  return n;
}

std::shared_ptr<紧固Buff> 眩晕(const std::string& key, float hold, float guard) {
  auto b = BaseBuff::新<紧固Buff>(key);
  b->击退时间 = hold;
  b->紧固冷却时间 = guard;
  return b;
}
}  // namespace

灵光光线子弹::灵光光线子弹(const 灵光光线子弹& o)
    : 子弹(o),
      光线(场景引用<eng::RectTransform>::ForCopy(o.光线, o)),
      Hit光效(场景引用<eng::GameObject>::ForCopy(o.Hit光效, o)),
      普通眩晕保护时间(o.普通眩晕保护时间),
      分裂子弹速度(o.分裂子弹速度) {}

void 灵光光线子弹::Init() {
  子弹::Init();
  有效 = false;
  // Cleared for each new use, so a pooled beam may mark again.
  灵光标记 = false;
  手动攻击间隔 = 0;
  光球 = nullptr;
  专属 = 专属武器<灵光阵>();
  激活激光(false);
  if (eng::GameObject* hit = Hit光效.Get(this)) hit->SetActive(false);
}

void 灵光光线子弹::激活激光(bool on) {
  eng::RectTransform* line = 光线.Get(this);
  if (!line) return;
  line->gameObject()->SetActive(on);
  // Length 0 keeps the old line from showing when the beam is next switched on.
  if (!on) line->set_sizeDelta({line->sizeDelta().x, 0});
}

void 灵光光线子弹::Set目标(eng::GameObject* muzzle, 龙头* head) {
  有效 = true;
  枪口 = eng::Ref<eng::GameObject>(muzzle);
  目标 = eng::Ref<龙头>(head);
  激活激光(true);
  if (eng::GameObject* hit = Hit光效.Get(this)) hit->SetActive(true);
  eng::GameObject* img = 形象Of(head);
  // Drawn at once, so the beam has its right length before its first run.
  if (muzzle && img) 绑定激光(muzzle->transform().position(), img->transform().position());
}

void 灵光光线子弹::绑定激光(eng::Vec2 from, eng::Vec2 to) {
  transform().set_position(from);
  // Turned in its parent's space (the world angle walks the whole chain).
  eng::GameObject* parent = gameObject()->parent();
  const eng::Vec2 a = parent ? parent->transform().InverseTransformPoint(from) : from;
  const eng::Vec2 b = parent ? parent->transform().InverseTransformPoint(to) : to;
  transform().set_localRotation(Common::朝向目标的角度(b, a));
  if (eng::RectTransform* line = 光线.Get(this)) {
    const eng::Vec2 local = transform().InverseTransformPoint(to);
    // Measured in the beam's own space once it is placed, so scaling above it is allowed for; an
    // offset of 30 and 40 gives a length of 50.
    line->set_sizeDelta({line->sizeDelta().x, std::sqrt(local.x * local.x + local.y * local.y)});
  }
}

void 灵光光线子弹::无效() {
  有效 = false;
  激活激光(false);
  if (eng::GameObject* hit = Hit光效.Get(this)) hit->SetActive(false);
  销毁();
}

void 灵光光线子弹::子弹运行() {
  if (已经销毁 || !有效) return;
  eng::GameObject* muzzle = 枪口.Get();
  eng::GameObject* img = 形象Of(目标.Get());
  // Its weapon went (or was replaced): nothing to read its numbers from.
  if (!muzzle || !muzzle->activeInHierarchy() || !img || !专属 || 我的武器 != 专属) {
    无效();
    return;
  }
  const eng::Vec2 to = img->transform().position(), from = muzzle->transform().position();
  if (eng::GameObject* hit = Hit光效.Get(this)) hit->transform().set_position(to);
  // Compared in the layer's units, not in world units.
  if (专属->层距离(from, to) > 射程()) {
    无效();
    return;
  }
  绑定激光(from, to);
  // Init sets the timer to 0, so the first strike comes after a full interval; time beyond the
  // interval is dropped.
  if (手动攻击间隔 < 攻击间隔) {
    手动攻击间隔 += eng::Context::Current().time().deltaTime();
    if (手动攻击间隔 < 攻击间隔) return;
  }
  手动攻击间隔 = 0;
  手动攻击();
}

子弹* 灵光光线子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  子弹* b = 子弹::执行分裂(path, 小怪, 车, 类型);
  if (!b) return nullptr;
  // Split balls get a share of the beam's attack, for example 0.5 of 30 is 15, and 0 without a
  // weapon.
  b->攻击 = static_cast<int>((专属 ? 专属->光球伤害 : 0.f) * static_cast<float>(攻击));
  b->速度 = 分裂子弹速度;
  return b;
}

void 灵光光线子弹::手动攻击() {
  龙头* head = 目标.Get();
  // An empty dragon, carriage or segment slot skips the strike, and the next try waits a full
  // interval.
  if (!head || head->龙龙车厢.empty()) return;
  车厢* car = head->龙龙车厢[0];
  if (!car || car->All小怪.empty() || !car->All小怪[0]) return;
  小怪列车* seg = car->All小怪[0];
  // The split and the base hit may each remove the beam or the carriage, so both are checked after
  // each call.
  eng::Ref<灵光光线子弹> self(this);
  eng::Ref<车厢> carRef(car);
  子弹触发分裂<灵光分裂子弹>(灵光阵::Get分裂子弹路径(), seg, car);
  if (!self || !carRef) return;
  子弹::子弹打中我(seg, car);
  if (!self || !carRef || !专属 || car->死亡()) return;
  灵光阵* w = 专属;
  // A stun on any carriage protects the whole dragon, and no number is drawn then. At a chance of
  // 0.3 a draw of 0.25 stuns and 0.5 doesn't.
  if (!任一车厢有(head, k眩晕) && eng::Context::Current().random().Range(0.f, 1.f) <= w->眩晕概率)
    car->AddBuff(眩晕(k眩晕, w->眩晕时间, 普通眩晕保护时间));
  // One beam leaves one mark per use, and none while the carriage holds the combined stun.
  if (!w->合击眩晕 || 灵光标记 || car->收到的Buff.有(k合击眩晕)) return;
  auto mark = BaseBuff::新<通用标记Buff>(k标记);
  mark->可叠加次数 = 3;
  car->AddBuff(mark);
  // The third active mark triggers the combined stun, which lasts the normal time plus the bonus:
  // 1 + 0.5 = 1.5 seconds.
  if (激活数量(car, k标记) >= 3) {
    car->AddBuff(眩晕(k合击眩晕, w->合击眩晕加时间 + w->眩晕时间, w->合击眩晕保护时间));
    // The marks are spent, so the next combined stun has to be built up anew.
    for (size_t k = 0; k < car->收到的Buff.大小(); ++k) {
      BaseBuff* e = car->收到的Buff.第(k);
      if (e && e->激活 && e->buff名 == k标记) e->回收buff(false);
    }
  }
  灵光标记 = true;
}
