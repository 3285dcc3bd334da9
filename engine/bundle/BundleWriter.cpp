/*
 * Collects checked assets and lays them out as one bundle: header, JSON manifest, then the asset
 * bytes back to back. PackFolder drives this for a folder: it gathers and sorts the files, has
 * ClassifyFile turn each path into an asset name and type, passes the contents to AddAsset and
 * ends with Build. Items keep the order they were added in, and Build relies on that order twice,
 * for the offsets in the manifest and for the bytes themselves. Failures return false or nullopt
 * with the reason in the error string.
 */
#include "engine/bundle/BundleWriter.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/bundle/Crc32.h"
#include "engine/bundle/SafeName.h"
#include "engine/net/ImageDecode.h"

namespace eng {

namespace {

// Shifting keeps the byte order independent of the machine: 0x01020304 goes out as 04 03 02 01.
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

bool IsUtf8(std::span<const uint8_t> s) {
  size_t i = 0;
  while (i < s.size()) {
    uint8_t c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    // n counts the bytes that follow the lead byte; cp starts with the lead byte's payload bits.
    size_t n;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
      n = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3, cp = c & 0x07;
    } else {
      // A continuation byte with no lead before it, or a byte from 0xF8 up.
      return false;
    }
    // The lead byte and n more must fit in what is left, or the loop below would read past the
    // end. A final lone 0xC3 leaves 1 byte, and 1 <= 1 refuses it.
    if (s.size() - i <= n) return false;
    for (size_t k = 1; k <= n; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      // For C3 A9, cp goes from 3 to (3 << 6) | 0x29 = 0xE9. For the overlong C0 AF it ends at
      // 0x2F, below the 0x80 that two bytes must reach.
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n + 1;
  }
  return true;
}

// The string must be longer than the suffix, so cutting the suffix off never leaves an empty name:
// "a.png" matches ".png", but ".png" alone does not.
bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

BundleWriter::BundleWriter(std::string name, int64_t version) : name_(std::move(name)), version_(version) {}

// Adding the same dependency again succeeds and changes nothing, so the manifest lists it once, in
// first-added order.
bool BundleWriter::AddDependency(const std::string& bundle, std::string& error) {
  // The comma operator sets the message first and then yields the false that is returned; the same
  // form is used throughout.
  if (!IsSafeName(bundle)) return error = "invalid dependency name \"" + bundle + "\"", false;
  if (bundle == name_) return error = "a bundle cannot depend on itself", false;
  if (std::find(dependencies_.begin(), dependencies_.end(), bundle) == dependencies_.end())
    dependencies_.push_back(bundle);
  return true;
}

bool BundleWriter::AddAsset(const std::string& asset, AssetType type, std::string_view bytes, std::string& error) {
  return AddAsset(asset, type, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                  error);
}

// Nothing is stored until the name and the content have passed, so a refused asset leaves the
// writer as it was.
bool BundleWriter::AddAsset(const std::string& asset, AssetType type, std::span<const uint8_t> bytes,
                            std::string& error) {
  if (!IsSafeAssetName(asset)) return error = "invalid asset name \"" + asset + "\"", false;
  for (const auto& it : items_)
    if (it.name == asset) return error = "duplicate asset name \"" + asset + "\"", false;
  switch (type) {
    case AssetType::Sprite: {
      // The length test comes before the indexing, which would otherwise read past a short input.
      // The two signature bytes tie the image to PNG, whatever else PeekImageSize can measure.
      auto size = PeekImageSize(bytes);
      if (!size || bytes.size() < 8 || bytes[0] != 0x89 || bytes[1] != 'P')
        return error = asset + ": a sprite must be a PNG image", false;
      break;
    }
    case AssetType::Skeleton:
    case AssetType::Template:
    case AssetType::Table: {
      std::string why;
      if (!ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why))
        return error = asset + ": invalid JSON: " + why, false;
      break;
    }
    case AssetType::Text:
      if (!IsUtf8(bytes)) return error = asset + ": text is not UTF-8", false;
      break;
    case AssetType::Bytes:
      break;
  }
  // The bytes are copied, so the caller may release its buffer once this returns.
  items_.push_back({asset, type, std::vector<uint8_t>(bytes.begin(), bytes.end())});
  return true;
}

// Leaves the writer unchanged, so more assets can be added afterwards and the bundle built again.
std::optional<std::vector<uint8_t>> BundleWriter::Build(std::string& error) const {
  // The constructor has no way to report a bad name or version, so both are checked here.
  if (!IsSafeName(name_)) return error = "invalid bundle name \"" + name_ + "\"", std::nullopt;
  if (version_ < 0) return error = "version must not be negative", std::nullopt;
  Json manifest = Json::object();
  manifest["name"] = name_;
  manifest["version"] = version_;
  manifest["dependencies"] = dependencies_;
  Json assets = Json::array();
  // Offsets count from the first asset byte, not from the start of the bundle: assets of 10 and 5
  // bytes get offsets 0 and 10, and offset ends as the total, 15, used for the reserve below.
  uint64_t offset = 0;
  for (const auto& it : items_) {
    assets.push_back({{"name", it.name},
                      {"type", AssetTypeName(it.type)},
                      {"offset", offset},
                      {"size", static_cast<uint64_t>(it.bytes.size())},
                      {"crc32", Crc32(it.bytes)}});
    offset += it.bytes.size();
  }
  manifest["assets"] = std::move(assets);
  std::string text = DumpJson(manifest);
  if (text.size() > kMaxManifestBytes) return error = "manifest too large", std::nullopt;

  std::vector<uint8_t> out;
  out.reserve(kBundleHeaderSize + text.size() + offset);
  // Byte by byte: g++ 12 under link-time optimisation takes a range insert
  // into the empty vector for an overflow (-Wstringop-overflow).
  for (char c : kBundleMagic) out.push_back(static_cast<uint8_t>(c));
  PutLe32(out, kBundleFormatVersion);
  PutLe32(out, static_cast<uint32_t>(text.size()));
  std::span<const uint8_t> textBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // This checksum covers the manifest text only; each asset has its own in the manifest.
  PutLe32(out, Crc32(textBytes));
  out.insert(out.end(), textBytes.begin(), textBytes.end());
  // Must walk the items in the same order as the manifest loop, or the offsets would point at the
  // wrong bytes.
  for (const auto& it : items_) out.insert(out.end(), it.bytes.begin(), it.bytes.end());
  return out;
}

std::optional<PackedFile> ClassifyFile(const std::filesystem::path& relativePath, std::string& error) {
  // Folders do not become part of the asset name: "ui/hero.png" gives "hero".
  std::string file = relativePath.filename().string();
  auto first = relativePath.begin();
  // The first path component must be "tables" with something after it, so a plain file called
  // "tables" does not count, while "tables/sub/levels.json" does.
  bool inTables = first != relativePath.end() && *first == "tables" && std::next(first) != relativePath.end();
  struct Rule {
    std::string_view suffix;
    AssetType type;
  };
  static constexpr Rule kRules[] = {
      {".skel.json", AssetType::Skeleton}, {".tmpl.json", AssetType::Template}, {".table.json", AssetType::Table},
      {".png", AssetType::Sprite},         {".txt", AssetType::Text},
  };
  // Without a matching rule the file stays raw bytes under its whole name.
  PackedFile out{file, AssetType::Bytes};
  bool matched = false;
  for (const auto& r : kRules)
    if (EndsWith(file, r.suffix)) {
      out = {file.substr(0, file.size() - r.suffix.size()), r.type};
      matched = true;
      break;
    }
  // The rules above win even inside tables/: "tables/boss.skel.json" is still a skeleton, and
  // "tables/levels.table.json" gives "levels", not "levels.table".
  if (!matched && inTables && EndsWith(file, ".json")) out = {file.substr(0, file.size() - 5), AssetType::Table};
  if (!IsSafeAssetName(out.asset)) {
    error = relativePath.string() + ": asset name \"" + out.asset + "\" may only use letters, digits, _ . - (at most " +
            std::to_string(kMaxSafeNameLength) + " characters, no \"..\")";
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<uint8_t>> PackFolder(const std::filesystem::path& folder, const PackOptions& options,
                                               std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return error = folder.string() + " is not a folder", std::nullopt;
  BundleWriter writer(options.name, options.version);
  // Build would refuse this name too, but only after the whole folder had been read.
  if (!IsSafeName(options.name)) return error = "invalid bundle name \"" + options.name + "\"", std::nullopt;
  for (const auto& d : options.dependencies)
    if (!writer.AddDependency(d, error)) return std::nullopt;

  std::vector<fs::path> files;
  fs::recursive_directory_iterator it(folder, ec), end;
  if (ec) return error = folder.string() + ": " + ec.message(), std::nullopt;
  for (; it != end; it.increment(ec)) {
    if (ec) return error = folder.string() + ": " + ec.message(), std::nullopt;
    const fs::path& p = it->path();
    if (p.filename().string().starts_with('.')) {
      // Without this the next increment would descend into the hidden folder and pack its files.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    // Must come before the directory test, which follows links: a link to a folder would otherwise
    // be passed over silently.
    if (it->is_symlink(ec)) return error = p.string() + ": symbolic links are not packed", std::nullopt;
    if (it->is_directory(ec)) continue;
    if (!it->is_regular_file(ec)) return error = p.string() + ": not a regular file", std::nullopt;
    files.push_back(fs::relative(p, folder, ec));
  }
  // A failed increment makes the iterator equal to end, so the loop stops with ec set and an
  // incomplete list, which must not be packed.
  if (ec) return error = folder.string() + ": " + ec.message(), std::nullopt;
  // Directory iteration has no defined order; sorting gives the assets the same order on each run.
  std::sort(files.begin(), files.end());

  // Remembers which file gave each asset name, so a clash such as "hero.png" and "ui/hero.txt" can
  // name both files; AddAsset would know only the name.
  std::map<std::string, fs::path> seen;
  for (const auto& rel : files) {
    auto packed = ClassifyFile(rel, error);
    if (!packed) return std::nullopt;
    if (auto [pos, fresh] = seen.emplace(packed->asset, rel); !fresh)
      return error = rel.string() + " and " + pos->second.string() + " both give the asset name \"" +
                     packed->asset + "\"",
             std::nullopt;
    std::ifstream in(folder / rel, std::ios::binary);
    if (!in) return error = rel.string() + ": cannot read", std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return error = rel.string() + ": cannot read", std::nullopt;
    if (!writer.AddAsset(packed->asset, packed->type, bytes, error)) {
      error = rel.string() + ": " + error;
      return std::nullopt;
    }
  }
  return writer.Build(error);
}

}  // namespace eng
