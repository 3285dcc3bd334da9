#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/Bundle.h"
#include "engine/json/Json.h"

namespace eng {

// The dependency graph of a bundle build, like Unity's AssetBundleManifest.
// Its JSON form, as a manifest bundle carries it in a table or text asset
// (by default named "AssetBundleManifest"):
//   {"bundles": {"heroes": ["common", "fx"], "common": [], "fx": ["common"]}}
// Every name is checked with IsSafeName. A dependency the manifest does not
// list itself counts as a bundle without dependencies.
class BundleManifest {
 public:
  static inline const std::string kDefaultAsset = "AssetBundleManifest";

  static std::optional<BundleManifest> FromJson(const Json& j, std::string& error);
  // Parses outside text with the nesting limit.
  static std::optional<BundleManifest> Parse(std::string_view text, std::string& error);
  // None, logged, when the asset is missing or invalid.
  static std::optional<BundleManifest> LoadFromBundle(const Bundle& bundle, std::string_view asset = kDefaultAsset);
  // The graph the given bundles' own dependency lists make.
  static BundleManifest FromBundles(const std::vector<BundlePtr>& bundles);

  bool Add(const std::string& bundle, const std::vector<std::string>& dependencies, std::string& error);
  std::vector<std::string> AllBundles() const;
  bool Contains(std::string_view bundle) const;
  std::vector<std::string> DirectDependencies(std::string_view bundle) const;

  // Every bundle that must be loaded before this one, direct and indirect,
  // each listed after its own dependencies and once; the bundle itself is
  // not included. None, with the cycle ("a -> b -> a") in error, when the
  // dependencies loop.
  std::optional<std::vector<std::string>> LoadOrder(std::string_view bundle, std::string& error) const;
  // LoadOrder for the whole graph: every bundle after its dependencies.
  std::optional<std::vector<std::string>> LoadOrderAll(std::string& error) const;
  // The first cycle found, as "a -> b -> a"; none when there is none.
  std::optional<std::string> FindCycle() const;

  Json ToJson() const;

 private:
  bool Visit(const std::string& name, std::map<std::string, int>& state, std::vector<std::string>& stack,
             std::vector<std::string>& out, std::string& error) const;

  std::map<std::string, std::vector<std::string>, std::less<>> deps_;
};

}  // namespace eng
