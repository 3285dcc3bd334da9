/*
 * Shows one skill of a hero with all its ranks. SetUp takes any row of the skill, lists the table
 * rows that share its hero and key, and fills the card and title from the given row itself. It
 * reads the hero's level once and hands it to the rows and the card, so their locks agree. The
 * caller opens the window first and then calls SetUp.
 */
#include "progression/hero_skills/主角技能详情界面.h"

#include <string>

#include "core/buttons/GameButton.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "player/UserHelp.h"

ENG_REGISTER_COMPONENT(主角技能详情界面)

namespace {
// Shared with the star-up window's rows: both lists hold the same row card.
constexpr const char* kPool = "主角技能";
}  // namespace

// The row list is not copied: those rows belong to the source window, and a copy begins empty.
主角技能详情界面::主角技能详情界面(const 主角技能详情界面& o)
    : BaseWindow(o),
      技能(场景引用<Comp换形技能>::ForCopy(o.技能, o)),
      baseComp(场景引用<Comp主角技能>::ForCopy(o.baseComp, o)),
      技能详情节点(场景引用<eng::GameObject>::ForCopy(o.技能详情节点, o)),
      技能名字(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.技能名字, o)),
      关闭按钮(场景引用<eng::GameObject>::ForCopy(o.关闭按钮, o)) {}

void 主角技能详情界面::Awake() {
  BaseWindow::Awake();
  eng::GameObject* g = 关闭按钮.Get(this);
  if (auto* b = g ? g->GetComponent<M0::GameButton>() : nullptr) {
    eng::Ref<主角技能详情界面> self(this);
    b->GetEvent().AddListener([self] {
      if (self) self->CloseWindow();
    });
  }
}

void 主角技能详情界面::SetUp(const 角色主角技能Data& data) {
  ResourceHelp* pool = ResourceHelp::Instance();
  for (Comp主角技能* c : pools)
    if (pool && c) pool->F回收(kPool, c, false);
  // Cleared after recycling, so the next call cannot return the same rows twice.
  pools.clear();
  const int L = UserHelp::Instance().Get主角等级(data.角色);
  Comp主角技能* tpl = baseComp.Get(this);
  eng::GameObject* parent = 技能详情节点.Get(this);
  if (const 角色主角技能* table = 角色主角技能::Instance())
    for (const auto& r : table->GetData()) {
      // Hero and key together identify a skill. With its ranks at levels 1, 4 and 8 and the hero
      // at 4, three rows appear and only the last is locked.
      if (!r || r->角色 != data.角色 || r->解锁标识 != data.解锁标识) continue;
      // Rows with an empty or "无" key do not form one skill, so they get no rank list; the card
      // and title are still filled.
      if (r->解锁标识.empty() || r->解锁标识 == 角色主角技能Data::被动技能名字) continue;
      if (!pool || !tpl || !parent) break;
      if (Comp主角技能* c = pool->F创建<Comp主角技能>(kPool, tpl, parent, false)) {
        c->gameObject()->SetActive(true);
        c->SetUp(*r, L);
        pools.push_back(c);
      }
    }
  if (Comp换形技能* card = 技能.Get(this)) card->SetUp(&data, L);
  if (ZanvLocalization::本地化组件txt* t = 技能名字.Get(this)) {
    t->Set词条ID(Comp换形技能::显示名字(data));
    t->刷新();
  }
}
