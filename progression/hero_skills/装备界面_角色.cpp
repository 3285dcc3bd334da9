// The character screen's skin page: the hero cards and the hero panel.
#include <string>

#include "config/growth_tables/角色主角技能.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/装备界面.h"
#include "progression/hero_skills/Comp角色.h"
#include "progression/hero_skills/主角技能界面.h"

namespace {
constexpr const char* kPool = "主角";
}

void 装备界面::更新最新角色面板() {
  ResourceHelp* pool = ResourceHelp::Instance();
  for (Comp角色* c : 角色Pool)
    if (pool && c) pool->F回收(kPool, c, false);
  角色Pool.clear();
  const 角色主角技能* table = 角色主角技能::Instance();
  Comp角色* tpl = base角色.Get(this);
  eng::GameObject* unlocked = Tran已解锁.Get(this);
  eng::GameObject* locked = Tran未解锁.Get(this);
  if (table && pool && tpl && unlocked)
    for (const auto& [id, row] : table->GetAll角色加当前等级()) {
      Comp角色* c = pool->F创建<Comp角色>(kPool, tpl, unlocked, false);
      if (!c) continue;
      c->gameObject()->SetActive(true);
      c->Window = this;
      if (!c->SetUp(id, row.get()) && locked) c->gameObject()->SetParent(locked, false);
      角色Pool.push_back(c);
    }
  Cur角色Id = User::Instance().CurUser;
  显示勾玉(UserHelp::Instance().Get主角等级(Cur角色Id));
  显示立绘();
  if (eng::Text* t = 主角碎片Count.Get(this)) t->set_text("x " + std::to_string(UserHelp::Instance().Get主角碎片(Cur角色Id)));
}

void 装备界面::打开升星界面() {
  auto* mgr = M1::Window管理器::Instance();
  if (主角技能界面* w = mgr ? mgr->OpenWindow<主角技能界面>() : nullptr) w->SetUp();
}
