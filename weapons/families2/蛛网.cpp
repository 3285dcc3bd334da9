/*
 * Slows the carriages it hits and destroys itself when its timer runs out, with values Init copies
 * from the spider flower, so later affixes leave a web already lying unchanged.
 */
#include "weapons/families2/蛛网.h"

#include <memory>

#include "battle/buff/减速buff.h"
#include "battle/dragon/车厢.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "weapons/families2/蜘蛛花3.h"

ENG_REGISTER_COMPONENT(蛛网)

void 蛛网::Init() {
  子弹::Init();
  消失倒计时 = 0;
  if (auto* w = 专属武器<蜘蛛花3>()) {
    蛛网速度 = w->蛛网速度;
    蛛网减速 = w->蛛网减速;
    蛛网时间 = w->蛛网时间;
  }
}

void 蛛网::子弹运行() {
  Common::冷却触发事件(蛛网时间, 消失倒计时, [this] { 销毁(); }, true);
}

void 蛛网::子弹打中我(小怪列车* 怪, 车厢* 车) {
  子弹::子弹打中我(怪, 车);
  if (!车) return;
  auto slow = BaseBuff::新<减速buff>("蛛网减速");
  slow->SetUp(蛛网减速, 1);
  车->AddBuff(slow);
}
