/*
 * Puts a burn or a bleed on a living carriage. The tick damage is worked out first, then a running
 * effect is updated in place, and a new buff is built only when none was found. Burns are looked
 * up by key, bleeds by type whatever their key.
 */
#include "weapons/families2/燃烧助手.h"

#include <memory>

#include "battle/buff/ITimeBuff.h"
#include "battle/buff/流血Buff.h"
#include "battle/buff/火焰Buff.h"
#include "battle/dragon/车厢.h"
#include "battle/weapon/子弹.h"

void 燃烧助手::灼烧(const 子弹& b, 车厢* 车, const std::string& key, float 基础伤害, float 持续, float 间隔,
                    const eng::GameObject* 特效, bool 克制) {
  if (!车 || 车->死亡()) return;
  int k = 0;
  // Without 克制, k stays 0 and the cast drops the fraction: 12.7 ticks for 12.
  const int d = 克制 ? b.检查属性克制(基础伤害, 车, k) : static_cast<int>(基础伤害);
  if (!车->收到的Buff.有Buff(key)) {
    auto burn = BaseBuff::新<火焰Buff>(key);
    burn->克制 = k;
    burn->SetUp(持续, d, 间隔, 车->check特效s(key) ? nullptr : 特效);
    车->AddBuff(burn);
    return;
  }
  车->重置Buff<ITimeBuff>(key, [&](ITimeBuff& t) {
    // Renewing without 克制 leaves the mark set earlier on the running burn.
    if (克制) t.Set克制(k);
    t.持续几秒 = 持续;
    t.伤害 = d;
    t.间隔伤害 = 间隔;
    t.冷却重置();
  });
}

void 燃烧助手::流血(const 子弹& b, 车厢* 车, const std::string& key, float 基础伤害, int 次数, float 间隔,
                    const eng::GameObject* 特效) {
  if (!车 || 车->死亡()) return;
  int k = 0;
  const int d = b.检查属性克制(基础伤害, 车, k);
  // Running bleeds take the blow in place (the updates touch no list), so
  // no list of them is made on every blow.
  const bool running = 车->收到的Buff.遍历类<流血Buff>([&](流血Buff& s) {
    s.伤害几次 += 次数;
    s.开始中毒 = true;
    s.伤害 = d;
    s.Set克制(k);
  });
  if (running) return;
  auto bleed = BaseBuff::新<流血Buff>(key);
  bleed->SetUp(-1, d, 次数, 间隔, 特效);
  bleed->Set克制(k);
  车->AddBuff(bleed);
}
