/*
 * Runs the star-up window of the current hero. SetUp rebuilds the skill rows and picks the next
 * step into 当前Data, which the price display, the hint and the purchase all read; it is null when
 * no step is left. A press on the ready button goes through 升星OnClick to 升星, which checks and
 * spends, and success runs SetUp again for the following step. SetUp has to be called after
 * opening, since Awake only connects the buttons. Closing refreshes the character screen.
 */
#include "progression/hero_skills/主角技能界面.h"

#include <string>
#include <utility>

#include "config/misc_tables/主角资源配置.h"
#include "core/buttons/GameButton.h"
#include "core/dialogs/通用提示.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/装备界面.h"

ENG_REGISTER_COMPONENT(主角技能界面)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
constexpr const char* kPool = "主角技能";

void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

// An absent object or one without a GameButton is passed over and the callback dropped, so a
// template may leave buttons out.
void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}

// The test is on the skill key, not the skill name: a passive skill named "无" still counts when
// its key is a real one.
bool 有技能(const 角色主角技能Data& r) { return !r.解锁标识.empty() && r.解锁标识 != "无"; }
}  // namespace

// allComp and 当前Data are left out on purpose of the list, so a copy starts with no rows. Copied
// row pointers would let two windows recycle the same rows.
主角技能界面::主角技能界面(const 主角技能界面& o)
    : BaseWindow(o),
      baseComp(场景引用<Comp主角技能>::ForCopy(o.baseComp, o)),
      tran技能节点(物体引用::ForCopy(o.tran技能节点, o)),
      金币图标(物体引用::ForCopy(o.金币图标, o)),
      金币(场景引用<eng::Text>::ForCopy(o.金币, o)),
      灵玉图标(物体引用::ForCopy(o.灵玉图标, o)),
      灵玉(场景引用<eng::Text>::ForCopy(o.灵玉, o)),
      碎片图标(物体引用::ForCopy(o.碎片图标, o)),
      碎片(场景引用<eng::Text>::ForCopy(o.碎片, o)),
      价格(物体引用::ForCopy(o.价格, o)),
      灰色按钮(物体引用::ForCopy(o.灰色按钮, o)),
      升星按钮(物体引用::ForCopy(o.升星按钮, o)),
      没有按钮(物体引用::ForCopy(o.没有按钮, o)),
      当前等级勾玉(场景引用<Comp品质勾玉>::ForCopy(o.当前等级勾玉, o)),
      立绘Name(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.立绘Name, o)),
      升级光效(物体引用::ForCopy(o.升级光效, o)),
      关闭按钮(物体引用::ForCopy(o.关闭按钮, o)) {}

void 主角技能界面::Awake() {
  BaseWindow::Awake();
  eng::Ref<主角技能界面> self(this);
  按下(升星按钮.Get(this), [self] {
    if (self) self->升星OnClick();
  });
  按下(灰色按钮.Get(this), [self] {
    if (self) self->升星金币提示();
  });
  按下(关闭按钮.Get(this), [self] {
    if (self) self->CloseWindow();
  });
}

void 主角技能界面::SetUp() {
  const int hero = User::Instance().CurUser;
  const int L = UserHelp::Instance().Get主角等级(hero);
  if (Comp品质勾玉* m = 当前等级勾玉.Get(this)) {
    auto [count, quality] = 装备界面::勾玉(L);
    m->SetUp(count, quality, 5);
  }
  ResourceHelp* pool = ResourceHelp::Instance();
  // Old rows go back to the pool before new ones are taken, so a rebuild can reuse them.
  for (Comp主角技能* c : allComp)
    if (pool && c) pool->F回收(kPool, c, false);
  allComp.clear();
  // Without this reset the step found last time would survive a rebuild at the last level, and its
  // price would stay up.
  当前Data = nullptr;
  const 角色主角技能* table = 角色主角技能::Instance();
  Comp主角技能* tpl = baseComp.Get(this);
  eng::GameObject* parent = tran技能节点.Get(this);
  if (table)
    for (const auto& r : table->GetData()) {
      // A row without a skill key is neither listed nor considered as the next step.
      if (!r || r->角色 != hero || !有技能(*r)) continue;
      if (pool && tpl && parent)
        if (Comp主角技能* c = pool->F创建<Comp主角技能>(kPool, tpl, parent, false)) {
          c->gameObject()->SetActive(true);
          c->SetUp(*r, L);
          allComp.push_back(c);
        }
      // The first row above the hero's level in table order becomes the next step, so a hero's
      // rows must stand in ascending level. With levels 1, 2, 3 and the hero at 1, the row of
      // level 2 is taken; at 3 nothing is.
      if (!当前Data && L < r->level) 当前Data = r;
    }
  // At the last step: no price and no button, only the maxed mark.
  显示(没有按钮.Get(this), !当前Data);
  显示(价格.Get(this), 当前Data != nullptr);
  if (!当前Data) {
    显示(升星按钮.Get(this), false);
    显示(灰色按钮.Get(this), false);
  }
  // Returns at once when no step is left, so the buttons hidden just above stay hidden.
  当前升星条件();
  const 主角资源Data* row = nullptr;
  if (const 主角资源配置* res = 主角资源配置::Instance())
    for (const auto& r : res->GetData())
      if (r && r->Id == hero) row = r.get();
  if (ZanvLocalization::本地化组件txt* n = 立绘Name.Get(this)) {
    n->gameObject()->SetActive(row != nullptr);
    if (row) {
      n->Set词条ID(row->Name);
      n->刷新();
    }
  }
}

