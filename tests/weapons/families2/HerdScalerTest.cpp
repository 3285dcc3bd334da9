#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"
#include "weapons/families2/兽群释放.h"

namespace {

eng::CanvasScaler* CameraScaler(const std::string& name) {
  auto* g = eng::GameObject::Create(name);
  g->AddComponent<eng::Canvas>()->renderMode = eng::RenderMode::ScreenSpaceCamera;
  return g->AddComponent<eng::CanvasScaler>();
}

class HerdScalerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& s = ctx().scenes();
    s.Register("空", [](eng::Scene&) { eng::GameObject::Create("地面"); });
    s.Register("战斗", [this](eng::Scene&) { inBattle = CameraScaler("战斗画布"); });
    Load("空");
  }
  void Load(const std::string& name) {
    ctx().scenes().LoadSceneAsync(name);
    Frames(1);
  }
  eng::CanvasScaler* inBattle = nullptr;
};

// The herd asks for the scaler at every release: the answer, "none"
// included, holds until the active scene changes.
TEST_F(HerdScalerTest, TheAnswerNoneIncludedHoldsUntilTheActiveSceneChanges) {
  兽群释放::缩放缓存 kept;
  EXPECT_EQ(兽群释放::画布缩放(kept), nullptr);
  CameraScaler("后来的画布");
  EXPECT_EQ(兽群释放::画布缩放(kept), nullptr) << "none holds within the scene";
  EXPECT_EQ(兽群释放::画布缩放(kept), nullptr);
  Load("战斗");
  ASSERT_NE(inBattle, nullptr);
  EXPECT_EQ(兽群释放::画布缩放(kept), inBattle) << "a new scene is searched";

  // A scaler found and then destroyed is searched for again.
  eng::CanvasScaler* other = CameraScaler("另一个画布");
  EXPECT_EQ(兽群释放::画布缩放(kept), inBattle) << "the one found is kept";
  eng::DestroyImmediate(inBattle->gameObject());
  EXPECT_EQ(兽群释放::画布缩放(kept), other);

  // The same scene loaded again is a change too.
  Load("战斗");
  EXPECT_EQ(兽群释放::画布缩放(kept), inBattle);
}

}  // namespace
