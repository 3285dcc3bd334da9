/*
 * Steers one sword and applies its hit effects. The weapon places the sword and sets 开始发射; until
 * then 子弹运行 does nothing. Each frame it turns and steps forward, first toward the meeting point,
 * then, once 汇合 is set, toward the far target, until it leaves the bounds. Hits read the marks
 * already on the carriage before adding this sword's own, which is how the two swords of a pair
 * work together.
 */
#include "weapons/families2/阴阳剑子弹.h"

#include <algorithm>
#include <memory>

#include "battle/buff/特定阴阳增伤.h"
#include "battle/buff/易伤Buff.h"
#include "battle/buff/阴阳剑buff.h"
#include "battle/dragon/车厢.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families2/阴阳剑.h"

ENG_REGISTER_COMPONENT(阴阳剑子弹)

阴阳剑子弹::阴阳剑子弹(const 阴阳剑子弹& o)
    : 子弹(o),
      阴剑(o.阴剑),
      手动条件比例测试参考用(o.手动条件比例测试参考用),
      Test汇合Lerp(o.Test汇合Lerp),
      以下克上出发向后偏移(o.以下克上出发向后偏移),
      环形出发向后偏移(o.环形出发向后偏移),
      回合后的吸引距离(o.回合后的吸引距离),
      转弯时间1(o.转弯时间1),
      转弯时间2(o.转弯时间2),
      满转弯时间(o.满转弯时间),
      阶段2角速度(o.阶段2角速度) {}

void 阴阳剑子弹::Init() {
  子弹::Init();
  // A sword can be launched more than once, so the last flight's state is cleared here. 开始发射 must
  // be false until the weapon has set position, target and partner.
  开始发射 = 汇合 = 允许回收 = 申请回收 = 不再变方向 = 完美距离 = false;
  cur转弯时间 = 0;
  另一把 = nullptr;
  专属 = 专属武器<阴阳剑>();
}

void 阴阳剑子弹::Set另一把(阴阳剑子弹* other) {
  另一把 = other;
  if (other) 另一把在右 = Common::是否在右(transform(), other->transform());
}

void 阴阳剑子弹::转向(eng::Vec2 target, float v1, float v2, float& clock) {
  Common::旋转找目标换方向Local(target, transform(), v1, v2, -1, 满转弯时间, clock);
}

void 阴阳剑子弹::子弹运行() {
  if (!开始发射) return;
  const float scale = eng::Context::Current().time().timeScale();
  阴阳剑子弹* other = 另一把.Get();
  if (!汇合) {
    先远离 = false;
    转向(汇合点, 转弯时间1, 转弯时间2, cur转弯时间);
    子弹前进();
    // The swords have crossed when the partner is no longer on the side recorded at pairing. 汇合
    // then stays set, so the bonus is applied once a flight: an attack of 100 with a bonus of 0.5
    // becomes 150.
    if (other && Common::是否在右(transform(), other->transform()) != 另一把在右) {
      汇合 = true;
      eng::Log::Info("他汇合了");
      if (专属 && 专属->汇合后增伤) 攻击 = static_cast<int>((1 + 专属->汇合伤害加成) * static_cast<float>(攻击));
    }
  } else {
    const float t = std::clamp(查看汇合Lerp, 0.f, 1.f);
    // With the default range of 1 to 5, a Lerp of 0.5 turns 3 degrees a frame at time scale 1.
    // Both speeds passed on are equal, so a fresh clock each frame is enough.
    const float s = scale * (汇合后角速度.x + (汇合后角速度.y - 汇合后角速度.x) * t);
    float clock = 0;
    转向(假象目标, s, s, clock);
    // The pull starts 10 units before the set distance, at 290 for the default 300, and is a
    // slight extra turn on top of the main one.
    if (other && (transform().localPosition() - other->transform().localPosition()).Length() >= 回合后的吸引距离 - 10) {
      先远离 = true;
      float fresh = 0;
      转向(other->transform().localPosition(), 0.1f * scale, 0.1f * scale, fresh);
    }
    子弹前进();
  }
  const eng::Vec2 p = transform().position();
  if (p.x < -9 || p.x > 9 || p.y < -12 || p.y > 12) 销毁();
}

