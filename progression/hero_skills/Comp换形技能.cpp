/*
 * Draws a skill card from a config row and supplies the display name that the other skill views
 * share. SetUp hides the card for a null row; otherwise it writes name and description, picks icon
 * and frame, and sets the lock from the level. It keeps no state of its own, so calling it again
 * with another row or level redraws the card.
 */
#include "progression/hero_skills/Comp换形技能.h"

#include <string>

#include "config/config_enums.h"
#include "config/misc_tables/Icon数据.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(Comp换形技能)

Comp换形技能::Comp换形技能(const Comp换形技能& o)
    : eng::Component(o),
      Icon(场景引用<eng::Image>::ForCopy(o.Icon, o)),
      技能名字(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.技能名字, o)),
      技能描述(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.技能描述, o)),
      Bg(场景引用<eng::Image>::ForCopy(o.Bg, o)),
      锁Obj(场景引用<eng::GameObject>::ForCopy(o.锁Obj, o)) {}

std::string Comp换形技能::显示名字(const 角色主角技能Data& data) {
  return data.解锁技能名字 == 角色主角技能Data::被动技能名字 ? data.解锁标识 : data.解锁技能名字;
}

void Comp换形技能::SetUp(const 角色主角技能Data* data, int curLevel) {
  // Activity is set on each call, so a card hidden by an earlier null row comes back with the next
  // real one.
  gameObject()->SetActive(data != nullptr);
  if (!data) return;
  // An empty id would leave the text a reused card showed before.
  auto 写 = [](ZanvLocalization::本地化组件txt* t, const std::string& id) {
    if (!t) return;
    t->Set词条ID(id);
    if (id.empty()) t->Text("");
    else t->刷新();
  };
  写(技能名字.Get(this), 显示名字(*data));
  写(技能描述.Get(this), data->技能描述);
  if (eng::Image* img = Icon.Get(this)) img->set_sprite(data->Icon.get());
  if (eng::Image* img = Bg.Get(this))
    if (const Icon数据* icons = Icon数据::Instance())
      img->set_sprite(icons->Get品质背景(static_cast<武器品质枚举>(data->技能品质)));
  // Equal levels unlock. A hero not yet owned has a level below 0, so even a row of level 0 shows
  // its lock.
  if (eng::GameObject* g = 锁Obj.Get(this)) g->SetActive(curLevel < data->level);
}
