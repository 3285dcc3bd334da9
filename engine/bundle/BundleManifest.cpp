/*
 * Keeps the bundle dependency graph and derives load orders from it. FromJson and FromBundles fill
 * deps_ through Add, which checks the names and drops repeats. The orders come from Visit, a
 * depth-first walk that lists a bundle once its dependencies are listed. Add does not look for
 * loops, so one shows up only when an order or FindCycle is asked for. deps_ is sorted by name,
 * which makes LoadOrderAll give the same order however the graph was filled.
 */
#include "engine/bundle/BundleManifest.h"

#include <algorithm>

#include "engine/bundle/SafeName.h"
#include "engine/log/Log.h"

namespace eng {

namespace {
// kUnseen must stay 0, the value state[name] creates for a new name.
enum : int { kUnseen = 0, kOnPath = 1, kDone = 2 };
// Limits how deep Visit recurses.
constexpr size_t kMaxChain = 1000;
}  // namespace

std::optional<BundleManifest> BundleManifest::FromJson(const Json& j, std::string& error) {
  if (!j.is_object()) return error = "manifest is not an object", std::nullopt;
  auto bundles = j.find("bundles");
  if (bundles == j.end() || !bundles->is_object()) return error = "manifest has no \"bundles\" object", std::nullopt;
  BundleManifest m;
  for (auto it = bundles->begin(); it != bundles->end(); ++it) {
    if (!it.value().is_array()) return error = it.key() + ": expected a list of names", std::nullopt;
    std::vector<std::string> deps;
    for (const Json& d : it.value()) {
      if (!d.is_string()) return error = it.key() + ": dependency names must be strings", std::nullopt;
      deps.push_back(d.get<std::string>());
    }
    if (!m.Add(it.key(), deps, error)) return std::nullopt;
  }
  return m;
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text, std::string& error) {
  std::string why;
  auto j = ParseJson(text, &why);
  if (!j) return error = "manifest is not valid JSON: " + why, std::nullopt;
  return FromJson(*j, error);
}

std::optional<BundleManifest> BundleManifest::LoadFromBundle(const Bundle& bundle, std::string_view asset) {
  auto j = bundle.LoadJson(asset);
  if (!j) return std::nullopt;
  std::string error;
  auto m = FromJson(*j, error);
  if (!m) Log::Error("资源包依赖清单无效: " + bundle.name() + "/" + std::string(asset) + ": " + error);
  return m;
}

BundleManifest BundleManifest::FromBundles(const std::vector<BundlePtr>& bundles) {
  BundleManifest m;
  std::string ignored;
  // Loaded bundles' names were checked when they loaded.
  for (const auto& b : bundles)
    if (b) m.Add(b->name(), b->Dependencies(), ignored);
  return m;
}

// Replaces the list of a bundle already present. deps_ is touched only after every name has
// passed, so a failed call changes nothing. A bundle naming itself is accepted here and later
// reported by Visit as "a -> a".
bool BundleManifest::Add(const std::string& bundle, const std::vector<std::string>& dependencies, std::string& error) {
  if (!IsSafeName(bundle)) return error = "invalid bundle name \"" + bundle + "\"", false;
  std::vector<std::string> deps;
  for (const auto& d : dependencies) {
    if (!IsSafeName(d)) return error = bundle + ": invalid dependency name \"" + d + "\"", false;
    if (std::find(deps.begin(), deps.end(), d) == deps.end()) deps.push_back(d);
  }
  deps_[bundle] = std::move(deps);
  return true;
}

std::vector<std::string> BundleManifest::AllBundles() const {
  std::vector<std::string> out;
  for (const auto& [name, deps] : deps_) out.push_back(name);
  return out;
}

bool BundleManifest::Contains(std::string_view bundle) const { return deps_.find(bundle) != deps_.end(); }

std::vector<std::string> BundleManifest::DirectDependencies(std::string_view bundle) const {
  auto it = deps_.find(bundle);
  return it == deps_.end() ? std::vector<std::string>{} : it->second;
}

// With heroes needing common and fx, and fx needing common, out becomes common, fx, heroes: the
// second visit to common finds kDone and adds nothing. After a failure state and stack are left as
// they were, so callers must drop them.
bool BundleManifest::Visit(const std::string& name, std::map<std::string, int>& state, std::vector<std::string>& stack,
                           std::vector<std::string>& out, std::string& error) const {
  // Creating further map entries does not invalidate this reference.
  int& s = state[name];
  if (s == kDone) return true;
  if (s == kOnPath) {
    std::string cycle;
    // Starts the text where the loop begins: with x, a, b on the stack and a reached again, it
    // reads "a -> b -> a" and leaves out x.
    auto from = std::find(stack.begin(), stack.end(), name);
    for (auto it = from; it != stack.end(); ++it) cycle += *it + " -> ";
    error = cycle + name;
    return false;
  }
  // The JSON nesting limit does not bound a chain of names; this does.
  if (stack.size() >= kMaxChain) {
    error = "dependency chain longer than " + std::to_string(kMaxChain);
    return false;
  }
  s = kOnPath;
  stack.push_back(name);
  // A name missing from deps_ has no dependencies here, yet still goes into out.
  for (const auto& d : DirectDependencies(name))
    if (!Visit(d, state, stack, out, error)) return false;
  stack.pop_back();
  state[name] = kDone;
  out.push_back(name);
  return true;
}

std::optional<std::vector<std::string>> BundleManifest::LoadOrder(std::string_view bundle, std::string& error) const {
  std::map<std::string, int> state;
  std::vector<std::string> stack, out;
  if (!Visit(std::string(bundle), state, stack, out, error)) return std::nullopt;
  out.pop_back();  // the bundle itself comes last
  return out;
}

std::optional<std::vector<std::string>> BundleManifest::LoadOrderAll(std::string& error) const {
  // Shared by all the walks, so a bundle already listed under an earlier one is not listed again.
  std::map<std::string, int> state;
  std::vector<std::string> stack, out;
  for (const auto& [name, deps] : deps_)
    if (!Visit(name, state, stack, out, error)) return std::nullopt;
  return out;
}

std::optional<std::string> BundleManifest::FindCycle() const {
  std::string error;
  if (LoadOrderAll(error)) return std::nullopt;
  return error;
}

Json BundleManifest::ToJson() const {
  Json bundles = Json::object();
  for (const auto& [name, deps] : deps_) bundles[name] = deps;
  // The inner braces form a key and value pair, giving an object that FromJson can read back.
  return Json{{"bundles", bundles}};
}

}  // namespace eng
