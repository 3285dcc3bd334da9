/*
 * Turns bundle bytes into a checked in-memory container and serves assets out of it. LoadFromFile
 * passes its bytes to LoadFromMemory, which passes them to Parse, where the header, manifest and
 * asset checksums are verified. Parse then moves the buffer into data_, with entries_ holding
 * absolute offsets into it and index_ mapping a name to its place in entries_. The loaders find an
 * entry and copy or decode its slice. Unload empties data_ but keeps the entries, so loaded_ has
 * to be checked before an offset is used, and again after each suspension.
 */
#include "engine/bundle/Bundle.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <unordered_set>

#include "engine/async/Wait.h"
#include "engine/bundle/Crc32.h"
#include "engine/bundle/SafeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

// Larger files are not bundles this game ships; refuse before reading them.
constexpr std::uintmax_t kMaxBundleFileBytes = 1ull << 30;
constexpr size_t kMaxAssets = 100000;

struct TypeName {
  AssetType type;
  const char* name;
};
// Serves both directions of the conversion. A new AssetType needs a row here, or AssetTypeName
// reports it as "bytes" and ParseAssetType cannot return it.
constexpr TypeName kTypeNames[] = {
    {AssetType::Sprite, "sprite"}, {AssetType::Skeleton, "skeleton"}, {AssetType::Template, "template"},
    {AssetType::Table, "table"},   {AssetType::Text, "text"},         {AssetType::Bytes, "bytes"},
};

// Builds the value byte by byte, so neither the host's byte order nor the alignment of p matters:
// 01 02 00 00 gives 1 + 2 * 256 = 513.
uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool ReadSize(const Json& j, const char* key, uint64_t& out) {
  auto it = j.find(key);
  // Refuses negative numbers, fractions and strings; out is then left as it was.
  if (it == j.end() || !it->is_number_unsigned()) return false;
  out = it->get<uint64_t>();
  return true;
}

}  // namespace

const char* AssetTypeName(AssetType type) {
  for (const auto& t : kTypeNames)
    if (t.type == type) return t.name;
  return "bytes";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
  for (const auto& t : kTypeNames)
    if (name == t.name) return t.type;
  return std::nullopt;
}

// The checks build on each other: each size is verified before the bytes it covers are read. The
// comma expressions store the reason in error and return null, which also drops the half-built
// bundle.
BundlePtr Bundle::Parse(std::vector<uint8_t> bytes, std::string& error) {
  if (bytes.size() < kBundleHeaderSize) return error = "too short for a bundle header", nullptr;
  if (std::memcmp(bytes.data(), kBundleMagic, sizeof kBundleMagic) != 0) return error = "not a bundle (bad magic)", nullptr;
  uint32_t format = Le32(&bytes[8]);
  if (format != kBundleFormatVersion) return error = "unsupported bundle format " + std::to_string(format), nullptr;
  uint32_t manifestSize = Le32(&bytes[12]);
  uint32_t manifestCrc = Le32(&bytes[16]);
  if (manifestSize > kMaxManifestBytes) return error = "manifest too large", nullptr;
  // The subtraction cannot wrap, since the header size was checked first. A 100-byte file leaves
  // room for at most 80 manifest bytes.
  if (manifestSize > bytes.size() - kBundleHeaderSize) return error = "truncated manifest", nullptr;
  std::span<const uint8_t> manifestBytes(bytes.data() + kBundleHeaderSize, manifestSize);
  if (Crc32(manifestBytes) != manifestCrc) return error = "manifest checksum mismatch", nullptr;

  std::string why;
  auto manifest = ParseJson(std::string_view(reinterpret_cast<const char*>(manifestBytes.data()), manifestSize), &why);
  if (!manifest) return error = "manifest is not valid JSON: " + why, nullptr;
  const Json& m = *manifest;
  if (!m.is_object()) return error = "manifest is not an object", nullptr;

  auto b = std::make_shared<Bundle>();
  auto name = m.find("name");
  if (name == m.end() || !name->is_string()) return error = "manifest has no name", nullptr;
  b->name_ = name->get<std::string>();
  if (!IsSafeName(b->name_)) return error = "invalid bundle name \"" + b->name_ + "\"", nullptr;
  auto version = m.find("version");
  if (version == m.end() || !version->is_number_integer() || version->get<int64_t>() < 0)
    return error = "manifest has no valid version", nullptr;
  b->version_ = version->get<int64_t>();

  if (auto deps = m.find("dependencies"); deps != m.end()) {
    if (!deps->is_array()) return error = "dependencies: expected an array", nullptr;
    std::unordered_set<std::string> seen;
    for (const Json& d : *deps) {
      if (!d.is_string() || !IsSafeName(d.get<std::string>()))
        return error = "invalid dependency name " + DumpJson(d), nullptr;
      std::string dn = d.get<std::string>();
      if (dn == b->name_) return error = "bundle depends on itself", nullptr;
      // Repeats are dropped and the first position is kept: ["fx", "common", "fx"] becomes fx,
      // common.
      if (seen.insert(dn).second) b->dependencies_.push_back(dn);
    }
  }

  // With a 300-byte manifest the data starts at 320, so an asset at offset 50 is stored with the
  // absolute offset 370.
  const size_t dataStart = kBundleHeaderSize + manifestSize;
  const uint64_t dataSize = bytes.size() - dataStart;
  auto assets = m.find("assets");
  if (assets == m.end() || !assets->is_array()) return error = "manifest has no asset list", nullptr;
  if (assets->size() > kMaxAssets) return error = "too many assets", nullptr;
  for (const Json& a : *assets) {
    if (!a.is_object()) return error = "asset entry is not an object", nullptr;
    auto an = a.find("name");
    if (an == a.end() || !an->is_string()) return error = "asset without a name", nullptr;
    std::string assetName = an->get<std::string>();
    if (!IsSafeAssetName(assetName)) return error = "invalid asset name \"" + assetName + "\"", nullptr;
    if (b->index_.count(assetName)) return error = "duplicate asset " + assetName, nullptr;
    auto at = a.find("type");
    std::optional<AssetType> type = at != a.end() && at->is_string() ? ParseAssetType(at->get<std::string>()) : std::nullopt;
    if (!type) return error = assetName + ": unknown asset type", nullptr;
    // With 100 data bytes, offset 90 and size 11 fail the range check because 11 > 100 - 90, while
    // offset 100 and size 0 pass as an empty asset.
    uint64_t offset = 0, size = 0, crc = 0;
    if (!ReadSize(a, "offset", offset) || !ReadSize(a, "size", size))
      return error = assetName + ": offset and size must be whole numbers", nullptr;
    // offset + size can overflow; compare without adding.
    if (offset > dataSize || size > dataSize - offset) return error = assetName + ": data range past the end", nullptr;
    // crc is read as 64 bits and then limited, so a larger number is refused and not cut down to
    // 32 bits.
    if (!ReadSize(a, "crc32", crc) || crc > std::numeric_limits<uint32_t>::max())
      return error = assetName + ": missing crc32", nullptr;
    size_t abs = dataStart + static_cast<size_t>(offset);
    if (Crc32({bytes.data() + abs, static_cast<size_t>(size)}) != crc)
      return error = assetName + ": checksum mismatch", nullptr;
    // entries_.size() is the position the entry is about to take, so this must run before the
    // push_back.
    b->index_.emplace(assetName, b->entries_.size());
    b->entries_.push_back({assetName, *type, abs, static_cast<size_t>(size)});
  }
  // Moved only now because the checks above read from bytes. The entries store offsets, not
  // pointers, and so hold for data_ unchanged.
  b->data_ = std::move(bytes);
  b->loaded_ = true;
  return b;
}

