#include "battle/buff/时间扣血Buff.h"

#include "battle/hero/Player.h"
#include "core/boot/Boot.h"
#include "engine/core/Context.h"

时间扣血Buff::时间扣血Buff(std::string name) : BaseBuff(std::move(name)) {
  if (M0::Boot* boot = M0::Boot::Instance()) {
    boot->每帧执行事件.Add(订阅());
    已订阅_ = true;
  }
}

// The subscriber left behind (the world went first) checks the token.
时间扣血Buff::~时间扣血Buff() = default;

M0::事件回调<> 时间扣血Buff::订阅() const {
  std::weak_ptr<bool> alive = 活着_;
  auto* self = const_cast<时间扣血Buff*>(this);
  return M0::事件回调<>(self, [alive, self] {
    if (alive.lock()) self->中毒执行();
  });
}

void 时间扣血Buff::中毒执行() {
  if (!激活 || !主角) return;
  const eng::Time& t = eng::Context::Current().time();
  const float step = t.deltaTime() * t.timeScale();
  // The drain may end its holder (a companion's last life second), and the
  // holder's recycling may free this effect with it.
  std::weak_ptr<bool> alive = 活着_;
  主角->受伤(nullptr, 攻击 * step, 属性::普, false, false);
  if (alive.expired()) return;
  if (开始保险 && 激活 && 主角) {
    保险 -= step;
    if (保险 <= 0) {
      开始保险 = false;
      主角->受伤(nullptr, 1e10f, 属性::普, false, true);
    }
  }
}

void 时间扣血Buff::回收buff(bool 并移除) {
  if (!激活) return;
  BaseBuff::回收buff(并移除);
  if (已订阅_)
    if (M0::Boot* boot = M0::Boot::Instance()) boot->每帧执行事件.Remove(订阅());
  已订阅_ = false;
}
