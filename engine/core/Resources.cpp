/*
 * Locates the data directory and the built-in content pack, reads texts below the data directory
 * and turns JSON descriptions into detached object trees. Instantiate asks LoadTemplate for a tree
 * and clones it; on a cache miss LoadTemplate reads the text, parses it, builds the tree and keeps
 * it. The two directory choices are shared by the whole process, while the kept trees belong to
 * the current context, so changing the directory leaves trees already built there as they are.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

std::filesystem::path& DataDirRef() {
  static std::filesystem::path dir;
  return dir;
}

// Template trees of the running context, kept detached from every scene.
struct TemplateCache {
  // The transparent comparison lets a string_view be looked up without building a string. Each
  // tree is held by pointer, so the raw pointers LoadTemplate returns stay good as the map grows.
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> trees;
};

// A missing key counts as success and leaves out untouched, so the caller's default stands. [3, 4]
// is read; [3], [1, 2, 3] and [1, "2"] fail with a reason.
bool ReadVec2(const Json& j, const char* key, Vec2& out, std::string& error) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    error = std::string(key) + ": expected [x, y]";
    return false;
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return true;
}

// Fills obj from its description and recurses for the children. It stops at the first error with
// obj partly filled, so a caller must discard the whole tree when it returns false.
bool BuildInto(GameObject* obj, const Json& desc, std::string& error) {
  if (!desc.is_object()) {
    error = "object description must be a JSON object";
    return false;
  }
  // An unknown key is an error, so a misspelled "postion" is reported instead of quietly leaving
  // the default. "name" is allowed but not read here: the caller needed it to create the object.
  for (auto it = desc.begin(); it != desc.end(); ++it) {
    static const char* known[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};
    bool ok = false;
    for (const char* k : known) ok = ok || it.key() == k;
    if (!ok) {
      error = obj->name() + ": unknown key \"" + it.key() + "\"";
      return false;
    }
  }
  if (auto t = desc.find("tag"); t != desc.end()) {
    // The comma expression stores the reason and then yields false as the return value; the checks
    // below use the same form.
    if (!t->is_string()) return error = "tag: expected string", false;
    obj->set_tag(t->get<std::string>());
  }
  if (auto l = desc.find("layer"); l != desc.end()) {
    if (!l->is_number_integer()) return error = "layer: expected integer", false;
    obj->set_layer(l->get<int>());
  }
  Vec2 pos{}, scale{1, 1};
  if (!ReadVec2(desc, "position", pos, error) || !ReadVec2(desc, "scale", scale, error)) return false;
  obj->transform().set_localPosition(pos);
  obj->transform().set_localScale(scale);
  if (auto r = desc.find("rotation"); r != desc.end()) {
    if (!r->is_number()) return error = "rotation: expected number", false;
    obj->transform().set_localRotation(r->get<float>());
  }
  if (auto comps = desc.find("components"); comps != desc.end()) {
    if (!comps->is_array()) return error = "components: expected array", false;
    for (const Json& cd : *comps) {
      if (!cd.is_object() || !cd.contains("type") || !cd["type"].is_string())
        return error = obj->name() + ": component needs a \"type\"", false;
      std::string type = cd["type"].get<std::string>();
      const ComponentRegistry::Entry* entry = ComponentRegistry::Global().Find(type);
      if (!entry) return error = obj->name() + ": unknown component type " + type, false;
      // The component is configured and enabled or disabled while still on its own, so a bad field
      // drops it before obj ever holds it.
      std::unique_ptr<Component> c = entry->create();
      if (auto f = cd.find("fields"); f != cd.end()) {
        std::string why;
        if (!entry->configure(*c, *f, why)) return error = obj->name() + "/" + type + ": " + why, false;
      }
      if (auto en = cd.find("enabled"); en != cd.end()) {
        if (!en->is_boolean()) return error = type + ".enabled: expected boolean", false;
        c->set_enabled(en->get<bool>());
      }
      obj->AddComponentOwned(std::move(c));
    }
  }
  if (auto ch = desc.find("children"); ch != desc.end()) {
    if (!ch->is_array()) return error = "children: expected array", false;
    for (const Json& cd : *ch) {
      // An entry that is not an object still gets a child with the fallback name; the recursive
      // call then rejects it with the proper error.
      std::string name = cd.is_object() && cd.contains("name") && cd["name"].is_string() ? cd["name"].get<std::string>()
                                                                                       : "GameObject";
      GameObject* child = GameObject::Create(name, obj);
      if (!BuildInto(child, cd, error)) return false;
    }
  }
  // Applied last, when the object's components and children are already in place.
  if (auto a = desc.find("active"); a != desc.end()) {
    if (!a->is_boolean()) return error = "active: expected boolean", false;
    obj->SetActive(a->get<bool>());
  }
  return true;
}

}  // namespace

namespace {
struct ContentDirChoice {
  // Tells "nobody chose" from "chosen to be none": when true, an empty dir means there is no
  // content and no search is made.
  bool fixed = false;
  std::optional<std::filesystem::path> dir;
};
ContentDirChoice& ContentDirRef() {
  static ContentDirChoice choice;
  return choice;
}
bool IsPack(const std::filesystem::path& dir) {
  std::error_code ec;
  // An empty dir is ruled out first, since the marker alone would be looked up in the working
  // directory. With the error code, a failed lookup reads as no pack instead of throwing.
  return !dir.empty() && std::filesystem::is_regular_file(dir / Resources::kContentMarker, ec);
}
}  // namespace

void Resources::SetDataDir(const std::filesystem::path& dir) {
  DataDirRef() = dir;
  // Drops an earlier SetContentDir choice, so that call has to come after this one.
  ContentDirRef() = {};
}

void Resources::SetContentDir(std::optional<std::filesystem::path> dir) { ContentDirRef() = {true, std::move(dir)}; }

std::optional<std::filesystem::path> Resources::ContentDir() {
  namespace fs = std::filesystem;
  const ContentDirChoice& choice = ContentDirRef();
  if (choice.fixed) return choice.dir;
  std::error_code ec;
  // Put in canonical form so the parent is the real one and the comparison with the source
  // directory is not misled by spelling: /game/bin/../data becomes /game/data, and /game/content
  // is tried.
  const fs::path data = fs::weakly_canonical(fs::absolute(DataDir(), ec), ec);
  if (data.empty()) return std::nullopt;
  if (fs::path beside = data.parent_path() / "content"; IsPack(beside)) return beside;
  const fs::path source = fs::weakly_canonical(fs::path(DRAGON_SOURCE_DATA_DIR), ec);
  if (data == source && IsPack(DRAGON_BUILD_CONTENT_DIR)) return fs::path(DRAGON_BUILD_CONTENT_DIR);
  return std::nullopt;
}
const std::filesystem::path& Resources::DataDir() { return DataDirRef(); }

std::optional<std::filesystem::path> Resources::Locate(const std::string& flagValue,
                                                        const std::filesystem::path& exeDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!flagValue.empty()) {
    if (fs::is_directory(flagValue, ec)) return fs::absolute(flagValue, ec);
    // A flag that names no directory gives none; the usual places are not tried in its stead.
    return std::nullopt;
  }
  // For an executable in /game/bin this tries /game/bin/data, then /game/data, then the source
  // tree.
  for (const fs::path& p : {exeDir / "data", exeDir.parent_path() / "data", fs::path(DRAGON_SOURCE_DATA_DIR)})
    if (!p.empty() && fs::is_directory(p, ec)) return p;
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view relPath) {
  std::filesystem::path rel{std::string(relPath)};
  if (rel.empty() || rel.is_absolute()) return std::nullopt;
  // Compared part by part: "a..b/c" passes, while "a/../b" is refused although it would stay
  // inside.
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return DataDir() / rel;
}

bool Resources::Exists(std::string_view relPath) {
  auto p = Resolve(relPath);
  std::error_code ec;
  return p && std::filesystem::is_regular_file(*p, ec);
}

std::optional<std::string> Resources::LoadText(std::string_view relPath) {
  auto p = Resolve(relPath);
  if (!p) {
    Log::Error("资源路径无效: " + std::string(relPath));
    return std::nullopt;
  }
  // Binary mode hands the bytes on unchanged, line endings included.
  std::ifstream in(*p, std::ios::binary);
  if (!in) {
    Log::Warning("找不到资源: " + std::string(relPath));
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::unique_ptr<GameObject> Resources::BuildTemplate(const Json& desc, std::string& error) {
  std::string name = desc.is_object() && desc.contains("name") && desc["name"].is_string()
                         ? desc["name"].get<std::string>()
                         : "GameObject";
  auto root = std::make_unique<GameObject>(name);
  if (!BuildInto(root.get(), desc, error)) return nullptr;
  return root;
}

const GameObject* Resources::LoadTemplate(std::string_view path) {
  auto& cache = Context::Current().Service<TemplateCache>();
  // Only successes are kept, so a missing or invalid template is read and logged again on each
  // call.
  if (auto it = cache.trees.find(path); it != cache.trees.end()) return it->second.get();
  std::string rel = "templates/" + std::string(path) + ".json";
  auto text = LoadText(rel);
  if (!text) return nullptr;
  std::string error;
  auto j = ParseJson(*text, &error);
  if (!j) {
    Log::Error("模板解析失败: " + rel + ": " + error);
    return nullptr;
  }
  auto tree = BuildTemplate(*j, error);
  if (!tree) {
    Log::Error("模板无效: " + rel + ": " + error);
    return nullptr;
  }
  const GameObject* raw = tree.get();
  cache.trees.emplace(std::string(path), std::move(tree));
  return raw;
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
  const GameObject* t = LoadTemplate(path);
  return t ? GameObject::Instantiate(*t, parent) : nullptr;
}

}  // namespace eng