BundlePtr Bundle::LoadFromMemory(std::vector<uint8_t> bytes, std::string_view label) {
  std::string error;
  BundlePtr b = Parse(std::move(bytes), error);
  if (!b) Log::Error("资源包无效 (" + std::string(label) + "): " + error);
  return b;
}

BundlePtr Bundle::LoadFromFile(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    Log::Error("资源包无法读取: " + path.string() + ": " + ec.message());
    return nullptr;
  }
  // Checked before the vector below allocates that much memory.
  if (size > kMaxBundleFileBytes) {
    Log::Error("资源包过大: " + path.string());
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // A file that became shorter after file_size fails here. An empty one reads zero bytes and is
  // refused by Parse as too short.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    Log::Error("资源包无法读取: " + path.string());
    return nullptr;
  }
  return LoadFromMemory(std::move(bytes), path.string());
}

std::vector<std::string> Bundle::Names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.name);
  return out;
}

// Ignores loaded_, which is why Has and Type still answer after Unload. A caller that goes on to
// data_ must check loaded_ itself. The pointer refers into entries_, which does not change once
// Parse has returned.
const Bundle::Entry* Bundle::Find(std::string_view asset) const {
  auto it = index_.find(std::string(asset));
  return it == index_.end() ? nullptr : &entries_[it->second];
}

const Bundle::Entry* Bundle::FindLogged(std::string_view asset) const {
  // Tested before the lookup, because after Unload the entry would still be found while its offset
  // points into an emptied data_.
  if (!loaded_) {
    Log::Error("资源包已卸载: " + name_ + "/" + std::string(asset));
    return nullptr;
  }
  const Entry* e = Find(asset);
  if (!e) Log::Warning("资源包中没有资源: " + name_ + "/" + std::string(asset));
  return e;
}

bool Bundle::Has(std::string_view asset) const { return Find(asset) != nullptr; }

std::optional<AssetType> Bundle::Type(std::string_view asset) const {
  const Entry* e = Find(asset);
  return e ? std::optional<AssetType>(e->type) : std::nullopt;
}

