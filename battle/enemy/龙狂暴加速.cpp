/*
 * Reads a speed gain and a duration from the weapon table and passes both to the dragon's head
 * when the skill is off cooldown.
 */
#include "battle/enemy/龙狂暴加速.h"

#include "battle/dragon/龙头.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/log/Log.h"

void 龙狂暴加速::Init敌人子弹(小怪* 主人, int 武器ID) {
  龙主动触发武器::Init敌人子弹(主人, 武器ID);
  if (myData) {
    // The table holds hundredths: 150 becomes 1.5.
    加速效果 = static_cast<float>(myData->参数1) / 100.f;
    加速时间 = static_cast<float>(myData->参数2) / 100.f;
  }
}

void 龙狂暴加速::执行(const std::string& path) {
  if (cur冷却 > 0) return;
  参数路径 = path;
  cur冷却 = 冷却();
  eng::Log::Warning("执行狂暴==============+" + std::to_string(加速时间) + "s=>" + std::to_string(加速效果));
  if (龙头* h = 龙.Get()) h->龙头加速("龙技能狂暴加速", 加速效果, 加速时间);
}
