/*
 * Runs the lobby's permanent bar: it turns tab presses into opened screens, slides the marker
 * under the chosen tab and redraws level, currencies and badges. Awake registers the seam, the
 * event listeners and the button handlers; from then on changes arrive over the event bus and
 * presses through the handlers. Tab numbers count from 0 in the order of 底部栏按钮列表 and are shared by
 * 底部栏切换, 选中块移动 and 选中块目标, so a new or moved tab affects all three.
 */
#include "lobby/top_bar/Top栏.h"

#include <string>

#include "battle/neighbours/体力弹窗接口.h"
#include "core/boot/Boot.h"
#include "core/buttons/单选按钮.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/main_screen/功能占位界面.h"
#include "lobby/main_screen/主界面.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "startup/loading/加载管理.h"
#include "ui/widgets/Text货币.h"

ENG_REGISTER_COMPONENT(Top栏)

eng::GameObject* Top栏::部件(const std::string& path) const { return gameObject()->FindChild(path); }

void Top栏::Awake() {
  reg_ = eng::Seam<Top栏接口>::Install(*this);
  auto& bus = M0::MyEvent::Instance();
  bus.AddEvent(M0::EventKey_等级变化, this, &Top栏::经验值变化);
  bus.AddEvent(M0::EventKey_更新物品, this, &Top栏::货币变化);
  eng::Ref<Top栏> self(this);
  auto wire = [&](const std::string& path, void (Top栏::*fn)()) {
    eng::GameObject* g = 部件(path);
    if (auto* b = g ? g->GetComponent<M0::GameButton>() : nullptr)
      b->GetEvent().AddListener([self, fn] {
        if (self) (self.Get()->*fn)();
      });
  };
  wire("底部栏/按钮底部/商店", &Top栏::打开角色商店界面);
  wire("底部栏/按钮底部/角色", &Top栏::打开角色装备界面);
  wire("底部栏/按钮底部/主页", &Top栏::开始游戏2);
  wire("底部栏/按钮底部/武器", &Top栏::打开武器界面);
  wire("底部栏/按钮底部/挑战", &Top栏::打开挑战界面);
  wire("底部栏/返回底部/返回", &Top栏::底部返回按钮O你Click);
  wire("顶部栏/体力/加", &Top栏::主动加体力OnClick);
  wire("顶部栏/设置", &Top栏::打开主界面设置界面);
  wire("顶部栏/作弊", &Top栏::作弊开启);
  设置红点();
}

void Top栏::OnDestroy() {
  // At shutdown the context can go first, and the bus is then no longer asked for.
  if (eng::Context::Exists()) {
    auto& bus = M0::MyEvent::Instance();
    bus.RemoveEvent(M0::EventKey_等级变化, this, &Top栏::经验值变化);
    bus.RemoveEvent(M0::EventKey_更新物品, this, &Top栏::货币变化);
  }
  BaseWindow::OnDestroy();
}

void Top栏::OpenWindow() {
  // Set底部返回按钮 can have hidden the strip, so opening the bar brings it back.
  if (eng::GameObject* top = 部件("顶部栏")) top->SetActive(true);
  BaseWindow::OpenWindow();
  经验值变化(UserHelp::Getlevel());
  if (eng::GameObject* g = 部件("顶部栏/名字"))
    if (auto* t = g->GetComponent<eng::Text>()) {
      const std::string name = User::Instance().名字.value_or("");
      const M0::Boot* boot = M0::Boot::Instance();
      t->set_text(boot && boot->可以作弊 ? "大" + name : name);
    }
  显示货币();
}

// A pair fills the first text with the same id; ids that have no text are skipped. With three
// texts the walk ends after the third match, however many pairs follow.
void Top栏::显示货币() {
  eng::GameObject* top = 部件("顶部栏");
  if (!top) return;
  const auto texts = top->GetComponentsInChildren<Text货币>(true);
  size_t matched = 0;
  for (const auto& pair : User::Instance().D) {
    if (matched >= texts.size()) break;
    for (Text货币* t : texts)
      if (t->Id == pair.t1) {
        t->SetValue(pair.t2, "0.00");
        ++matched;
        break;
      }
  }
}

