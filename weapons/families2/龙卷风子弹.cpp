/*
 * Aims a whirlwind once and splits it on hits into small ones whose attack comes from the weapon.
 * The weapon must place the bullet before calling set目标, because the angle is taken from where it
 * stands then and is not updated as the target moves. The small whirlwinds of the black kind use
 * this class too.
 */
#include "weapons/families2/龙卷风子弹.h"

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families2/龙卷风.h"

ENG_REGISTER_COMPONENT(龙卷风子弹)

龙卷风子弹::龙卷风子弹(const 龙卷风子弹& o) : 子弹(o), 形象(场景引用<eng::RectTransform>::ForCopy(o.形象, o)) {}

void 龙卷风子弹::Init() {
  子弹::Init();
  // Set after the base Init so that it replaces whatever pierce count that left.
  穿透 = 999999;
  触发分裂 = false;
}

void 龙卷风子弹::扶正形象() {
  if (eng::RectTransform* look = 形象.Get(this)) Common::抵消父节点角度(look->transform());
}

void 龙卷风子弹::set目标(eng::Transform* t) {
  目标 = eng::Ref<eng::GameObject>(t ? t->gameObject() : nullptr);
  // Turn first, straighten second: the picture is a child and would tilt with the new angle if it
  // were corrected before the turn.
  Rotate();
  扶正形象();
}

void 龙卷风子弹::Rotate() {
  if (!目标) return;
  过渡角度 = Common::朝向目标的角度(目标->transform().position(), transform().position());
  transform().set_localRotation(过渡角度);
}

void 龙卷风子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  // The base hit may destroy this bullet, so the handle is tested before the split touches it.
  eng::Ref<龙卷风子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (self) 子弹触发分裂<龙卷风子弹>(龙卷风::Get反射子弹路径(), 怪, 车, 0);
}

子弹* 龙卷风子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  子弹* b = 子弹::执行分裂(path, 小怪, 车, 类型);
  if (!b) return nullptr;
  // Without the weapon, the attack set by the base split stays.
  if (auto* w = 专属武器<龙卷风>()) b->攻击 = w->Get龙卷小风攻击力();
  b->反弹次数 = 0;
  if (auto* small = dynamic_cast<龙卷风子弹*>(b)) small->扶正形象();
  return b;
}

void 龙卷风子弹::分裂(float 小怪角度, 车厢*) {
  auto* w = 专属武器<龙卷风>();
  if (!w) return;
  float a = 小怪角度 < 0 ? 小怪角度 + 360 : 小怪角度;
  auto& rnd = eng::Context::Current().random();
  for (int i = 0; i < 分裂数量; ++i) {
    auto* b = w->创建并初始化子弹<龙卷风子弹>(龙卷风::Get反射子弹路径(), false);
    if (!b) continue;
    b->transform().set_position(transform().position());
    b->攻击 = w->Get龙卷小风攻击力();
    b->反弹次数 = 0;
    b->穿透 = 999999;
    b->分裂数量 = 0;
    float z = 0;
    if ((a > 0 && a <= 90) || (a > 270 && a <= 360)) z = rnd.Range(a - 80, a + 80);
    else if (a > 90 && a <= 270) z = rnd.Range(a - 260, a - 100);
    b->transform().set_localRotation(z);
  }
}
