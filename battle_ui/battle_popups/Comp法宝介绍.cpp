/*
 * Fills the treasure panel and shows its content for a limited time. SetUp starts 过程, which hides
 * everything, finds the treasure, waits for it to load, writes the lines from 加成表 and then adds
 * the active fruit effects. With neither treasure nor fruit the panel object stays hidden. 展示
 * switches only the inner content, so the panel itself can still take the press that brings the
 * content back.
 */
#include "battle_ui/battle_popups/Comp法宝介绍.h"

#include "config/config_enums.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/misc_tables/果实配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/localization/本地化组件txt.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/User.h"

ENG_REGISTER_COMPONENT(Comp法宝介绍)

Comp法宝介绍::Comp法宝介绍(const Comp法宝介绍& o)
    : eng::Component(o),
      开局展示2f(o.开局展示2f),
      内容(场景引用<eng::GameObject>::ForCopy(o.内容, o)),
      Icon(场景引用<eng::Image>::ForCopy(o.Icon, o)),
      buff显示列表(eng::CopyRefs(o.buff显示列表, o)) {
  for (const auto& l : o.法宝介绍)
    法宝介绍.push_back({场景引用<ZanvLocalization::本地化组件txt>::ForCopy(l.文本, o),
                        场景引用<eng::Text>::ForCopy(l.额外, o), 场景引用<eng::GameObject>::ForCopy(l.行, o),
                        场景引用<eng::Image>::ForCopy(l.图, o)});
}

void Comp法宝介绍::Awake() {
  // A press on the panel shows or hides it.
  if (auto* b = gameObject()->GetComponent<M0::GameButton>()) {
    // The listener holds a reference it can test, not a bare this, so a press after the component
    // is gone does nothing.
    eng::Ref<Comp法宝介绍> self(this);
    b->GetEvent().AddListener([self] {
      if (self) self->OnClick展示();
    });
  }
}

// The list is empty when the treasure has no row or the growth table is absent. Affix lines come
// first, in table order, and an added growth line comes last.
std::vector<Comp法宝介绍::加成> Comp法宝介绍::加成表(int 装备, int level) {
  std::vector<加成> out;
  const 装备配置* items = 装备配置::Instance();
  const 装备配置Data* row = items ? items->Get装备(装备) : nullptr;
  const 装备养成配置* growth = 装备养成配置::Instance();
  if (!row || !growth) return out;
  // 参数2 is one above the kind: 3 is stored as kind 2, the numbering that the growth's 加成类型 is
  // compared in below.
  for (const auto& a : growth->Get装备养成词条(row->养成, level))
    if (a)
      out.push_back({static_cast<int>(a->Get词条类型()), a->词条描述, a->参数2 - 1, static_cast<float>(a->参数1)});
  const auto g = growth->Get当前装备等级(row->养成, level);
  if (g && g->Get特殊养成()) {
    const int kind = static_cast<int>(g->加成类型);
    const int attack = static_cast<int>(词条类别::类别攻击);
    bool merged = false;
    // Only the first attack line of the same kind takes the growth, so the bonus is not counted
    // twice.
    for (加成& e : out)
      if (e.类别 == attack && e.种类 == kind) {
        e.值 += g->加成数值;
        merged = true;
        break;
      }
    if (!merged) {
      // A value below 1 is a fraction and becomes a percentage, 0.25 giving 25. Larger values
      // count as percentages already and lose their decimals, 12.7 giving 12.
      const float v = g->加成数值 < 1 ? g->加成数值 * 100 : static_cast<float>(static_cast<int>(g->加成数值));
      out.push_back({attack, cfg::EnumText(g->加成类型) + "<color=\"#E7B05A\">+{0}%</color>", kind, v});
    }
  }
  return out;
}

