#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiQuery.h"
#include "net/同步双端数据界面.h"
#include "tests/lobby/support/LobbyTest.h"
#include "ui/localization/本地化管理器.h"

namespace {

class 同步窗口模板Test : public test::LobbyTest {
 protected:
  static std::string TextOf(BaseWindow* w, const std::string& path) {
    return eng::UiQuery::TextOf(w->gameObject()->FindChild(path));
  }
};

// The shipped window, as a downloaded record opens it: its confirm closes it
// and the player is back on the main screen. Its texts are translated.
TEST_F(同步窗口模板Test, TheShippedWindowsConfirmGoesBackToTheMainScreen) {
  Enter();
  auto* w = mgr_->OpenWindow<同步双端数据界面>();
  ASSERT_TRUE(w);
  Frames(2);
  ASSERT_TRUE(w->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(w, "主体/标题"), "数据同步");
  EXPECT_EQ(TextOf(w, "主体/说明"), "已同步云端存档");
  EXPECT_TRUE(w->确认按钮.Get(w)) << "the confirm control is wired";
  EXPECT_EQ(w->掩码对象(), w->gameObject()->FindChild("遮罩"));
  ASSERT_TRUE(Click(w->确认按钮.Get(w)));
  Frames(3);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_TRUE(Main()->gameObject()->activeSelf());

  ZanvLocalization::本地化管理器::设置当前语言("英文");
  EXPECT_EQ(同步双端数据界面::等待文本(1), "Syncing.. ");
  w->OpenWindow();
  Frames(2);
  EXPECT_EQ(TextOf(w, "主体/标题"), "Save Sync");
  EXPECT_EQ(TextOf(w, "主体/确认同步/确定"), "OK");
}

}  // namespace
