/*
 * Runs the confirm dialog, the toast and the ad cover from their templates and reads back what a
 * player would see: texts, icons, visible buttons, layers and the time scale. SetUp installs
 * translations that differ from their ids, so a translated text can be told from one shown as
 * given. Parts are found by path below the window's body and pressed through simulated pointer
 * input, not by calling handlers. Animations are off in these tests, so opening and closing finish
 * within the call, and only the toast's delay needs frames to run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/boot/Boot.h"
#include "core/dialogs/Base确认界面.h"
#include "core/dialogs/通用提示.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UiQuery.h"
#include "tests/core/window/WindowFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using test::UiDriver;

// The shipped dialog templates, in a scene with their layers.
class StandardDialogsTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Translations({{"确认标题", "确认一下"},
                  {"获得", "获得!"},
                  {"确定", "好的"},
                  {"取消", "算了"},
                  {"金币不足", "金币不够{0}"},
                  {"升级{0}到{1}", "把{0}升到{1}"},
                  {"宝剑", "轩辕剑"}});
    data_.AddTemplate("池测试/奖励框", R"({"name": "奖励框", "components": [{"type": "RectTransform"}]})");
    RecordEvents();
  }

  // Parts by path below the window (its own name holds a "/": the pool
  // names it after its key "Window/Base确认界面").
  eng::GameObject* Part(const std::string& window, const std::string& part) {
    // This lookup does not create windows, so a part of a window not yet made comes back as null
    // instead of building the window as a side effect.
    BaseWindow* w = mgr_->getWindow<BaseWindow>(window);
    return w ? w->gameObject()->FindChild("主体/" + part) : nullptr;
  }
  eng::GameObject* Path(const std::string& part) { return Part("Base确认界面", part); }
  std::string ToastText() { return eng::UiQuery::TextOf(Part("通用提示", "说明")); }
  static std::string Text(eng::GameObject* g) { return eng::UiQuery::TextOf(g); }
  static bool Active(eng::GameObject* g) { return eng::UiQuery::IsActive(g); }
  // A hidden target gives false without any input being sent, so a test fails at its ASSERT
  // instead of pressing whatever lies at that spot. Canvases are updated first because the click
  // point is computed from the laid-out rectangle.
  static bool Click(eng::GameObject* g) {
    if (!Active(g)) return false;
    eng::Canvas::ForceUpdateCanvases();
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    return true;
  }
  Base确认界面* OpenConfirm() { return mgr_->OpenWindow<Base确认界面>(); }
};

TEST_F(StandardDialogsTest, ConfirmShowsOnlyLabelledButtonsAndReportsThePressedIndexAfterClosing) {
  Animations(false);
  Base确认界面* d = OpenConfirm();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->按钮的形象.size(), 4u);
  EXPECT_EQ(d->gameObject()->parent(), Layer(4));
  std::vector<int> pressed;
  bool closedFirst = false;
  // The last list is read in pairs of label and icon path, pair n for button n. Pairs 0 and 1 have
  // no label, so buttons 2 and 3 are the ones shown.
  d->SetUp("确认标题", "花费{0}个,确定吗", [&](int i) {
    pressed.push_back(i);
    // Sampled inside the callback, because after the click the dialog is closed in either order
    // and the check would prove nothing.
    closedFirst = !d->isOpen && !d->gameObject()->activeSelf();
  }, {}, {"", "", "", "", "获得", "", "确定", ""});

  EXPECT_EQ(Text(Path("标题")), "确认一下");
  // This sentence has no entry in the translation table, and its {0} stays in place too, while the
  // title above is looked up.
  EXPECT_EQ(Text(Path("说明")), "花费{0}个,确定吗") << "shown as it is";
  const bool shown[] = {false, false, true, true};
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* b = Path("按钮组/按钮" + std::to_string(i));
    ASSERT_TRUE(b);
    EXPECT_EQ(Active(b), shown[i]) << i;
    EXPECT_FALSE(b->FindChild("图标")->activeSelf()) << "no icon path, no icon";
  }
  EXPECT_EQ(Text(Path("按钮组/按钮2/文字")), "获得!");
  EXPECT_EQ(Text(Path("按钮组/按钮3/文字")), "好的");

  ASSERT_TRUE(Click(Path("按钮组/按钮3")));
  EXPECT_EQ(pressed, std::vector<int>{3});
  EXPECT_TRUE(closedFirst) << "the dialog closes before the callback runs";
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:Base确认界面", "close:Base确认界面"}));
}

TEST_F(StandardDialogsTest, PriceLabelsAreShownAsTheyAreWithTheirIcon) {
  Animations(false);
  eng::Sprites::RegisterPlaceholder("Icons/金币", eng::Color(1, 0.8f, 0, 1), {40, 40});
  Base确认界面* d = OpenConfirm();
  // A trailing label without its icon entry is left out; so are pairs past
  // the last button.
  std::vector<int> pressed;
  // Eleven entries: pairs 0 to 3 reach the four buttons, "a" begins a fifth pair without a button,
  // and "b" has no partner. "120" has no translation and is shown as a price, while 取消 is looked
  // up and reads 算了.
  d->SetUp("确认标题", "", [&](int i) { pressed.push_back(i); }, {},
           {"120", "Icons/金币", "取消", "", "", "Icons/金币", "确定", "", "a", "", "b"});
  EXPECT_EQ(Text(Path("按钮组/按钮0/文字")), "120");
  EXPECT_TRUE(Active(Path("按钮组/按钮0/图标")));
  EXPECT_EQ(eng::UiQuery::SpriteKeyOf(Path("按钮组/按钮0/图标")), "Icons/金币");
  EXPECT_EQ(Text(Path("按钮组/按钮1/文字")), "算了");
  EXPECT_FALSE(Active(Path("按钮组/按钮2"))) << "an icon without a label stays hidden";
  EXPECT_TRUE(Active(Path("按钮组/按钮3")));
  ASSERT_TRUE(Click(Path("按钮组/按钮1")));
  EXPECT_EQ(pressed, std::vector<int>{1}) << "the cancel button reports its own index";
  EXPECT_FALSE(d->isOpen);

  // The dialog is cached, so d stays valid. Buttons 0, 1 and 3 were visible before, which makes
  // this check that a new SetUp hides buttons left from the last one.
  OpenConfirm();
  d->SetUp("确认标题", "", nullptr, {}, {"确定"});
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Active(Path("按钮组/按钮" + std::to_string(i))));
}

TEST_F(StandardDialogsTest, ShownObjectsGoBackToThePoolWhenTheDialogClosesWithoutAPress) {
  Animations(false);
  ResourceHelp* pool = ResourceHelp::Instance();
  std::vector<eng::GameObject*> cells;
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* c = pool->F创建或加载<eng::GameObject>("奖励框", "池测试/奖励框", nullptr, false);
    // Shrunk on purpose, so the scale of 1 checked below shows that SetUp resets it when it takes
    // the cells in.
    c->transform().set_localScale({0.5f, 0.5f});
    cells.push_back(c);
  }
  Base确认界面* d = OpenConfirm();
  int calls = 0;
  d->SetUp("确认标题", "", [&](int) { ++calls; }, cells, {"确定", ""});
  eng::GameObject* node = Path("展示");
  for (eng::GameObject* c : cells) {
    EXPECT_EQ(c->parent(), node);
    EXPECT_EQ(c->transform().localScale(), eng::Vec2(1, 1));
  }
  // The cells still count as handed out while the dialog shows them. Closing must bring this to 0,
  // hide them and move them back under the pool's own object.
  EXPECT_EQ(pool->在外数量("奖励框"), 2);

  d->CloseWindow();
  EXPECT_EQ(calls, 0) << "no button, no callback";
  EXPECT_TRUE(d->cur展示obj.empty());
  EXPECT_EQ(pool->在外数量("奖励框"), 0);
  for (eng::GameObject* c : cells) {
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(c->parent(), pool->gameObject());
  }
}

TEST_F(StandardDialogsTest, ToastClosesAfterOneAndAHalfSecondsOfRealTimeWhilePaused) {
  // With scaled time stopped, the toast can close only if its delay counts real time.
  ctx().time().set_timeScale(0.f);
  Animations(false);
  通用提示* t = 通用提示::Play("确定", 提示类型::成功);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->gameObject()->parent(), Layer(5));
  EXPECT_EQ(ToastText(), "好的");
  // 84 frames, just short of the 1.5 s delay; the 12 frames after it bring the total to 1.6 s.
  Seconds(1.4f);
  EXPECT_TRUE(t->gameObject()->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(t->gameObject()->activeSelf());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:通用提示", "close:通用提示"}));
}

TEST_F(StandardDialogsTest, SecondToastRestartsTheDelay) {
  Animations(false);
  通用提示* t = 通用提示::Play3("第一条", 提示类型::成功);
  // The first delay would end at 1.5 s. The second call at 1.0 s moves the end to 2.5 s, so the
  // toast is still up at 2.4 s and gone at 2.6 s.
  Seconds(1.f);
  EXPECT_EQ(通用提示::Play3("第二条", 提示类型::成功), t) << "one cached toast";
  EXPECT_EQ(ToastText(), "第二条");
  Seconds(1.4f);
  EXPECT_TRUE(t->gameObject()->activeSelf()) << "2.4 s after the first call";
  Seconds(0.2f);
  EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST_F(StandardDialogsTest, ToastMessagesByCall) {
  Animations(false);
  struct Case {
    const char* what;
    std::function<void()> play;
    const char* shown;
  };
  const Case cases[] = {
      {"Play translates", [] { 通用提示::Play("取消", 提示类型::失败); }, "算了"},
      {"Play inserts parameters as they are", [] { 通用提示::Play("升级{0}到{1}", {"宝剑", 5}, 提示类型::剑); },
       "把宝剑升到5"},
      {"Play2 translates the text parameters", [] { 通用提示::Play2("升级{0}到{1}", {"宝剑", 5}, 提示类型::剑); },
       "把轩辕剑升到5"},
      {"Play3 shows braces as they are", [] { 通用提示::Play3("还差{0}个", 提示类型::锁); }, "还差{0}个"},
  };
  // No frames run between the cases, so each call finds the toast of the one before still open and
  // has to replace its text.
  for (const Case& c : cases) {
    c.play();
    EXPECT_EQ(ToastText(), c.shown) << c.what;
  }
}

TEST_F(StandardDialogsTest, ToastIconByKind) {
  Animations(false);
  通用提示* t = 通用提示::Play3("a", 提示类型::金币);
  auto* icon = t->图标.Get(t);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->enabled());
  EXPECT_EQ(icon->spriteKey(), "金币");
  // The same toast is reused, so icon still points at its image and the sprite set by the first
  // call has to disappear.
  通用提示::Play3("b", 提示类型::爱心);
  EXPECT_FALSE(icon->enabled()) << "a kind without a sprite shows no icon";
}

TEST_F(StandardDialogsTest, AdCoverPausesWhileOpenUnlessThePauseWasThereBefore) {
  Animations(false);
  M0::Boot* boot = M0::Boot::Instance();
  auto* cover = mgr_->OpenWindow<广告加载>();
  ASSERT_TRUE(cover);
  EXPECT_FLOAT_EQ(ctx().time().timeScale(), 0.f);
  // The pause is kept as a list of reasons. The cover adds its own and takes it out on closing,
  // and time runs again once the list is empty.
  EXPECT_EQ(boot->time0YuanYin, std::vector<std::string>{"广告"});
  cover->CloseWindow();
  EXPECT_FLOAT_EQ(ctx().time().timeScale(), 1.f);
  EXPECT_TRUE(boot->time0YuanYin.empty());

  // Now another reason is there before the cover opens, so closing the cover must leave both that
  // reason and the stopped time as they were.
  boot->SetTime0("暂停", 0);
  cover->OpenWindow();
  cover->CloseWindow();
  EXPECT_FLOAT_EQ(ctx().time().timeScale(), 0.f) << "still paused";
  EXPECT_EQ(boot->time0YuanYin, std::vector<std::string>{"暂停"});
}

}  // namespace
