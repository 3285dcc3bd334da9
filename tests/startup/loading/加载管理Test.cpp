#include <gtest/gtest.h>

#include <string>

#include "core/neighbours/startup/转场接口.h"
#include "engine/core/Seam.h"
#include "startup/loading/加载管理.h"
#include "startup/startup层.h"
#include "tests/core/support/CoreTest.h"

// The loading controller's transitions, as the window manager sees them
// through its seam.
namespace {

class 加载管理Test : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    startup层::安装();
  }
  static 转场接口& 转场() { return eng::Seam<转场接口>::Get(); }
};

TEST_F(加载管理Test, EachTransitionHasItsOwnIdAndStartsAfreshFromAGiveUp) {
  加载管理* m = 加载管理::Instance();
  转场().转场1(true);
  EXPECT_TRUE(m->加载中);
  const std::string first = 转场().唯一ID();
  EXPECT_EQ(first.size(), 36u) << "a GUID";
  m->加载进度 = 0.5f;
  m->玩家放弃加载();
  EXPECT_TRUE(转场().放弃加载());
  EXPECT_FALSE(m->加载中) << "giving up ends the loading";

  转场().转场1(true);
  EXPECT_NE(转场().唯一ID(), first);
  EXPECT_FALSE(转场().放弃加载()) << "the next transition starts afresh";
  EXPECT_FLOAT_EQ(m->加载进度, 0.f);
  const std::string second = 转场().唯一ID();
  转场().转场1(false);
  EXPECT_FALSE(m->加载中);
  EXPECT_EQ(转场().唯一ID(), second) << "the id stays until the next transition";
}

}  // namespace