// Logs nothing. A zero-length asset also gives an empty span, so use Has to tell it from a missing
// one.
std::span<const uint8_t> Bundle::AssetBytes(std::string_view asset) const {
  const Entry* e = loaded_ ? Find(asset) : nullptr;
  return e ? std::span<const uint8_t>(data_.data() + e->offset, e->size) : std::span<const uint8_t>();
}

std::optional<std::vector<uint8_t>> Bundle::LoadAsset(std::string_view asset) const {
  const Entry* e = FindLogged(asset);
  if (!e) return std::nullopt;
  // A copy, so unlike the view from AssetBytes it outlives Unload.
  return std::vector<uint8_t>(data_.begin() + e->offset, data_.begin() + e->offset + e->size);
}

std::optional<std::string> Bundle::LoadText(std::string_view asset) const {
  const Entry* e = FindLogged(asset);
  if (!e) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(data_.data() + e->offset), e->size);
}

std::optional<Json> Bundle::LoadJson(std::string_view asset) const {
  const Entry* e = FindLogged(asset);
  if (!e) return std::nullopt;
  // Text is let through because it may hold JSON; the parser decides.
  if (e->type == AssetType::Sprite || e->type == AssetType::Bytes) {
    Log::Error("资源不是 JSON: " + name_ + "/" + e->name + " (" + AssetTypeName(e->type) + ")");
    return std::nullopt;
  }
  std::string why;
  auto j = ParseJson(std::string_view(reinterpret_cast<const char*>(data_.data() + e->offset), e->size), &why);
  if (!j) Log::Error("资源解析失败: " + name_ + "/" + e->name + ": " + why);
  return j;
}

std::unique_ptr<GameObject> Bundle::LoadTemplate(std::string_view asset) const {
  // LoadJson alone would also accept a table or text asset. An unknown name has no type, passes
  // this test and is logged once, by FindLogged inside LoadJson.
  if (auto t = Type(asset); t && *t != AssetType::Template) {
    Log::Error("资源不是模板: " + name_ + "/" + std::string(asset));
    return nullptr;
  }
  auto j = LoadJson(asset);
  if (!j) return nullptr;
  std::string why;
  auto tree = Resources::BuildTemplate(*j, why);
  if (!tree) Log::Error("模板无效: " + name_ + "/" + std::string(asset) + ": " + why);
  return tree;
}

SurfacePtr Bundle::LoadSurface(std::string_view asset) const {
  const Entry* e = FindLogged(asset);
  if (!e) return nullptr;
  if (e->type != AssetType::Sprite) {
    Log::Error("资源不是图片: " + name_ + "/" + e->name);
    return nullptr;
  }
  std::string why;
  // Decodes straight from data_, without copying the compressed bytes first.
  SurfacePtr s = DecodeImage({data_.data() + e->offset, e->size}, &why);
  if (!s) Log::Error("图片解码失败: " + name_ + "/" + e->name + ": " + why);
  return s;
}

// Takes the name by value so that it lives in the coroutine while suspended; a view could outlast
// the caller's string.
Task<std::optional<BundleAsset>> Bundle::LoadAssetAsync(std::string asset) {
  BundlePtr self = shared_from_this();  // keeps the data alive while suspended
  co_await NextFrame();
  // Looked up after the wait, so an Unload during the suspension is noticed before data_ is read.
  const Entry* e = FindLogged(asset);
  if (!e) co_return std::nullopt;
  BundleAsset out{e->name, e->type, std::vector<uint8_t>(data_.begin() + e->offset, data_.begin() + e->offset + e->size)};
  co_return out;
}

Task<std::optional<std::vector<BundleAsset>>> Bundle::LoadAllAssetsAsync() {
  BundlePtr self = shared_from_this();
  std::vector<BundleAsset> out;
  out.reserve(entries_.size());
  co_await NextFrame();
  size_t budget = kAsyncBytesPerFrame;
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Repeated for each asset, since Unload may have run during any of the waits. The assets
    // copied so far are then discarded.
    if (!loaded_) {
      Log::Error("资源包已卸载: " + name_);
      co_return std::nullopt;
    }
    const Entry& e = entries_[i];
    out.push_back({e.name, e.type, std::vector<uint8_t>(data_.begin() + e.offset, data_.begin() + e.offset + e.size)});
    // Stops at zero, as the unsigned subtraction would wrap. Assets are not split: with a 4 MiB
    // budget, a 3 MiB asset leaves 1 MiB, and a 2 MiB one after it is still copied whole, so that
    // frame copies 5 MiB.
    budget = e.size >= budget ? 0 : budget - e.size;
    // No wait after the last asset, where nothing is left to copy.
    if (budget == 0 && i + 1 < entries_.size()) {
      co_await NextFrame();
      budget = kAsyncBytesPerFrame;
    }
  }
  co_return out;
}

// clear alone would keep the capacity, so shrink_to_fit asks for the memory back. Spans from
// AssetBytes dangle from here on.
void Bundle::Unload() {
  loaded_ = false;
  data_.clear();
  data_.shrink_to_fit();
}

}  // namespace eng
