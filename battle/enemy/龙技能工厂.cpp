/*
 * Turns a skill id into a new weapon owned by the caller. The object comes without a head:
 * Init龙的子弹 has to run before 执行 can stop one. A new skill needs its own case here, or its id
 * yields null.
 */
#include "battle/enemy/龙技能工厂.h"

#include "battle/enemy/副本1好子弹.h"
#include "battle/enemy/龙小角度跟踪.h"
#include "battle/enemy/龙散射.h"
#include "battle/enemy/龙流星群.h"
#include "battle/enemy/龙狂暴加速.h"
#include "battle/enemy/龙直线.h"
#include "battle/enemy/龙跟踪.h"
#include "battle/enemy/龙跟踪多个.h"

std::unique_ptr<龙主动触发武器> 龙技能工厂::创建(武器枚举 id) {
  switch (id) {
    case 武器枚举::龙跟踪: return std::make_unique<龙跟踪>();
    case 武器枚举::龙直线: return std::make_unique<龙直线>();
    case 武器枚举::龙狂暴加速: return std::make_unique<龙狂暴加速>();
    case 武器枚举::龙流星群: return std::make_unique<龙流星群>();
    case 武器枚举::龙小角度跟踪: return std::make_unique<龙小角度跟踪>();
    case 武器枚举::龙散射: return std::make_unique<龙散射>();
    case 武器枚举::龙跟踪多个: return std::make_unique<龙跟踪多个>();
    case 武器枚举::副本好子弹: return std::make_unique<副本1好子弹>();
    default: return nullptr;
  }
}
