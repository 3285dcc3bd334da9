/*
 * Turns the design data into a servable folder, built in a temporary sibling of the output and
 * renamed into place at the end. PackContent first loads every table and the list of wanted art.
 * The list drives the art bundles and their manifest, and the loaded tables drive the data
 * bundles. Each bundle written also enters its version in one of two JSON lists, which together
 * become the version file. Problems travel as an empty optional plus an error text, and once the
 * temporary folder exists they return through one lambda that deletes it.
 */
#include "tools/content_server/ContentPacker.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "config/content_list/内容清单.h"
#include "engine/bundle/AtomicFile.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/bundle/SafeName.h"
#include "engine/json/Json.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Sprites.h"

namespace content {

namespace fs = std::filesystem;
using eng::Json;

namespace {

// Written into the new folder as the last file before the swap, and looked for in an existing
// output before it may be replaced.
constexpr const char* kMarker = ".content_pack";
// Serves as bundle name, as folder name and as key in the art list, so the manifest lands at
// CDN/StreamingAssets/StreamingAssets.
constexpr const char* kManifest = "StreamingAssets";

// Empty optional when the file cannot be opened; an empty file gives an empty string, so callers
// can tell the two apart.
std::optional<std::string> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<Json> ReadJson(const fs::path& p, std::string& error) {
  auto text = ReadFile(p);
  if (!text) {
    error = p.string() + ": cannot be read";
    return std::nullopt;
  }
  std::string why;
  auto j = eng::ParseJson(*text, &why);
  if (!j) error = p.string() + ": " + why;
  return j;
}

// The art-bundle manager's rule for names that become files and addresses.
bool UsableBundleName(const std::string& n) {
  // Capitals, slashes and spaces fail the character test below, and ".." is refused although
  // single dots are allowed: "ui.shop-1" passes, "ui..shop" does not.
  if (n.empty() || n.size() > 128 || n.find("..") != std::string::npos) return false;
  return std::all_of(n.begin(), n.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
  });
}

// A missing key and a value of another type both give "", so callers need only one test.
std::string Str(const Json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON true counts; 1 or "true" reads as false.
bool Flag(const Json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_boolean() && it->get<bool>();
}

// Returns a reference in every case, so the fallback is a static array that outlives the call and
// loops zero times.
const Json& Rows(const std::map<std::string, Json>& tables, const std::string& name) {
  static const Json empty = Json::array();
  auto it = tables.find(name);
  if (it == tables.end()) return empty;
  auto d = it->second.find("Datas");
  return d != it->second.end() && d->is_array() ? *d : empty;
}

struct Placeholder {
  eng::Color color{0.55f, 0.55f, 0.6f, 1.f};
  eng::Vec2 size{128, 128};
  eng::PlaceholderShape shape = eng::PlaceholderShape::Rounded;
  std::string label;
};

// Only a value that is not an object gives none. Absent fields keep the defaults of Placeholder, a
// size counts only as an array of exactly two numbers, and an unknown shape stays Rounded.
std::optional<Placeholder> ReadPlaceholder(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  Placeholder p;
  eng::ParseHtmlColor(Str(j, "color"), p.color);
  if (auto s = j.find("size"); s != j.end() && s->is_array() && s->size() == 2 && (*s)[0].is_number() &&
                               (*s)[1].is_number())
    p.size = {(*s)[0].get<float>(), (*s)[1].get<float>()};
  const std::string shape = Str(j, "shape");
  if (shape == "rect") p.shape = eng::PlaceholderShape::Rect;
  if (shape == "circle") p.shape = eng::PlaceholderShape::Circle;
  p.label = Str(j, "label");
  return p;
}

// The PNG goes through a scratch file because IMG_SavePNG is given a path. The surface is freed
// before the result is tested, so both outcomes release it.
std::optional<std::string> PngBytes(const Placeholder& p, const fs::path& scratch) {
  SDL_Surface* s = eng::Sprites::DrawPlaceholder(p.color, p.size, p.label, p.shape);
  if (!s) return std::nullopt;
  bool ok = IMG_SavePNG(s, scratch.string().c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) return std::nullopt;
  auto bytes = ReadFile(scratch);
  fs::remove(scratch);
  return bytes;
}

bool WriteBytes(const fs::path& p, std::span<const uint8_t> bytes, std::string& error) {
  std::error_code ec;
  // The result in ec is not looked at; the write that follows decides success and fills error.
  fs::create_directories(p.parent_path(), ec);
  return eng::WriteFileAtomic(p, bytes, error);
}

bool WriteText(const fs::path& p, const std::string& text, std::string& error) {
  return WriteBytes(p, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error);
}

// Walks values at any depth, but not the keys of objects, and collects each non-ASCII character as
// its UTF-8 bytes.
void CollectCharacters(const Json& j, std::set<std::string>& out) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    for (size_t i = 0; i < s.size();) {
      unsigned char c = static_cast<unsigned char>(s[i]);
      // The lead byte gives the length of the sequence: 汉 is E6 B1 89, and E6 & F0 is E0, so three
      // bytes are taken. A sequence cut off by the end of the string is not collected.
      size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
      if (c >= 0x80 && i + len <= s.size()) out.insert(s.substr(i, len));
      i += len;
    }
  } else if (j.is_array() || j.is_object()) {
    for (const auto& e : j) CollectCharacters(e, out);
  }
}

}  // namespace

