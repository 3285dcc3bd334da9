/*
 * Throws a stake to its landing point with a tween, reports the landing to the formation weapon
 * and destroys the stake when its stay is over. 记录线子弹 lists the lines ending here; the lines enter
 * and remove themselves, while the weapon keeps the count in p对象.
 */
#include "weapons/families1/法阵桩子弹.h"

#include <algorithm>

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "weapons/families1/场地守护.h"
#include "weapons/families1/法阵.h"
#include "weapons/families1/法阵线子弹.h"

ENG_REGISTER_COMPONENT(法阵桩子弹)

法阵桩子弹::法阵桩子弹(const 法阵桩子弹& o) : 子弹(o), 挣扎时长(o.挣扎时长), 最多连线(o.最多连线) {}

void 法阵桩子弹::停止投掷() {
  if (ani) ani.Kill();
  ani = eng::Sequence();
}

void 法阵桩子弹::Init() {
  子弹::Init();
  停止投掷();
  p对象 = 0;
  记录线子弹.clear();
  cur冷却 = 0;
}

void 法阵桩子弹::Set陷阱(eng::Vec2 target) {
  停止投掷();
  // The landing belongs to this flight only: a later flight of the pooled
  // stake has another id.
  const std::string flight = 唯一ID;
  eng::Ref<法阵桩子弹> self(this);
  ani = eng::Tweens::Sequence();
  ani.Append(eng::DOMove(transform(), target, 速度));
  ani.AppendCallback([self, flight] {
    if (!self || self->已经销毁 || self->唯一ID != flight) return;
    if (auto* w = self->专属武器<法阵>()) w->法阵桩就位(self.Get());
  });
}

void 法阵桩子弹::子弹运行() {
  if (已经销毁) return;
  if (!场地守护::武器在场(我的武器)) {
    销毁();
    return;
  }
  // The time runs from Init, flight included, but 齐射 sets it back to 0 when the volley is
  // complete.
  Common::冷却触发事件(呆多久, cur冷却, [this] { 销毁(); }, true);
}

void 法阵桩子弹::销毁() {
  if (已经销毁) return;
  // Called while the stake still has its id and is not yet marked destroyed, since the weapon
  // finds the stake and its lines by that id.
  if (auto* w = 专属武器<法阵>()) w->法阵桩移除(this);
  // Without a weapon nothing else takes its lines away.
  while (!记录线子弹.empty()) {
    法阵线子弹* l = 记录线子弹.back().Get();
    // Removed before the line is destroyed, because the line's 销毁 calls 忘记线 and changes this same
    // list.
    记录线子弹.pop_back();
    if (l && !l->已经销毁) l->销毁();
  }
  子弹::销毁();
  停止投掷();
}

bool 法阵桩子弹::连着(const 法阵桩子弹* other) const {
  for (const auto& r : 记录线子弹)
    if (const 法阵线子弹* l = r.Get(); l && !l->已经销毁 && (l->发1.Get() == other || l->发2.Get() == other)) return true;
  return false;
}

void 法阵桩子弹::记下线(法阵线子弹* l) {
  for (const auto& r : 记录线子弹)
    if (r.Get() == l) return;
  记录线子弹.emplace_back(l);
}

void 法阵桩子弹::忘记线(const 法阵线子弹* l) {
  记录线子弹.erase(std::remove_if(记录线子弹.begin(), 记录线子弹.end(), [l](const auto& r) { return r.Get() == l; }),
                   记录线子弹.end());
}
