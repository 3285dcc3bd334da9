/*
 * Moves a web bullet along a straight line and, on landing, asks the weapon for a web if a
 * carriage lies below. Set目的地 has to be called after creation, as Init sets neither start nor
 * destination.
 */
#include "weapons/families2/蛛网子弹.h"

#include <algorithm>

#include "battle/weapon/子弹距离判断管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "weapons/families2/蛛网.h"
#include "weapons/families2/蜘蛛花3.h"

ENG_REGISTER_COMPONENT(蛛网子弹)

void 蛛网子弹::Init() {
  子弹::Init();
  if (auto* w = 专属武器<蜘蛛花3>()) {
    蛛网速度 = w->蛛网速度;
    蛛网减速 = w->蛛网减速;
    蛛网时间 = w->蛛网时间;
  }
  cur移动时间 = 0;
  有人 = false;
}

void 蛛网子弹::Set目的地(eng::Vec2 目的, eng::Vec2 now) {
  现在 = now;
  目的地 = 目的;
  transform().set_localRotation(Common::朝向目标的角度(目的地, 现在));
  transform().set_position(现在);
}

void 蛛网子弹::子弹运行() {
  if (cur移动时间 >= 蛛网速度) {
    // Landed: a web where it came down, when a carriage is under it.
    检测范围();
    销毁();
    return;
  }
  // 蛛网速度 is a duration here: at 2, an elapsed 0.5 gives 0.25, a quarter of the way.
  const float k = 蛛网速度 > 0 ? std::min(1.f, cur移动时间 / 蛛网速度) : 1.f;
  transform().set_position(现在 + (目的地 - 现在) * k);
  cur移动时间 += eng::Context::Current().time().deltaTime();
}

void 蛛网子弹::检测范围() {
  if (有人) return;
  子弹距离判断管理* m = 子弹距离判断管理::GetInstance();
  auto* w = 专属武器<蜘蛛花3>();
  if (!m || !w) return;
  bool found = false;
  // The callback just raises a flag, so three carriages below still yield one web.
  m->判断一次(矩形(), false, [&found](eng::RectTransform*, 车厢*) { found = true; });
  if (!found) return;
  有人 = true;
  if (蛛网* web = w->Get蛛网()) web->transform().set_position(transform().position());
}
