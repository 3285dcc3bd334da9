/*
 * Fills one pooled weapon row, either from a live battle weapon or from a collection record, and
 * hands it back to its pool. The battle SetUp paints the fixed parts and the arrows, and leaves
 * the changing numbers to 更新信息, which the HUD calls again as it refreshes. n累计伤害 and Order stay on
 * the row because the HUD ranks rows by them.
 */
#include "battle_ui/hud/Comp属性和结算.h"

#include <string>

#include "battle/dragon/龙头.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/龙配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Text货币.h"

ENG_REGISTER_COMPONENT(Comp属性和结算)

Comp属性和结算::Comp属性和结算(const Comp属性和结算& o)
    : 属性和结算行(o),
      背景Img(场景引用<eng::Image>::ForCopy(o.背景Img, o)),
      Icon(场景引用<eng::Image>::ForCopy(o.Icon, o)),
      Count(场景引用<eng::Text>::ForCopy(o.Count, o)),
      累计伤害(场景引用<Text货币>::ForCopy(o.累计伤害, o)),
      is封印(o.is封印),
      冷却(场景引用<eng::Image>::ForCopy(o.冷却, o)),
      上扬(场景引用<eng::GameObject>::ForCopy(o.上扬, o)),
      下降(场景引用<eng::GameObject>::ForCopy(o.下降, o)) {}

void Comp属性和结算::SetUp(Base武器* 武器) {
  if (!武器) return;
  Id = static_cast<int>(武器->ID);
  const 武器Data* data = 武器->MyData();
  if (auto* icons = Icon数据::Instance())
    if (auto* frame = 背景Img.Get(this))
      frame->set_sprite(icons->Get品质背景(data ? data->Get品质() : 武器品质枚举::绿色));
  if (auto* icon = Icon.Get(this); icon && data) icon->set_sprite(data->GetIcon());
  更新信息(武器);

  eng::GameObject* up = 上扬.Get(this);
  eng::GameObject* down = 下降.Get(this);
  // Both arrows are needed: with either one unresolved, neither is touched.
  if (!up || !down) return;
  bool 克制龙 = false, 被克制 = false;
  if (战场管理* b = 战场管理::GetInstance())
    for (龙头* h : b->all龙头) {
      if (!h || !h->龙配置) continue;
      // Dragon first, weapon second: -1 counts towards the up arrow and 1 towards the down arrow.
      const int r = Common::属性克制(h->龙配置->属性, 武器->属性);
      克制龙 = 克制龙 || r == -1;
      被克制 = 被克制 || r == 1;
    }
  // Countering one dragon and countered by another says nothing either way.
  if (克制龙 && 被克制) 克制龙 = 被克制 = false;
  up->SetActive(克制龙);
  down->SetActive(被克制);
}

void Comp属性和结算::SetUp(const 武器单独Data& 武器, int level, int) {
  Id = 武器.武器ID;
  if (auto* icons = Icon数据::Instance())
    if (auto* frame = 背景Img.Get(this)) frame->set_sprite(icons->Get品质背景(武器.Get品质().value_or(武器品质枚举::绿色)));
  if (auto* icon = Icon.Get(this)) icon->set_sprite(武器.GetIcon.get());
  if (auto* t = Count.Get(this)) t->set_text(level < 0 ? std::string("0") : "Lv:" + std::to_string(level + 1));
}

void Comp属性和结算::更新信息(Base武器* 武器) {
  if (!武器) return;
  n累计伤害 = 武器->累计伤害;
  if (auto* t = 累计伤害.Get(this)) {
    if (n累计伤害 == 0) {
      // Zero damage shows as blank, so the inner Text is cleared directly instead of going through
      // the number format.
      if (auto* text = t->Text.Get(t)) text->set_text("");
    } else {
      t->SetValue(n累计伤害, "0.0");
    }
  }
  if (auto* t = Count.Get(this)) t->set_text(std::to_string(武器->累计词条()));
  // The cover is the complement of the ratio: 0.25 leaves 0.75 of the image filled.
  if (auto* c = 冷却.Get(this)) c->set_fillAmount(1.f - 武器->Get冷却比例());
}

void Comp属性和结算::Reset() {
  gameObject()->SetActive(false);
  Order = 0;
}

void Comp属性和结算::主动回收(bool 转移) {
  // is封印 must still hold the look the row was created with, since it alone picks the pool.
  if (auto* pool = ResourceHelp::Instance()) pool->F回收(is封印 ? 灰色池键 : 池键, this, 转移);
}
