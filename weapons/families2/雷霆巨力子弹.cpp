/*
 * Moves the ball straight toward one destination at a time, either a live segment, followed as it
 * moves, or a fixed random point. 更换目标 draws the next one by weight and sets at most one of the
 * two. 子弹运行 calls it when the timer fires, when the ball is within one step of its goal, or when
 * there is no goal, such as after the segment died.
 */
#include "weapons/families2/雷霆巨力子弹.h"

#include <cmath>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(雷霆巨力子弹)

雷霆巨力子弹::雷霆巨力子弹(const 雷霆巨力子弹& o)
    : 子弹(o),
      转弯时间1(o.转弯时间1),
      转弯时间2(o.转弯时间2),
      满转弯时间(o.满转弯时间),
      雷霆巨力速度(o.雷霆巨力速度),
      子弹上限(o.子弹上限),
      几秒跟换目标(o.几秒跟换目标),
      找小怪权重(o.找小怪权重),
      找空地权重(o.找空地权重) {}

void 雷霆巨力子弹::Init() {
  子弹::Init();
  穿透 = 999999;
  cur运行 = 0;
}

小怪列车* 雷霆巨力子弹::活目标() const {
  小怪列车* m = 目标.Get();
  if (!m || !m->gameObject()->activeInHierarchy()) return nullptr;
  // A segment whose hit area is off is dead or hidden.
  const eng::GameObject* area = m->范围.Get(m);
  return area && area->activeSelf() ? m : nullptr;
}

void 雷霆巨力子弹::子弹运行() {
  Common::冷却触发事件(几秒跟换目标, cur几秒, [this] { 更换目标(); }, true);
  const float step = 雷霆巨力速度 * eng::Context::Current().time().timeScale();
  const eng::Vec2 at = transform().position();
  // A live segment comes first. When the chosen one dies this yields nothing, since 空地目标 was
  // cleared with that choice, and so a new draw follows.
  auto goal = [this]() -> std::optional<eng::Vec2> {
    if (小怪列车* m = 活目标()) return m->transform().position();
    return 空地目标;
  };
  std::optional<eng::Vec2> g = goal();
  if (!g) {
    更换目标();
  } else if (step >= (*g - at).Length()) {
    更换目标();
  }
  // Read again because the draw may have replaced the goal; if it found none, the ball stays put
  // this frame.
  g = goal();
  if (!g) return;
  const eng::Vec2 d = *g - at;
  const float len = d.Length();
  // Landing on the goal avoids overshooting it. Otherwise the ball covers a fraction of the way: a
  // step of 0.1 with 0.4 left moves it a quarter of d.
  if (step >= len) {
    transform().set_position(*g);
  } else if (len > 0) {
    transform().set_position(at + d * (step / len));
  }
}

void 雷霆巨力子弹::更换目标() {
  cur转弯时间 = 0;
  auto& rnd = eng::Context::Current().random();
  if (转弯相反 != -1) 转弯相反 = 转弯相反 == 2 ? -1 : rnd.Range(0, 2);
  cur几秒 = 0;
  目标 = nullptr;
  空地目标.reset();
  const int total = 找小怪权重 + 找空地权重;
  // With weights 50 and 50, draws from 0 to 49 seek a segment and the rest a point. If both
  // weights are 0, r is 0 and 0 < 0 fails, so a point is taken.
  const int r = total > 0 ? rnd.Range(0, total) : 0;
  if (r < 找小怪权重) {
    寻找目标();
  } else if (我的武器 && 我的武器->子弹层级) {
    空地目标 = Common::获得范围内的随机坐标(我的武器->子弹层级->gameObject()->GetComponent<eng::RectTransform>());
  }
}

void 雷霆巨力子弹::寻找目标() {
  战场管理* b = 战场管理::GetInstance();
  目标 = b ? b->找目标() : nullptr;
}

void 雷霆巨力子弹::给我受伤(车厢* 车) {
  if (!车) return;
  const auto [damage, crit] = get最终伤害();
  eng::Ref<雷霆巨力子弹> self(this);
  车->受伤(this, damage, crit, true, false, 0);
  if (!self) return;
  // Having struck the carriage it was heading for, the ball drops that target, and the next 子弹运行
  // finds no goal and draws again.
  if (小怪列车* m = 目标.Get(); m && m->车厢归属 && m->车厢归属->唯一ID == 车->唯一ID) {
    目标 = nullptr;
    cur转弯时间 = 0;
    转弯相反 = eng::Context::Current().random().Range(0, 2);
  }
}

void 雷霆巨力子弹::Rotate() {
  小怪列车* m = 活目标();
  if (!m || eng::Context::Current().time().timeScale() <= 0) return;
  auto [reached, left] = Common::旋转找目标换方向百分比(m->transform().position(), transform(), 转弯时间1, 转弯时间2,
                                                        转弯相反, 满转弯时间, cur转弯时间);
  (void)left;
  if (reached) 转弯相反 = 2;
}
