#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/neighbours/体力弹窗接口.h"
#include "battle/neighbours/加载管理接口.h"
#include "battle/neighbours/失败界面接口.h"
#include "battle/neighbours/startup/美术包接口.h"
#include "battle/neighbours/结算界面接口.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "app/游戏装配.h"
#include "config/neighbours/奖励模拟接口.h"
#include "core/base_window/动态加载Window组件.h"
#include "config/neighbours/引导界面接口.h"
#include "config/neighbours/战场管理接口.h"
#include "config/neighbours/战斗界面接口.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/neighbours/美术资源接口.h"
#include "core/buttons/GameButtonUnLock.h"
#include "core/neighbours/config/关卡名字查询.h"
#include "core/neighbours/net/错误报告接口.h"
#include "core/neighbours/player/玩家存档接口.h"
#include "core/neighbours/startup/数据包接口.h"
#include "core/neighbours/startup/构建配置接口.h"
#include "core/neighbours/startup/统计上报接口.h"
#include "core/neighbours/startup/转场接口.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "core/neighbours/ui/界面动效接口.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/host/HostBridge.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "net/Server.h"
#include "startup/host_bridge/JsHelp.h"
#include "net/neighbours/Top栏接口.h"
#include "ui/neighbours/startup/语言包图片接口.h"
#include "net/neighbours/主界面接口.h"
#include "net/neighbours/服务端日志开关接口.h"
#include "player/User.h"
#include "player/neighbours/奖励服务接口.h"
#include "player/neighbours/跳转界面接口.h"
#include "ui/neighbours/任务导航接口.h"
#include "ui/neighbours/奖励Help接口.h"
#include "ui/neighbours/收集武器界面接口.h"
#include "ui/neighbours/结算奖励再现接口.h"
#include "ui/widgets/Comp奖励Icon.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/build_config/GameConfig.h"
#include "startup/data_bundles/KABManager.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/loading/加载管理.h"
#include "battle_ui/neighbours/战场界面跳转接口.h"
#include "core/neighbours/devtools/作弊菜单接口.h"
#include "tests/app/support/AppTest.h"
#include "tests/startup/support/StartupTest.h"
#include "tests/core/buttons/ButtonFixture.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"

