/*
 * Checks how BundleManifest reads bundle dependencies from JSON, from a manifest asset or from
 * loaded bundles, and turns them into a load order. The tests compare exact orders and exact cycle
 * texts, then confirm that malformed, too deep or too long input ends in an error message.
 */
#include <gtest/gtest.h>

#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::BundleManifest;
using Names = std::vector<std::string>;

// For input that should be valid. A failure is recorded but the test goes on with an empty
// manifest.
BundleManifest Parse(const std::string& text) {
  std::string error;
  auto m = BundleManifest::Parse(text, error);
  EXPECT_TRUE(m) << error;
  return m ? *m : BundleManifest{};
}

class BundleManifestTest : public test::EngineTest {};

TEST_F(BundleManifestTest, LoadOrderPutsEveryDependencyFirstAndOnce) {
  // heroes needs fx and common; fx needs common and shaders; shaders is not
  // listed itself.
  BundleManifest m = Parse(R"({"bundles": {
      "heroes": ["fx", "common"], "fx": ["common", "shaders"], "common": [], "ui": ["common"]}})");
  struct Case {
    const char* bundle;
    Names order;
  };
  // For heroes the walk enters fx first, which brings in common, shaders and then fx; the later
  // mention of common adds nothing. The requested bundle is not part of its own order, and an
  // unknown name gives an empty order, not an error.
  const Case cases[] = {
      {"heroes", {"common", "shaders", "fx"}},
      {"fx", {"common", "shaders"}},
      {"ui", {"common"}},
      {"common", {}},
      {"unknown", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bundle);
    std::string error;
    auto order = m.LoadOrder(c.bundle, error);
    ASSERT_TRUE(order) << error;
    EXPECT_EQ(*order, c.order);
  }
  std::string error;
  // Unlike LoadOrder, this includes every listed bundle itself, each after its dependencies.
  auto all = m.LoadOrderAll(error);
  ASSERT_TRUE(all);
  EXPECT_EQ(*all, (Names{"common", "shaders", "fx", "heroes", "ui"}));
  EXPECT_EQ(m.FindCycle(), std::nullopt);
  EXPECT_EQ(m.DirectDependencies("heroes"), (Names{"fx", "common"}));
}

TEST_F(BundleManifestTest, CyclesAreDetectedAndNamed) {
  struct Case {
    const char* text;
    const char* bundle;
    const char* cycle;
  };
  // The second case starts at a, but a is only the way into the loop, so the text names b and c
  // alone.
  const Case cases[] = {
      {R"({"bundles": {"a": ["b"], "b": ["c"], "c": ["a"]}})", "a", "a -> b -> c -> a"},
      {R"({"bundles": {"a": ["b"], "b": ["c"], "c": ["b"]}})", "a", "b -> c -> b"},
      {R"({"bundles": {"a": ["a"]}})", "a", "a -> a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BundleManifest m = Parse(c.text);
    std::string error;
    EXPECT_FALSE(m.LoadOrder(c.bundle, error));
    EXPECT_EQ(error, c.cycle);
    EXPECT_EQ(m.FindCycle(), c.cycle);
  }
}

TEST_F(BundleManifestTest, BadManifestsAreRefused) {
  const char* bad[] = {
      R"([])",
      R"({"bundles": []})",
      R"({"bundles": {"a": "b"}})",
      R"({"bundles": {"a": [1]}})",
      R"({"bundles": {"../a": []}})",
      R"({"bundles": {"a": ["x/y"]}})",
      R"({"bundles": {"a": [)",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(BundleManifest::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty());
  }
  // Nested lists would be refused for their type anyway, so the message is checked to make sure
  // the depth limit did it.
  std::string deep = R"({"bundles": {"a": )" + std::string(80, '[') + std::string(80, ']') + "}}";
  std::string error;
  EXPECT_FALSE(BundleManifest::Parse(deep, error));
  EXPECT_NE(error.find("nesting"), std::string::npos) << error;
}

TEST_F(BundleManifestTest, LongChainsAreRefusedNotOverflowed) {
  BundleManifest m;
  std::string error;
  // The chain has 5000 links, each bundle needing the next. A recursive walk without a limit would
  // take one level of stack per link.
  for (int i = 0; i < 5000; ++i) ASSERT_TRUE(m.Add("b" + std::to_string(i), {"b" + std::to_string(i + 1)}, error));
  EXPECT_FALSE(m.LoadOrder("b0", error));
  EXPECT_NE(error.find("longer than"), std::string::npos);
}

TEST_F(BundleManifestTest, ComesFromAManifestBundleOrLoadedBundles) {
  eng::BundleWriter w("StreamingAssets", 1);
  std::string error;
  // The asset name matters: LoadFromBundle looks for it when called without a name.
  ASSERT_TRUE(w.AddAsset("AssetBundleManifest", eng::AssetType::Table,
                         R"({"bundles": {"heroes": ["common"], "common": []}})", error));
  auto bundle = eng::Bundle::LoadFromMemory(*w.Build(error));
  ASSERT_TRUE(bundle);
  auto m = BundleManifest::LoadFromBundle(*bundle);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->LoadOrder("heroes", error), Names{"common"});
  EXPECT_EQ(BundleManifest::Parse(eng::DumpJson(m->ToJson()), error)->AllBundles(), m->AllBundles());

  eng::LogCapture log;
  EXPECT_FALSE(BundleManifest::LoadFromBundle(*bundle, "missing"));
  EXPECT_FALSE(log.Lines().empty());

  eng::BundleWriter a("heroes", 1), b("fx", 1);
  ASSERT_TRUE(a.AddDependency("fx", error) && a.AddDependency("common", error));
  ASSERT_TRUE(b.AddDependency("common", error));
  BundleManifest loaded = BundleManifest::FromBundles(
      {eng::Bundle::LoadFromMemory(*a.Build(error)), eng::Bundle::LoadFromMemory(*b.Build(error))});
  // common was never loaded, yet it comes first, because both bundles name it as a dependency.
  EXPECT_EQ(loaded.LoadOrder("heroes", error), (Names{"common", "fx"}));
}

}  // namespace
