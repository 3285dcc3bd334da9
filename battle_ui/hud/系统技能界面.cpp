/*
 * Shows the hero's guard skills as cards and holds the battle at time scale 0 while the window is
 * open. SetUp pairs card i with the hero's skill i, and 只显示某技能 can then narrow the view to one
 * card. OpenWindow and CloseWindow share 暂停中_, so each pause is released once, and a close that
 * really closed something makes the HUD recount its skill buttons.
 */
#include "battle_ui/hud/系统技能界面.h"

#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "battle_ui/hud/主动技能.h"
#include "battle_ui/hud/战场Ui.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/dialogs/通用提示.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

ENG_REGISTER_COMPONENT(系统技能界面)

系统技能界面::系统技能界面(const 系统技能界面& o)
    : BaseWindow(o),
      关闭按钮(场景引用<eng::GameObject>::ForCopy(o.关闭按钮, o)),
      解锁按钮(场景引用<eng::GameObject>::ForCopy(o.解锁按钮, o)) {
  for (const auto& r : o.技能1) 技能1.push_back(场景引用<主动技能>::ForCopy(r, o));
}

void 系统技能界面::Awake() {
  eng::Ref<系统技能界面> self(this);
  auto wire = [&](const 场景引用<eng::GameObject>& r, void (系统技能界面::*fn)()) {
    eng::GameObject* g = r.Get(this);
    if (!g) return;
    auto press = [self, fn] {
      if (self) (self.Get()->*fn)();
    };
    if (auto* gb = g->GetComponent<M0::GameButton>())
      gb->GetEvent().AddListener(press);
    else if (auto* b = g->GetComponent<eng::Button>())
      b->onClick.AddListener(press);
  };
  wire(关闭按钮, &系统技能界面::CloseWindow);
  wire(解锁按钮, &系统技能界面::前往解锁);
}

void 系统技能界面::SetUp() {
  战场管理* b = 战场管理::GetInstance();
  Player* hero = b ? b->主角.Get(b) : nullptr;
  const size_t n = hero ? hero->主动技能.size() : 0;
  // Cards beyond the hero's skill count, or whose skill is null, are hidden. With 4 cards and 2
  // skills, cards 2 and 3 go dark; without a battle or hero all do.
  for (size_t i = 0; i < 技能1.size(); ++i) {
    主动技能* card = 技能1[i].Get(this);
    if (!card) continue;
    const bool has = i < n && hero->主动技能[i];
    card->gameObject()->SetActive(has);
    if (has) card->SetUp(static_cast<int>(i), hero->主动技能[i]);
  }
}

void 系统技能界面::只显示某技能(int index) {
  // Relies on the cur武器 and index of each card, so SetUp has to run first.
  for (const auto& r : 技能1)
    if (主动技能* card = r.Get(this)) card->gameObject()->SetActive(card->cur武器 && card->index == index);
}

void 系统技能界面::前往解锁() { 通用提示::Play("前往任务界面解锁系统技能", 提示类型::锁); }

void 系统技能界面::OpenWindow() {
  BaseWindow::OpenWindow();
  if (暂停中_) return;
  暂停中_ = true;
  M0::Boot::Instance()->SetTime0(暂停键, 0);
}

void 系统技能界面::CloseWindow() {
  // Read before the base class closes the window; a second close then stops before the HUD is
  // asked again.
  const bool was = isOpen;
  BaseWindow::CloseWindow();
  if (暂停中_) {
    暂停中_ = false;
    战场管理* b = 战场管理::GetInstance();
    M0::Boot::Instance()->SetTime0(暂停键, b ? b->游戏倍数 : 1.f);
  }
  if (!was) return;
  if (M1::Window管理器* wm = M1::Window管理器::Instance())
    if (战场Ui* hud = wm->getWindow<战场Ui>("战场Ui")) hud->检查系统技能次数();
}