// The game wired as the executable wires it: every seam a lower layer reads
// answers from its real owner.
namespace {

class 游戏装配Test : public test::整机<test::StartupTest> {
 protected:
  // The wiring goes in first, then the start-up loads the tables. The ASSERT ends the set-up if
  // they do not load, since many answers below are read from them.
  void SetUp() override {
    整机::SetUp();
    ASSERT_TRUE(游戏装配::启动()) << "the shipped tables load";
  }
};

// One seam: its name, whether something is installed, and a question only
// its real owner answers as checked.
struct 接缝 {
  const char* name;
  // Held as a function so that the seam is looked at when the loop reaches the entry, not when the
  // list is built.
  std::function<bool()> installed;
  std::function<void()> answersFromItsOwner;
};

// Returns the question rather than its answer. The lambda captures nothing, since the interface
// type alone picks the seam.
template <class I>
std::function<bool()> Installed() {
  return [] { return eng::Seam<I>::Installed(); };
}

TEST_F(游戏装配Test, EverySeamOfTheLowerLayersAnswersFromItsRealOwner) {
  // The analytics events the host received, as (name, JSON text).
  auto events = [this] {
    // Builds a fresh list from the host's recorded calls at each use, keeping custom events with
    // exactly two arguments, so other host calls do not disturb the counts below.
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& c : Calls())
      if (c.method == eng::host::kCustomEvent && c.args.size() == 2) out.emplace_back(c.args[0], c.args[1]);
    return out;
  };
  // The order of the entries matters. The server log entry expects that no AssetBundle管理器 exists
  // yet, so it must stand before the entries that call Instance() on it. An entry that changes
  // shared state either puts it back or leaves it for the later ones.
  const std::vector<接缝> seams{
      {"界面动效接口 (ui: UI动效)", Installed<界面动效接口>(),
       [] {
         auto* g = eng::GameObject::Create("按钮");
         auto* rect = g->AddComponent<eng::RectTransform>();
         // An active tween proves that the real effect code answered, because the default answer
         // gives one that is not active.
         eng::Tween t = eng::Seam<界面动效接口>::Get().强烈弹动核心(rect, nullptr, false);
         EXPECT_TRUE(t.IsActive()) << "the kit's bounce plays; the default has none";
       }},
      {"文本翻译接口 (ui: 本地化管理器)", Installed<文本翻译接口>(),
       [] {
         // A small table takes the place of the loaded text, so the expected word does not hang on
         // shipped translations. The language is set afterwards and picks the column: English
         // turns 开始游戏 into Start.
         ZanvLocalization::本地化管理器::Instance()->替换文本表("ID,中文,English\n开始游戏,开始游戏,Start\n", "测试");
         ZanvLocalization::本地化管理器::设置当前语言("English");
         EXPECT_EQ(文本翻译接口::翻译("开始游戏"), "Start");
         EXPECT_EQ(文本翻译接口::当前语言(), "English");
       }},
      {"加载管理接口 (startup: 加载管理, the battle's level transition)", Installed<加载管理接口>(),
       [] {
         // Set through the seam and read back on the manager itself, which shows that both reach
         // the same object. The transition is switched off again at the end, so that the next
         // entry sees its own 转场1(true) take effect.
         eng::Seam<加载管理接口>::Get().转场2(true);
         EXPECT_TRUE(启动::加载管理::Instance()->b转场());
         eng::Seam<加载管理接口>::Get().Set动态加载失败触发([] {});
         EXPECT_TRUE(static_cast<bool>(启动::加载管理::Instance()->动态加载失败触发));
         eng::Seam<加载管理接口>::Get().转场2(false);
       }},
      {"转场接口 (startup: 加载管理)", Installed<转场接口>(),
       [] {
         eng::Seam<转场接口>::Get().转场1(true);
         EXPECT_TRUE(启动::加载管理::Instance()->b转场());
         // The check for an empty id comes first, as two empty ids would also compare equal.
         EXPECT_FALSE(eng::Seam<转场接口>::Get().唯一ID().empty());
         EXPECT_EQ(eng::Seam<转场接口>::Get().唯一ID(), 启动::加载管理::Instance()->唯一ID);
         // Here the value goes the other way: it is written on the manager and must be seen
         // through the seam.
         启动::加载管理::Instance()->放弃加载 = true;
         EXPECT_TRUE(eng::Seam<转场接口>::Get().放弃加载());
         eng::Seam<转场接口>::Get().转场1(false);
       }},
      {"数据包接口 (startup: KABManager)", Installed<数据包接口>(),
       [] {
         // With only "tables" at 3 in the map, a known name answers true and 3, while a name
         // without an entry answers false and -1.
         启动::kAB::KABManager::Instance().serverVesion = std::map<std::string, int>{{"tables", 3}};
         EXPECT_EQ(eng::Seam<数据包接口>::Get().CheckVesion("tables"), (std::pair<bool, int>{true, 3}));
         EXPECT_EQ(eng::Seam<数据包接口>::Get().CheckVesion("other"), (std::pair<bool, int>{false, -1}));
       }},
      {"统计上报接口 (startup: GameApp)", Installed<统计上报接口>(),
       [&] {
         eng::Seam<统计上报接口>::Get().GameApp自定义上报事件("user_guide", eng::Json{{"step_finish", 1}});
         eng::Seam<统计上报接口>::Get().自定义资源变化(1, "talent_life_upgrade", -30, 100, 70, 0, 0);
         const auto sent = events();
         // The count is exact, so an entry placed above this one must not send a custom event. The
         // ASSERT also guards the two index reads that follow.
         ASSERT_EQ(sent.size(), 2u);
         EXPECT_EQ(sent[0], (std::pair<std::string, std::string>{"user_guide", R"({"step_finish":1})"}));
         EXPECT_EQ(sent[1].first, "resource_change");
         // The amounts agree with each other: 100 - 30 = 70. The two zeros at the end of the call
         // leave no field in the text.
         EXPECT_EQ(sent[1].second, R"({"resource_type":1,"change_type":"talent_life_upgrade","change_amout":-30,)"
                                   R"("before_amout":100,"after_amout":70})");
         // The mini-game events by their ids' names reach the facade.
         eng::Seam<统计上报接口>::Get().Js打点("第2关进度30", 0);
         eng::Seam<统计上报接口>::Get().Js打点呆参数("统计关卡开始人数", 0, {{"Level", 40}, {"nCT", 1}});
         const auto& formed = startup::JsHelp::已形成事件();
         // The formed events are read from the back of the list, so earlier ones do no harm. The
         // size check keeps size() - 2 from wrapping below zero.
         ASSERT_GE(formed.size(), 2u);
         EXPECT_EQ(formed[formed.size() - 2], (startup::JsHelp::事件{"418", ""}));
         EXPECT_EQ(formed.back(), (startup::JsHelp::事件{"40002", R"({"Level":40,"nCT":1})"}));
       }},
      {"关卡名字查询 (config: 关卡配置)", Installed<关卡名字查询>(),
       [] {
         EXPECT_EQ(eng::Seam<关卡名字查询>::Get().按关卡序号(11), "第1章:东海龙宫") << "from the shipped table";
         // A number without a level row gives nullopt, not an empty name, so a caller can tell
         // that there is no such level.
         EXPECT_EQ(eng::Seam<关卡名字查询>::Get().按关卡序号(9), std::nullopt);
       }},
      {"玩家存档接口 (player: 玩家记录应答)", Installed<玩家存档接口>(),
       [] {
         User::Instance().Op2 = 7;
         User::Instance().Finish = {{11, 100}};
         // The level expected below is 9, which is 2 + 3 + 4, the sum of these entries.
         User::Instance().Level进度2 = {2, 3, 4};
         玩家存档接口& record = eng::Seam<玩家存档接口>::Get();
         EXPECT_EQ(record.Op2(), 7);
         EXPECT_TRUE(record.Is完成第几关(11));
         EXPECT_EQ(record.玩家等级(), 9);
       }},
      {"玩家记录接口 (player: 玩家记录应答)", Installed<玩家记录接口>(),
       [] {
         User::Instance().Level进度1 = 5;
         User::Instance().exp2 = 40;
         EXPECT_EQ(eng::Seam<玩家记录接口>::Get().Level进度1(), 5);
         EXPECT_EQ(eng::Seam<玩家记录接口>::Get().exp2(), 40);
       }},
      {"服务端日志开关接口 (startup: AssetBundle管理器)", Installed<服务端日志开关接口>(),
       [] {
         // The question is asked before the manager exists. The answer must be false, and the next
         // line checks that asking did not create it.
         EXPECT_FALSE(eng::Seam<服务端日志开关接口>::Get().开启服务端日志(4)) << "no version file yet";
         EXPECT_EQ(启动::AssetBundle管理器::已有实例(), nullptr) << "asking does not start the manager";
         // The number asked for becomes part of the key: 4 reads "serverLog4" and is on, while 3
         // finds no entry and counts as off.
         启动::AssetBundle管理器::Instance()->服务端版本 = {{"serverLog4", 1}};
         EXPECT_TRUE(eng::Seam<服务端日志开关接口>::Get().开启服务端日志(4));
         EXPECT_FALSE(eng::Seam<服务端日志开关接口>::Get().开启服务端日志(3));
       }},
      {"构建配置接口 (startup: GameConfig)", Installed<构建配置接口>(),
       [] {
         启动::GameConfig config;
         // The fields are filled by position: the first answers GetKey, the third GetAdId and the
         // fifth UmengId. A new field put in the middle of the struct would shift these values.
         config.AllMiniGame.push_back({"game-key", "", "ad-9", "", "umeng-9", "", ""});
         启动::GameConfig::SetCurrent(config);
         EXPECT_EQ(eng::Seam<构建配置接口>::Get().GetKey(), "game-key");
         EXPECT_EQ(eng::Seam<构建配置接口>::Get().GetAdId(), "ad-9");
         EXPECT_EQ(eng::Seam<构建配置接口>::Get().UmengId(), "umeng-9");
       }},
      {"美术资源接口 (startup: AssetBundle管理器.AssetBundle加载)", Installed<美术资源接口>(),
       [] {
         eng::LogCapture cap;
         // No content server: the bundle cannot be had, the built-in art answers.
         启动::AssetBundle管理器::Instance()->请求超时 = 0.5f;
         auto t = eng::Seam<美术资源接口>::Get().加载图片("zhuanbei", "no-such-art");
         // The loop stops at 600 frames, so a load that never ends fails the check below instead
         // of hanging the run. The context is used directly because this lambda does not capture
         // the fixture.
         for (int i = 0; i < 600 && !t.IsDone(); ++i) eng::Context::Current().RunFrames(1);
         ASSERT_TRUE(t.IsDone());
         // A failed load still completes its task, with a null image, so the log line is what
         // shows that the art manager took the request.
         EXPECT_EQ(t.Result(), nullptr);
         EXPECT_TRUE(cap.Contains("加载AB包zhuanbei")) << "the art manager was asked";
       }},
      {"美术包接口 (startup: AssetBundle管理器.加载Bundle, 预加载并记录)", Installed<美术包接口>(),
       [] {
         eng::LogCapture cap;
         // No content server: the bundle cannot be had and the wait ends.
         启动::AssetBundle管理器::Instance()->请求超时 = 0.5f;
         auto t = eng::Seam<美术包接口>::Get().加载并预加载("wuXing");
         for (int i = 0; i < 600 && !t.IsDone(); ++i) eng::Context::Current().RunFrames(1);
         EXPECT_TRUE(t.IsDone());
         EXPECT_TRUE(cap.Contains("加载AB包wuxing")) << "the art manager was asked (bundle names in lower case)";
       }},
      {"语言包图片接口 (startup: AssetBundle管理器, the bundle \"language\")", Installed<语言包图片接口>(),
       [] {
         eng::LogCapture cap;
         // No content server: the bundle cannot be had and the image is none.
         启动::AssetBundle管理器::Instance()->请求超时 = 0.5f;
         // The caller passes only the image path; the seam's owner adds the bundle name, which the
         // log line below confirms.
         auto t = eng::Seam<语言包图片接口>::Get().加载语言包图片("多语言/英文/标题");
         for (int i = 0; i < 600 && !t.IsDone(); ++i) eng::Context::Current().RunFrames(1);
         ASSERT_TRUE(t.IsDone());
         EXPECT_EQ(t.Result(), nullptr);
         EXPECT_TRUE(cap.Contains("加载AB包language")) << "the art manager was asked for the language bundle";
       }},
      {"错误报告接口 (net: Server)", Installed<错误报告接口>(),
       [] {
         // The flag for number 4 is set here again, so this entry does not depend on the one that
         // set it earlier.
         启动::AssetBundle管理器::Instance()->服务端版本 = {{"serverLog4", 1}};
         eng::Seam<错误报告接口>::Get().CallErrorVesion("调时间了", 4);
         // Exactly one report may have been sent in this world so far, so an entry that reports an
         // error belongs after this one. The message is expected in the form with a comma in
         // front.
         ASSERT_EQ(Server::Instance()->已发出报告.size(), 1u);
         EXPECT_EQ(Server::Instance()->已发出报告[0].表单[0], (std::pair<std::string, std::string>{"p", ",调时间了"}));
       }},
      {"奖励服务接口 (progression: 奖励Help, 奖励弹窗)", Installed<奖励服务接口>(),
       [] {
         auto row = std::make_shared<奖励Data>();
         row->奖励类型 = 奖励类型::货币;
         row->Count = 25;
         // The balance is compared as a difference, so the amount already in the record does not
         // matter: 25 is added to whatever was there.
         const int before = User::Instance().Get货币(0);
         auto cells = eng::Seam<奖励服务接口>::Get().手动确定奖励({row}, true, false, false, 1.f);
         EXPECT_EQ(User::Instance().Get货币(0), before + 25) << "granted";
         ASSERT_EQ(cells.size(), 1u);
         // The callback holds a reference to this local, which is sound because the popup is
         // closed, and the callback run, before the lambda returns.
         bool closed = false;
         eng::Seam<奖励服务接口>::Get().打开奖励弹窗(cells, [&closed] { closed = true; });
         auto* popup = M1::Window管理器::Instance()->getWindow<BaseWindow>("奖励弹窗");
         ASSERT_TRUE(popup) << "the reward popup opened";
         popup->CloseWindow();
         EXPECT_TRUE(closed);
       }},
      {"奖励Help接口 (progression: 奖励Help, for the kit's cards)", Installed<奖励Help接口>(),
       [] {
         auto row = std::make_shared<奖励Data>();
         row->奖励类型 = 奖励类型::货币;
         row->Count = 40;
         const int before = User::Instance().Get货币(0);
         // The same kind of row as in the entry above, but asked for as a preview: the cell shows
         // 40 and the balance must stay as it was.
         auto cells = eng::Seam<奖励Help接口>::Get().获取奖励Comp({row}, 1, true, true, false);
         ASSERT_EQ(cells.size(), 1u) << "a preview cell";
         EXPECT_EQ(cells[0]->奖励数量, 40);
         EXPECT_EQ(User::Instance().Get货币(0), before) << "a preview grants nothing";
         // The cell is handed back by the test, since no window was opened here that would do it.
         cells[0]->回收();
       }},
      {"任务导航接口 (progression: 任务管理器)", Installed<任务导航接口>(),
       [] {
         // A recording tab bar stands in, because the lobby's own does not exist in this test and
         // the navigation would leave nothing to observe.
         struct 记录栏 : Top栏接口 {
           std::vector<int> tabs;
           void 底部栏切换(int i) override { tabs.push_back(i); }
         } bar;
         // The registration is declared after the bar and so is destroyed before it. Keep this
         // order, or the seam could still refer to a bar that is gone.
         auto reg = eng::Seam<Top栏接口>::Install(bar);
         eng::Seam<任务导航接口>::Get().执行任务(10013, true);
         EXPECT_EQ(bar.tabs, (std::vector<int>{3})) << "the task manager sends the player to the weapons tab";
       }},
      {"引导窗口接口 (lobby: 引导界面)", Installed<引导窗口接口>(),
       [] {
         引导界面接口* w = eng::Seam<引导窗口接口>::Get().OpenWindow();
         ASSERT_NE(w, nullptr) << "the overlay is made from its template";
         EXPECT_TRUE(w->显示中());
         // Asking for the window afterwards gives the same pointer, so opening it did not leave a
         // second overlay behind.
         EXPECT_EQ(eng::Seam<引导窗口接口>::Get().GetWindow(), w) << "one overlay";
       }},
      {"奖励模拟接口 (progression: 奖励Help)", Installed<奖励模拟接口>(),
       [] {
         auto drawn = eng::Seam<奖励模拟接口>::Get().模拟一次随机装备(6);
         // Which pieces come out is random, so only the total is checked: the counts per id must
         // add up to the 6 draws asked for.
         int n = 0;
         for (auto [id, c] : drawn) n += c;
         EXPECT_EQ(n, 6) << "the equipment table's pieces are drawn";
       }},
      {"词条选择界面接口 (battle_ui: 词条选择界面, 混沌词条选择界面 and its opening instance)",
       Installed<词条选择界面接口>(),
       [] {
         auto& panels = eng::Seam<词条选择界面接口>::Get();
         // Closing reports whether there was something to close: false here, true further down
         // once the window has been opened.
         EXPECT_FALSE(panels.关闭词条选择界面()) << "none is open";
         EXPECT_TRUE(panels.打开空词条选择());
         auto* w = M1::Window管理器::Instance()->getWindow<BaseWindow>("词条选择界面");
         ASSERT_TRUE(w) << "the affix window opened";
         EXPECT_TRUE(w->isOpen);
         EXPECT_TRUE(panels.关闭词条选择界面());
         ASSERT_TRUE(panels.打开开局词条选择());
         EXPECT_NE(M1::Window管理器::Instance()->getWindow<BaseWindow>("开局词条选择界面"), nullptr);
       }},
      {"战斗界面接口 (battle_ui: 老虎机变化界面)", Installed<战斗界面接口>(),
       [] {
         eng::Seam<战斗界面接口>::Get().打开老虎机变化界面();
         auto* w = M1::Window管理器::Instance()->getWindow<BaseWindow>("老虎机变化界面");
         ASSERT_NE(w, nullptr) << "the slot machine opens";
         EXPECT_TRUE(w->gameObject()->activeSelf());
       }},
      // Without a battle no window opens: the answers say so.
      {"失败界面接口 (battle_ui: 失败界面)", Installed<失败界面接口>(), [] {}},
      {"结算界面接口 (battle_ui: 结算界面)", Installed<结算界面接口>(), [] {}},
      {"结算奖励再现接口 (battle_ui: 结算界面)", Installed<结算奖励再现接口>(),
       [] { EXPECT_FALSE(eng::Seam<结算奖励再现接口>::Get().奖励再次出现("结算界面")) << "no settlement window yet"; }},
      {"体力弹窗接口 (lobby: 体力弹窗)", Installed<体力弹窗接口>(),
       [this] {
         EXPECT_TRUE(eng::Seam<体力弹窗接口>::Get().SetUp(nullptr));
         EXPECT_TRUE(Shown("体力弹窗")) << "the popup opens";
       }},
      {"战场界面跳转接口 (lobby: 设置界面; devtools: 作弊一代)", Installed<战场界面跳转接口>(),
       [this] {
         // This must run before the next entry, which opens the cheat host; here the answer has to
         // be false because no host is there yet.
         EXPECT_FALSE(eng::Seam<战场界面跳转接口>::Get().开启作弊菜单()) << "no host before the white list";
         EXPECT_TRUE(eng::Seam<战场界面跳转接口>::Get().打开设置界面(true));
         EXPECT_TRUE(Shown("设置界面")) << "the settings window opens";
       }},
      {"作弊菜单接口 (devtools: 作弊一代)", Installed<作弊菜单接口>(),
       [] {
         EXPECT_FALSE(eng::Seam<作弊菜单接口>::Get().静态开启()) << "no host before the white list";
         M0::Boot::Instance()->可以开启作弊(true);
         EXPECT_TRUE(eng::Seam<作弊菜单接口>::Get().静态开启()) << "a listed player's host opens";
         // Permission is taken back at once, so the entries that follow run without a cheat host.
         M0::Boot::Instance()->可以开启作弊(false);
       }},
      {"收集武器界面接口 (battle_ui: 收集武器界面)", Installed<收集武器界面接口>(),
       [] {
         ASSERT_TRUE(eng::Seam<收集武器界面接口>::Get().打开()) << "the window opens";
         EXPECT_NE(M1::Window管理器::Instance()->getWindow<BaseWindow>("收集武器界面"), nullptr);
         // Called with the window open and without a battle; the entry passes if the refresh gets
         // through without failing.
         eng::Seam<收集武器界面接口>::Get().更新数据和界面();
       }},
      {"跳转界面接口 (lobby: 跳转界面)", Installed<跳转界面接口>(),
       [this] {
         eng::Seam<跳转界面接口>::Get().打开("金币", "", 0);
         EXPECT_TRUE(Shown("跳转界面")) << "a shortage opens the where-to-get window";
       }},
  };
  // An ASSERT inside an entry returns from that entry's lambda only, so the loop goes on with the
  // next seam. The ASSERT in this loop ends the whole test, since asking a seam with nothing
  // installed would test the default. The trace puts the seam's name into each failure message.
  for (const auto& s : seams) {
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(s.installed()) << "nothing installed: the seam answers its default";
    s.answersFromItsOwner();
  }
}

