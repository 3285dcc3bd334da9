/*
 * Fills one row of the set overview and wears the whole row at once. SetUp pairs each piece with a
 * coloured and a greyed card at the same index, shows one of the two and gathers the owned cards
 * in Get装备s. OnClick一键装备 reads that list later, so it works on whatever the last SetUp left, and
 * it does nothing while no window is stored.
 */
#include "progression/character_screen/一套装备.h"

#include <algorithm>
#include <string>

#include "config/equipment_tables/装备养成配置.h"
#include "core/buttons/GameButton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "player/User.h"
#include "progression/character_screen/Comp装备.h"
#include "progression/character_screen/装备界面.h"
#include "progression/neighbours/战斗力变化接口.h"

ENG_REGISTER_COMPONENT(一套装备)

一套装备::一套装备(const 一套装备& o)
    : eng::Component(o),
      List装备(eng::CopyRefs(o.List装备, o)),
      List装备灰色(eng::CopyRefs(o.List装备灰色, o)),
      装备套装(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.装备套装, o)),
      一键装备(场景引用<eng::GameObject>::ForCopy(o.一键装备, o)) {}

void 一套装备::Awake() {
  eng::GameObject* g = 一键装备.Get(this);
  if (auto* b = g ? g->GetComponent<M0::GameButton>() : nullptr) {
    eng::Ref<一套装备> self(this);
    b->GetEvent().AddListener([self] {
      if (self) self->OnClick一键装备();
    });
  }
}

void 一套装备::SetUp(const std::vector<装备配置::行>& datas, 装备界面* w) {
  win = w;
  Get装备s.clear();
  // win and Get装备s are already reset here, so an early return leaves no card of the previous set
  // for the button to wear.
  if (datas.empty() || !w) return;
  if (ZanvLocalization::本地化组件txt* t = 装备套装.Get(this)) {
    t->Set词条ID(datas.front()->套装);
    t->刷新();
  }
  const 装备养成配置* growth = 装备养成配置::Instance();
  const User& u = User::Instance();
  // Shown cards with their slot order, to sort the row by slot at the end.
  std::vector<std::pair<int, Comp装备*>> shown;
  for (size_t i = 0; i < datas.size() && i < List装备.size() && i < List装备灰色.size(); ++i) {
    const auto& piece = datas[i];
    int order = 0;
    // The index in 位置s位置 becomes the sort key; a position missing from that list keeps 0.
    for (size_t k = 0; k < w->位置s位置.size(); ++k)
      if (w->位置s位置[k] == piece->位置) order = static_cast<int>(k);
    const auto owned = std::find_if(u.equip2.begin(), u.equip2.end(), [&](const auto& e) { return e.t1 == piece->Id; });
    装备养成配置::行 row;
    if (growth && owned != u.equip2.end()) row = growth->Get当前装备等级(piece->养成, owned->t2);
    const bool has = row != nullptr;
    // Level 0 also stands in when an owned piece has a level without a row. The flag has was taken
    // before, so that piece still gets the grey card.
    if (!row && growth) row = growth->Get当前装备等级(piece->养成, 0);
    bool worn = false;
    for (Comp装备* c : w->装备的Comp)
      if (c && c->curData && c->curData->Id == piece->Id) worn = true;
    Comp装备* on = List装备[i].Get(this);
    Comp装备* off = List装备灰色[i].Get(this);
    if (on) on->gameObject()->SetActive(has);
    if (off) off->gameObject()->SetActive(!has);
    Comp装备* card = has ? on : off;
    if (!card) continue;
    // A piece not owned shows the level-0 row but answers a tap as not owned.
    card->SetUp(piece, row);
    if (!has) card->cur养成 = nullptr;
    card->Set装备(worn, -1, w);
    if (has) Get装备s.push_back(card);
    shown.emplace_back(order, card);
  }
  for (size_t i = datas.size(); i < List装备.size(); ++i)
    if (Comp装备* c = List装备[i].Get(this)) c->gameObject()->SetActive(false);
  for (size_t i = datas.size(); i < List装备灰色.size(); ++i)
    if (Comp装备* c = List装备灰色[i].Get(this)) c->gameObject()->SetActive(false);
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Moving each card to the end in sorted order leaves the row sorted: orders 2, 0, 1 are moved as
  // 0, 1, 2.
  for (const auto& [order, card] : shown) card->gameObject()->SetAsLastSibling();
}

void 一套装备::OnClick一键装备() {
  装备界面* w = win;
  if (!w) return;
  auto& power = eng::Seam<战斗力变化接口>::Get();
  power.记下战斗力();
  const std::vector<Comp装备*> cards = Get装备s;
  // Each wear rebuilds the page, which refills this row: the ids are kept.
  std::vector<std::pair<装备配置::行, 装备养成配置::行>> pieces;
  for (Comp装备* c : cards)
    if (c && !c->已装备 && c->curData && c->cur养成) pieces.emplace_back(c->curData, c->cur养成);
  for (const auto& [data, row] : pieces) {
    User::Instance().装备装备(data->Id, row->level, static_cast<int>(data->位置));
  }
  // This keeps the current filter and plays no entrance, so the list of pieces already brought in
  // stays old and the next call animates just the newly worn ones.
  w->Setup(false, false);
  w->带入新装备(true);
  power.比较战斗力();
}
