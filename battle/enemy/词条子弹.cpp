/*
 * Offers one affix to the hero. 随机词条 sorts the shared pool into candidates, draws one, removes it
 * and shows it; 子弹打中我 teaches it, counts it for later draws and ends the carrying good bullet.
 */
#include "battle/enemy/词条子弹.h"

#include <algorithm>
#include <set>

#include "battle/enemy/龙的好子弹.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/localization/本地化组件txt.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(词条子弹)

词条子弹::词条子弹() { 主角子弹 = false; }

词条子弹::词条子弹(const 词条子弹& o)
    : 子弹(o),
      禁止触发(o.禁止触发),
      父亲(场景引用<龙的好子弹>::ForCopy(o.父亲, o)),
      词条Id(o.词条Id),
      词条说明(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.词条说明, o)),
      Icon(场景引用<eng::Image>::ForCopy(o.Icon, o)) {}

void 词条子弹::随机词条(宝箱类型 宝箱, std::vector<std::shared_ptr<武器词条Data>>& all) {
  禁止触发 = false;
  穿透 = 9999;
  战场管理* b = 战场管理::GetInstance();
  if (!主角 && b) 主角.Reset(b->主角.Get(b));
  std::set<int> held;
  if (Player* hero = 主角.Get())
    for (Base武器* w : hero->装备的武器)
      if (w) held.insert(static_cast<int>(w->ID));
  // Times this affix was learned in the battle; 0 for one not learned yet or without a
  // battlefield.
  auto learned = [b](int id) {
    if (!b) return 0;
    auto it = b->学习词条次数.find(id);
    return it == b->学习词条次数.end() ? 0 : it->second;
  };
  std::vector<size_t> upgrades, weapons;
  for (size_t i = 0; i < all.size(); ++i) {
    const auto& r = all[i];
    if (!r) continue;
    const bool own = held.count(r->专属武器ID) > 0;
    // Ids ending in 00 are offered for weapons the hero lacks, the others for weapons it holds.
    // Without the weapon, row 1200 qualifies and 1203 does not; with it, 1203 qualifies until its
    // learning limit is reached.
    if (r->Id % 100 != 0) {
      if (own && learned(r->Id) < r->可学习次数) upgrades.push_back(i);
    } else if (!own) {
      weapons.push_back(i);
    }
  }
  // A high chest with no new weapon to offer falls back to upgrades.
  std::vector<size_t> pick = 宝箱 == 宝箱类型::高级宝箱 && !weapons.empty() ? weapons : upgrades;
  // The last resort checks neither held weapons nor learning limits.
  if (pick.empty())
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] && all[i]->补充词条 == 1) pick.push_back(i);
  cur词条.reset();
  if (!pick.empty()) {
    // pick holds positions in all, not rows: with pick 2, 5, 9 a draw of 1 takes all[5].
    const size_t at = pick[static_cast<size_t>(eng::Context::Current().random().Range(0, static_cast<int>(pick.size())))];
    cur词条 = all[at];
    // Taken out so that the next bullet drawing from the same pool cannot show this row. cur词条
    // already shares ownership, and the positions in pick are stale from here on.
    all.erase(all.begin() + static_cast<std::ptrdiff_t>(at));
  }
  显示();
}

void 词条子弹::显示() {
  ZanvLocalization::本地化组件txt* text = 词条说明.Get(this);
  // One that carries nothing shows nothing, not the last flight's affix.
  const 多语言文本 line = cur词条 ? cur词条->Get详情多语言() : 多语言文本{};
  if (text) {
    text->Set词条ID(line.first);
    // The parameters are the row's numbers: shown as they are, never
    // looked up as text ids.
    for (const auto& p : line.second) text->Add参数(p, false);
    text->刷新();
  }
  if (!cur词条) return;
  if (eng::Image* icon = Icon.Get(this))
    if (auto* weapons = 武器单独配置::Instance())
      if (const 武器单独Data* row = weapons->Find(cur词条->专属武器ID))
        if (const eng::Sprite* s = row->GetIcon.get()) icon->set_sprite(s);
}

// The affix goes to the hero remembered by the draw, not to the player passed in.
void 词条子弹::子弹打中我(Player*) {
  if (禁止触发) return;
  Player* hero = 主角.Get();
  if (hero && cur词条) {
    hero->学习词条(cur词条);
    // A first learning creates the entry at 0 and raises it to 1; 随机词条 compares this count with
    // the limit.
    if (战场管理* b = 战场管理::GetInstance()) ++b->学习词条次数[cur词条->Id];
  } else {
    // The suffix is True when there is no hero, False when just the affix is missing.
    eng::Log::Error(std::string("没有足够词条") + (hero ? "False" : "True"));
  }
  // Runs even when nothing was learned, so a touch uses up the whole offer.
  if (龙的好子弹* carrier = 父亲.Get(this)) carrier->提前销毁();
}