// These seams are filled by layers that are not built yet; until then they
// answer their documented defaults. A layer that comes moves its seams to
// the test above.
TEST_F(游戏装配Test, SeamsOfLayersNotBuiltYetAnswerTheirDefaults) {
  // The check is turned round here: the test fails as soon as the wiring installs one of these at
  // start-up, which is the sign to move its entry into the table above.
  const std::vector<std::pair<const char*, std::function<bool()>>> waiting{
      {"主界面接口 (lobby: 主界面, while it exists)", Installed<主界面接口>()},
      {"Top栏接口 (lobby: Top栏, while it exists)", Installed<Top栏接口>()},
      {"战场管理接口 (battle: 战场管理, during a battle)", Installed<战场管理接口>()},
  };
  for (const auto& [name, installed] : waiting) EXPECT_FALSE(installed()) << name;
  EXPECT_EQ(战场管理接口::临时Instance(), nullptr) << "no battle runs";
}

// The whole game links every layer: no two component classes may answer to
// one template name, unless one is declared the real one replacing a lower
// layer's stand-in.
TEST_F(游戏装配Test, NoTwoComponentsShareATemplateName) {
  EXPECT_TRUE(eng::ComponentRegistry::Global().clashes().empty())
      << testing::PrintToString(eng::ComponentRegistry::Global().clashes());
  // Two classes with one name are accepted only when the real one is marked as a replacement, so
  // the mark is checked for both known pairs.
  for (const char* name : {"AssetBundle隐藏动效慢慢加载", "动态加载Window组件"})
    EXPECT_TRUE(eng::ComponentRegistry::Global().Find(name)->replaces) << name;
}

