/*
 * Lists the hero's weapons with their element badges and holds battle time at zero while the
 * window is open. SetUp and OpenWindow do not call each other, so the caller has to do both for a
 * filled window. 暂停中_ ties the pause to its release across OpenWindow and CloseWindow.
 */
#include "battle_ui/battle_popups/五行克制.h"

#include <string>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "config/config_enums.h"
#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/引导配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/reward_grant/奖励Help.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(五行克制)

五行克制::五行克制(const 五行克制& o) : BaseWindow(o), 关闭按钮(场景引用<eng::GameObject>::ForCopy(o.关闭按钮, o)) {
  for (const auto& r : o.把8武器) 把8武器.push_back(场景引用<Comp奖励Icon>::ForCopy(r, o));
}

void 五行克制::Awake() {
  eng::GameObject* g = 关闭按钮.Get(this);
  if (!g) return;
  eng::Ref<五行克制> self(this);
  auto press = [self] {
    if (self) self->CloseWindow();
  };
  // A GameButton takes precedence and the plain Button is wired only without one, so a press on an
  // object with both closes the window once.
  if (auto* gb = g->GetComponent<M0::GameButton>())
    gb->GetEvent().AddListener(press);
  else if (auto* b = g->GetComponent<eng::Button>())
    b->onClick.AddListener(press);
}

void 五行克制::SetUp() {
  std::vector<int> ids;
  if (战场管理* b = 战场管理::GetInstance())
    if (Player* hero = b->主角.Get(b))
      for (Base武器* w : hero->装备的武器)
        if (w) ids.push_back(static_cast<int>(w->ID));
  const 武器单独配置* rows = 武器单独配置::Instance();
  const Icon数据* icons = Icon数据::Instance();
  for (size_t i = 0; i < 把8武器.size(); ++i) {
    Comp奖励Icon* cell = 把8武器[i].Get(this);
    if (!cell) continue;
    // Cells without a weapon are hidden: three weapons in eight cells hide five. Weapons beyond
    // the last cell are not shown.
    if (i >= ids.size()) {
      cell->gameObject()->SetActive(false);
      continue;
    }
    // An earlier set-up with fewer weapons may have hidden this cell.
    cell->gameObject()->SetActive(true);
    if (奖励Help* grant = 奖励Help::Instance()) grant->修改奖励Comp(cell, 奖励类型::指定武器, nullptr, 1, ids[i], 1);
    eng::GameObject* badge = cell->gameObject()->FindChild("属性");
    if (!badge) continue;
    const 武器单独Data* row = rows ? rows->Find(ids[i]) : nullptr;
    // A weapon without a table row is treated like one of element 普 and shows no badge.
    if (!row || row->属性 == 属性::普) {
      badge->SetActive(false);
      continue;
    }
    badge->SetActive(true);
    // An element whose badge is no icon key leaves the picture as it is.
    const auto key = cfg::ParseEnum<Icon枚举>(cfg::EnumText(row->属性) + "字");
    if (auto* img = badge->GetComponent<eng::Image>(); img && key && icons)
      if (const eng::Sprite* s = icons->GetIcon(*key)) img->set_sprite(s);
  }
}

void 五行克制::OpenWindow() {
  BaseWindow::OpenWindow();
  // Opening an already open window must not set the pause a second time.
  if (!暂停中_) {
    暂停中_ = true;
    M0::Boot::Instance()->SetTime0(暂停键, 0);
  }
  if (引导配置* guide = 引导配置::Instance()) guide->设置弱引导手指(弱引导手指::战场五行弱引导, false);
}

void 五行克制::CloseWindow() {
  BaseWindow::CloseWindow();
  // Closing a window that holds no pause leaves the time key alone.
  if (!暂停中_) return;
  暂停中_ = false;
  战场管理* b = 战场管理::GetInstance();
  // The speed is read at closing, so the battle resumes at its current multiplier, or at 1 when
  // there is no battle.
  M0::Boot::Instance()->SetTime0(暂停键, b ? b->游戏倍数 : 1.f);
}
