/*
 * Checks how an implementation is installed behind an interface with default answers and taken
 * away again. Install returns a Registration that carries the install: Get answers from the newest
 * one still active and falls back to the base class body when none is left. The tests end
 * registrations by scope, Reset, assignment and a reset Context, then check who answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Seam.h"
#include "tests/support/EngineFixture.h"

namespace {

// A lower layer's question, with its safe answer as the default body.
class 名字问题 {
 public:
  virtual ~名字问题() = default;
  virtual std::string 名字(int) { return "未知"; }
};

class 真名字 : public 名字问题 {
 public:
  explicit 真名字(std::string p) : prefix_(std::move(p)) {}
  std::string 名字(int n) override { return prefix_ + std::to_string(n); }

 private:
  std::string prefix_;
};

using S = eng::Seam<名字问题>;

class SeamTest : public test::EngineTest {};

TEST_F(SeamTest, AnswersTheDefaultUntilInstalledAndAgainAfterTheRegistrationGoes) {
  EXPECT_FALSE(S::Installed());
  EXPECT_EQ(S::Get().名字(3), "未知");
  {
    // Passing a unique_ptr leaves no local object to keep alive, unlike the installs by reference
    // below.
    S::Registration r = S::Install(std::make_unique<真名字>("关卡"));
    EXPECT_TRUE(S::Installed());
    EXPECT_TRUE(r.active());
    EXPECT_EQ(S::Get().名字(3), "关卡3");
  }
  EXPECT_FALSE(S::Installed());
  EXPECT_EQ(S::Get().名字(3), "未知");
}

TEST_F(SeamTest, NewestInstallAnswersAndDroppingItInAnyOrderRestoresTheRest) {
  // Declared before the registrations, so both objects are destroyed after them and outlive their
  // installs.
  真名字 a("a"), b("b");
  S::Registration ra = S::Install(a);
  S::Registration rb = S::Install(b);
  EXPECT_EQ(S::Get().名字(1), "b1");
  ra.Reset();  // the older one goes first: the newer still answers
  EXPECT_EQ(S::Get().名字(1), "b1");
  rb.Reset();
  EXPECT_EQ(S::Get().名字(1), "未知");
}

TEST_F(SeamTest, MovedRegistrationKeepsTheInstallAndUninstallsOnce) {
  真名字 a("a");
  S::Registration outer;
  {
    S::Registration r = S::Install(a);
    outer = std::move(r);
    EXPECT_FALSE(r.active());
  }
  EXPECT_EQ(S::Get().名字(2), "a2");
  // Assigning an empty registration ends the install that outer took over from r.
  outer = S::Registration{};
  EXPECT_EQ(S::Get().名字(2), "未知");
}

TEST_F(SeamTest, AResetWorldStartsEmptyAndAnOldRegistrationDoesNothing) {
  真名字 a("a");
  // Held by pointer so the test can destroy it at a chosen moment, after the reset and after b is
  // installed.
  auto r = std::make_unique<S::Registration>(S::Install(a));
  eng::Context::Reset();
  EXPECT_FALSE(S::Installed());
  EXPECT_FALSE(r->active());
  真名字 b("b");
  S::Registration rb = S::Install(b);
  r.reset();  // must not remove b's install from the new world
  EXPECT_EQ(S::Get().名字(5), "b5");
}

TEST_F(SeamTest, AHeldRegistrationIsNotCarriedByACopyOfItsOwner) {
  // An owner that is copied member by member, as a cloned component is.
  struct 主人 {
    // Must come before reg: members are destroyed in reverse order, so the uninstall runs while
    // answer still exists.
    真名字 answer{"主"};
    S::Held reg;
  };
  auto original = std::make_unique<主人>();
  original->reg = S::Install(original->answer);
  主人 copy = *original;
  EXPECT_FALSE(copy.reg.active());
  EXPECT_TRUE(original->reg.active());
  original.reset();
  EXPECT_FALSE(S::Installed()) << "the original's going uninstalls it; the copy never did";
  copy.reg = S::Install(copy.answer);
  EXPECT_EQ(S::Get().名字(1), "主1");
}

}  // namespace
