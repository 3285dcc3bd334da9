/*
 * 发射龙子弹 only arms a run and resets its count; 发射子弹 then drops meteors on a cooldown until the
 * count reaches 轩辕剑阵数量 and disarms the run.
 */
#include "battle/enemy/龙流星群.h"

#include "battle/enemy/龙直线子弹.h"
#include "battle/战场管理.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"

void 龙流星群::Init敌人子弹(小怪* 主人, int 武器ID) {
  龙主动触发武器::Init敌人子弹(主人, 武器ID);
  if (myData) 轩辕剑阵数量 = myData->参数3;
}

void 龙流星群::发射龙子弹() {
  发射剑阵 = true;
  cur轩辕剑阵数量 = 0;
}

void 龙流星群::发射子弹() {
  龙主动触发武器::发射子弹();
  if (!发射剑阵 || !战场管理::GetInstance() || !子弹层级) return;
  Common::冷却触发事件(发射间隔, 轩辕剑阵发射中冷却, [this] { 落下一颗(); }, true);
  if (cur轩辕剑阵数量 >= 轩辕剑阵数量) 发射剑阵 = false;
}

void 龙流星群::落下一颗() {
  // Counted before creation, so a failed creation still uses up one of the run and the run can
  // end.
  ++cur轩辕剑阵数量;
  auto* b = 创建并初始化子弹<龙直线子弹>("武器/龙/龙群星", false);
  if (!b) return;
  发射间隔 = b->发射间隔;
  // The bullet layer spans the screen (in its pixels).
  const auto* area = 子弹层级->gameObject()->GetComponent<eng::RectTransform>();
  const eng::Vec2 screen = area ? area->sizeDelta() : eng::Vec2{720, 1280};
  const float x = eng::Context::Current().random().Range(-screen.x / 2, screen.x / 2);
  // On a 720 by 1280 layer x falls within -360 to 360 and y is 840, 200 above the top edge at 640.
  b->transform().set_localPosition({x, screen.y / 2 + 200});
  b->transform().set_localRotation(180);
}