std::optional<PackReport> PackContent(const PackOptions& options, std::string& error) {
  const fs::path data = options.dataDir;
  std::error_code ec;
  // The comma sets error first and then yields nullopt as the value returned.
  if (!fs::is_directory(data / "tables", ec)) return error = data.string() + " has no tables folder", std::nullopt;

  // Design data.
  std::map<std::string, Json> tables;
  for (const auto& f : fs::directory_iterator(data / "tables", ec)) {
    if (f.path().extension() != ".json") continue;
    auto j = ReadJson(f.path(), error);
    if (!j) return std::nullopt;
    // Keyed by file name without extension; the data bundle step below rebuilds the path from this
    // key.
    tables.emplace(f.path().stem().string(), std::move(*j));
  }
  // What to build: the list --check-data checks, so a name it accepts is
  // one the packer builds.
  const cfg::内容清单 wanted = cfg::内容清单::读取(data);
  if (!wanted.问题.empty()) {
    error = wanted.问题.front().Text();
    return std::nullopt;
  }

  // Placeholders the design data describes, by sprite key.
  std::map<std::string, Placeholder> placeholders;
  if (auto text = ReadFile(data / "sprites" / "placeholders.json"))
    if (auto j = eng::ParseJson(*text); j && j->is_object())
      for (auto it = j->begin(); it != j->end(); ++it)
        if (auto p = ReadPlaceholder(it.value())) placeholders[it.key()] = *p;
  // emplace keeps an entry that is already there, so placeholders.json wins over a table row with
  // the same key, and the first row wins over later ones.
  for (const Json& r : Rows(tables, "占位图片"))
    if (auto p = ReadPlaceholder(r)) placeholders.emplace(Str(r, "key"), *p);
  // May be missing; that becomes an error only when a wanted skeleton has no file of its own.
  std::optional<std::string> sampleSkeleton = ReadFile(data / "skeletons" / "示例.json");

  // Everything is written to a fresh folder next to the output first.
  const fs::path out = fs::absolute(options.out, ec);
  if (fs::exists(out) && !fs::exists(out / kMarker) && !fs::is_empty(out, ec))
    return error = out.string() + " is not empty and was not made by the packer", std::nullopt;
  std::random_device rd;
  // A sibling of the output, so the final rename stays inside one parent folder; the random number
  // keeps runs apart.
  const fs::path work = out.parent_path() / (out.filename().string() + ".packing-" + std::to_string(rd()));
  fs::create_directories(work / "CDN" / kManifest, ec);
  fs::create_directories(work / "AB", ec);
  if (ec) return error = "cannot create " + work.string() + ": " + ec.message(), std::nullopt;
  // From here on, failures return through this lambda, so no half-built folder stays behind.
  auto fail = [&](std::string why) -> std::optional<PackReport> {
    error = std::move(why);
    fs::remove_all(work, ec);
    return std::nullopt;
  };

  PackReport report;
  Json artList = Json::object();
  eng::BundleManifest manifest;
  for (const auto& [bundle, assets] : wanted.美术包) {
    int version = 1;
    if (auto v = wanted.版本.find(bundle); v != wanted.版本.end()) version = v->second;
    eng::BundleWriter writer(bundle, version);
    std::vector<std::string> deps;
    if (auto d = wanted.依赖.find(bundle); d != wanted.依赖.end()) deps = d->second;
    std::string why;
    for (const auto& d : deps)
      if (!writer.AddDependency(d, why)) return fail(bundle + ": " + why);
    // The dependencies go both into the bundle and into the manifest, so the two agree.
    if (!manifest.Add(bundle, deps, why)) return fail(why);
    for (const auto& [asset, kind] : assets) {
      if (kind == cfg::内容清单::种类::图片) {
        // Art is chosen in order: the real PNG, the described placeholder, then a default one
        // labelled with the asset name. Only the last is reported as generated.
        std::optional<std::string> png = ReadFile(data / "sprites" / (asset + ".png"));
        if (!png) {
          auto p = placeholders.find(asset);
          Placeholder ph = p != placeholders.end() ? p->second : Placeholder{};
          if (p == placeholders.end()) {
            ph.label = asset;
            report.generated.push_back(bundle + "/" + asset);
          }
          png = PngBytes(ph, work / "scratch.png");
          if (!png) return fail(bundle + "/" + asset + ": cannot draw the placeholder: " + SDL_GetError());
        }
        if (!writer.AddAsset(asset, eng::AssetType::Sprite, *png, why)) return fail(bundle + ": " + why);
      } else {
        std::optional<std::string> text = ReadFile(data / "skeletons" / (asset + ".json"));
        if (!text) {
          if (!sampleSkeleton) return fail(bundle + "/" + asset + ": no skeleton and no sample skeleton");
          text = sampleSkeleton;
          report.generated.push_back(bundle + "/" + asset);
        }
        if (!writer.AddAsset(asset, eng::AssetType::Skeleton, *text, why)) return fail(bundle + ": " + why);
      }
      ++report.assets;
    }
    auto bytes = writer.Build(why);
    if (!bytes || !WriteBytes(work / "CDN" / bundle, *bytes, why)) return fail(bundle + ": " + why);
    artList[bundle] = version;
    ++report.artBundles;
  }
  // Checked after the loop, when the manifest holds the dependencies of every bundle; a loop may
  // close only with the last one added.
  if (auto cycle = manifest.FindCycle()) return fail("bundle dependencies loop: " + *cycle);
  {
    eng::BundleWriter writer(kManifest, 1);
    std::string why;
    if (!writer.AddAsset(eng::BundleManifest::kDefaultAsset, eng::AssetType::Table, eng::DumpJson(manifest.ToJson()),
                         why))
      return fail(why);
    auto bytes = writer.Build(why);
    if (!bytes || !WriteBytes(work / "CDN" / kManifest / kManifest, *bytes, why)) return fail(why);
    artList[kManifest] = 1;
  }
  for (const auto& [name, value] : wanted.开关) artList[name] = value;

  // Data bundles: one per AbName, holding its tables as shipped.
  std::map<std::pair<std::string, int>, std::vector<std::string>> dataBundles;
  // Groups tables by bundle name and version. Tables that give "shop" version 1 and version 2 form
  // two groups, and the second finds "shop" already in dataList and fails the pack.
  for (const auto& [name, doc] : tables) {
    if (!Flag(doc, "Ab")) continue;
    const std::string bundle = Str(doc, "AbName");
    auto v = doc.find("AbVesion");
    // The name becomes part of a file path below, so it is checked before use.
    if (!UsableBundleName(bundle)) return fail("tables/" + name + ".json: AbName \"" + bundle + "\" is not usable");
    if (v == doc.end() || !v->is_number_integer()) return fail("tables/" + name + ".json: AbVesion missing");
    dataBundles[{bundle, v->get<int>()}].push_back(name);
  }
  Json dataList = Json::object();
  for (const auto& [key, names] : dataBundles) {
    const auto& [bundle, version] = key;
    if (dataList.contains(bundle)) return fail("data bundle " + bundle + " has tables of different versions");
    eng::BundleWriter writer(bundle, version);
    std::string why;
    for (const auto& n : names) {
      // Read again from disk, because dumping the parsed table could change its spacing and number
      // formatting.
      auto text = ReadFile(data / "tables" / (n + ".json"));
      if (!text || !writer.AddAsset(n, eng::AssetType::Table, *text, why)) return fail("tables/" + n + ".json: " + why);
    }
    auto bytes = writer.Build(why);
    // "shop" at version 3 becomes AB/shop_v3.
    if (!bytes || !WriteBytes(work / "AB" / (bundle + "_v" + std::to_string(version)), *bytes, why))
      return fail(bundle + ": " + why);
    dataList[bundle] = version;
    ++report.dataBundles;
  }

  std::string why;
  // The position in the array tells the lists apart: art bundles with the feature switches first,
  // data bundles second.
  if (!WriteText(work / "CDN" / kManifest / "Vesion.json", Json::array({artList, dataList}).dump(1), why))
    return fail(why);
  // A set gives each character once and in byte order, so the same tables give the same text.
  std::set<std::string> chars;
  for (const auto& [n, doc] : tables) CollectCharacters(doc, chars);
  std::string charText;
  for (const auto& c : chars) charText += c;
  if (!WriteText(work / "CDN" / kManifest / "汉字.txt", charText, why)) return fail(why);
  if (!WriteText(work / kMarker, "made by content_pack\n", why)) return fail(why);

  // Swap the new folder in.
  if (fs::exists(out)) fs::remove_all(out, ec);
  if (ec) return fail("cannot replace " + out.string() + ": " + ec.message());
  fs::rename(work, out, ec);
  if (ec) return fail("cannot move the content to " + out.string() + ": " + ec.message());
  return report;
}

}  // namespace content