bool 主角技能界面::够(const 角色主角技能Data& d) {
  UserHelp& help = UserHelp::Instance();
  // A cost of 0 or less counts as met. For 10 fragments, 500 gold and no jade, holding exactly 10
  // and 500 is enough.
  return (d.材料1Count <= 0 || help.Get主角碎片(d.角色) >= d.材料1Count) &&
         (d.金币 <= 0 || help.Get货币(货币枚举::金币) >= d.金币) && (d.钻石 <= 0 || help.Get货币(货币枚举::灵玉) >= d.钻石);
}

void 主角技能界面::当前升星条件() {
  if (!当前Data) return;
  const 角色主角技能Data& d = *当前Data;
  auto 价 = [](eng::GameObject* icon, eng::Text* t, int v) {
    // A currency the step does not ask for loses both icon and amount.
    显示(icon, v > 0);
    if (t) {
      t->gameObject()->SetActive(v > 0);
      t->set_text(std::to_string(v));
    }
  };
  价(金币图标.Get(this), 金币.Get(this), d.金币);
  价(灵玉图标.Get(this), 灵玉.Get(this), d.钻石);
  价(碎片图标.Get(this), 碎片.Get(this), d.材料1Count);
  const bool ready = 够(d);
  // One of the two buttons shows at a time; the grey one leads to the hint about what is short.
  显示(升星按钮.Get(this), ready);
  显示(灰色按钮.Get(this), !ready);
}

void 主角技能界面::升星金币提示() {
  if (!当前Data) return;
  const 角色主角技能Data& d = *当前Data;
  UserHelp& help = UserHelp::Instance();
  // Only the first shortfall is reported, in the order fragments, gold, jade. If the player has
  // gained enough since the button was drawn, nothing happens.
  if (d.材料1Count > 0 && help.Get主角碎片(d.角色) < d.材料1Count) {
    通用提示::Play("碎片不足！", 提示类型::碎片);
  } else if (d.金币 > 0 && help.Get货币(货币枚举::金币) < d.金币) {
    // Reached only when the balance is below the price; the shortfall is left to 消耗货币, and no hint
    // is played here.
    help.消耗货币(货币枚举::金币, d.金币);
  } else if (d.钻石 > 0 && help.Get货币(货币枚举::灵玉) < d.钻石) {
    help.消耗货币(货币枚举::灵玉, d.钻石);
  }
}

bool 主角技能界面::升星(const 角色主角技能Data& d) {
  UserHelp& help = UserHelp::Instance();
  // Falling short here is a player's ordinary case (what is held changed
  // after the button was drawn), not a fault: it logs at info.
  if (d.材料1Count > 0 && help.Get主角碎片(d.角色) < d.材料1Count) {
    eng::Log::Info("临时发现碎片不足！");
    return false;
  }
  if (d.金币 > 0 && help.Get货币(货币枚举::金币) < d.金币) {
    eng::Log::Info("临时发现金币不足！");
    return false;
  }
  if (d.钻石 > 0 && help.Get货币(货币枚举::灵玉) < d.钻石) {
    eng::Log::Info("临时发现钻石不足！");
    return false;
  }
  // Every cost is held: the spend and the new level reach storage together.
  M1::存档合并 whole;
  if (d.材料1Count > 0 && !help.销毁主角碎片(d.角色, d.材料1Count)) return false;
  if (d.金币 > 0 && !help.消耗货币(货币枚举::金币, d.金币)) return false;
  if (d.钻石 > 0 && !help.消耗货币(货币枚举::灵玉, d.钻石)) return false;
  // The level rises only after each spend has succeeded, so a refused spend cannot give a free
  // step.
  help.Add主角等级(d.角色, 1);
  User::Instance().及时保存数据(false);
  return true;
}

void 主角技能界面::升星OnClick() {
  if (!当前Data) return;
  // A local handle to the row, because 升星 works through a reference to it while 当前Data is a member
  // that SetUp replaces.
  角色主角技能::行 d = 当前Data;
  if (!升星(*d)) return;
  // Rebuilding reads the raised level, so the next press pays for the following step and not the
  // same one again.
  SetUp();
  显示(升级光效.Get(this), true);
}

void 主角技能界面::CloseWindow() {
  BaseWindow::CloseWindow();
  // Level and fragments may have changed here, and the character screen shows both. It is
  // refreshed only if the manager has that window.
  if (auto* mgr = M1::Window管理器::Instance())
    if (auto* w = mgr->getWindow<装备界面>("装备界面")) w->更新最新角色面板();
}
