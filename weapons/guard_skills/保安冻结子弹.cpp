/*
 * Applies the freeze skill in one go: a battlefield-wide slow, plus a buff on each head that
 * weakens with distance from the hero. Init must run first, since it finds the owning skill and
 * measures the distance at which the buff is weakest; 执行即销毁 does nothing without that skill.
 */
#include "weapons/guard_skills/保安冻结子弹.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/buff/减速buff.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "config/misc_tables/保安技能配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "weapons/guard_skills/冻结.h"

ENG_REGISTER_COMPONENT(保安冻结子弹)

void 保安冻结子弹::Init() {
  子弹::Init();
  保安武器 = 专属武器<冻结>();
  屏幕最远距离 = 0;
  if (!保安武器 || !保安武器->主人) return;
  M1::CompLayer* layer = 保安武器->子弹层级.Get();
  auto* rt = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  if (!rt) return;
  const std::vector<eng::Vec2> corners = Common::Get四角坐标(*rt);
  if (corners.size() < 3) return;
  // This corner's distance from the hero is the scale for 强度. The early returns above leave it at
  // 0.
  const eng::Vec2 d = corners[2] - 保安武器->主人->transform().position();
  屏幕最远距离 = d.Length();
}

float 保安冻结子弹::强度(float d) const {
  // A layer without size puts every head at the far edge.
  const float t = 屏幕最远距离 > 0 ? std::clamp(d / 屏幕最远距离, 0.f, 1.f) : 1.f;
  // Linear from y at the hero to x at the far distance: with 0.1 and 0.9, a head halfway out gets
  // 0.5, and one beyond the far distance stays at 0.1.
  return 冻结程度.y + (冻结程度.x - 冻结程度.y) * t;
}

void 保安冻结子弹::执行即销毁() {
  战场管理* b = 战场管理::GetInstance();
  if (!b || !保安武器) return;
  const float time = 保安武器->技能Data ? 保安武器->技能Data->参数 : 0.f;
  b->Set龙减速并还原(time).Forget();
  const eng::Vec2 hero = 保安武器->主人 ? 保安武器->主人->transform().position() : transform().position();
  // Walks a copy, so a change to the battlefield's list while buffs are added cannot break the
  // loop.
  std::vector<龙头*> heads = b->all龙头;
  for (龙头* h : heads) {
    if (!h) continue;
    eng::Image* img = h->龙头形象.Get(h);
    const eng::Vec2 at = img ? img->transform().position() : h->transform().position();
    auto slow = BaseBuff::新<减速buff>("保安冻结减速");
    slow->SetUp(强度((at - hero).Length()), time);
    h->AddBuff(slow);
  }
}
