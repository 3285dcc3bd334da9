/*
 * Builds a hero card and handles the press that makes its hero the current one. SetUp may itself
 * unlock the hero, which spends fragments and saves, so drawing a card can change player data. Its
 * return value tells the panel which list the card belongs in. A press changes User's CurUser, has
 * the owning window rebuild its cards, and then saves.
 */
#include "progression/hero_skills/Comp角色.h"

#include <string>

#include "config/misc_tables/主角资源配置.h"
#include "core/buttons/GameButton.h"
#include "core/dialogs/通用提示.h"
#include "core/persisted_record/存档合并.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/装备界面.h"

ENG_REGISTER_COMPONENT(Comp角色)

Comp角色::Comp角色(const Comp角色& o)
    : eng::Component(o),
      名字(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.名字, o)),
      使用中(场景引用<eng::GameObject>::ForCopy(o.使用中, o)),
      锁(场景引用<eng::GameObject>::ForCopy(o.锁, o)),
      勾玉(场景引用<Comp品质勾玉>::ForCopy(o.勾玉, o)),
      slider(场景引用<eng::Text>::ForCopy(o.slider, o)),
      立绘(场景引用<eng::Image>::ForCopy(o.立绘, o)),
      按钮(场景引用<eng::GameObject>::ForCopy(o.按钮, o)) {}

void Comp角色::Awake() {
  eng::GameObject* g = 按钮.Get(this);
  if (auto* b = g ? g->GetComponent<M0::GameButton>() : nullptr) {
    eng::Ref<Comp角色> self(this);
    // The hero is read from CurId at press time, so a pooled card given another hero needs no new
    // listener.
    b->GetEvent().AddListener([self] {
      if (self) self->选择角色();
    });
  }
}

bool Comp角色::解锁(int id, int 需要碎片) {
  UserHelp& help = UserHelp::Instance();
  // A negative level means not owned, so a hero already at level 0 is refused here and cannot be
  // charged twice.
  if (help.Get主角等级(id) >= 0 || help.Get主角碎片(id) < 需要碎片) return false;
  M1::存档合并 whole;
  // A need of 0 skips the spend. A refused spend leaves before the level is touched.
  if (需要碎片 > 0 && !help.销毁主角碎片(id, 需要碎片)) return false;
  // Adding 0 makes the hero owned without giving it a star-up step.
  help.Add主角等级(id, 0);
  User::Instance().及时保存数据(false);
  return true;
}

bool Comp角色::SetUp(int id, const 角色主角技能Data* data) {
  CurId = id;
  UserHelp& help = UserHelp::Instance();
  bool locked = help.Get主角等级(id) < 0;
  const int need = data ? data->材料1Count : 0;
  const int held = help.Get主角碎片(data ? data->角色 : id);
  // Clearing the flag here makes everything below draw the unlocked state in the same call. With
  // 30 held and 30 needed, the card comes out unlocked; with 29 it shows 29/30.
  if (locked && held >= need && 解锁(id, need)) locked = false;
  if (eng::Text* t = slider.Get(this)) {
    t->gameObject()->SetActive(locked);
    // The held count was read before any unlock spent from it, but after an unlock this text is
    // hidden.
    t->set_text(std::to_string(held) + "/" + std::to_string(need));
  }
  if (eng::GameObject* g = 锁.Get(this)) g->SetActive(locked);
  if (Comp品质勾玉* m = 勾玉.Get(this)) m->SetUp(data ? data->星级 : 0, data ? data->品质 + 1 : 1, 5);
  if (eng::GameObject* g = 使用中.Get(this)) g->SetActive(id == User::Instance().CurUser);
  const 主角资源Data* row = nullptr;
  if (const 主角资源配置* table = 主角资源配置::Instance())
    for (const auto& r : table->GetData())
      if (r && r->Id == id) row = r.get();
  if (eng::Image* img = 立绘.Get(this)) {
    img->gameObject()->SetActive(row != nullptr);
    if (row) img->set_sprite(eng::Sprites::Get(row->立绘bundle + "/li_hui"));
  }
  if (ZanvLocalization::本地化组件txt* n = 名字.Get(this); n && row) {
    n->Set词条ID(row->Name);
    n->刷新();
  }
  return !locked;
}

void Comp角色::选择角色() {
  if (UserHelp::Instance().Get主角等级(CurId) < 0) {
    通用提示::Play("完成关卡获得碎片解锁", 提示类型::感叹号);
    return;
  }
  User& u = User::Instance();
  // Choosing the current hero again causes neither a rebuild nor a save.
  if (u.CurUser == CurId) return;
  u.CurUser = CurId;
  // CurUser must be set first because the panel reads it. The rebuild recycles this very card and
  // may give it to another hero, so no member of the card is used afterwards.
  if (Window) Window->更新最新角色面板();
  u.及时保存数据(false);
}
