#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "battle/战场管理.h"
#include "core/boot/Boot.h"
#include "core/persisted_record/设置缓存.h"
#include "lobby/settings/设置界面.h"
#include "net/同步双端数据界面.h"
#include "tests/lobby/support/LobbyNetTest.h"
#include "ui/localization/本地化管理器.h"

namespace {

class 设置界面Test : public test::LobbyNetTest {
 protected:
  设置界面* Open() {
    mgr_->OpenWindow("设置界面");
    Frames(2);
    return mgr_->getWindow<设置界面>("设置界面");
  }
  eng::GameObject* At(设置界面* w, const std::string& path) { return w->gameObject()->FindChild("主体/" + path); }
  std::string TextAt(设置界面* w, const std::string& path) { return eng::UiQuery::TextOf(At(w, path)); }
  static std::string StoredSettings() {
    eng::SettingsStore* s = ctx().settings();
    return s ? s->GetString(设置缓存::缓存Key(), "") : "";
  }
  // A record newer than the device's, as its compact text.
  static std::string NewerRecord(int level, int op) {
    User u = User::Instance();
    u.Level进度1 = level;
    u.Op = op;
    return eng::ToJsonText(ServerUser::GetServerUser(u));
  }
  static ServerGetUser Reply(std::map<std::string, std::string> data) {
    ServerGetUser g;
    g.data.json_data = std::move(data);
    return g;
  }
};

// A slider's value shows as its whole percent (truncated) and is kept as
// given; closing in the lobby writes the settings record and leaves the
// pause stack alone.
TEST_F(设置界面Test, VolumesShowWholePercentAndClosingInTheLobbySavesWithoutPausing) {
  Enter();
  设置界面* w = Open();
  ASSERT_TRUE(w && w->isOpen);
  EXPECT_FALSE(eng::UiQuery::IsActive(At(w, "按钮组"))) << "no battle buttons in the lobby";
  EXPECT_FALSE(eng::UiQuery::IsActive(At(w, "GameProcess")));
  struct Case {
    float v;
    const char* shown;
  };
  for (auto [v, shown] : {Case{0.555f, "55"}, Case{1.f, "100"}, Case{0.f, "0"}, Case{0.019f, "1"}}) {
    SCOPED_TRACE(v);
    w->音乐.Get(w)->set_value(v);
    EXPECT_EQ(TextAt(w, "text音乐"), shown);
    EXPECT_FLOAT_EQ(w->音乐.Get(w)->value(), v);
    EXPECT_FLOAT_EQ(UserHelp::Instance().Get音乐(), v);
    w->音效音量修改(v);
    EXPECT_EQ(TextAt(w, "text音效"), shown);
  }
  w->音乐音量修改(0.555f);
  const auto pausesBefore = M0::Boot::Instance()->time0YuanYin;
  w->CloseWindow();
  EXPECT_EQ(M0::Boot::Instance()->time0YuanYin, pausesBefore);
  EXPECT_NE(StoredSettings().find("0.555"), std::string::npos) << StoredSettings();
  // Reopened, the slider shows the stored value.
  w = Open();
  EXPECT_EQ(TextAt(w, "text音乐"), "55");
  EXPECT_FLOAT_EQ(w->音乐.Get(w)->value(), 0.555f);
}

// The toggles flip their stored flags; the language steps through the
// three languages of the tables and back.
TEST_F(设置界面Test, TogglesFlipTheirFlagsAndTheLanguageCyclesThroughAllThree) {
  Enter();
  设置界面* w = Open();
  const bool vib = UserHelp::Instance().Get震动();
  ASSERT_TRUE(Click(At(w, "单选震动")));
  EXPECT_EQ(UserHelp::Instance().Get震动(), !vib);
  w->提示卡顿();
  EXPECT_TRUE(eng::UiQuery::IsActive(At(w, "提示卡顿Obj")));
  const bool perf = UserHelp::Instance().Get性能();
  ASSERT_TRUE(Click(At(w, "单选性能")));
  EXPECT_EQ(UserHelp::Instance().Get性能(), !perf);
  EXPECT_FALSE(eng::UiQuery::IsActive(At(w, "提示卡顿Obj")));
  ASSERT_EQ(ZanvLocalization::本地化管理器::获取当前语言(), "中文");
  for (const char* lang : {"繁体中文", "英文", "中文"}) {
    ASSERT_TRUE(Click(At(w, "单选多语言")));
    EXPECT_EQ(ZanvLocalization::本地化管理器::获取当前语言(), lang);
    EXPECT_EQ(w->b中文, std::string(lang) == "中文");
  }
  ASSERT_TRUE(Click(At(w, "单选多语言")));
  EXPECT_EQ(TextAt(w, "标题"), "設置");
  ASSERT_TRUE(Click(At(w, "单选多语言")));
  EXPECT_EQ(TextAt(w, "标题"), "Settings");
  EXPECT_EQ(TextAt(w, "单选多语言/语言名"), "English");
}

// The id and the chapter show; in battle the window pauses under its key,
// shows the progress and the battle buttons, and releases the key with the
// battle's speed when it closes.
TEST_F(设置界面Test, InBattleItPausesUnderItsKeyAndReleasesWithTheSpeed) {
  Enter();
  user().唯一ID = "player-7";
  user().Level进度1 = 4;
  设置界面* w = Open();
  EXPECT_EQ(TextAt(w, "信息/OpenId"), "player-7");
  EXPECT_EQ(TextAt(w, "信息/当前数据"), "进度:第4章");
  w->CloseWindow();
  InBattle(1010, 10);
  战场管理::GetInstance()->游戏倍数 = 2;
  ASSERT_TRUE(eng::Seam<战场界面跳转接口>::Get().打开设置界面(true));
  Frames(1);
  EXPECT_TRUE(eng::UiQuery::IsActive(At(w, "按钮组")));
  EXPECT_TRUE(eng::UiQuery::IsActive(At(w, "GameProcess")));
  auto held = [] {
    const auto& keys = M0::Boot::Instance()->time0YuanYin;
    return std::find(keys.begin(), keys.end(), "设置") != keys.end();
  };
  EXPECT_TRUE(held());
  EXPECT_FLOAT_EQ(ctx().time().timeScale(), 0.f);
  w->CloseWindow();
  EXPECT_FALSE(held());
  EXPECT_FLOAT_EQ(ctx().time().timeScale(), 2.f);
  LeaveBattle();
}

// Two presses of the pull restart the waiting display and send one
// request; a newer record replaces the device's and opens the sync window;
// the display runs out without a toast after a success.
TEST_F(设置界面Test, TwoPullsSendOneRequestAndANewerRecordReplacesTheDevices) {
  Enter();
  ASSERT_TRUE(Login());
  const std::string U = NewerRecord(7, user().Op + 50);
  Store(U, eng::ToJsonText(ServerTask::GetServerTask(Task数据::Instance())));
  设置界面* w = Open();
  const int served = game_.requestsServed();
  eng::LogCapture log;
  // Held, so the display is seen while the answer is on its way however
  // fast the loopback server is.
  game_.Hold();
  w->OnClick请求网络();
  w->cur冷却 = 50;
  w->OnClick请求网络();
  EXPECT_FLOAT_EQ(w->cur冷却, 0.f) << "the display starts again";
  Frames(1);
  EXPECT_TRUE(eng::UiQuery::IsActive(At(w, "网络请求中掩码")));
  game_.Release();
  ASSERT_TRUE(RunUntil([&] { return !w->网络请求中; }));
  EXPECT_EQ(game_.requestsServed(), served + 1);
  EXPECT_EQ(user().Level进度1, 7);
  EXPECT_TRUE(w->得到请求);
  EXPECT_FALSE(w->isOpen);
  // The sync-wait window is asked for (its template ships with the launch screens).
  EXPECT_TRUE(log.Contains("-----同步双端数据界面----------"));
}

// Without a player id the pull only runs its display; when it runs out
// without a success it toasts.
TEST_F(设置界面Test, APullWithoutAnIdSendsNothingAndTheDisplayRunsOutWithAToast) {
  Enter();
  user().唯一ID = std::nullopt;
  设置界面* w = Open();
  w->请求冷却 = 1.f;
  const int served = game_.requestsServed();
  w->OnClick请求网络();
  EXPECT_FALSE(w->网络请求中);
  RealSeconds(1.2);
  EXPECT_EQ(game_.requestsServed(), served);
  EXPECT_FALSE(w->虚假请求);
  EXPECT_FALSE(eng::UiQuery::IsActive(At(w, "网络请求中掩码")));
  EXPECT_EQ(TextAt(w, "网络请求中掩码/数据加载中2"), "拉取数据");
  BaseWindow* t = mgr_->getWindow<BaseWindow>("通用提示");
  ASSERT_TRUE(t && t->gameObject()->activeSelf());
  EXPECT_EQ(eng::UiQuery::TextOf(t->gameObject()->FindChild("主体/说明")), "网络延迟，请重试！");
}

// The download's answer: a compact record that fails to parse is read
// again as a full one; a record not newer, an unparsable one or none
// leaves the device's record alone.
TEST_F(设置界面Test, TheDownloadReadsCompactThenFullAndTakesOnlyNewerRecords) {
  Enter();
  设置界面* w = Open();
  user().Level进度1 = 3;
  user().Op = 10;
  server()->ServerOp = server()->ServerOp2 = -1;
  User full = user();
  full.Level进度1 = 9;
  full.Op = 20;
  User older = user();
  older.Level进度1 = 8;
  older.Op = 5;
  struct Case {
    const char* what;
    std::map<std::string, std::string> data;
    int result;
    int level;
  };
  const std::vector<Case> cases{
      {"no U", {{"T", "{}"}}, -1, 3},
      {"neither form", {{"U", "not json"}, {"T", "{}"}}, -1, 3},
      {"older", {{"U", eng::ToJsonText(ServerUser::GetServerUser(older))}}, -1, 3},
      {"a full record", {{"U", eng::ToJsonText(full)}}, 1, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(w->处理下载(Reply(c.data)), c.result);
    EXPECT_EQ(user().Level进度1, c.level);
  }
}

// The white-list control: a listed player gets the developer flag and its
// object shown; a plain player gets neither.
TEST_F(设置界面Test, TheWhiteListControlSetsTheDeveloperFlagOnAndOff) {
  Enter();
  rank_.AddWhite("qarn", "dev-player");
  M0::Boot* boot = M0::Boot::Instance();
  eng::GameObject* holder = eng::GameObject::Create("可以作弊Obj");
  holder->SetActive(false);
  boot->可以作弊Obj = eng::Ref<eng::GameObject>(holder);
  设置界面* w = Open();
  for (auto [id, listed] : {std::pair{"dev-player", true}, std::pair{"someone-else", false}}) {
    SCOPED_TRACE(id);
    user().唯一ID = id;
    ASSERT_TRUE(Click(At(w, "CheckWhith")));
    ASSERT_TRUE(RunUntil([&] { return boot->可以作弊 == listed && holder->activeSelf() == listed; }, 5));
  }
}

// Leaving a dungeon through the settings lands on the newest chapter;
// leaving a normal level lands on that level's chapter.
TEST_F(设置界面Test, LeavingALevelLandsOnItsChapterAndADungeonOnTheNewest) {
  for (auto [id, key, chapter] : {std::tuple{1020, 20, 2}, std::tuple{10000, 10000, 5}}) {
    SCOPED_TRACE(id);
    Enter();
    ClearUpTo(5);
    关卡配置* table = 关卡配置::Instance();
    ASSERT_TRUE(table->FindId(id));
    Common::切换场景("战斗").Forget();
    Frames(60);
    战场管理* b = 战场管理::GetInstance();
    ASSERT_TRUE(b);
    b->Cur关卡Data = table->FindId(id);
    (void)key;
    ASSERT_TRUE(eng::Seam<战场界面跳转接口>::Get().打开设置界面(true));
    设置界面* w = mgr_->getWindow<设置界面>("设置界面");
    ASSERT_TRUE(Click(At(w, "按钮组/返回主界面")));
    Frames(300);
    EXPECT_EQ(Scene(), "主界面");
    ASSERT_TRUE(Main());
    EXPECT_EQ(Main()->cur章节, chapter);
  }
}

}  // namespace
