/*
 * Collects the art bundles the design data asks for and records every bad name as a problem
 * instead of stopping at the first. 读取 walks the tables, then the templates, then the extra list,
 * and all three hand their names to 收集::Add, the one place that fills 美术包. The order matters:
 * versions and dependencies are accepted only for bundles gathered by then, so they come last. The
 * check registered at the end runs the same reading and passes its problems on.
 */
#include "config/content_list/内容清单.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "config/table_format/data_check.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/SafeName.h"

namespace cfg {

namespace fs = std::filesystem;
using eng::Json;

namespace {

// An empty file gives empty text; only a file that cannot be opened gives nullopt.
std::optional<std::string> ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// non-ASCII bytes have where char is signed.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A missing key and a value of another type both give an empty string, which Add passes over
// without a problem.
std::string Str(const Json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const Json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_boolean() && it->get<bool>();
}

struct 收集 {
  内容清单& out;
  const fs::path& data;
  // A set of tables without art (no skeletons folder) is checked for its
  // names only.
  bool 查骨骼 = false;

  // The bundle is lowered before it is checked and stored, so "Abc" and "abc" share one entry. A
  // name that fails a check is reported and left out of 美术包.
  void Add(std::string bundle, const std::string& asset, 内容清单::种类 kind, const std::string& file, int row,
           const std::string& field) {
    if (bundle.empty() || asset.empty()) return;
    bundle = Lower(bundle);
    if (!内容清单::可用包名(bundle)) {
      out.问题.push_back({file, row, field, "bundle name \"" + bundle + "\" may only use a-z 0-9 _ . -"});
      return;
    }
    if (!eng::IsSafeAssetName(asset)) {
      out.问题.push_back({file, row, field, "asset name \"" + asset + "\" is not usable in a bundle"});
      return;
    }
    std::error_code ec;
    if (kind == 内容清单::种类::骨骼 && 查骨骼 &&
        !fs::is_regular_file(data / "skeletons" / (asset + ".json"), ec)) {
      out.问题.push_back({file, row, field, "no skeleton " + asset + " for bundle " + bundle});
      return;
    }
    // emplace keeps the first kind: an asset already entered as a picture stays one if it is asked
    // for again as a skeleton.
    out.美术包[bundle].emplace(asset, kind);
  }
};

// The result refers into tables, or to the static empty array when the table or its "Datas" list
// is absent, so callers can loop without a test. It must not outlive tables.
const Json& Rows(const std::map<std::string, Json>& tables, const std::string& name) {
  static const Json empty = Json::array();
  auto it = tables.find(name);
  if (it == tables.end()) return empty;
  auto d = it->second.find("Datas");
  return d != it->second.end() && d->is_array() ? *d : empty;
}

// What the tables ask of the art-bundle manager, as their loaders do.
void FromTables(const std::map<std::string, Json>& tables, 收集& w) {
  using K = 内容清单::种类;
  auto each = [&](const char* table, auto&& f) {
    const Json& rows = Rows(tables, table);
    const std::string file = std::string("tables/") + table + ".json";
    for (size_t i = 0; i < rows.size(); ++i) f(rows[i], file, static_cast<int>(i));
  };
  each("LoongBodyABModel", [&](const Json& r, const std::string& f, int i) {
    w.Add(Str(r, "ABName"), Str(r, "AssetName"), K::图片, f, i, "ABName");
    w.Add(Str(r, "ABName"), Str(r, "AssetNameWhite"), K::图片, f, i, "ABName");
  });
  each("龙配置", [&](const Json& r, const std::string& f, int i) {
    const std::string bundle = Str(r, "assetbundle");
    // With AB2d, a bundle "abc" has its head and tail icons in "abc2" while the skeleton stays in
    // "abc". The empty test has to be here: an empty name plus "2" would get past Add's own.
    if (Flag(r, "AB2d") && !bundle.empty()) {
      w.Add(bundle + "2", Str(r, "龙头"), K::图片, f, i, "assetbundle");
      w.Add(bundle + "2", Str(r, "龙尾"), K::图片, f, i, "assetbundle");
    }
    w.Add(bundle, Str(r, "assetName"), K::骨骼, f, i, "assetbundle");
  });
  each("关卡配置", [&](const Json& r, const std::string& f, int i) {
    const std::string bg = Str(r, "bgBundle");
    if (bg != "xuedi") w.Add(bg, Str(r, "背景"), K::图片, f, i, "bgBundle");
    // langanBundle only decides whether a railing is asked for; the railing itself is entered
    // under the background's bundle.
    const std::string langan = Str(r, "langanBundle");
    if (!langan.empty() && langan != "xuedi1") w.Add(bg, Str(r, "栏杆"), K::图片, f, i, "bgBundle");
  });
  each("装备配置", [&](const Json& r, const std::string& f, int i) {
    w.Add("zhuanbei", Str(r, "IconGui"), K::图片, f, i, "IconGui");
  });
  each("主角资源配置", [&](const Json& r, const std::string& f, int i) {
    // A hero with a resourcesPath asks nothing of a bundle.
    if (Str(r, "resourcesPath").empty())
      w.Add(Str(r, "assetbundleName"), Str(r, "assetName"), K::骨骼, f, i, "assetbundleName");
  });
}

// Bundle-backed window parts and lazily swapped skeletons in templates.
void FromTemplate(const Json& node, const std::string& file, 收集& w) {
  if (!node.is_object()) return;
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
    for (const Json& c : *comps) {
      const std::string type = Str(c, "type");
      auto f = c.find("fields");
      if (f == c.end() || !f->is_object()) continue;
      // The two component types spell their field names differently, and keys are matched by case.
      // Row -1 is passed because a template has no table rows.
      if (type == "动态加载资源")
        w.Add(Str(*f, "bundleName"), Str(*f, "assetName"), 内容清单::种类::图片, file, -1, "bundleName");
      if (type == "AssetBundle隐藏动效慢慢加载")
        w.Add(Str(*f, "bundlename"), Str(*f, "assetname"), 内容清单::种类::骨骼, file, -1, "bundlename");
    }
  }
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
    for (const Json& k : *kids) FromTemplate(k, file, w);
}

}  // namespace

