// The badges of the tab bar and its developer controls.
#include <string>

#include "config/economy_tables/商店配置.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/growth_tables/Exp配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/挑战玩法数据.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButtonUnLock.h"
#include "core/localization/本地化组件txt.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "lobby/top_bar/Top栏.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "ui/widgets/Comp红点.h"

namespace {

// A missing tab, or one without a lock component, counts as unlocked here, whereas 底部栏已解锁 refuses
// a missing tab.
bool 已解锁(eng::GameObject* tab) {
  auto* b = tab ? tab->GetComponent<M0::GameButtonUnLock>() : nullptr;
  return !b || b->isUnLock();
}

}  // namespace

// Gives each badge its test; 检查红点 later makes the badges look again. The reference check turns the
// answer to false once the bar is gone.
void Top栏::设置红点() {
  eng::Ref<Top栏> self(this);
  auto badge = [&](const char* tab, bool (Top栏::*predicate)() const) {
    eng::GameObject* g = 部件(std::string("底部栏/按钮底部/") + tab + "/红点");
    if (auto* dot = g ? g->GetComponent<Comp红点>() : nullptr)
      dot->SetShow红点([self, predicate] { return self && (self.Get()->*predicate)(); });
  };
  badge("武器", &Top栏::武器红点判断);
  badge("角色", &Top栏::角色红点判断);
  badge("商店", &Top栏::商店红点判断);
  // The challenge badge looks on the same triggers as the others.
  badge("挑战", &Top栏::挑战红点判断);
}

void Top栏::检查红点() {
  for (const char* tab : {"武器", "角色", "商店", "挑战"})
    if (eng::GameObject* g = 部件(std::string("底部栏/按钮底部/") + tab + "/红点"))
      if (auto* dot = g->GetComponent<Comp红点>()) dot->检查事件();
}

// One weapon whose row for its current level passes 资源足够 is enough, and the walk stops there. A
// pair with no row is skipped.
bool Top栏::武器红点判断() const {
  const 武器配置* table = 武器配置::Instance();
  if (!table) return false;
  for (const auto& [id, level] : User::Instance().L2) {
    const auto row = table->get武器Data(id, level).first;
    if (row && row->资源足够(false)) return true;
  }
  return false;
}

// A locked tab gives false at once, and one fulfilled 专项升级条件 of the three gives true before
// equipment is looked at.
bool Top栏::角色红点判断() const {
  if (!已解锁(部件("底部栏/按钮底部/角色"))) return false;
  if (const Exp配置* exp = Exp配置::Instance())
    for (int i = 0; i < 3; ++i)
      if (exp->专项升级条件(i)) return true;
  const User& u = User::Instance();
  // Below this progress the equipment rules cannot light the badge; the tests above apply
  // regardless.
  if (u.Get关卡进度(120) < 100) return false;
  const 装备配置* equipment = 装备配置::Instance();
  const 装备养成配置* growth = 装备养成配置::Instance();
  if (!equipment || !growth) return false;
  for (int slot = 0; slot < static_cast<int>(u.equip1.size()); ++slot) {
    const auto& worn = u.equip1[static_cast<size_t>(slot)];
    bool owned = false;
    for (const auto& piece : u.equip2)
      if (const 装备配置Data* row = equipment->Get装备(piece.t1); row && static_cast<int>(row->位置) == slot) owned = true;
    // An empty slot lights the badge only when an owned piece fits it: with slot 2 empty and a
    // piece whose 位置 is 2, the answer is true.
    if (owned && worn.t1 <= 0) {
      eng::Log::Info("有可以穿的装备: " + std::to_string(slot));
      return true;
    }
    // A worn piece lights the badge when its growth step can be paid; without a row or a step the
    // next slot is tried.
    if (const 装备配置Data* row = equipment->Get装备(worn.t1))
      if (const auto step = growth->Get当前装备等级(row->养成, worn.t2); step && step->资源充足(row->Id, true)) {
        eng::Log::Info("有可以升级的装备: " + std::to_string(row->Id));
        return true;
      }
  }
  return false;
}

bool Top栏::商店红点判断() const {
  const 商店配置* table = 商店配置::Instance();
  if (!table) return false;
  const 商店Data* coin = nullptr;
  const 商店Data* daily = nullptr;
  // Takes the first row on shelf 1 of either shop. If the daily shop has one, it decides alone;
  // the coin shop's counts only when there is none.
  for (const auto& r : table->GetData()) {
    if (!coin && r->商店类型 == 商店类型::金币商店 && r->货架位置 == 1) coin = r.get();
    if (!daily && r->商店类型 == 商店类型::每日商店 && r->货架位置 == 1) daily = r.get();
  }
  const UserHelp& help = UserHelp::Instance();
  if (daily) return help.Get每日商店免费次数(*daily).first < daily->免费次数;
  if (coin) return help.Get每日商店免费次数(*coin).first < coin->免费次数;
  return false;
}

bool Top栏::挑战红点判断() const {
  if (!已解锁(部件("底部栏/按钮底部/挑战"))) return false;
  const 挑战玩法数据* table = 挑战玩法数据::Instance();
  const 关卡配置* levels = 关卡配置::Instance();
  if (!table || !levels) return false;
  // One unlocked level with an attempt left today is enough: with 每日挑战次数 at 2, a count of 1 lights
  // the badge and a count of 2 does not. The count is kept per row, under a key ending in its id.
  for (const auto& r : table->GetData()) {
    const 关卡Data* row = levels->FindId(r->副本关卡);
    if (row && row->bIs解锁() && UserHelp::Instance().Get当日限次("挑战次数" + std::to_string(r->id)) < r->每日挑战次数)
      return true;
  }
  return false;
}

void Top栏::作弊开启() {
  if (!M0::Boot::Instance()->可以作弊) return;
  eng::Log::Info("开发菜单尚未提供");
}

void Top栏::加一关() { 显示关数(++level); }
void Top栏::减一关() { 显示关数(--level); }

void Top栏::显示关数(int n) {
  if (eng::GameObject* g = 部件("顶部栏/第几关"))
    if (auto* t = g->GetComponent<ZanvLocalization::本地化组件txt>()) {
      t->Set词条ID("第{0}关");
      t->Clear参数();
      t->Add参数(n);
      t->刷新();
    }
}
