/*
 * Checks how the window manager creates, caches, parents, opens and closes windows, using small
 * templates and window classes made for the test. The recorded events carry much of the proof,
 * since they show which windows opened or closed and in what order. TakeEvents empties the record,
 * so it is called after the preparing steps to leave just the events of the step under test.
 * Loading of bundle parts and the loading transition are steered by hand through static flags and
 * 转场_. The scene-switch event drops the cached windows as well as the event subscribers, so a test
 * that needs events afterwards has to call RecordEvents again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "core/base_window/BaseWindow.h"
#include "core/neighbours/startup/转场接口.h"
#include "core/base_window/动态加载Window组件.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "tests/core/window/WindowFixture.h"
#include "tests/support/UiDriver.h"

namespace {

// Screens: the main screen's window keeps the name the bottom-tab map gives
// it, its test class a name of its own (the real screens register theirs).
class 测试主界面 : public BaseWindow {
  ENG_COMPONENT(测试主界面)
};
class 商店界面 : public BaseWindow {
  ENG_COMPONENT(商店界面)

 public:
  std::vector<std::string> 滚动目标;
  // Notes the target as it stands at the moment of the call, so the name must be stored before the
  // scroll is asked for.
  void 执行跳转滚动区域() override { 滚动目标.push_back(滚动区域跳转区域名称); }
};
class 奖励弹窗 : public BaseWindow {
  ENG_COMPONENT(奖励弹窗)
};
// The top and bottom bar (window "Top栏"): remembers the tabs it was
// switched to.
class 测试Top栏 : public BaseWindow {
  ENG_COMPONENT(测试Top栏)

 public:
  std::vector<int> tabs;
  // The base call comes first and keeps 底部栏下标 up to date; tabs then records the number as passed,
  // counting from 1.
  void 切换底部栏Toggle(int Index) override {
    BaseWindow::切换底部栏Toggle(Index);
    tabs.push_back(Index);
  }
};

// Bundle parts whose loading the test finishes by hand.
class 手动加载 : public 动态加载Window组件 {
  ENG_COMPONENT(手动加载)

 public:
  // Static because the template creates the component and the test holds no pointer to it. The
  // values outlive a test, which is why SetUp resets them.
  static inline bool 完成 = false;
  static inline bool 结果 = true;
  static inline int 次数 = 0;
  // Counts the call before waiting, so 次数 shows loads started, not loads finished. 已加载 is set only
  // on success, so a failed load does not mark the parts as present.
  eng::Task<bool> 依次加载资源() override {
    ++次数;
    co_await eng::WaitUntil([] { return 完成; });
    if (结果) 已加载 = true;
    co_return 结果;
  }
};

// The loading transition as the loading controller keeps it: shown or not,
// its id, and whether the player gave up.
class 测试转场 : public 转场接口 {
 public:
  bool 加载中 = false;
  bool 已放弃 = false;
  int 次数 = 0;
  // Each start clears the give-up mark and raises the counter behind 唯一ID, so the first start
  // gives 转场1 and the next 转场2. Hiding leaves the id alone, which lets a caller tell its own
  // transition from a newer one.
  void 转场1(bool 开始) override {
    加载中 = 开始;
    if (开始) {
      已放弃 = false;
      ++次数;
    }
  }
  std::string 唯一ID() override { return "转场" + std::to_string(次数); }
  bool 放弃加载() override { return 已放弃; }
  // Giving up also hides the transition, and the mark stays until the next start.
  void 玩家放弃加载() {
    已放弃 = true;
    加载中 = false;
  }
};

// The templates name their window class as text, so these classes must be registered before a
// window can be built from them.
ENG_REGISTER_COMPONENT(测试主界面)
ENG_REGISTER_COMPONENT(商店界面)
ENG_REGISTER_COMPONENT(奖励弹窗)
ENG_REGISTER_COMPONENT(测试Top栏)
ENG_REGISTER_COMPONENT(手动加载)

class WindowManagerTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Animations(false);
    AddWindow("全屏A", "BaseWindow", 1, false);
    AddWindow("全屏B", "BaseWindow", 1, false);
    AddWindow("全屏C", "BaseWindow", 1, false);
    AddWindow("弹窗P", "BaseWindow", 4, true);
    AddWindow("主界面", "测试主界面", 0, false);
    AddWindow("商店界面", "商店界面", 0, false);
    AddWindow("奖励弹窗", "奖励弹窗", 4, true);
    AddWindow("Top栏", "测试Top栏", 5, true);
    // The fixture makes no layer 42, so this window has nowhere of its own to go.
    AddWindow("无层", "BaseWindow", 42, false);
    // The loading component is added to the window's root, next to the window component that
    // refers to it.
    AddWindow("分包", "BaseWindow", 1, false, {{"AssetBundle加载", "."}}, {{{"type", "手动加载"}}});
    手动加载::完成 = false;
    手动加载::结果 = true;
    手动加载::次数 = 0;
    RecordEvents();
    转场注册_ = eng::Seam<转场接口>::Install(转场_);
  }
  测试转场 转场_;
  // Declared after 转场_ so that it is destroyed first, and the registration ends while the object
  // it refers to still exists.
  eng::Seam<转场接口>::Registration 转场注册_;
};

TEST_F(WindowManagerTest, TestWindowsLeaveTheRealWindowsNamesFree) {
  // A test class registered as "主界面" or "Top栏" would shadow the real
  // screens in any binary that links both.
  EXPECT_EQ(eng::ComponentRegistry::Global().Find("主界面"), nullptr);
  EXPECT_EQ(eng::ComponentRegistry::Global().Find("Top栏"), nullptr);
  EXPECT_NE(eng::ComponentRegistry::Global().Find("测试主界面"), nullptr);
}

TEST_F(WindowManagerTest, OneWindowPerNameParentedUnderItsLayerUntilTheSceneSwitch) {
  BaseWindow* a = mgr_->GetWindow("全屏A");
  ASSERT_TRUE(a);
  EXPECT_EQ(mgr_->GetWindow("全屏A"), a);
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("Window/全屏A"), 1) << "created once, through the pool";
  EXPECT_EQ(a->gameObject()->parent(), Layer(1));
  EXPECT_EQ(a->gameObject()->name(), "Window/全屏A");
  EXPECT_TRUE(a->gameObject()->activeSelf()) << "created active";
  EXPECT_FALSE(a->isOpen) << "but not open";
  EXPECT_TRUE(TakeEvents().empty());

  // Without a name argument the class name serves as the window name. GetWindow creates what is
  // missing, while getWindow, spelled with a small g, only looks in the cache.
  EXPECT_EQ(mgr_->GetWindow<奖励弹窗>()->gameObject()->parent(), Layer(4)) << "typed lookups name the class";
  EXPECT_EQ(mgr_->getWindow<奖励弹窗>("奖励弹窗"), mgr_->GetWindow("奖励弹窗"));
  EXPECT_EQ(mgr_->getWindow<测试主界面>("奖励弹窗"), nullptr) << "not that class";
  EXPECT_EQ(mgr_->getWindow<测试主界面>("主界面"), nullptr) << "getWindow never creates";

  // A Ref turns false when its object is destroyed, so it can be tested after the switch, where
  // the plain pointer a must no longer be used.
  eng::Ref<BaseWindow> old(a);
  M0::MyEvent::Instance().DoEvent(M0::EventKey_切换场景前);
  Frames(1);
  EXPECT_FALSE(old) << "windows are destroyed, never pooled";
  EXPECT_TRUE(mgr_->allWin.empty());
  EXPECT_FALSE(ResourceHelp::Instance()->查询缓存("Window/全屏A"));
  BaseWindow* again = mgr_->GetWindow("全屏A");
  ASSERT_TRUE(again);
  // A count of 2 here would mean the window destroyed with the old scene was still being counted.
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("Window/全屏A"), 1) << "the pool forgot its count at the switch";
}

TEST_F(WindowManagerTest, FullScreenClosesEveryOtherFullScreenAndPopupsStack) {
  mgr_->GetWindow("全屏C");  // cached, never opened
  mgr_->OpenWindow("全屏A");
  // The new window reports first, then the others close. 全屏C was never opened but was created
  // active, so it gets a close event too.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:全屏A", "close:全屏C"}));
  mgr_->OpenWindow("全屏B");
  // 全屏C is already closed and still gets another close event. The closes follow the order in which
  // the windows were created, C before A.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:全屏B", "close:全屏C", "close:全屏A"}));
  BaseWindow* a = mgr_->GetWindow("全屏A");
  BaseWindow* b = mgr_->GetWindow("全屏B");
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(a->isOpen);
  EXPECT_TRUE(b->isOpen);

  mgr_->OpenWindow("弹窗P");
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:弹窗P"})) << "a popup closes nothing";
  mgr_->OpenWindow("全屏A");
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:全屏A", "close:全屏C", "close:全屏B"}))
      << "full screens leave popups open";
  EXPECT_TRUE(mgr_->GetWindow("弹窗P")->isOpen);
  EXPECT_EQ(mgr_->Get激活的弹窗(), (std::vector<BaseWindow*>{mgr_->GetWindow("弹窗P")}));

  // The opened window draws on top of its layer.
  EXPECT_EQ(a->gameObject()->GetSiblingIndex(), Layer(1)->childCount() - 1);
}

TEST_F(WindowManagerTest, OpenByPathOpensAtOnceAndClosesTheOtherFullScreens) {
  mgr_->OpenWindow("全屏A");
  TakeEvents();
  BaseWindow* w = mgr_->OpenWindow<BaseWindow>("全屏B");
  ASSERT_TRUE(w);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:全屏B", "close:全屏A"}));
  // The window exists under that name but has another class, so the typed call returns null.
  EXPECT_EQ(mgr_->OpenWindow<测试主界面>("全屏C"), nullptr) << "not that class";
}

TEST_F(WindowManagerTest, WindowWithoutItsLayerFallsBackToTheCanvasScaler) {
  BaseWindow* w = mgr_->GetWindow("无层");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->gameObject()->parent(), canvas_);
}

TEST_F(WindowManagerTest, LayersAreLookedUpAfreshEachTime) {
  EXPECT_EQ(mgr_->GetLayer(7), nullptr);
  eng::GameObject* l = eng::GameObject::Create("层7", canvas_);
  l->AddComponent<M1::CompLayer>()->Layer = 7;
  EXPECT_EQ(mgr_->GetLayer(7)->gameObject(), l);
  l->SetActive(false);
  EXPECT_EQ(mgr_->GetLayer(7), nullptr) << "inactive layers do not count";
}

// The layer list is kept between lookups; every change that alters what a
// fresh walk finds shows at the next one: activity, enabling, sibling
// order, moves, destruction.
TEST_F(WindowManagerTest, KeptLayersFollowEveryChangeOfTheTree) {
  eng::GameObject* a = eng::GameObject::Create("层7a", canvas_);
  a->AddComponent<M1::CompLayer>()->Layer = 7;
  eng::GameObject* b = eng::GameObject::Create("层7b", canvas_);
  auto* bl = b->AddComponent<M1::CompLayer>();
  bl->Layer = 7;
  // Comes after both layers under the canvas, so whatever is moved into it also comes after a in
  // tree order.
  eng::GameObject* off = eng::GameObject::Create("关", canvas_);
  off->SetActive(false);
  // Compares objects instead of components, and gives null when no layer matches.
  auto layer7 = [&] {
    M1::CompLayer* l = mgr_->GetLayer(7);
    return l ? l->gameObject() : nullptr;
  };
  EXPECT_EQ(layer7(), a) << "the first in tree order";
  a->GetComponent<M1::CompLayer>()->set_enabled(false);
  EXPECT_EQ(layer7(), b) << "a disabled layer";
  a->GetComponent<M1::CompLayer>()->set_enabled(true);
  EXPECT_EQ(layer7(), a);
  // Both layers are enabled and have the same number, so sibling order alone decides.
  b->SetAsFirstSibling();
  EXPECT_EQ(layer7(), b) << "moved before the other";
  b->SetParent(off, false);
  EXPECT_EQ(layer7(), a) << "under an inactive parent";
  // Activating the parent makes b count again, but a still comes first because b now sits inside
  // the later object.
  off->SetActive(true);
  EXPECT_EQ(layer7(), a) << "back, now after the other";
  eng::DestroyImmediate(a);
  EXPECT_EQ(layer7(), b) << "the first destroyed";
  eng::GameObject* c = eng::GameObject::Create("层8", canvas_);
  c->AddComponent<M1::CompLayer>()->Layer = 8;
  EXPECT_EQ(mgr_->GetLayer(8)->gameObject(), c) << "a layer made after the walk";
}

TEST_F(WindowManagerTest, LayerChecksPlaceMarkersInsideTheLayer) {
  auto* layer = Layer(0)->GetComponent<M1::CompLayer>();
  // Leaves four marker objects named "t" under the canvas, one for each corner of the 720 × 1280
  // layer.
  layer->测试四边角();
  std::vector<eng::Vec2> corners;
  for (auto& c : canvas_->children())
    if (c->name() == "t") corners.push_back(c->transform().position());
  EXPECT_EQ(corners, (std::vector<eng::Vec2>{{0, 0}, {0, 1280}, {720, 1280}, {720, 0}}));

  // Two cells side by side; cell 1 (the right one) is never used.
  layer->x分割 = 2;
  layer->y分割 = 1;
  for (int i = 0; i < 20; ++i) layer->分割随机();
  layer->测试随机坐标();
  int n = 0;
  for (auto& c : canvas_->children()) {
    if (c->name() != "t") continue;
    eng::Vec2 p = c->transform().position();
    EXPECT_TRUE(p.x >= 0 && p.x <= 720 && p.y >= 0 && p.y <= 1280);
    // Markers are counted in creation order: 1 to 4 are the corners, 5 to 24 come from the twenty
    // split calls and 25 from the plain random one. Only the split ones must stay in the left
    // cell, up to 720 / 2 = 360; the last may lie anywhere in the layer.
    if (++n > 4 && n <= 24) {
      EXPECT_LE(p.x, 360.f) << "in the left cell";
    }
  }
  EXPECT_EQ(n, 25);
}

TEST_F(WindowManagerTest, MissingTemplateGivesNoWindow) {
  eng::LogCapture cap;
  EXPECT_EQ(mgr_->GetWindow("没有的窗口"), nullptr);
  EXPECT_TRUE(cap.Contains("错误的路径：+Window/没有的窗口_Window/没有的窗口"));
  // A failed creation must not leave an entry behind in the cache.
  EXPECT_TRUE(mgr_->allWin.empty());
}

TEST_F(WindowManagerTest, JumpToAScreenClosesTheOthersAndSelectsItsBottomTab) {
  mgr_->OpenWindow("Top栏");
  auto* bar = mgr_->getWindow<测试Top栏>("Top栏");
  ASSERT_TRUE(bar);
  mgr_->OpenWindow("主界面");
  mgr_->OpenWindow("弹窗P");
  mgr_->GetWindow("全屏A");
  TakeEvents();

  // The arguments are the calling window and the scroll target. The shop is a full screen, so the
  // other full screens close, while the bar and 弹窗P are popups and stay.
  auto* shop = mgr_->JumpWindow<商店界面>("主界面", "");
  ASSERT_TRUE(shop);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:商店界面", "close:主界面", "close:全屏A"}));
  // The shop has key 1 in the bottom-tab map. The bar receives that 1 and stores index 0.
  EXPECT_EQ(bar->tabs, std::vector<int>{1});
  EXPECT_EQ(bar->底部栏下标, 0);
  EXPECT_TRUE(shop->滚动目标.empty()) << "no scroll target, no scroll";
  EXPECT_TRUE(mgr_->GetWindow("弹窗P")->isOpen);

  // The shop is already open this time, so the jump has to pass on the new target without relying
  // on a fresh window.
  mgr_->JumpWindow<商店界面>("主界面", "宝箱");
  EXPECT_EQ(shop->滚动目标, std::vector<std::string>{"宝箱"});
  EXPECT_EQ(shop->滚动区域跳转区域名称, "宝箱");
}

TEST_F(WindowManagerTest, JumpToAPopupClosesOnlyTheCaller) {
  mgr_->OpenWindow("主界面");
  mgr_->OpenWindow("弹窗P");
  TakeEvents();
  // A popup target leaves full screens alone; the window closed is the one named as caller, even
  // though it is a popup itself.
  mgr_->JumpWindow<奖励弹窗>("弹窗P", "");
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:奖励弹窗", "close:弹窗P"}));
  EXPECT_TRUE(mgr_->GetWindow("主界面")->isOpen);
}

TEST_F(WindowManagerTest, BundleBackedOpenWaitsForItsPartsBehindTheTransition) {
  mgr_->OpenWindow("全屏A");
  TakeEvents();
  // Returns while the parts are still loading. Until they are ready the window stays hidden, sends
  // no event and closes nothing.
  mgr_->OpenWindow("分包");
  BaseWindow* w = mgr_->GetWindow("分包");
  测试转场* loading = &转场_;
  EXPECT_TRUE(loading->加载中) << "the transition shows while the parts load";
  EXPECT_FALSE(w->gameObject()->activeSelf());
  Frames(3);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_TRUE(mgr_->GetWindow("全屏A")->isOpen);

  手动加载::完成 = true;
  // One frame is enough for the wait to see the flag and for the open to run to its end.
  Frames(1);
  EXPECT_TRUE(w->isOpen);
  EXPECT_TRUE(w->gameObject()->activeSelf());
  EXPECT_FALSE(loading->加载中) << "the transition is hidden";
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:分包", "close:全屏A"}));

  // Loaded once: later opens are immediate.
  mgr_->OpenWindow("全屏A");
  mgr_->OpenWindow("分包");
  EXPECT_TRUE(w->isOpen);
  // The second open must not start another load.
  EXPECT_EQ(手动加载::次数, 1);
}

TEST_F(WindowManagerTest, LateBundleOpenLeavesANewerTransitionAndTheOtherWindowsAlone) {
  mgr_->OpenWindow("全屏A");
  mgr_->OpenWindow("分包");
  测试转场* loading = &转场_;
  // The open above started 转场1 and this start makes it 转场2. When the parts arrive, the late open
  // finds an id that is not its own.
  loading->转场1(true);  // another transition starts
  TakeEvents();
  手动加载::完成 = true;
  Frames(1);
  BaseWindow* w = mgr_->GetWindow("分包");
  EXPECT_TRUE(w->isOpen) << "the window itself opens";
  EXPECT_TRUE(loading->加载中) << "the newer transition stays";
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:分包"})) << "nothing else closes";
  EXPECT_TRUE(mgr_->GetWindow("全屏A")->isOpen);
}

TEST_F(WindowManagerTest, FailedOrAbandonedBundleOpenLeavesTheWindowHidden) {
  struct Case {
    const char* what;
    bool result;
    bool giveUp;
  };
  const Case cases[] = {{"loading fails", false, false}, {"player gave up", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the window left by the case before, so each case starts with a new window whose parts
    // are not loaded.
    M0::MyEvent::Instance().DoEvent(M0::EventKey_切换场景前);
    Frames(1);
    // The switch removed the subscribers. Without subscribing again, the "no event" check below
    // would pass whatever happened.
    RecordEvents();
    手动加载::完成 = false;
    手动加载::结果 = c.result;
    mgr_->OpenWindow("分包");
    // Has to follow OpenWindow, because starting the transition clears the give-up mark. Loading
    // itself succeeds in this case, so giving up is the one reason for the window to stay hidden.
    if (c.giveUp) 转场_.玩家放弃加载();
    手动加载::完成 = true;
    Frames(2);
    BaseWindow* w = mgr_->GetWindow("分包");
    EXPECT_FALSE(w->isOpen);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_TRUE(TakeEvents().empty()) << "no event";
  }
}

TEST_F(WindowManagerTest, SceneSwitchDropsTheWindowEventKeys) {
  mgr_->OpenWindow("全屏A");
  TakeEvents();
  int 红点 = 0;
  M0::MyEvent::Instance().AddEvent(M0::EventKey_红点更新, &owner_, [&] { ++红点; });
  M0::MyEvent::Instance().DoEvent(M0::EventKey_切换场景前);
  // Capture starts after the switch, so the messages found come from the two sends that follow,
  // whose keys no longer exist.
  eng::LogCapture cap;
  M0::MyEvent::Instance().DoEvent(M0::EventKey_红点更新);
  mgr_->OpenWindow("全屏B");
  EXPECT_EQ(红点, 0);
  EXPECT_TRUE(TakeEvents().empty()) << "the old subscribers are gone";
  EXPECT_TRUE(cap.Contains("请添加此事件~~红点更新"));
  EXPECT_TRUE(cap.Contains("请添加此事件~~OpenWindow"));
}

TEST_F(WindowManagerTest, PointerHookRunsWhenThePrimaryButtonGoesDown) {
  int calls = 0;
  mgr_->点击事件 = [&] { ++calls; };
  // The hook must run on the press itself; holding the button for two more steps and letting go
  // must not add a call.
  test::UiDriver::Press({100, 100});
  EXPECT_EQ(calls, 1);
  test::UiDriver::Step(2);
  test::UiDriver::Release();
  EXPECT_EQ(calls, 1);
}

TEST_F(WindowManagerTest, SwitchSetsTheGlobalAnimationFlag) {
  mgr_->动效开关(true);
  EXPECT_TRUE(M1::Window管理器::动效());
  mgr_->动效开关(false);
  EXPECT_FALSE(M1::Window管理器::动效());
  // The flag was just switched off, so reading true afterwards shows that it belongs to the
  // context and starts anew with it.
  eng::Context::Reset();
  EXPECT_TRUE(M1::Window管理器::动效()) << "each world starts with animations on";
}

TEST_F(WindowManagerTest, BottomTabMapIsFilledAtRegistration) {
  // Keys count from 1, as the numbers given to 切换底部栏Toggle do.
  EXPECT_EQ(mgr_->底部栏窗口, (std::map<int, std::string>{
                                   {1, "商店界面"}, {2, "装备界面"}, {3, "主界面"}, {4, "上阵武器界面"}, {5, "挑战界面"}}));
}

}  // namespace
