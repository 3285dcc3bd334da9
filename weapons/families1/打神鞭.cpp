/*
 * Runs two independent cooldowns, one for whips on random visible segments and one for big whips
 * on random points. Both create a whip, place it, choose its animation and only then call 出生,
 * which starts that animation. The affixes switch the big whips on and change the style of both
 * kinds.
 */
#include "weapons/families1/打神鞭.h"

#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families1/打神鞭子弹.h"

namespace {
const 武器工厂::注册器 k注册(36000, [] { return std::make_unique<打神鞭>(); });
}  // namespace

void 打神鞭::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 发射一根毛(); }, true);
  if (大量毛) Common::冷却触发事件(大量毛冷却, cur大量毛冷却, [this] { 发射大量毛(); }, true);
}

void 打神鞭::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  M1::CompLayer* layer = 子弹层级.Get();
  // Without a layer this stays null, and both attacks return before creating a whip.
  层级 = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
}

void 打神鞭::发射一根毛() {
  战场管理* field = 战场管理::GetInstance();
  const eng::RectTransform* area = 层级.Get();
  if (!field || !area) return;
  std::vector<小怪列车*> candidates;
  for (龙头* head : field->all龙头) {
    if (!head) continue;
    for (车厢* car : head->龙龙车厢) {
      if (!car) continue;
      for (小怪列车* seg : car->All小怪) {
        // A segment with no neighbour on either side is skipped; one link is enough to qualify.
        if (!seg || (!seg->上辆车 && !seg->下辆车)) continue;
        const eng::Image* look = seg->动画形象.Get(seg);
        if (look && look->rectTransform() && Common::是否在Image范围内(*look->rectTransform(), *area))
          candidates.push_back(seg);
      }
    }
  }
  const int n = 一次发射数量();
  if (candidates.empty() || n < 1) return;
  auto& rng = eng::Context::Current().random();
  for (int i = 0; i < n; ++i) {
    // Each draw is made from the full list, so several whips of a volley may rise at the same
    // segment.
    小怪列车* seg = candidates[static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())))];
    auto* whip = 创建并初始化子弹<打神鞭子弹>(一根毛路径());
    if (!whip) continue;
    if (const eng::Image* look = seg->动画形象.Get(seg)) whip->transform().set_position(look->transform().position());
    whip->transform().set_rotation(0);
    // The style must be set before 出生, which reads it as the name of the animation to play.
    whip->攻击方式 = 一圈毛 ? "attack2" : "attack1";
    whip->出生();
  }
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", n}, {"style", 一圈毛 ? "attack2" : "attack1"}});
}

void 打神鞭::发射大量毛() {
  const eng::RectTransform* area = 层级.Get();
  if (!area) return;
  for (int i = 0; i < 大量毛数量; ++i) {
    auto* whip = 创建并初始化子弹<打神鞭子弹>(大量毛路径());
    if (!whip) continue;
    whip->transform().set_position(Common::获得范围内的随机坐标(area));
    whip->transform().set_rotation(0);
    whip->攻击方式 = 一圈毛 ? "attack2-sanlian" : "attack1-sanlian";
    whip->出生();
    // Scales the damage the whip already carries and drops the fraction: 125 at a factor of 1.5
    // becomes 187.
    whip->攻击 = static_cast<int>(static_cast<float>(whip->攻击) * 大量毛伤害);
  }
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", 大量毛数量}, {"big", true}});
}

void 打神鞭::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 3600008:
      一圈毛 = true;
      break;
    case 3600009:
      大量毛 = true;
      // Parameters are stored in hundredths: 150 gives a damage factor of 1.5, and 400 a cooldown
      // of 4.
      大量毛伤害 = static_cast<float>(data.参数1) / 100.f;
      大量毛冷却 = static_cast<float>(data.参数2) / 100.f;
      大量毛数量 = data.参数3;
      break;
    default:
      break;
  }
}
