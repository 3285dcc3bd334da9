#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/json/Json.h"
#include "engine/net/ImageDecode.h"

namespace eng {

class GameObject;

// Bundle file format, version 1 (integers little-endian):
//
//   offset  size  field
//   0       8     magic "DRBUNDLE"
//   8       4     format version (1)
//   12      4     manifest length M in bytes
//   16      4     CRC-32 of the manifest bytes
//   20      M     manifest: a UTF-8 JSON object
//   20+M    ...   asset data; asset offsets count from here
//
// Manifest:
//   {"name": "heroes", "version": 3, "dependencies": ["common"],
//    "assets": [{"name": "hero", "type": "sprite", "offset": 0,
//                "size": 1234, "crc32": 305419896}, ...]}
//
// "version" is the content version (a whole number >= 0); "dependencies"
// names the bundles that must be loaded first. Asset types: "sprite" (PNG
// bytes), "skeleton" (skeleton data JSON), "template" (object template JSON,
// as Resources::BuildTemplate reads it), "table" (design table JSON), "text"
// (UTF-8), "bytes". Bundle and dependency names follow IsSafeName, asset
// names IsSafeAssetName; names are unique within a bundle. Keys the reader does not know are ignored.
enum class AssetType { Sprite, Skeleton, Template, Table, Text, Bytes };

const char* AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

inline constexpr char kBundleMagic[8] = {'D', 'R', 'B', 'U', 'N', 'D', 'L', 'E'};
inline constexpr uint32_t kBundleFormatVersion = 1;
inline constexpr size_t kBundleHeaderSize = 20;
inline constexpr size_t kMaxManifestBytes = 16u << 20;

// One asset's bytes as an asynchronous load hands them over.
struct BundleAsset {
  std::string name;
  AssetType type = AssetType::Bytes;
  std::vector<uint8_t> bytes;
  std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

class Bundle;
using BundlePtr = std::shared_ptr<Bundle>;

// A loaded bundle, like Unity's AssetBundle. Loading checks everything
// before handing the bundle out: magic, format version, the manifest's CRC,
// JSON (with the nesting limit for outside input) and fields, every asset's
// range inside the data and its CRC-32, and every name. Any fault gives null
// and a log line. Main thread.
class Bundle : public std::enable_shared_from_this<Bundle> {
 public:
  static BundlePtr LoadFromFile(const std::filesystem::path& path);
  // label names the source in log lines.
  static BundlePtr LoadFromMemory(std::vector<uint8_t> bytes, std::string_view label = "memory");
  // Null, with the reason, instead of logging.
  static BundlePtr Parse(std::vector<uint8_t> bytes, std::string& error);

  const std::string& name() const { return name_; }
  int64_t version() const { return version_; }
  // Asset names in bundle order.
  std::vector<std::string> Names() const;
  bool Has(std::string_view asset) const;
  std::optional<AssetType> Type(std::string_view asset) const;
  const std::vector<std::string>& Dependencies() const { return dependencies_; }

  // None, with a log line, for an unknown asset or after Unload.
  std::optional<std::vector<uint8_t>> LoadAsset(std::string_view asset) const;
  // A view into the bundle's memory, valid until Unload; empty when missing.
  std::span<const uint8_t> AssetBytes(std::string_view asset) const;
  std::optional<std::string> LoadText(std::string_view asset) const;
  // Parses a JSON asset (skeleton, template, table, or text) with the
  // nesting limit; none with a log line when it does not parse.
  std::optional<Json> LoadJson(std::string_view asset) const;
  // Builds a detached object tree from a template asset.
  std::unique_ptr<GameObject> LoadTemplate(std::string_view asset) const;
  // Decodes a sprite asset; the caller registers it as a texture.
  SurfacePtr LoadSurface(std::string_view asset) const;

  // Each resumes on a later frame, in the coroutine phase. Copying is spread
  // over frames (about kAsyncBytesPerFrame a frame). None, with a log line,
  // when the asset is unknown or the bundle is unloaded meanwhile.
  static constexpr size_t kAsyncBytesPerFrame = 4u << 20;
  Task<std::optional<BundleAsset>> LoadAssetAsync(std::string asset);
  Task<std::optional<std::vector<BundleAsset>>> LoadAllAssetsAsync();

  // Frees the bundle's data; later loads fail. Names stay readable.
  void Unload();
  bool loaded() const { return loaded_; }
  // Bytes held in memory.
  size_t size() const { return data_.size(); }

  // Use the Load/Parse functions; public for make_shared.
  Bundle() = default;

 private:
  struct Entry {
    std::string name;
    AssetType type;
    size_t offset;  // from the start of data_
    size_t size;
  };
  const Entry* Find(std::string_view asset) const;
  const Entry* FindLogged(std::string_view asset) const;

  std::string name_;
  int64_t version_ = 0;
  std::vector<std::string> dependencies_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
  std::vector<uint8_t> data_;
  bool loaded_ = false;
};

}  // namespace eng
