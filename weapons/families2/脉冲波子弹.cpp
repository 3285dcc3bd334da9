/*
 * Grows, positions and times a beam attached to its weapon's owner. Init turns the configured
 * timings into current ones using the weapon's factors, so it has to run before 动画展开 starts the
 * growth task. 子弹运行 then repositions the beam and advances the stay timer, whose expiry hands the
 * beam to the 回收重创建 callback.
 */
#include "weapons/families2/脉冲波子弹.h"

#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families2/脉冲波.h"

ENG_REGISTER_COMPONENT(脉冲波子弹)

脉冲波子弹::脉冲波子弹(const 脉冲波子弹& o)
    : 子弹(o),
      展开时间(o.展开时间),
      cur展开时间(o.cur展开时间),
      副本子弹(o.副本子弹),
      记录攻击间隔(o.攻击间隔),
      偏移(o.偏移),
      Test范围(场景引用<eng::RectTransform>::ForCopy(o.Test范围, o)),
      整理角度(o.整理角度) {}

void 脉冲波子弹::Init() {
  子弹::Init();
  cur运行 = 0;
  专属 = 专属武器<脉冲波>();
  cur展开时间 = 展开时间 * (专属 ? 专属->展开时间 : 1.f);
  // Starts from the recorded interval, so a repeated Init does not compound the factor: 0.5
  // recorded with a factor of 0.8 gives 0.4 both times.
  攻击间隔 = (专属 ? 专属->攻击速度 : 1.f) * 记录攻击间隔;
}

void 脉冲波子弹::播放动画() {
  if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) Common::骨骼动画(*sg, 副本子弹 ? "ji_guang" : "animation", 0, true);
}

void 脉冲波子弹::动画展开() {
  // Flattened before activation, so it does not show at full length first.
  transform().set_localScale({1, 0});
  gameObject()->SetActive(true);
  展开(eng::Ref<脉冲波子弹>(this), 唯一ID, cur展开时间).Forget();
}

eng::Task<> 脉冲波子弹::展开(eng::Ref<脉冲波子弹> self, std::string flight, float time) {
  auto grow = [self, flight](float v) {
    // A beam reused under a new 唯一ID must not be resized by the growth of its earlier use.
    if (self && !self->已经销毁 && self->唯一ID == flight) self->transform().set_localScale({1, v});
  };
  eng::Task<> t = Common::异步动画by时间(time, grow);
  co_await t;
}

void 脉冲波子弹::子弹运行() {
  if (!我的武器) return;
  if (Player* hero = 我的武器->主人) transform().set_position(hero->transform().position());
  if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) sg->transform().set_localPosition(偏移);
  Common::冷却触发事件(呆多久, cur运行, [this] { 时间到的更换目标(); }, true);
}

void 脉冲波子弹::时间到的更换目标() {
  if (回收重创建) 回收重创建(this);
}

void 脉冲波子弹::给我受伤(车厢* 车) {
  if (!车) return;
  const auto [damage, crit] = get最终伤害();
  车->受伤(this, damage, crit, true, false, 0);
}

void 脉冲波子弹::Test范围1() {
  const eng::RectTransform* probe = Test范围.Get(this);
  const eng::RectTransform* own = 矩形();
  const bool inside = probe && own && Common::是否在Image范围内(*probe, *own);
  eng::Log::Info(std::string("Test范围1: ") + (inside ? "在范围内" : "不在范围内"));
}