// Lower layers look the stand-ins up by their own class: what a template
// makes under the replaced name must still be one, with the fields the
// templates name.
TEST_F(游戏装配Test, ARealComponentIsTheStandInItReplaces) {
  const auto* lazy = eng::ComponentRegistry::Global().Find("AssetBundle隐藏动效慢慢加载");
  ASSERT_NE(lazy, nullptr);
  // The component is made through the registry, the way a template makes it, and not by naming the
  // class, so the test sees whichever class won the name.
  std::unique_ptr<eng::Component> made = lazy->create();
  auto* asStandIn = dynamic_cast<::AssetBundle隐藏动效慢慢加载*>(made.get());
  ASSERT_NE(asStandIn, nullptr);
  std::string err;
  ASSERT_TRUE(lazy->configure(*made, eng::Json{{"bundlename", "liefeng"}, {"assetname", "裂缝"}}, err)) << err;
  EXPECT_EQ(asStandIn->bundlename, "liefeng");
  EXPECT_EQ(asStandIn->assetname, "裂缝");

  const auto* window = eng::ComponentRegistry::Global().Find("动态加载Window组件");
  ASSERT_NE(window, nullptr);
  // The temporary component lives until the end of this whole expression, so the raw pointer is
  // still valid during the cast.
  EXPECT_NE(dynamic_cast<::动态加载Window组件*>(window->create().get()), nullptr);
}