namespace {
eng::Task<> 过程(eng::Ref<Comp法宝介绍> self) {
  // All lines are hidden first, since the loops below only switch on the ones they fill; otherwise
  // lines from an earlier set-up would remain.
  for (auto& l : self->法宝介绍)
    if (auto* g = l.行.Get(self.Get())) g->SetActive(false);
  for (auto& r : self->buff显示列表)
    if (auto* t = r.Get(self.Get())) t->gameObject()->SetActive(false);
  self->gameObject()->SetActive(false);
  const User& u = User::Instance();
  const 装备配置* items = 装备配置::Instance();
  装备配置Data* treasure = nullptr;
  int level = 0;
  // The first equipped treasure that has a table row wins. An id without a row is passed over and
  // the search goes on.
  for (const auto& e : u.equip1)
    if (e.t1 >= 1 && e.t1 % 100 == 0 && items)
      if (const 装备配置Data* row = items->Get装备(e.t1)) {
        treasure = const_cast<装备配置Data*>(row);
        level = e.t2;
        break;
      }
  if (treasure) {
    const int id = treasure->Id;
    co_await treasure->等待加载装备();
    // The component may have been destroyed during the loading wait, so it is tested before any
    // member is touched.
    if (!self) co_return;
    const auto bonuses = Comp法宝介绍::加成表(id, level);
    for (size_t i = 0; i < self->法宝介绍.size(); ++i) {
      auto& l = self->法宝介绍[i];
      // Lines beyond the bonuses stay hidden, and bonuses beyond the lines are not shown: five
      // bonuses on three lines show the first three.
      if (i >= bonuses.size()) continue;
      if (auto* t = l.文本.Get(self.Get())) {
        t->Set词条ID(bonuses[i].文本);
        t->Clear参数();
        t->Add参数(bonuses[i].值);
        t->刷新();
      }
      if (auto* t = l.额外.Get(self.Get())) t->gameObject()->SetActive(false);
      if (auto* g = l.行.Get(self.Get())) g->SetActive(true);
      if (auto* img = l.图.Get(self.Get()); img && treasure->icon) img->set_sprite(treasure->icon);
    }
    self->展示2s().Forget();
    self->gameObject()->SetActive(true);
  }
  const auto fruits = u.获取在效buff列表();
  // Without fruits the panel stays as the treasure part left it. With fruits it is shown below
  // even if there was no treasure.
  if (fruits.empty()) co_return;
  self->展示2s().Forget();
  self->gameObject()->SetActive(true);
  const 果实配置* table = 果实配置::Instance();
  for (size_t i = 0; i < fruits.size() && i < self->buff显示列表.size(); ++i) {
    eng::Text* t = self->buff显示列表[i].Get(self.Get());
    if (!t) continue;
    const std::string& v = fruits[i].t2;
    int fruit = 0;
    // The fruit id is the number before the first underscore: "12_3" gives 12, and text without an
    // underscore is read whole. stoi throws when there is no leading number or it is out of range;
    // that entry is skipped and its line stays hidden.
    try {
      fruit = std::stoi(v.substr(0, v.find('_')));
    } catch (...) {
      continue;
    }
    t->gameObject()->SetActive(true);
    t->set_text(table ? table->根据果实获取buff说明(fruit) : std::to_string(fruit));
  }
}

eng::Task<> 两秒(eng::Ref<Comp法宝介绍> self, float seconds) {
  self->展示(true);
  co_await Common::异步等待(seconds);
  // The wait may outlast the component, hence the second test of the reference.
  if (self) self->展示(false);
}
}  // namespace

eng::Task<> Comp法宝介绍::SetUp() {
  eng::Task<> t = 过程(eng::Ref<Comp法宝介绍>(this));
  t.BindOwner(this);
  return t;
}

eng::Task<> Comp法宝介绍::展示2s() {
  eng::Task<> t = 两秒(eng::Ref<Comp法宝介绍>(this), 开局展示2f);
  t.BindOwner(this);
  return t;
}

void Comp法宝介绍::OnClick展示() { 展示(!bShow); }

void Comp法宝介绍::展示(bool b) {
  bShow = b;
  if (auto* g = 内容.Get(this)) g->SetActive(b);
}
