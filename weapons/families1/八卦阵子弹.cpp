/*
 * Pins a mark to one carriage segment and drives its strikes and its end from two cooldowns. Set目标
 * and Set攻击效果 supply the target, the damage base and the timings that 子弹运行 then reads as it runs.
 * A strike rewrites 攻击, so damage is worked out afresh from 初始攻击力.
 */
#include "weapons/families1/八卦阵子弹.h"

#include <algorithm>
#include <cmath>

#include "battle/buff/八卦阵Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

ENG_REGISTER_COMPONENT(八卦阵子弹)

void 八卦阵子弹::Init() {
  子弹::Init();
  cur音效 = nullptr;
  if (!八卦阵音效.empty())
    if (auto* audio = 音效管理器::Instance()) cur音效 = audio->PlayAudio(八卦阵音效);
}

void 八卦阵子弹::Set目标(车厢* car, 小怪列车* 怪) {
  初始攻击力 = 攻击;
  目标 = car;
  if (car) car->AddBuff(BaseBuff::新<八卦阵Buff>("八卦阵标记Buff"));
  目标小怪 = 怪;
  transform().set_rotation(0);
  if (怪)
    if (const eng::Image* look = 怪->动画形象.Get(怪)) transform().set_position(look->transform().position());
}

void 八卦阵子弹::Set攻击效果(float 持续时间, int 增加攻击力, int, int 最大增伤层数, float 每层增伤, float 伤害频率) {
  总每层增伤 = 每层增伤;
  总攻击比例 = static_cast<float>(增加攻击力) / 100.f;
  总增伤层数 = 最大增伤层数;
  cur增伤 = 0;
  cur存活 = 0;
  cur间隔 = 0;
  总攻击时间 = 初始攻击时间 + 持续时间;
  总攻击间隔 = 攻击间隔 * 伤害频率;
}

void 八卦阵子弹::子弹运行() {
  车厢* car = 目标.Get();
  小怪列车* seg = 目标小怪.Get();
  if (car && seg) {
    if (const eng::Image* look = seg->动画形象.Get(seg)) transform().set_position(look->transform().position());
    if (car->死亡()) 销毁();
    if (已经销毁) return;
    Common::冷却触发事件(总攻击间隔, cur间隔, [this] { 攻击事件(); }, true);
    if (已经销毁) return;
  }
  // Outside the target test, so a mark whose carriage or segment has gone still runs out.
  Common::冷却触发事件(总攻击时间, cur存活, [this] { 销毁(); }, true);
}

void 八卦阵子弹::攻击事件() {
  车厢* car = 目标.Get();
  if (!car) return;
  float d = 总攻击比例 * static_cast<float>(car->cur生命) + static_cast<float>(初始攻击力);
  if (总每层增伤 > 0) {
    // The bonus grows after use: with 0.25 per layer and a cap of 3, a base of 100 gives 100, 125,
    // 150, 175, then stays at 175.
    const int k = cur增伤;
    d *= 1 + 总每层增伤 * static_cast<float>(k);
    cur增伤 = std::min(k + 1, 总增伤层数);
  }
  攻击 = static_cast<int>(d);
  子弹::子弹打中我(nullptr, car);
}

void 八卦阵子弹::销毁() {
  if (已经销毁) return;
  子弹::销毁();
  // A dead carriage is left with its marks.
  if (车厢* car = 目标.Get(); car && !car->死亡())
    for (const auto& m : car->检查Buff<八卦阵Buff>()) car->清除一个Buff(m.get());
  if (eng::AudioSource* a = cur音效.Get()) a->Stop();
  cur音效 = nullptr;
}
