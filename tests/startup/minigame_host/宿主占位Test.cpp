/*
 * Checks the small holders for the mini-game hosts. One test builds components from a JSON
 * template and follows the SDK instance from creation to destruction, one reads launch options
 * into a plain struct, and one opens the feed subscription window by name and closes it with its
 * button.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/json/FieldTable.h"
#include "engine/json/Json.h"
#include "engine/ui/UiQuery.h"
#include "startup/minigame_host/微信获取用户信息按钮.h"
#include "startup/minigame_host/抖音SDK.h"
#include "startup/minigame_host/抖音推荐流直出订阅界面.h"
#include "startup/minigame_host/检测数据.h"
#include "tests/startup/support/StartupTest.h"

// The mini-game hosts' holders: what a scene or a template names, and the
// feed-subscription popup a player can open and close.
namespace {

using 启动::抖音SDK;
using 启动::抖音推荐流直出订阅界面;

class 宿主占位Test : public test::StartupTest {
 protected:
  // Builds a template and makes a live object from it. On a bad template it records the reason as
  // a test failure and returns null, so callers check the result before use.
  eng::GameObject* Build(const char* json) {
    std::string why;
    auto tree = eng::Resources::BuildTemplate(eng::Json::parse(json), why);
    EXPECT_TRUE(tree) << why;
    return tree ? eng::GameObject::Instantiate(*tree) : nullptr;
  }
};

TEST_F(宿主占位Test, TemplatesPlaceTheSdkHolderAndTheUserInfoMark) {
  EXPECT_EQ(抖音SDK::Instance(), nullptr) << "a fresh world has none";
  eng::GameObject* g = Build(R"({"name": "SDK", "components": [{"type": "抖音SDK", "fields": {"作弊模式": true}},
                                  {"type": "微信获取用户信息按钮"}]})");
  ASSERT_TRUE(g);
  抖音SDK* sdk = 抖音SDK::Instance();
  // The instance must be the very component the template placed, not a second one made on demand.
  ASSERT_EQ(sdk, g->GetComponent<抖音SDK>());
  EXPECT_TRUE(sdk->作弊模式);
  EXPECT_TRUE(g->GetComponent<微信组件::微信获取用户信息按钮>());
  int ran = 0;
  sdk->抖音流程.AddListener([&ran] { ++ran; });
  sdk->抖音流程.Invoke();
  EXPECT_EQ(ran, 1);
  eng::Destroy(g);
  // Lets a frame pass after Destroy before asking for the instance again.
  Frames(1);
  EXPECT_EQ(抖音SDK::Instance(), nullptr) << "a destroyed holder is not handed out";
}

TEST_F(宿主占位Test, LaunchOptionsReadUnderTheHostsKeys) {
  启动::检测数据 d;
  std::string error;
  // The key "extra" has no field in the struct and must not make the reading fail.
  ASSERT_TRUE(eng::FromJson(eng::Json::parse(R"({"scene": "021036", "launch_from": "homepage",
      "location": "sidebar_card", "query": "a=1", "showFrom": "feed", "subScene": "7", "extra": 3})"),
                            d, &error))
      << error;
  EXPECT_EQ(d.scene, "021036");
  EXPECT_EQ(d.launch_from, "homepage");
  EXPECT_EQ(d.location, "sidebar_card");
  EXPECT_EQ(d.query, "a=1");
  EXPECT_EQ(d.showFrom, "feed");
  EXPECT_EQ(d.subScene, "7");
  // Every value is a text: a number where a text belongs is refused.
  启动::检测数据 bad;
  EXPECT_FALSE(eng::FromJson(eng::Json::parse(R"({"scene": 1104})"), bad));
}

TEST_F(宿主占位Test, TheFeedSubscriptionOpensByNameAndItsButtonClosesIt) {
  // With animations off, two frames are enough for the window to finish opening or closing.
  Animations(false);
  mgr_->OpenWindow(抖音推荐流直出订阅界面::kName);
  Frames(2);
  auto* w = mgr_->getWindow<抖音推荐流直出订阅界面>(抖音推荐流直出订阅界面::kName);
  ASSERT_TRUE(w && w->isOpen);
  EXPECT_EQ(eng::UiQuery::TextOf(eng::UiQuery::Find("抖音推荐流直出订阅界面//标题")), "推荐流订阅");
  ASSERT_TRUE(test::UiDriver::Click("抖音推荐流直出订阅界面//关闭按钮"));
  Frames(2);
  // The window is still read after closing: it is deactivated and kept, not destroyed.
  EXPECT_FALSE(w->isOpen);
  EXPECT_FALSE(w->gameObject()->activeSelf());
}

}  // namespace
