// The character screen's skin page: the hero cards, the hero panel with its
// skill cards, and the ways into the star-up and the skill detail.
#include <string>

#include "config/growth_tables/角色主角技能.h"
#include "config/misc_tables/主角资源配置.h"
#include "core/buttons/GameButton.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/装备界面.h"
#include "progression/hero_skills/Comp角色.h"
#include "progression/hero_skills/主角技能界面.h"
#include "progression/hero_skills/主角技能详情界面.h"

namespace {
constexpr const char* kPool = "主角";
}

// Rebuilds the whole page from the player's present data, so it can be called after any change of
// hero, level or fragments. If the pool or the card template is absent, only the cards are skipped
// and the panel below is still filled.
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
      // Lets a press on the card call back into this method.
      c->Window = this;
      // Each card starts in the unlocked list because SetUp may unlock the hero, so its state is
      // known only afterwards. Without a node for locked heroes the card stays where it is.
      if (!c->SetUp(id, row.get()) && locked) c->gameObject()->SetParent(locked, false);
      角色Pool.push_back(c);
    }
  Cur角色Id = User::Instance().CurUser;
  // Read after the cards are built, since building them may have just unlocked this hero.
  const int L = UserHelp::Instance().Get主角等级(Cur角色Id);
  if (table)
    for (const auto& [key, row] : table->Get角色不重复技能(Cur角色Id, L)) {
      // Passive entries have no card of their own in the ring.
      if (key == 角色主角技能Data::被动技能名字) continue;
      // A ring slot is matched by its configured key t1, so the order of the table does not
      // matter.
      for (auto& e : 环形技能s)
        if (e.t1 == key)
          if (Comp换形技能* card = e.t2.Get(this)) card->SetUp(row.get(), L);
    }
  显示勾玉(L);
  显示立绘();
  if (eng::Text* t = 主角碎片Count.Get(this)) t->set_text("x " + std::to_string(UserHelp::Instance().Get主角碎片(Cur角色Id)));
  if (eng::Image* img = 主角碎片Icon.Get(this)) {
    const 主角资源Data* res = nullptr;
    if (const 主角资源配置* t = 主角资源配置::Instance())
      for (const auto& r : t->GetData())
        if (r && r->Id == Cur角色Id) res = r.get();
    img->gameObject()->SetActive(res != nullptr);
    if (res) img->set_sprite(res->奖励Icon.get());
  }
}

void 装备界面::打开技能详情界面(const std::string& 天赋名字) {
  const int hero = User::Instance().CurUser;
  const int L = UserHelp::Instance().Get主角等级(hero);
  const 角色主角技能* table = 角色主角技能::Instance();
  // The lookup uses the current hero's level, the same as the ring cards do, so the detail opens
  // on the row the card shows.
  角色主角技能::行 row = table ? 角色主角技能::Find(table->Get角色不重复技能(hero, L), 天赋名字) : nullptr;
  if (!row) {
    eng::Log::Error("天赋名字需要配置下" + 天赋名字);
    return;
  }
  auto* mgr = M1::Window管理器::Instance();
  if (主角技能详情界面* w = mgr ? mgr->OpenWindow<主角技能详情界面>() : nullptr) w->SetUp(*row);
}

// Each call adds a listener, so running it twice would make one press open the detail twice.
void 装备界面::连接技能卡() {
  eng::Ref<装备界面> self(this);
  for (auto& e : 环形技能s) {
    Comp换形技能* card = e.t2.Get(this);
    auto* b = card ? card->gameObject()->GetComponent<M0::GameButton>() : nullptr;
    if (!b) continue;
    // The key is copied into the listener, which outlives this loop. The hero is looked up at
    // press time, so changing heroes needs no reconnecting.
    const std::string key = e.t1;
    b->GetEvent().AddListener([self, key] {
      if (self) self->打开技能详情界面(key);
    });
  }
}

void 装备界面::打开升星界面() {
  auto* mgr = M1::Window管理器::Instance();
  // SetUp fills the window after it opens and finds the current hero itself, so none is passed.
  if (主角技能界面* w = mgr ? mgr->OpenWindow<主角技能界面>() : nullptr) w->SetUp();
}