// Comparing with the lowered copy refuses upper case: "Abc" fails even where IsSafeName accepts
// it.
bool 内容清单::可用包名(const std::string& n) { return eng::IsSafeName(n) && Lower(n) == n; }

内容清单 内容清单::读取(const fs::path& data) {
  内容清单 out;
  std::error_code ec;
  收集 w{out, data};
  // The sample skeleton can stand in for any missing one, so its presence turns the skeleton check
  // off altogether.
  w.查骨骼 = fs::is_directory(data / "skeletons", ec) && !fs::is_regular_file(data / k示例骨骼, ec);

  std::map<std::string, Json> tables;
  if (fs::is_directory(data / "tables", ec))
    for (const auto& f : fs::directory_iterator(data / "tables", ec)) {
      if (f.path().extension() != ".json") continue;
      auto text = ReadText(f.path());
      auto j = text ? eng::ParseJson(*text) : std::nullopt;
      // An unreadable table is the table check's to report.
      if (j) tables.emplace(f.path().stem().string(), std::move(*j));
    }
  FromTables(tables, w);
  if (fs::is_directory(data / "templates", ec))
    for (const auto& f : fs::recursive_directory_iterator(data / "templates", ec)) {
      if (!f.is_regular_file() || f.path().extension() != ".json") continue;
      auto text = ReadText(f.path());
      if (auto j = text ? eng::ParseJson(*text) : std::nullopt)
        FromTemplate(*j, fs::relative(f.path(), data).generic_string(), w);
    }

  // The extra list is optional; without it the result holds just what tables and templates ask
  // for.
  if (!fs::exists(data / k附加清单, ec)) return out;
  std::string why;
  auto text = ReadText(data / k附加清单);
  auto extra = text ? eng::ParseJson(*text, &why) : std::nullopt;
  if (!extra || !extra->is_object()) {
    out.问题.push_back({k附加清单, -1, "", extra ? "expected an object" : text ? why : "cannot be read"});
    return out;
  }
  // An absent section and one of the wrong type both come back as an empty object, so the loops
  // below simply do nothing; only the wrong type is reported.
  auto section = [&](const char* k) {
    auto it = extra->find(k);
    if (it == extra->end()) return Json::object();
    if (!it->is_object()) out.问题.push_back({k附加清单, -1, k, "expected an object"});
    return it->is_object() ? *it : Json::object();
  };
  const Json versions = section("art_versions");
  const Json switches = section("switches");
  const Json depends = section("dependencies");
  const Json art = section("art");
  // Has to run before versions and dependencies are read, since both may name bundles that appear
  // only here.
  for (auto it = art.begin(); it != art.end(); ++it) {
    if (!it.value().is_object()) {
      out.问题.push_back({k附加清单, -1, "art", it.key() + ": expected an object of asset -> kind"});
      continue;
    }
    for (auto a = it.value().begin(); a != it.value().end(); ++a) {
      if (a.value() != "sprite" && a.value() != "skeleton") {
        out.问题.push_back({k附加清单, -1, "art", it.key() + "/" + a.key() + ": kind is \"sprite\" or \"skeleton\""});
        continue;
      }
      w.Add(it.key(), a.key(), a.value() == "skeleton" ? 种类::骨骼 : 种类::图片, k附加清单, -1, "art");
    }
  }
  // Bundle keys are lowered and must be known, while switch names keep their case and are not
  // looked up. A value of 2 is taken, 1.5 is reported.
  auto wholeNumbers = [&](const Json& from, const char* field, std::map<std::string, int>& into, bool bundles) {
    for (auto it = from.begin(); it != from.end(); ++it) {
      if (!it.value().is_number_integer()) {
        out.问题.push_back({k附加清单, -1, field, it.key() + ": expected a whole number"});
      } else if (bundles && !out.美术包.count(Lower(it.key()))) {
        out.问题.push_back({k附加清单, -1, field, "version of unknown bundle " + it.key()});
      } else {
        into[bundles ? Lower(it.key()) : it.key()] = it.value().get<int>();
      }
    }
  };
  wholeNumbers(versions, "art_versions", out.版本, true);
  wholeNumbers(switches, "switches", out.开关, false);
  // Used only to check the dependencies; the lists handed to the caller are kept in out.依赖.
  eng::BundleManifest manifest;
  for (auto it = depends.begin(); it != depends.end(); ++it) {
    const std::string bundle = Lower(it.key());
    if (!out.美术包.count(bundle)) {
      out.问题.push_back({k附加清单, -1, "dependencies", "dependencies of unknown bundle " + it.key()});
      continue;
    }
    std::vector<std::string> deps;
    if (!it.value().is_array()) out.问题.push_back({k附加清单, -1, "dependencies", it.key() + ": expected a list"});
    if (it.value().is_array())
      for (const Json& n : it.value()) {
        // An entry that is not a string becomes the empty name, which Add never stores, so it is
        // reported as unknown with its raw JSON.
        const std::string d = n.is_string() ? Lower(n.get<std::string>()) : std::string();
        if (!out.美术包.count(d)) {
          out.问题.push_back({k附加清单, -1, "dependencies", it.key() + ": unknown bundle " + (n.is_string() ? d : n.dump())});
        } else {
          deps.push_back(d);
        }
      }
    // The manifest must read deps before the next line moves them away.
    if (!manifest.Add(bundle, deps, why)) out.问题.push_back({k附加清单, -1, "dependencies", why});
    out.依赖[bundle] = std::move(deps);
  }
  // Asked only after every entry is in, because a loop can span several: a needs b, b needs a.
  if (auto cycle = manifest.FindCycle())
    out.问题.push_back({k附加清单, -1, "dependencies", "bundle dependencies loop: " + *cycle});
  return out;
}

namespace {

// A data directory with no tables (the translation tables alone) names no art.
const bool k已加入检查 = [] {
  TableCatalog::AddCheck({"content", [](const fs::path& dataDir, std::vector<DataError>& out) {
                            std::error_code ec;
                            if (!fs::is_directory(dataDir / "tables", ec)) return;
                            // The loop binds to a member of the returned list, which keeps the
                            // whole temporary alive while its problems are moved out.
                            for (auto& p : 内容清单::读取(dataDir).问题) out.push_back(std::move(p));
                          }});
  return true;
}();

}  // namespace

}  // namespace cfg