void Top栏::经验值变化(int lv) {
  if (eng::GameObject* g = 部件("顶部栏/等级"))
    if (auto* t = g->GetComponent<ZanvLocalization::本地化组件txt>()) {
      t->Set词条ID("Lv:{0}");
      t->Clear参数();
      t->Add参数(lv);
      t->刷新();
    }
}

void Top栏::货币变化(int id, int amount) {
  (void)id;
  (void)amount;
  显示货币();
  检查红点();
}

// A missing tab stays in the list as null, so the positions hold: 0 is the shop, 2 the main page,
// 4 the challenge tab. Callers must test an entry before use.
std::vector<单选按钮*> Top栏::底部栏按钮列表() {
  std::vector<单选按钮*> out;
  for (const char* n : {"商店", "角色", "主页", "武器", "挑战"}) {
    eng::GameObject* g = 部件(std::string("底部栏/按钮底部/") + n);
    out.push_back(g ? g->GetComponent<单选按钮>() : nullptr);
  }
  return out;
}

// Index counts from 1 here, unlike in 底部栏切换: 3 selects entry 2, the main page.
void Top栏::切换底部栏Toggle(int Index) {
  BaseWindow::切换底部栏Toggle(Index);
  const auto buttons = 底部栏按钮列表();
  if (Index >= 1 && Index <= static_cast<int>(buttons.size()) && buttons[static_cast<size_t>(Index - 1)])
    buttons[static_cast<size_t>(Index - 1)]->单选选择(true);
}

void Top栏::底部栏切换(int index) {
  const auto buttons = 底部栏按钮列表();
  if (index >= 0 && index < static_cast<int>(buttons.size()) && buttons[static_cast<size_t>(index)])
    buttons[static_cast<size_t>(index)]->代码OnClick();
}

void Top栏::打开角色商店界面() {
  打开或占位::打开("商店界面", true);
  选中块移动(0);
}

void Top栏::打开角色装备界面() {
  打开或占位::打开("装备界面", true);
  选中块移动(1);
  角色页引导();
}

void Top栏::开始游戏2() {
  M1::Window管理器::Instance()->OpenWindow("主界面");
  if (auto* m = dynamic_cast<主界面*>(打开或占位::缓存窗口("主界面"))) m->最新章节难度不变();
  选中块移动(2);
}

void Top栏::打开武器界面() {
  // 武器页引导前 has to clear the overlay's finger and focus before the screen opens; 武器页引导后 tops up the
  // fragments and closes the guide after it.
  选中块移动(3);
  武器页引导前();
  打开或占位::打开("上阵武器界面", true);
  武器页引导后();
}

void Top栏::打开挑战界面() {
  // A screen still to come shows as its stand-in.
  auto shown = [](const char* name) {
    BaseWindow* w = 打开或占位::缓存窗口(name);
    if (w && w->gameObject()->activeInHierarchy()) return true;
    auto* holder = dynamic_cast<功能占位界面*>(打开或占位::缓存窗口("功能占位全屏"));
    return holder && holder->gameObject()->activeInHierarchy() && holder->窗口名 == name;
  };
  // Found before the challenge screen is opened, while the old screen still shows. 4 means none of
  // the four was found, and then no way back is set.
  int from = 4;
  if (shown("商店界面"))
    from = 0;
  else if (shown("装备界面"))
    from = 1;
  else if (shown("主界面"))
    from = 2;
  else if (shown("上阵武器界面"))
    from = 3;
  打开或占位::打开("挑战界面", true);
  选中块移动(4);
  if (from <= 3)
    if (auto* loading = 启动::加载管理::Instance()) {
      eng::Ref<Top栏> self(this);
      // When the dungeon screen's parts fail to load, the bar goes back to
      // the tab that was showing.
      loading->动态加载失败触发 = [self, from] {
        eng::Log::Info("我要返回哪个界面+" + std::to_string(from));
        if (self) self->底部栏切换(from);
      };
    }
}