void 阴阳剑子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<阴阳剑子弹> self(this);
  子弹::子弹打中我(怪, 车);
  // The base hit may end this sword, so self is tested before any member is read.
  if (!self || !车) return;
  eng::Ref<车厢> car(车);
  const float time = 专属 ? 专属->易伤时间 : 3.f;
  const int layers = 专属 ? 专属->易伤层数 : 0;
  bool otherMark = false;
  // Only an active mark of the opposite side counts. This has to run before the sword's own mark
  // is added below, and it takes precedence over the single-sword bonus.
  for (const auto& m : 车->检查Buff<阴阳剑buff>())
    if (m && m->激活 && m->阴剑 != 阴剑) otherMark = true;
  auto vulnerable = [&](float amount) {
    auto v = BaseBuff::新<易伤Buff>(amount, "阴阳剑易伤");
    v->持续几秒 = time;
    v->可叠加次数 = layers;
    car->AddBuff(v);
  };
  if (otherMark) {
    vulnerable(专属 ? 专属->易伤加成 : 0.f);
  } else if (专属 && 专属->一把剑易伤) {
    vulnerable(专属->一把剑易伤加成);
  }
  if (!car) return;
  auto mark = BaseBuff::新<阴阳剑buff>(阴剑 ? "阴阳剑buff阴" : "阴阳剑buff阳", 阴剑);
  mark->可叠加次数 = 0;
  mark->持续几秒 = 0.5f;
  car->AddBuff(mark);
  if (car && 专属 && 专属->另一把增伤) {
    auto bonus = std::make_shared<特定阴阳增伤>(阴剑, 1.f, std::string("阴阳剑易伤") + (阴剑 ? "True" : "False"));
    bonus->持续几秒 = 专属->单件易伤时间;
    bonus->可叠加次数 = layers;
    car->AddBuff(bonus);
  }
}

void 阴阳剑子弹::Rotate() {
  阴阳剑子弹* other = 另一把.Get();
  if (阶段 == 0) {
    cur转弯时间 = 5;
    Common::旋转找目标换方向(目标1, transform(), 转弯时间1, 转弯时间2, 转弯相反, 满转弯时间, cur转弯时间);
    const eng::RectTransform* mine = 矩形();
    const eng::RectTransform* theirs = other ? other->矩形() : nullptr;
    if (mine && theirs && 相交(*mine, *theirs)) {
      阶段 = 1;
      目标1 = other->transform().position() + eng::Vec2{0, 3000};
      const int fly = 专属 ? 专属->词条(词条枚举::飞行速度) : 0;
      if (fly != 0) {
        加速度(fly);
      } else {
        速度 = 基础速度;
      }
    }
  } else {
    float clock = 0;
    Common::旋转找目标换方向(目标1, transform(), 阶段2角速度, 阶段2角速度, 转弯相反, 满转弯时间, clock);
  }
}

void 阴阳剑子弹::同意回收() {
  // The request is remembered when it comes too early; the weapon's 集合 sets 允许回收 at its end and
  // then destroys a sword that has asked.
  申请回收 = true;
  if (允许回收) 销毁();
}

bool 阴阳剑子弹::相交(const eng::RectTransform& a, const eng::RectTransform& b) {
  const auto ca = Common::Get四角坐标(a), cb = Common::Get四角坐标(b);
  // Corners 0 and 2 are opposite, and min and max make their order irrelevant. Spans 0 to 2 and 2
  // to 4 only touch: 2 < 2 fails, so they do not overlap.
  const float aMinX = std::min(ca[0].x, ca[2].x), aMaxX = std::max(ca[0].x, ca[2].x);
  const float aMinY = std::min(ca[0].y, ca[2].y), aMaxY = std::max(ca[0].y, ca[2].y);
  const float bMinX = std::min(cb[0].x, cb[2].x), bMaxX = std::max(cb[0].x, cb[2].x);
  const float bMinY = std::min(cb[0].y, cb[2].y), bMaxY = std::max(cb[0].y, cb[2].y);
  return aMinX < bMaxX && bMinX < aMaxX && aMinY < bMaxY && bMinY < aMaxY;
}
