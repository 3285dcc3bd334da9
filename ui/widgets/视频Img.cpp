/*
 * On each enable, shows s2 if the player's first record for 检查货币 is above zero, and s1 if it is
 * not or there is no record.
 */
#include "ui/widgets/视频Img.h"

#include "engine/core/ComponentRegistry.h"
#include "player/User.h"

ENG_REGISTER_COMPONENT(视频Img)

void 视频Img::OnDrawableEnable() {
  eng::Image::OnDrawableEnable();
  bool holds = false;
  for (const auto& d : User::Instance().D)
    if (d.t1 == static_cast<int>(检查货币)) {
      holds = d.t2 > 0;
      break;
    }
  set_sprite(holds ? s2 : s1);
}
