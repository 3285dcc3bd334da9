/*
 * Shows the sidebar reward and takes its claim, with User's 侧边栏 as the lasting state and 首次领取 as
 * the window's working copy. Enabling the window reads the state, tells the main interface and
 * chooses the button; opening it also fills the reward cell. A claim grants the reward, moves both
 * copies to 2 and refreshes the main interface. Methods that change the state write both copies,
 * so the buttons and the record agree.
 */
#include "startup/minigame_host/微信侧边栏.h"

#include <vector>

#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/persisted_record/存档合并.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "player/neighbours/奖励服务接口.h"
#include "ui/widgets/Comp奖励Icon.h"

namespace 启动 {

ENG_REGISTER_COMPONENT(微信侧边栏)

namespace {
// The sidebar weapon (来回伸缩剑).
constexpr int k侧边栏武器 = 34000;
}  // namespace

// The claim state, reward row and shown cell keep their defaults, so a copy doesn't share the
// source's cell.
微信侧边栏::微信侧边栏(const 微信侧边栏& o)
    : BaseWindow(o),
      抖音Obj(场景引用<eng::GameObject>::ForCopy(o.抖音Obj, o)),
      微信Obj(场景引用<eng::GameObject>::ForCopy(o.微信Obj, o)),
      奖励位置(场景引用<eng::GameObject>::ForCopy(o.奖励位置, o)),
      前往按钮(场景引用<eng::GameObject>::ForCopy(o.前往按钮, o)),
      领取按钮(场景引用<eng::GameObject>::ForCopy(o.领取按钮, o)),
      已经领取(场景引用<eng::GameObject>::ForCopy(o.已经领取, o)),
      领取奖励背景(场景引用<eng::GameObject>::ForCopy(o.领取奖励背景, o)),
      关闭按钮(场景引用<eng::GameObject>::ForCopy(o.关闭按钮, o)),
      侧边栏支持(o.侧边栏支持) {}

void 微信侧边栏::Awake() { 连接按钮(); }

void 微信侧边栏::连接按钮() {
  // The listeners hold a checked Ref, so a click after the window is gone does nothing; parts
  // without a GameButton are skipped.
  eng::Ref<微信侧边栏> self(this);
  auto wire = [&](场景引用<eng::GameObject>& part, void (微信侧边栏::*fn)()) {
    eng::GameObject* g = part.Get(this);
    if (auto* b = g ? g->GetComponent<M0::GameButton>() : nullptr)
      b->GetEvent().AddListener([self, fn] {
        if (self) (self.Get()->*fn)();
      });
  };
  wire(领取按钮, &微信侧边栏::玩家获得奖励);
  wire(前往按钮, &微信侧边栏::前往);
  wire(关闭按钮, &微信侧边栏::关闭窗口);
}

void 微信侧边栏::OpenWindow() {
  if (!奖励内容) {
    奖励内容 = std::make_shared<奖励Data>();
    奖励内容->奖励类型 = 奖励类型::指定武器;
    奖励内容->item = k侧边栏武器;
    奖励内容->Count = 1;
  }
  if (eng::SettingsStore* s = eng::Context::Current().settings(); s && s->GetString(k首次键, "0") == "0")
    s->SetString(k首次键, "1");
  BaseWindow::OpenWindow();
  填充奖励();
}

void 微信侧边栏::填充奖励() {
  auto& rewards = eng::Seam<奖励服务接口>::Get();
  // The old cell goes back first, so repeated openings don't pile up cells under 奖励位置.
  if (Comp奖励Icon* old = 奖励格子.Get()) old->回收();
  奖励格子 = eng::Ref<Comp奖励Icon>();
  const 奖励服务接口::奖励格子 cells = rewards.模拟获得Comp({奖励内容}, 1.f);
  if (cells.empty() || !cells.front()) return;
  奖励格子 = eng::Ref<Comp奖励Icon>(cells.front());
  eng::GameObject* cell = rewards.物体(cells.front());
  eng::GameObject* at = 奖励位置.Get(this);
  if (!cell || !at) return;
  cell->SetParent(at, false);
  if (auto* rect = cell->GetComponent<eng::RectTransform>()) rect->set_anchoredPosition({0, 0});
  cell->SetActive(true);
}

void 微信侧边栏::OnEnable() {
  首次领取 = User::Instance().侧边栏;
  告诉主界面(首次领取);
  刷新按钮(true);
}

void 微信侧边栏::OnDisable() { 告诉主界面(首次领取); }

void 微信侧边栏::告诉主界面(int 状态) {
  // OnDisable calls this too, possibly during shutdown, when there may be no context left to work
  // with.
  if (eng::Context::Exists()) eng::Seam<主界面接口>::Get().check侧边栏(状态 == 2);
}

void 微信侧边栏::显示(场景引用<eng::GameObject>& part, bool on) {
  if (eng::GameObject* g = part.Get(this)) g->SetActive(on);
}

void 微信侧边栏::刷新按钮(bool 成功) {
  // One of the three shows for each state from 0 to 2; 成功 false hides them all.
  显示(已经领取, 成功 && 首次领取 == 2);
  显示(领取按钮, 成功 && 首次领取 == 1);
  显示(前往按钮, 成功 && 首次领取 == 0);
}

void 微信侧边栏::玩家获得奖励() {
  // Only state 1 gets past here, and 领取后 moves it to 2, so a second click grants nothing.
  if (首次领取 != 1 || !奖励内容) return;
  auto& rewards = eng::Seam<奖励服务接口>::Get();
  奖励服务接口::奖励格子 cells;
  {
    // The weapon and the claimed state reach storage together, or neither.
    M1::存档合并 once;
    cells = rewards.手动确定奖励({奖励内容}, true, true, true, 1.f);
    领取后();
  }
  // Opened once the merge scope has closed, so the popup isn't part of the joined write.
  rewards.打开奖励弹窗(cells, nullptr);
}

void 微信侧边栏::领取后() {
  首次领取 = 2;
  刷新按钮(true);
  User& u = User::Instance();
  u.侧边栏 = 2;
  u.及时保存数据(false);
  eng::Seam<主界面接口>::Get().更新右边侧边栏();
}

bool 微信侧边栏::侧边栏红点() {
  首次领取 = User::Instance().侧边栏;
  return 首次领取 == 1;
}

void 微信侧边栏::侧边栏重置() {
  首次领取 = 0;
  User& u = User::Instance();
  u.侧边栏 = 0;
  u.及时保存数据(false);
  刷新按钮(true);
}

void 微信侧边栏::刷新侧边栏() {
  首次领取 = User::Instance().侧边栏;
  刷新按钮(true);
}

void 微信侧边栏::关闭窗口() { CloseWindow(); }

void 微信侧边栏::前往() { 通用提示::Play("从侧边栏进入游戏即可领取", 提示类型::感叹号); }

}  // namespace 启动
