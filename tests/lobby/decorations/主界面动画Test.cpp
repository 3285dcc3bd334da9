/*
 * Builds the main screen's dragon strip by hand on the test canvas and drives its component
 * directly. Strip() supplies the objects the component refers to; the tests then hand it chapter
 * rows or start the attack. Results are read from the returned pair, the state of the wired
 * objects, the captured log and the calls noted for the main screen.
 */
#include <gtest/gtest.h>

#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "lobby/decorations/主界面动画.h"
#include "tests/lobby/support/选择窗口Test.h"

namespace {

class 主界面动画Test : public test::选择窗口Test {
 protected:
  // Skeleton and animator share the head object while the eyes are a sibling of it, so hiding the
  // head leaves the eyes free to show.
  主界面动画* Strip() {
    eng::GameObject* g = eng::GameObject::Create("龙头槽", canvas_);
    g->AddComponent<eng::RectTransform>();
    auto* a = g->AddComponent<主界面动画>();
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* t = eng::GameObject::Create("尾巴" + std::to_string(i), g);
      t->AddComponent<eng::RectTransform>();
      a->收集尾巴.emplace_back(t->AddComponent<eng::Image>());
    }
    eng::GameObject* head = eng::GameObject::Create("龙头", g);
    head->AddComponent<eng::RectTransform>();
    a->龙头动作.Set(head->AddComponent<eng::SkeletonGraphic>());
    a->ani.Set(head->AddComponent<eng::Animator>());
    eng::GameObject* eyes = eng::GameObject::Create("眼睛", g);
    eyes->AddComponent<eng::RectTransform>();
    a->只有眼睛.Set(eyes);
    return a;
  }
};

// The chapter's dragon: its element and feature come back, the tail icons
// take its body pictures; a locked chapter shows the eyes only.
TEST_F(主界面动画Test, ShowsTheChaptersDragonOrOnlyItsEyes) {
  主界面动画* a = Strip();
  关卡Data* row = 关卡配置::Instance()->FindId(1010);
  ASSERT_TRUE(row);
  const 龙Data* dragon = 龙配置::Instance()->GetOneData(row->龙Ids[0]);
  ASSERT_TRUE(dragon);
  auto [element, feature] = a->切换形象(*row, true);
  EXPECT_EQ(element, dragon->属性);
  EXPECT_EQ(feature, dragon->龙特点);
  for (auto& t : a->收集尾巴) EXPECT_FALSE(t.Get(a)->spriteKey().empty()) << "a body picture of the dragon";
  Frames(30);
  a->主界面动画未解锁(*row);
  EXPECT_FALSE(a->ani.Get(a)->gameObject()->activeSelf());
  EXPECT_TRUE(a->只有眼睛.Get(a)->activeSelf());
}

TEST_F(主界面动画Test, ARowWithoutADragonSaysSoAndAnswersTheDefault) {
  主界面动画* a = Strip();
  // A copy of the row, so clearing its dragon ids leaves the shared level table intact for other
  // tests.
  关卡Data row = *关卡配置::Instance()->FindId(1010);
  row.龙Ids.clear();
  eng::LogCapture log;
  auto [element, feature] = a->切换形象(row, true);
  EXPECT_TRUE(log.Contains("请考虑"));
  EXPECT_EQ(element, 属性::普);
  EXPECT_EQ(feature, "");
}

// The attack: the main screen shakes, the head plays slower, then idles at
// its own pace again.
TEST_F(主界面动画Test, TheAttackShakesTheMainScreenAndReturnsToIdle) {
  主界面动画* a = Strip();
  a->龙头攻击();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"震动主界面场景"}));
  EXPECT_FLOAT_EQ(a->龙头动作.Get(a)->timeScale, 0.8f);
  // The pace is 0.8 right after the call and must be back at 1 once this second has passed.
  Seconds(1.f);
  EXPECT_FLOAT_EQ(a->龙头动作.Get(a)->timeScale, 1.f);
}

}  // namespace
