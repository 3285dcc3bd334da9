/*
 * Fills one perk line from a level row: name, description, icon and locked state. The weapon and
 * equipment entry points share the text and perk helpers but ask different unlock rules and hide
 * an empty line in different ways. A line is refilled for row after row, so the lock parts are
 * switched both on and off.
 */
#include "progression/upgrades/Comp武器技能名称.h"

#include <string>

#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progression/upgrades/Comp品质勾玉.h"

ENG_REGISTER_COMPONENT(Comp武器技能名称)

namespace {

// Ids of 0 or below mean that the row unlocks no perk, so the table is not asked.
const 武器词条Data* 词条(int id) {
  const 武器词条配置* table = 武器词条配置::Instance();
  return table && id > 0 ? table->GetOne词条(id) : nullptr;
}

void 文字(ZanvLocalization::本地化组件txt* t, const 多语言文本& text) {
  if (!t) return;
  // The parameters of the previous perk are cleared before the new ones go in, and the text is
  // refreshed only once both id and parameters are set.
  t->Set词条ID(text.first);
  t->Clear参数();
  for (const auto& p : text.second) t->Add参数(p, false);
  t->刷新();
}

void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

Comp武器技能名称::Comp武器技能名称(const Comp武器技能名称& o)
    : eng::Component(o),
      技能名称(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.技能名称, o)),
      技能描述(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.技能描述, o)),
      icon(场景引用<eng::Image>::ForCopy(o.icon, o)),
      背景(场景引用<eng::Image>::ForCopy(o.背景, o)),
      隐藏(场景引用<eng::CanvasGroup>::ForCopy(o.隐藏, o)),
      锁(场景引用<eng::GameObject>::ForCopy(o.锁, o)),
      勾玉(场景引用<Comp品质勾玉>::ForCopy(o.勾玉, o)),
      XLevelUnLock(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.XLevelUnLock, o)) {}

void Comp武器技能名称::SetUp(const 武器Data* data, const 武器单独Data& data单独) {
  // Alpha is used instead of deactivating, so an empty weapon line stays an active object.
  if (eng::CanvasGroup* g = 隐藏.Get(this)) g->set_alpha(data ? 1.f : 0.f);
  if (!data) return;
  const 武器词条Data* perk = 词条(data->解锁词条);
  文字(技能名称.Get(this), {perk ? perk->词条名字 : "", {}});
  文字(技能描述.Get(this), perk ? perk->Get详情多语言() : 多语言文本{});
  if (eng::Image* i = icon.Get(this))
    if (data单独.GetIcon.get()) i->set_sprite(data单独.GetIcon.get());
  if (eng::Image* bg = 背景.Get(this); bg && perk)
    if (const Icon数据* icons = Icon数据::Instance())
      if (auto key = cfg::ParseEnum<Icon枚举>(perk->品质 + "背景"))
        if (const eng::Sprite* s = icons->GetIcon(*key)) bg->set_sprite(s);
  // A row without a perk counts as not locked, which hides the lock, the marks and the level text.
  const bool locked = perk && !perk->is解锁();
  显示(锁.Get(this), locked);
  if (locked) {
    if (Comp品质勾玉* marks = 勾玉.Get(this))
      marks->SetUp(data->突破等级, data单独.Get品质().value_or(武器品质枚举::绿色));
    if (auto* t = XLevelUnLock.Get(this)) {
      t->Clear参数();
      // The level shown is one above the row's own: a row of 等级 4 reads 5.
      t->Add参数(data->等级 + 1);
      t->刷新();
    }
  }
  if (Comp品质勾玉* marks = 勾玉.Get(this)) marks->gameObject()->SetActive(locked);
  if (auto* t = XLevelUnLock.Get(this)) t->gameObject()->SetActive(locked);
}

void Comp武器技能名称::SetUp装备(const 装备养成Data* data, const 装备配置Data* data单独, int curLevel) {
  gameObject()->SetActive(data != nullptr);
  if (!data) return;
  const 武器词条Data* perk = 词条(data->解锁词条);
  文字(技能名称.Get(this), {perk ? perk->词条名字 : "", {}});
  文字(技能描述.Get(this), perk ? perk->Get详情多语言() : 多语言文本{});
  if (eng::Image* i = icon.Get(this); i && perk)
    if (const Icon数据* icons = Icon数据::Instance())
      if (const eng::Sprite* s = icons->Get装备词条Icon(perk->Get词条类型())) i->set_sprite(s);
  const bool locked = perk && !perk->is装备解锁(data单独, curLevel);
  显示(锁.Get(this), locked);
  if (Comp品质勾玉* marks = 勾玉.Get(this)) {
    marks->gameObject()->SetActive(locked);
    // At most four marks show for equipment; a row of 等级 2 and 星级 3 lights two marks in quality 2
    // and leaves two dark.
    if (locked) marks->SetUp(data->等级, data->星级, 4);
  }
  if (auto* t = XLevelUnLock.Get(this)) {
    t->gameObject()->SetActive(locked);
    if (locked) {
      t->Clear参数();
      t->Add参数(data->等级 + 1);
      t->刷新();
    }
  }
}