// The locked button's "通关" toast names the level from the shipped level
// table, not "敬请期待！".
class 游戏装配ButtonTest : public test::整机<test::ButtonTest> {
 protected:
  void SetUp() override {
    整机::SetUp();
    ASSERT_TRUE(游戏装配::启动());
    // The level name has a translation of its own, so the toast takes two steps: 第1章:东海龙宫 becomes
    // 东海龙宫, which then fills {0} in the translated sentence.
    Translations({{"通关{0}解锁", "通关{0}后解锁"}, {"第1章:东海龙宫", "东海龙宫"}, {"敬请期待！", "敬请期待！"}});
  }
};

// Follows the level name through three layers: the button asks the seam, the level table answers
// for 11, and the text is translated before it reaches the toast.
TEST_F(游戏装配ButtonTest, ALevelLockNamesTheLevelOfTheShippedTable) {
  auto* b = MakeButton<M0::GameButtonUnLock>();
  b->Condition = M0::UnLockCondition::通关;
  b->Param = 11;
  b->Setup();
  EXPECT_FALSE(b->b);
  b->OnClick未解锁提示();
  EXPECT_EQ(ToastText(), "通关东海龙宫后解锁");
  // Moves the same button to 9, the number that the seam test above shows to have no level name,
  // so the general text must appear instead.
  b->Setup(9);
  b->OnClick未解锁提示();
  EXPECT_EQ(ToastText(), "敬请期待！") << "a key no level row has";
}

}  // namespace
