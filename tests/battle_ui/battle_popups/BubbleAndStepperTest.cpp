/*
 * Steps two small animation components through frames and checks their state between steps. The
 * bubble is checked by its scale against a timeline of wait, growth, stay and shrinking that runs
 * on unscaled time. The stepper is checked by the track its skeleton is playing and by curIndex,
 * which its play calls share and advance.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle_ui/battle_popups/冒泡频率.h"
#include "battle_ui/battle_popups/切换武器的动画.h"
#include "core/localization/本地化组件txt.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle_ui/support/BattleUiTest.h"

namespace {

class BubbleAndStepperTest : public test::BattleUiTest {};

TEST_F(BubbleAndStepperTest, ABubbleWaitsGrowsStaysShrinksTakesAnotherTextAndLoopsThroughAPauseUntilHidden) {
  eng::GameObject* g = eng::GameObject::Create("冒泡");
  g->AddComponent<eng::RectTransform>();
  // Kept inactive until the times, texts and panel path are set, so that the first cycle starts
  // with them when the object is activated.
  g->SetActive(false);
  eng::GameObject* t = eng::GameObject::Create("文字", g);
  t->AddComponent<eng::RectTransform>();
  t->AddComponent<eng::Text>();
  t->AddComponent<ZanvLocalization::本地化组件txt>();
  auto* b = g->AddComponent<冒泡频率>();
  b->间隔时间 = 1;
  // One cycle lasts 1 + 0.5 + 1 + 0.5 = 3 s: growth starts at 1.0, the stay at 1.5 and the
  // shrinking at 2.5. The checks fall at 0.9, 1.6, 2.6 and 3.1 s, each inside one phase.
  b->展开时间 = 0.5f;
  b->冒泡时间 = 1;
  b->随机冒泡 = {"第一句", "第二句"};
  b->冒泡面板.SetPath("文字");
  ctx().time().set_timeScale(0);  // interface time: it bubbles through a pause
  g->SetActive(true);
  auto scale = [g] { return g->transform().localScale().x; };
  EXPECT_FLOAT_EQ(scale(), 0);
  Frames(54);  // 0.9 s: still waiting
  EXPECT_FLOAT_EQ(scale(), 0);
  Frames(42);  // 1.6 s: grown, staying
  EXPECT_NEAR(scale(), 1, 1e-3);
  Frames(60);  // 2.6 s: shrinking
  EXPECT_LT(scale(), 1);
  EXPECT_GT(scale(), 0);
  Frames(30);  // 3.1 s: gone, with a text picked for the next
  EXPECT_NEAR(scale(), 0, 1e-3);
  const std::string picked = b->冒泡面板.Get(b)->词条ID;
  EXPECT_TRUE(picked == "第一句" || picked == "第二句") << picked;
  Frames(60 + 30);  // the next one grows after its wait
  EXPECT_GT(scale(), 0.5f);
  g->SetActive(false);
  // Hidden at about 4.6 s, while the second bubble stays. If it kept running, 60 more frames would
  // reach 5.6 s, past the start of its shrinking at 5.5 s, and the scale would differ.
  const float held = scale();
  Frames(60);
  EXPECT_FLOAT_EQ(scale(), held) << "hidden, it stops";
}

TEST_F(BubbleAndStepperTest, TheAnimationStepperPlaysItsEntriesInTurnAndTheEmptyEntryOnlyClears) {
  eng::GameObject* g = eng::GameObject::Create("动画");
  g->AddComponent<eng::RectTransform>();
  eng::GameObject* s = eng::GameObject::Create("骨骼", g);
  s->AddComponent<eng::RectTransform>();
  auto* sk = s->AddComponent<eng::SkeletonGraphic>();
  sk->skeletonDataAsset = eng::SkeletonData::Load("神兽");
  sk->Initialize(true);
  auto* step = g->AddComponent<切换武器的动画>();
  step->动画2d.SetPath("骨骼");
  step->all动作 = {{"idle", true}, {"attack", false}};
  // Writes the track as the animation's name, with a plus sign when it loops, so one string checks
  // both fields of an entry.
  auto current = [sk] {
    auto e = sk->AnimationState()->GetCurrent(0);
    return e ? e->animationName() + (e->loop() ? "+" : "") : std::string("none");
  };
  // The four calls run in this order on one stepper and share curIndex. With two entries it goes
  // 0, 1, 0, 1, 0, so each row depends on the row before it.
  const struct {
    void (切换武器的动画::*call)();
    const char* plays;
    int next;
  } cases[] = {
      {&切换武器的动画::执行, "idle+", 1},
      {&切换武器的动画::清除执行, "attack", 0},
      {&切换武器的动画::Update0执行, "idle+", 1},
      {&切换武器的动画::清除Update0执行, "attack", 0},
  };
  for (const auto& c : cases) {
    (step->*c.call)();
    EXPECT_EQ(current(), c.plays);
    EXPECT_EQ(step->curIndex, c.next) << "wraps to the start after the last";
  }
  step->社执行();
  auto e = sk->AnimationState()->GetCurrent(0);
  // The track held "attack" before this call, so it has to be cleared. Either no entry at all or
  // the runtime's empty animation counts as cleared.
  EXPECT_TRUE(!e || e->isEmptyAnimation()) << "nothing plays after the empty entry";
  EXPECT_EQ(step->curIndex, 0);
}

}  // namespace
