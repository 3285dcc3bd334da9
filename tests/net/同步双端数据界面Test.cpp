/*
 * Tests the window that holds the game paused while task data syncs and then leads back to the
 * main screen. The fixture builds the window from a JSON template and registers two scenes, while
 * recording doubles take the place of the main screen and the top bar through their seams. Each
 * test loads a scene, opens the window, starts the sync by its button or by calling it directly,
 * and steps frames until the returned task is done. What the doubles recorded then shows which way
 * back was taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "config/level_tables/关卡配置.h"
#include "core/boot/Boot.h"
#include "core/config_registry/Model管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Seam.h"
#include "engine/ui/Button.h"
#include "net/Server.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "net/同步双端数据界面.h"
#include "tests/core/window/WindowFixture.h"

namespace {

// Stand-ins of the main-screen subsystem's windows that record what the
// sync-wait window asks of them.
class 测试主界面 : public BaseWindow, public 主界面接口 {
  ENG_COMPONENT(测试主界面)
 public:
  int 最新次数 = 0;
  // No row in these tests has id -1, so this value means that no jump was asked for.
  int 跳转Id = -1;
  // Follows the object's active state, so a test can hide the main screen with SetActive(false)
  // while the double stays installed.
  bool 显示中() const override { return gameObject()->activeInHierarchy(); }
  void 最新章节() override { ++最新次数; }
  void 跳转章节(const 关卡Data& data) override { 跳转Id = data.Id; }

 protected:
  // Answers while it exists, as the real window does.
  void Awake() override { reg_ = eng::Seam<主界面接口>::Install(*this); }

 private:
  eng::Seam<主界面接口>::Held reg_;
};
ENG_REGISTER_COMPONENT(测试主界面)

class 测试Top栏 : public BaseWindow, public Top栏接口 {
  ENG_COMPONENT(测试Top栏)
 public:
  std::vector<int> 切换;
  void 底部栏切换(int index) override { 切换.push_back(index); }
  std::vector<单选按钮*> 底部栏按钮列表() override { return {}; }

 protected:
  void Awake() override { reg_ = eng::Seam<Top栏接口>::Install(*this); }

 private:
  eng::Seam<Top栏接口>::Held reg_;
};
ENG_REGISTER_COMPONENT(测试Top栏)

class 同步双端数据界面Test : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Animations(false);
    AddWindow("主界面", "测试主界面", 1, false);
    AddWindow("Top栏", "测试Top栏", 4, true);
    eng::Json rect = {{"type", "RectTransform"}, {"fields", {{"sizeDelta", {300, 100}}}}};
    // The path fields are names joined from the window's root, such as 主体/确认同步/确认. They must match
    // the children below, and the tests look parts up by the same paths, so renaming a child means
    // changing all three.
    eng::Json desc = {
        {"name", "同步双端数据界面"},
        {"components",
         {{{"type", "RectTransform"}, {"fields", {{"preset", "StretchAll"}}}},
          {{"type", "同步双端数据界面"},
           {"fields",
            {{"Layer", 5},
             {"is弹窗", true},
             {"主体", "主体"},
             {"确认同步", "主体/确认同步"},
             {"同步进度", "主体/同步进度"},
             {"同步进度Text", "主体/同步进度/文本"},
             {"确认按钮", "主体/确认同步/确认"}}}}}},
        {"children",
         {{{"name", "主体"},
           {"components", {rect}},
           {"children",
            {{{"name", "确认同步"},
              {"components", {rect}},
              {"children", {{{"name", "确认"}, {"components", {rect, {{"type", "Button"}}, {{"type", "Image"}}}}}}}},
             {{"name", "同步进度"},
              {"components", {rect}},
              {"children", {{{"name", "文本"}, {"components", {rect, {{"type", "Text"}}}}}}}}}}}}}};
    data_.AddTemplate("Window/同步双端数据界面", eng::DumpJson(desc));
    for (const char* scene : {"主界面", "战斗"}) {
      // The builder runs when a scene is loaded, so both scenes get their canvases. The list has
      // to include 5, the Layer given to the window above.
      ctx().scenes().Register(scene, [](eng::Scene&) { MakeCanvas({0, 1, 4, 5, 6}); });
    }
    M0::Boot::Instance();
  }

  // A fatal assertion here leaves just this helper, not the calling test, which would go on in the
  // wrong scene with the failure recorded.
  void Load(const std::string& scene) {
    ctx().scenes().LoadSceneAsync(scene);
    Frames(1);
    ASSERT_EQ(ctx().scenes().activeSceneName(), scene);
  }
  同步双端数据界面* Open() { return mgr_->OpenWindow<同步双端数据界面>(); }
  static eng::GameObject* Part(同步双端数据界面* w, const std::string& path) {
    return eng::ui_detail::ResolveNamePath(w->gameObject(), path);
  }
  // Asks done() once more after the loop, so a condition met on the very last frame still counts.
  // The limit keeps a sync that never finishes from hanging the test.
  template <class P>
  static bool RunFramesUntil(P done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
    return done();
  }
  static bool Paused() { return eng::Context::Current().time().timeScale() == 0; }
};

TEST_F(同步双端数据界面Test, OpenPausesUnderItsKeyAndCloseReleasesOnlyThatKey) {
  Load("主界面");
  M0::Boot* boot = M0::Boot::Instance();
  auto* w = Open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(Part(w, "主体/确认同步")->activeSelf());
  EXPECT_FALSE(Part(w, "主体/同步进度")->activeSelf());
  // Takes a second pause under a different key while the window holds its own. Time may run again
  // only when both are released.
  boot->SetTime0("设置", 0);
  w->CloseWindow();
  EXPECT_TRUE(Paused()) << "another key is still held";
  // The window's key is gone from the list and the foreign one is left, so closing did not simply
  // reset the time scale.
  EXPECT_EQ(boot->time0YuanYin, (std::vector<std::string>{"设置"}));
  boot->SetTime0("设置", 1);
  EXPECT_FALSE(Paused());
}

TEST_F(同步双端数据界面Test, WithNoTaskDownloadTheConfirmGoesStraightBackToTheMainScreen) {
  Load("主界面");
  auto* 主 = mgr_->OpenWindow<测试主界面>("主界面");
  ASSERT_TRUE(主);
  auto* w = Open();
  // Goes through the button to cover the wiring of its click; the second half calls the sync
  // directly because it needs the task.
  Part(w, "主体/确认同步/确认")->GetComponent<eng::Button>()->onClick.Invoke();
  EXPECT_FALSE(w->isOpen) << "closed in the same frame";
  EXPECT_EQ(w->同步进度Text.Get(w)->text(), "") << "no waiting text shown";
  EXPECT_FALSE(Paused());
  EXPECT_EQ(主->最新次数, 1);
  auto* top = mgr_->getWindow<测试Top栏>("Top栏");
  ASSERT_TRUE(top) << "the top bar is opened";
  // With the main screen visible, the latest chapter is requested from it directly and no tab is
  // switched.
  EXPECT_TRUE(top->切换.empty());

  // Main screen not shown: the main-screen tab is pressed instead.
  主->gameObject()->SetActive(false);
  w = Open();
  // No download is running and the scene is already right, so the task has to be complete on
  // return, without a frame in between.
  auto t = w->同步数据();
  EXPECT_TRUE(t.IsDone());
  EXPECT_EQ(top->切换, (std::vector<int>{2}));
}

TEST_F(同步双端数据界面Test, ADownloadThatNeverEndsIsGivenFiveSecondsOfRealTime) {
  Load("主界面");
  mgr_->OpenWindow<测试主界面>("主界面");
  // Nothing in this test clears the flag, so the time limit is the one way for the wait to end.
  Server::Instance()->同步任务数据中 = true;
  auto* w = Open();
  auto t = w->同步数据();
  eng::Text* text = w->同步进度Text.Get(w);
  EXPECT_FALSE(Part(w, "主体/确认同步")->activeSelf());
  EXPECT_TRUE(Part(w, "主体/同步进度")->activeSelf());
  // The first sample is taken before any frame has run, the others every 30 frames. The dots go 2,
  // 3, 1, 2, 3, padded with spaces to three places so that the text keeps its length.
  std::vector<std::string> seen{text->text()};
  for (int i = 0; i < 4; ++i) {
    Frames(30);
    seen.push_back(text->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"同步数据中.. ", "同步数据中...", "同步数据中.  ", "同步数据中.. ",
                                             "同步数据中..."}));
  EXPECT_TRUE(Paused()) << "game time stands still, the wait runs on real time";
  // At 60 frames a second the limit falls at frame 300. The samples used 120, so these 178 lead to
  // frame 298, still waiting, and the next four to 302, past the limit. The margin is two frames
  // on either side.
  Frames(5 * 60 - 120 - 2);
  EXPECT_FALSE(t.IsDone());
  Frames(4);
  EXPECT_TRUE(t.IsDone());
  EXPECT_FALSE(w->isOpen);
  EXPECT_FALSE(Paused());
}

TEST_F(同步双端数据界面Test, FromAnotherSceneItSwitchesToTheMainScreenAtTheCurrentChapter) {
  // Chapter 2 has a normal row; beyond the last chapter the last normal
  // row below the dungeon ids is taken.
  auto table = std::make_shared<关卡配置>();
  table->set_name("关卡配置");
  std::vector<关卡配置::行> rows;
  // Chapter 2 must give id 2, since id 3 has another difficulty. Chapter 99 has no row and falls
  // back to id 20: 21 is not normal, and 10001 is normal but lies among the dungeon ids.
  for (auto [id, chapter, difficulty] : {std::tuple{1, 1, "普通"}, std::tuple{2, 2, "普通"}, std::tuple{3, 2, "困难"},
                                         std::tuple{20, 3, "普通"}, std::tuple{21, 3, "噩梦"}, std::tuple{10001, 4, "普通"}}) {
    auto r = std::make_shared<关卡Data>();
    r->Id = id;
    r->章节 = chapter;
    r->难度 = difficulty;
    rows.push_back(r);
  }
  table->设置Datas(rows);
  M1::Model管理器::Instance()->设置表格({table});
  struct Case {
    int chapter;
    int expectedId;
  };
  // Each round loads the battle scene again, because the previous one ended on the main screen and
  // would leave nothing to switch.
  for (Case c : {Case{2, 2}, Case{99, 20}}) {
    SCOPED_TRACE(c.chapter);
    Load("战斗");
    User::Instance().Level进度1 = c.chapter;
    auto* w = Open();
    auto t = w->同步数据();
    // The scene change needs frames to finish, so the task is polled here, unlike in the test that
    // starts on the main screen.
    ASSERT_TRUE(RunFramesUntil([&] { return t.IsDone(); }));
    EXPECT_EQ(ctx().scenes().activeSceneName(), "主界面");
    auto* 主 = mgr_->getWindow<测试主界面>("主界面");
    ASSERT_TRUE(主);
    EXPECT_TRUE(主->isOpen);
    EXPECT_EQ(主->跳转Id, c.expectedId);
    EXPECT_FALSE(Paused());
  }
}

}  // namespace
