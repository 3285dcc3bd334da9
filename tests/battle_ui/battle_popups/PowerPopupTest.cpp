/*
 * Checks the popup that shows an arrow when the player's Light rises or falls. The fixture
 * installs a recorder behind 战斗力提示接口 before the battle opens, so task reports land in the
 * fixture's tasks list. Both tests open the popup first, which notes the starting value, then
 * change Light and call 比较战斗力 to have the two compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle_ui/battle_popups/战斗力提示.h"
#include "battle_ui/battle_ui层.h"
#include "battle_ui/neighbours/战斗力提示接口.h"
#include "core/boot/Boot.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Seam.h"
#include "engine/ui/Image.h"
#include "player/User.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "ui/ui层.h"

namespace {

struct 记下任务 : 战斗力提示接口 {
  std::vector<std::pair<int, int>>* tasks = nullptr;
  void 更新任务进度(int type, int value) override { tasks->push_back({type, value}); }
};

class PowerPopupTest : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    auto s = std::make_unique<记下任务>();
    s->tasks = &tasks;
    // The list pointer is set before this move, as s is empty afterwards.
    reg = eng::Seam<战斗力提示接口>::Install(std::move(s));
    Battle();
  }
  战斗力提示* Open() {
    M1::Window管理器::Instance()->OpenWindow("战斗力提示");
    return M1::Window管理器::Instance()->getWindow<战斗力提示>("战斗力提示");
  }
  // A missing image gives -1, which matches neither the 1 nor the 0 the tests expect.
  static float Alpha(eng::Image* i) { return i ? i->color().a : -1; }
  std::vector<std::pair<int, int>> tasks;
  // Declared after tasks, hence destroyed before the list the recorder points into.
  eng::Seam<战斗力提示接口>::Registration reg;
};

TEST_F(PowerPopupTest, OpeningOnlyNotesThePowerThenARiseAndAFallShowTheirArrows) {
  战斗力提示* p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->gameObject()->activeSelf()) << "opening shows nothing";
  p->比较战斗力();
  EXPECT_FALSE(p->gameObject()->activeSelf()) << "no change, nothing shown";
  User::Instance().Light += 1;
  p->比较战斗力();
  EXPECT_TRUE(p->gameObject()->activeSelf());
  EXPECT_EQ(Alpha(p->上升.Get(p)), 1.f);
  EXPECT_EQ(Alpha(p->下降.Get(p)), 0.f);
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].first, 10016);
  User::Instance().Light -= 1;
  p->比较战斗力();
  EXPECT_EQ(Alpha(p->上升.Get(p)), 0.f);
  EXPECT_EQ(Alpha(p->下降.Get(p)), 1.f);
  EXPECT_EQ(tasks.size(), 1u) << "a fall reports no power task";
}

TEST_F(PowerPopupTest, ItClosesAfterItsTimeOfRealTimeEvenWhileThePlayIsPaused) {
  战斗力提示* p = Open();
  M0::Boot::Instance()->SetTime0("测试", 0);
  User::Instance().Light += 1;
  p->比较战斗力();
  Frames(60);
  EXPECT_TRUE(p->gameObject()->activeSelf()) << "1 s in";
  // At 60 frames a second this makes 100 frames, about 1.67 s, so the popup must close between 1 s
  // and then.
  Frames(40);
  EXPECT_FALSE(p->gameObject()->activeSelf());
}

}  // namespace
