/*
 * Drops one star on a point and applies its hit. 设置坠星类型 chooses the animations, 开始坠落 moves the
 * star with its collider off, and 展示 turns the collider on at landing and plays the impact, whose
 * completion calls 销毁. 子弹打中我 handles burns, the blue star's cooldown roll, and the fire column and
 * fireball. 专属 is looked up again on a hit, and the burn figures come from it.
 */
#include "weapons/families1/坠星杵子弹.h"

#include <memory>

#include "battle/buff/火焰Buff.h"
#include "battle/dragon/车厢.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenShortcuts.h"
#include "weapons/families1/副本坠星杵.h"
#include "weapons/families1/坠星杵.h"
#include "weapons/families1/坠星火柱.h"
#include "weapons/families1/坠星火球.h"

ENG_REGISTER_COMPONENT(坠星杵子弹)

namespace {
constexpr const char* k黑炎 = "坠星黑炎";

struct 动画名 {
  const char* 下落;
  const char* 受击;
};
// Indexed by the value of 坠星类型, so the rows must follow that enum's numbering.
constexpr 动画名 k动画[] = {
    {"yan_xing", "shou_j"}, {"lan_yan_xing", "lan_shou_ji"}, {"zi_yan_xing", "zi_shou_ji"}, {"hei_yan_xing", "hei_shou_ji"}};
}  // namespace

坠星杵子弹::坠星杵子弹(const 坠星杵子弹& o)
    : 子弹(o),
      副本子弹(o.副本子弹),
      偏移(o.偏移),
      坠落时间(o.坠落时间),
      特效(场景引用<eng::GameObject>::ForCopy(o.特效, o)),
      范围(场景引用<eng::Collider2D>::ForCopy(o.范围, o)),
      无角度(o.无角度),
      灼烧时间(o.灼烧时间) {}

void 坠星杵子弹::设置坠星类型(坠星类型 当前类型) {
  type = 当前类型;
  const 动画名& n = k动画[static_cast<int>(当前类型)];
  当前坠星下落动画 = n.下落;
  当前动画名字 = n.受击;
}

void 坠星杵子弹::切换流星角度(float 角度) {
  if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) sg->transform().set_localRotation(角度);
}

void 坠星杵子弹::开始坠落(eng::Vec2 目标) {
  播放结束动画 = false;
  目的 = 目标;
  // The start is offset from the target: 偏移 of (3, 5) and a target of (1, 2) start the fall at (4,
  // 7).
  const eng::Vec2 start = 目标 + 偏移;
  transform().set_position(start);
  if (坠落_) 坠落_.Kill();
  // The fall belongs to this flight only: a later flight of the pooled
  // star has another id.
  const std::string flight = 唯一ID;
  eng::Ref<坠星杵子弹> self(this);
  坠落_ = eng::DOMove(transform(), 目的, 坠落时间);
  坠落_.OnComplete([self, flight] {
    if (self && !self->已经销毁 && self->唯一ID == flight) self->展示().Forget();
  });
  专属 = 专属武器<坠星杵>();
  // Off until 展示, so the star passes over carriages on its way down without striking them.
  if (eng::Collider2D* c = 范围.Get(this)) c->set_enabled(false);
  if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) {
    Common::骨骼动画(*sg, 当前坠星下落动画, 0, true);
    切换流星角度(Common::朝向目标的角度(start, 目的));
  }
}

eng::Task<> 坠星杵子弹::展示() {
  if (eng::Collider2D* c = 范围.Get(this)) c->set_enabled(true);
  eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this);
  if (!gameObject()->activeInHierarchy() || !sg) co_return;
  切换流星角度(无角度);
  const std::string flight = 唯一ID;
  eng::Ref<坠星杵子弹> self(this);
  eng::Task<> impact = Common::骨骼动画完成回调2(*sg, 0, 当前动画名字, [self, flight] {
    if (!self || self->已经销毁 || self->唯一ID != flight) return;
    self->开始处理播放结束动画了 = false;
    self->播放结束动画 = false;
    self->销毁();
  }, false);
  co_await impact;
}

void 坠星杵子弹::子弹运行() { 最长时间检查(); }

void 坠星杵子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<坠星杵子弹> self(this);
  // The weapon may have gone since the star was dropped.
  专属 = 专属武器<坠星杵>();
  子弹::子弹打中我(怪, 车);
  if (!self || !车) return;
  // A dungeon star ends here: it may burn, but leaves no column or fireball.
  if (副本子弹) {
    auto* w = dynamic_cast<副本坠星杵*>(专属);
    if (w && w->副本灼烧 && !车->死亡()) 灼烧(车, true);
    return;
  }
  if (!专属) return;
  if (type == 坠星类型::黑星 && !车->死亡()) {
    灼烧(车, false);
  } else if (type == 坠星类型::蓝星) {
    专属->蓝星减冷却();
  }
  if (专属->产生火柱)
    if (坠星火柱* c = 专属->产生火柱子弹()) {
      // Placed at the landing point, 目的, not at the carriage that was hit.
      c->transform().set_position(目的);
      c->出生动画(专属->产生火柱时间);
    }
  if (专属->产生火球)
    if (坠星火球* b = 专属->发射火球子弹()) b->transform().set_position(目的);
}

void 坠星杵子弹::灼烧(车厢* 车, bool 副本) {
  if (!车 || 车->死亡() || !专属) return;
  // The burn scales with this star's own 攻击: a factor of 0.4 and 攻击 of 150 give 60.
  const float raw = 专属->黑星灼烧伤害 * static_cast<float>(攻击);
  int 克制 = 0;
  const int d = 检查属性克制(raw, 车, 克制);
  if (!副本) {
    bool refreshed = false;
    // A normal star renews the burn already there instead of adding another; a dungeon star skips
    // this and brings a new buff each time.
    for (const auto& e : 车->检查Buff(k黑炎))
      if (auto* f = dynamic_cast<火焰Buff*>(e.get())) {
        f->持续几秒 = 灼烧时间;
        f->伤害 = d;
        f->克制 = 克制;
        f->间隔伤害 = 专属->黑星灼烧间隔;
        f->冷却重置();
        f->记日志("refreshed");
        refreshed = true;
      }
    if (refreshed) return;
  }
  auto burn = BaseBuff::新<火焰Buff>(k黑炎);
  // One flame on a carriage: only its first burn of any kind brings one.
  const eng::GameObject* flame = 车->检查Buff<火焰Buff>().empty() ? 特效.Get(this) : nullptr;
  burn->SetUp(灼烧时间, 副本 ? d : static_cast<int>(raw), 专属->黑星灼烧间隔, flame);
  if (副本) burn->克制 = 克制;
  车->AddBuff(burn);
}
