/*
 * Makes a ball bounce off the segments it hits until its allowed hits are used up. A hit runs the
 * base damage, may release split balls, turns the ball by reflection, counts the hit and lastly
 * passes the burn to the weapon. Split balls skip the bounce and the count.
 */
#include "weapons/families1/篮球子弹.h"

#include <cmath>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "weapons/families1/篮球.h"

ENG_REGISTER_COMPONENT(篮球子弹)

篮球子弹::篮球子弹(const 篮球子弹& o)
    : 子弹(o),
      子弹连发冷却(o.子弹连发冷却),
      墙壁弹射max(o.墙壁弹射max),
      小怪弹射(o.小怪弹射),
      最终小怪弹射(o.最终小怪弹射),
      分裂子弹(o.分裂子弹),
      火焰特效(o.火焰特效),
      火焰伤害间隔(o.火焰伤害间隔),
      篮球音效(o.篮球音效),
      反弹偏移(o.反弹偏移) {}

void 篮球子弹::Init() {
  子弹::Init();
  打中小怪 = 0;
  反弹次数 = 墙壁弹射max;
  // Null when the weapon is not a 篮球: such a ball burns nothing and builds its split path from its
  // own object name.
  球 = dynamic_cast<篮球*>(我的武器);
  if (!篮球音效.empty())
    if (auto* audio = 音效管理器::Instance()) audio->PlayAudio(篮球音效);
}

void 篮球子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<篮球子弹> self(this);
  子弹::子弹打中我(怪, 车);
  // The base hit may have destroyed the ball, so no member is touched before this check.
  if (!self) return;
  if (会分裂()) {
    const std::string path = (球 ? 球->Get子弹路径() : gameObject()->name()) + "分裂";
    子弹触发分裂<篮球子弹>(path, 怪, 车, 0);
  }
  if (!self || 已经销毁) return;
  if (!分裂子弹) {
    处理子弹反弹(this, 怪);
    // With 最终小怪弹射 at 3, the third hit ends the ball, and that hit still burns below.
    if (++打中小怪 >= 最终小怪弹射) 销毁();
  }
  if (球) 球->灼烧(this, 车, 火焰特效.Get(this), 火焰伤害间隔);
}

void 篮球子弹::处理子弹反弹(子弹* b, 小怪列车* 车) {
  if (!b || !车) return;
  const eng::Vec2 dir = b->transform().up();
  const eng::Vec2 r = CalculateReflection(dir, 车);
  const eng::Vec2 at = b->transform().position();
  const float a = Common::朝向目标的角度(at + r, at);
  const float spread = 反弹偏移 > 0 ? eng::Context::Current().random().Range(-反弹偏移, 反弹偏移) : 0.f;
  b->transform().set_localRotation(a + spread);
  if (!篮球音效.empty())
    if (auto* audio = 音效管理器::Instance()) audio->PlayAudio(篮球音效);
}

eng::Vec2 篮球子弹::CalculateReflection(eng::Vec2 d, 小怪列车* 车) const {
  eng::Vec2 n{0, 0};
  eng::Image* mine = 车 ? 车->动画形象.Get(车) : nullptr;
  eng::Image* next = 车 && 车->下辆车 ? 车->下辆车->动画形象.Get(车->下辆车) : nullptr;
  if (mine && next) {
    const eng::Vec2 c = mine->transform().position() - next->transform().position();
    const float len = std::sqrt(c.x * c.x + c.y * c.y);
    // The normal is square to the line between this segment and the next. Its sign does not
    // matter, as it enters the reflection twice.
    if (len > 0.00001f) n = eng::Vec2{-c.y, c.x} * (1.f / len);
  } else if (车) {
    // Off the segment toward the hero, as a unit normal: an unnormalised one
    // would change the ball's speed in the reflection below.
    const Player* hero = 球 ? 球->主人 : nullptr;
    const eng::Vec2 c = (hero ? hero->transform().position() : eng::Vec2{0, 0}) - 车->transform().position();
    const float len = std::sqrt(c.x * c.x + c.y * c.y);
    if (len > 0.00001f) n = c * (1.f / len);
  }
  const float dl = std::sqrt(d.x * d.x + d.y * d.y);
  d = dl > 0.00001f ? d * (1.f / dl) : eng::Vec2{0, 0};
  const float dot = d.x * n.x + d.y * n.y;
  // For segments lying along x, n is (0, 1) and d (0.6, 0.8) becomes (0.6, -0.8). A zero normal
  // leaves the direction unchanged.
  return d - n * (2 * dot);
}
