/*
 * Covers the path from a JSON description to live objects, and the registry that maps component
 * names to creators. BuildTemplate turns parsed JSON into a dormant template or fills in an error
 * text, and Instantiate clones that template into objects that awake. The path-based calls do the
 * same from files under the data directory. The last test fills local registries to see which of
 * two entries with one name is kept.
 */
#include <gtest/gtest.h>
#include <fstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fixture {

class RewardCell : public eng::Component {
 public:
  ENG_COMPONENT(RewardCell)
  int count = 1;
  std::string icon = "金币";
  int awakeCount = 0;

 protected:
  void Awake() override { ++awakeCount; }
};
// Lists the members that the JSON "fields" object sets by name; awakeCount stays out because it
// only records what happened at run time.
ENG_FIELDS(RewardCell, count, icon)
ENG_REGISTER_COMPONENT(RewardCell)

}  // namespace fixture

class TemplateTest : public test::EngineTest {};

TEST_F(TemplateTest, BuildAndCloneTemplateWithFields) {
  auto desc = eng::ParseJson(R"({
    "name": "奖励框", "layer": 5, "position": [1, 2],
    "components": [{"type": "RewardCell", "fields": {"count": 12, "icon": "钻石"}}],
    "children": [{"name": "Image", "children": [{"name": "Icon", "active": false,
                   "components": [{"type": "RewardCell", "enabled": false}]}]}]
  })");
  ASSERT_TRUE(desc);
  std::string err;
  auto tmpl = eng::Resources::BuildTemplate(*desc, err);
  ASSERT_TRUE(tmpl) << err;
  EXPECT_EQ(tmpl->GetComponent<fixture::RewardCell>()->awakeCount, 0) << "templates never awake";

  auto* a = eng::GameObject::Instantiate(*tmpl);
  auto* b = eng::GameObject::Instantiate(*tmpl);
  auto* cell = a->GetComponent<fixture::RewardCell>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->count, 12);
  EXPECT_EQ(cell->icon, "钻石");
  // The template's own count is 0, so 1 means the clone awoke exactly once.
  EXPECT_EQ(cell->awakeCount, 1);
  EXPECT_EQ(a->layer(), 5);
  cell->count = 99;
  EXPECT_EQ(b->GetComponent<fixture::RewardCell>()->count, 12) << "clones are independent";
  // The path is relative to a, and the lookup reaches Icon even though it is inactive.
  auto* icon = a->FindChild("Image/Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_FALSE(icon->GetComponent<fixture::RewardCell>()->enabled());
}

TEST_F(TemplateTest, BadDescriptionsAreRefusedWithReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Each text is well-formed JSON, so the refusal comes from BuildTemplate; reason is only a
  // fragment that the error must contain.
  const Case cases[] = {
      {R"({"name":"x","components":[{"type":"Nope"}]})", "unknown component type Nope"},
      {R"({"name":"x","components":[{"type":"RewardCell","fields":{"count":"many"}}]})", "count"},
      {R"({"name":"x","colour":1})", "unknown key"},
      {R"({"name":"x","position":[1]})", "position"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(eng::Resources::BuildTemplate(*eng::ParseJson(c.json), err)) << c.json;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

TEST_F(TemplateTest, LoadsByPathFromDataAndRefusesEscapes) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "templates/Window");
  {
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before Instantiate reads it. The name "Window/测试界面" maps to
    // templates/Window/测试界面.json under the data directory.
    std::ofstream(dir / "templates/Window/测试界面.json") << R"({"name":"测试界面","children":[{"name":"Title"}]})";
  }
  eng::Resources::SetDataDir(dir.path());
  auto* w = eng::Resources::Instantiate("Window/测试界面");
  ASSERT_NE(w, nullptr);
  EXPECT_NE(w->FindChild("Title"), nullptr);
  // Loading one path twice must give equal results, not a separate template for each call.
  EXPECT_EQ(eng::Resources::LoadTemplate("Window/测试界面"), eng::Resources::LoadTemplate("Window/测试界面"));
  eng::LogCapture log;
  EXPECT_EQ(eng::Resources::Instantiate("Window/没有"), nullptr);
  EXPECT_FALSE(log.Lines().empty());
  EXPECT_FALSE(eng::Resources::Resolve("../secret"));
  EXPECT_FALSE(eng::Resources::Resolve("/etc/passwd"));
}

}  // namespace

namespace {

class 替身 : public eng::Component {};
class 真身 : public eng::Component {};

// Every entry gets the same name, so any two added to one registry compete. The real flag picks
// which class create builds, which the tests then tell apart with dynamic_cast.
eng::ComponentRegistry::Entry 条目(bool replaces, bool real) {
  eng::ComponentRegistry::Entry e;
  e.name = "加载组件";
  e.replaces = replaces;
  if (real) {
    e.create = [] { return std::unique_ptr<eng::Component>(std::make_unique<真身>()); };
  } else {
    e.create = [] { return std::unique_ptr<eng::Component>(std::make_unique<替身>()); };
  }
  return e;
}

// The later layer's component stands whichever registrar runs first; two
// plain registrations of one name are reported and the first stays.
TEST(ComponentRegistryTest, ReplacingEntryWinsInEitherOrderAndPlainClashesAreReported) {
  for (bool realFirst : {false, true}) {
    eng::ComponentRegistry r;
    if (realFirst) {
      r.Add(条目(true, true));
      r.Add(条目(false, false));
    } else {
      r.Add(条目(false, false));
      r.Add(条目(true, true));
    }
    auto made = r.Find("加载组件")->create();
    EXPECT_NE(dynamic_cast<真身*>(made.get()), nullptr) << realFirst;
    EXPECT_TRUE(r.clashes().empty());
  }
  eng::ComponentRegistry r;
  r.Add(条目(false, false));
  // Neither entry replaces, so order decides: 替身 came first and stays, and the name is listed once
  // as a clash.
  r.Add(条目(false, true));
  auto made = r.Find("加载组件")->create();
  EXPECT_NE(dynamic_cast<替身*>(made.get()), nullptr);
  EXPECT_EQ(r.clashes(), std::vector<std::string>{"加载组件"});
}

}  // namespace