// The main tab's target is fixed at 0 without a look at its button; an index out of range or a
// missing button gives 0 as well.
float Top栏::选中块目标(int 序号) const {
  if (序号 == 2) return 0.f;
  const auto buttons = const_cast<Top栏*>(this)->底部栏按钮列表();
  if (序号 < 0 || 序号 >= static_cast<int>(buttons.size()) || !buttons[static_cast<size_t>(序号)]) return 0.f;
  return buttons[static_cast<size_t>(序号)]->transform().position().x;
}

void Top栏::选中块移动(int 序号) {
  if (auto* bar = dynamic_cast<BaseWindow*>(打开或占位::缓存窗口("奖励预览栏")); bar && bar->isOpen) bar->CloseWindow();
  eng::GameObject* block = 部件("底部栏/选中块");
  if (!block) return;
  // The slide is dropped where it stands, but the stretch is finished at its end, because the
  // scale read below is taken as the block's normal size. Read halfway through a stretch, say at
  // 1.2, it would become the new normal and the block would grow with quick presses.
  if (块移动.IsActive()) 块移动.Kill(false);
  if (块形变.IsActive()) 块形变.Kill(true);
  块移动 = eng::DOMoveX(block->transform(), 选中块目标(序号), 0.5f).SetEase(eng::Ease::InOutBack).SetUpdate(true);
  // The block stretches on the way and springs back to its size.
  const eng::Vec2 s = block->transform().localScale();
  // The steps of 0.3, 0.1 and 0.1 seconds add up to the 0.5 of the slide, so both end together.
  eng::Sequence squash = eng::Tweens::Sequence();
  squash.Append(eng::DOScaleX(block->transform(), 1.3f * s.x, 0.3f).SetEase(eng::Ease::OutQuad))
      .Append(eng::DOScaleX(block->transform(), 0.9f * s.x, 0.1f).SetEase(eng::Ease::InQuad))
      .Append(eng::DOScale(block->transform(), s, 0.1f).SetEase(eng::Ease::OutElastic))
      .SetUpdate(true);
  块形变 = squash;
}

// t swaps the tabs for the single back button. The callback is replaced on each call, so null
// clears it. 关闭顶部栏 can only hide the strip; false leaves it as it is.
void Top栏::Set底部返回按钮(bool t, std::function<void()> callback, bool 关闭顶部栏) {
  单独返回逻辑 = std::move(callback);
  if (eng::GameObject* g = 部件("底部栏/按钮底部")) g->SetActive(!t);
  if (eng::GameObject* g = 部件("底部栏/返回底部")) g->SetActive(t);
  if (关闭顶部栏)
    if (eng::GameObject* g = 部件("顶部栏")) g->SetActive(false);
}

void Top栏::底部返回按钮O你Click() {
  if (单独返回逻辑) 单独返回逻辑();
  Set底部返回按钮(false, nullptr, false);
}

void Top栏::主动加体力OnClick() { eng::Seam<体力弹窗接口>::Get().SetUp(nullptr); }

void Top栏::打开主界面设置界面() { 打开或占位::打开("设置界面"); }

void Top栏::设置角色系统弱引导状态(bool 状态) {
  if (eng::GameObject* g = 部件("底部栏/按钮底部/角色/手指")) g->SetActive(状态);
}

void Top栏::设置武器升级引导手指状态(bool 状态) {
  if (eng::GameObject* g = 部件("底部栏/按钮底部/武器/手指")) g->SetActive(状态);
}

eng::Image* Top栏::武器引导节点() {
  eng::GameObject* g = 部件("底部栏/按钮底部/武器");
  return g ? g->GetComponent<eng::Image>() : nullptr;
}
