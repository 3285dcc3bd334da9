/*
 * Fills one row of a hero's skill list from a config row and the hero's current level. SetUp is
 * the only entry: it compares the level with the row's to set the lock and unlock text, then looks
 * up the row's perk for the description. The rows are pooled and reused, so a call has to
 * overwrite what the previous use left, and parts the template lacks are skipped.
 */
#include "progression/hero_skills/Comp主角技能.h"

#include <string>

#include "config/config_enums.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "progression/hero_skills/Comp换形技能.h"

ENG_REGISTER_COMPONENT(Comp主角技能)

Comp主角技能::Comp主角技能(const Comp主角技能& o)
    : eng::Component(o),
      勾玉(场景引用<Comp品质勾玉>::ForCopy(o.勾玉, o)),
      技能名字(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.技能名字, o)),
      技能描述(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.技能描述, o)),
      锁(场景引用<eng::GameObject>::ForCopy(o.锁, o)),
      解锁信息(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.解锁信息, o)) {}

void Comp主角技能::SetUp(const 角色主角技能Data& data, int curLevel) {
  // Reaching the row's level is enough: for a row of level 4, level 3 is locked and level 4 is
  // not.
  const bool locked = curLevel < data.level;
  if (eng::GameObject* g = 锁.Get(this)) g->SetActive(locked);
  if (Comp品质勾玉* m = 勾玉.Get(this)) m->SetUp(data.星级, data.品质 + 1, 5);
  if (ZanvLocalization::本地化组件txt* t = 技能描述.Get(this)) {
    // The loop runs to the end, so the last row with a matching Id would win.
    const 武器词条Data* perk = nullptr;
    if (const 武器词条配置* table = 武器词条配置::Instance())
      for (const auto& r : table->GetData())
        if (r && r->Id == data.词条Id) perk = r.get();
    if (!perk) {
      eng::Log::Error("=============");
      // Clears the text a reused row may still carry from another skill.
      t->Text("");
    } else {
      auto [id, args] = perk->Get详情多语言();
      t->Set词条ID(id);
      for (const auto& a : args) t->Add参数(a, false);
      t->刷新();
    }
  }
  if (ZanvLocalization::本地化组件txt* t = 技能名字.Get(this)) {
    // A passive step goes by its key. A pooled row keeps its last text
    // unless it gets another.
    t->Set词条ID(Comp换形技能::显示名字(data));
    t->刷新();
  }
  if (ZanvLocalization::本地化组件txt* t = 解锁信息.Get(this)) {
    t->gameObject()->SetActive(locked);
    // The text is filled only while it is visible; an unlocked row just hides it.
    if (locked) {
      t->Set词条ID("角色{0}{1}星解锁");
      t->Add参数(cfg::EnumText(static_cast<武器品质枚举>(data.品质)), true);
      t->Add参数(data.星级, false);
      t->刷新();
    }
  }
}
