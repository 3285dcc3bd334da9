/*
 * Drives one light orb through its flight. Each tick it drops heads that went or left the range,
 * searches the battlefield when too few are listed, fires beams for the free slots and then
 * forgets the beams that ended. Until 开始发射 is set, a tick only checks that the weapon still
 * stands. Orb and beam refer to each other, and a beam counts as the orb's only while its 光球
 * points back. 销毁 takes the orb's beams, tweens and marks along.
 */
#include "weapons/families1/灵光阵子弹.h"

#include <cmath>

#include "battle/buff/BaseBuff.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/weapon/子弹调度.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "weapons/families1/场地守护.h"
#include "weapons/families1/灵光光线子弹.h"
#include "weapons/families1/灵光阵.h"

ENG_REGISTER_COMPONENT(灵光阵子弹)

namespace {
// The world position of a head's picture, or null when it cannot be aimed at.
const eng::GameObject* 形象Of(const 龙头* h) {
  if (!h || !h->gameObject() || !h->gameObject()->activeInHierarchy()) return nullptr;
  const eng::Image* img = h->龙头形象.Get(h);
  if (!img || !img->gameObject()->activeInHierarchy()) return nullptr;
  return img->gameObject();
}
}  // namespace

// Only the editor fields are copied; targets, beams, weapon and hover state start at their
// defaults, so a copy never shares live beams with its source.
灵光阵子弹::灵光阵子弹(const 灵光阵子弹& o)
    : 子弹(o), 四周偏移(o.四周偏移), 归位时间(o.归位时间), 形象(场景引用<eng::GameObject>::ForCopy(o.形象, o)),
      浮动高度(o.浮动高度), 浮动速度(o.浮动速度) {
  光线枪口.reserve(o.光线枪口.size());
  for (const auto& r : o.光线枪口) 光线枪口.push_back(场景引用<eng::GameObject>::ForCopy(r, o));
}

void 灵光阵子弹::Init() {
  子弹::Init();
  开始发射 = false;
  Set浮动(false);
  专属 = 专属武器<灵光阵>();
  目标s.clear();
  光线子弹.clear();
}

void 灵光阵子弹::Set光效数量(int i) {
  光线数量 = i;
  for (size_t k = 0; k < 光线枪口.size(); ++k)
    if (eng::GameObject* m = 光线枪口[k].Get(this)) m->SetActive(static_cast<int>(k) < i);
}

eng::GameObject* 灵光阵子弹::枪口(int k) const {
  if (光线枪口.empty() || k < 0) return nullptr;
  // With 3 muzzles, beam 4 leaves from muzzle 1.
  return 光线枪口[static_cast<size_t>(k) % 光线枪口.size()].Get(this);
}

void 灵光阵子弹::Set浮动(bool on) {
  浮动_ = on;
  浮动计时_ = 0;
  if (!on)
    if (eng::GameObject* g = 形象.Get(this)) g->transform().set_localPosition({0, 0});
}

void 灵光阵子弹::set位移目标(eng::Vec2 newPosition, float angle) {
  eng::Log::Info("决定+(" + std::to_string(newPosition.x) + ", " + std::to_string(newPosition.y) + "):" +
                 std::to_string(angle));
  eng::DOLocalMove(transform(), newPosition, 归位时间);
  eng::DOLocalRotate(transform(), angle, 归位时间);
}

bool 灵光阵子弹::武器失效() const {
  return !专属 || 我的武器 != 专属 || !场地守护::武器在场(专属);
}

int 灵光阵子弹::有效龙头() {
  const float range = 射程();
  const eng::Vec2 me = 子弹调度::世界位置(transform());
  size_t kept = 0;
  // Compacts in place and keeps the order: of A, B, C with B out of range, C moves to slot 1 and
  // the list shrinks to 2. Duplicates stay.
  for (size_t i = 0; i < 目标s.size(); ++i) {
    const 龙头* h = 目标s[i].Get();
    const eng::GameObject* img = 形象Of(h);
    if (!img || !专属 || 专属->层距离(img->transform().position(), me) > range) continue;
    if (kept != i) 目标s[kept] = 目标s[i];
    ++kept;
  }
  目标s.resize(kept);
  return static_cast<int>(kept);
}

void 灵光阵子弹::子弹运行() {
  if (已经销毁) return;
  if (武器失效()) {
    销毁();
    return;
  }
  if (!开始发射) return;
  if (浮动_) {
    浮动计时_ += eng::Context::Current().time().deltaTime();
    if (eng::GameObject* g = 形象.Get(this))
      g->transform().set_localPosition({0, std::sin(浮动计时_ * 浮动速度) * 浮动高度});
  }
  const int a = 有效龙头();
  // Heads already listed are added again. With 光线数量 3 and one head in range, the list grows to 1,
  // 2 and 3 entries over three ticks, then the search stops.
  if (a < 光线数量)
    if (战场管理* field = 战场管理::GetInstance()) {
      const eng::Vec2 me = 子弹调度::世界位置(transform());
      for (龙头* h : field->all龙头) {
        const eng::GameObject* img = 形象Of(h);
        if (img && 专属->层距离(img->transform().position(), me) <= 专属->灵光射程) 目标s.emplace_back(h);
      }
    }
  // a was counted before the search, so an orb that had no target fires at the heads it just found
  // on the next tick.
  for (int k = static_cast<int>(光线子弹.size()); k < 光线数量 && a > 0; ++k) {
    灵光光线子弹* beam = 专属->创建光线子弹();
    if (!beam || beam->已经销毁) break;
    beam->光球 = this;
    beam->Set目标(枪口(k), Common::List随机(目标s).Get());
    光线子弹.emplace_back(beam);
  }
  // Walks backward so that erasing shifts no entry still to be checked. A beam that ended held its
  // slot in the loop above and is replaced next tick.
  for (size_t i = 光线子弹.size(); i-- > 0;)
    if (!是我的光线(光线子弹[i].Get())) 光线子弹.erase(光线子弹.begin() + static_cast<std::ptrdiff_t>(i));
}

bool 灵光阵子弹::是我的光线(const 灵光光线子弹* beam) const { return beam && beam->有效 && beam->光球 == this; }

void 灵光阵子弹::销毁() {
  if (已经销毁) return;
  for (const auto& r : 光线子弹)
    if (灵光光线子弹* beam = r.Get(); 是我的光线(beam)) beam->无效();
  光线子弹.clear();
  Set浮动(false);
  开始发射 = false;
  eng::Tweens::Kill(transform());
  子弹::销毁();
  // The marks its beams left go with it.
  for (const auto& r : 目标s) {
    const 龙头* h = r.Get();
    if (!h) continue;
    for (车厢* car : h->龙龙车厢) {
      if (!car) continue;
      for (size_t k = 0; k < car->收到的Buff.大小(); ++k) {
        BaseBuff* e = car->收到的Buff.第(k);
        if (e && e->激活 && e->buff名 == "灵光标记") e->回收buff(false);
      }
    }
  }
  目标s.clear();
}
