#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/bundle/Bundle.h"

namespace eng {

// Builds bundle bytes in the format Bundle reads (see Bundle.h). Every name
// is checked with IsSafeName; each call says why it refused.
class BundleWriter {
 public:
  BundleWriter(std::string name, int64_t version);

  bool AddDependency(const std::string& bundle, std::string& error);
  // Checks the content against its type: a sprite must be a PNG, JSON types
  // must parse (with the nesting limit), text must be UTF-8.
  bool AddAsset(const std::string& asset, AssetType type, std::span<const uint8_t> bytes, std::string& error);
  bool AddAsset(const std::string& asset, AssetType type, std::string_view bytes, std::string& error);

  std::optional<std::vector<uint8_t>> Build(std::string& error) const;

 private:
  struct Item {
    std::string name;
    AssetType type;
    std::vector<uint8_t> bytes;
  };
  std::string name_;
  int64_t version_;
  std::vector<std::string> dependencies_;
  std::vector<Item> items_;
};

// How the packer reads a folder. Files are taken recursively in path order;
// files and folders whose names start with '.' are skipped, and a symbolic
// link is an error. The type comes from the file name, and the asset name is
// the file name without that type's extension:
//   *.png        sprite     "hero.png"          -> "hero"
//   *.skel.json  skeleton   "boss.skel.json"    -> "boss"
//   *.tmpl.json  template   "Window.tmpl.json"  -> "Window"
//   *.table.json table      "levels.table.json" -> "levels"
//   tables/**.json table    "tables/levels.json" -> "levels"
//   *.txt        text       "intro.txt"         -> "intro"
//   anything else bytes     "curve.bin"         -> "curve.bin" (whole name)
// Asset names must be safe and unique across the folder.
struct PackedFile {
  std::string asset;
  AssetType type;
};
std::optional<PackedFile> ClassifyFile(const std::filesystem::path& relativePath, std::string& error);

struct PackOptions {
  std::string name;
  int64_t version = 0;
  std::vector<std::string> dependencies;
};

// The packer tool's work: the bundle bytes for a folder.
std::optional<std::vector<uint8_t>> PackFolder(const std::filesystem::path& folder, const PackOptions& options,
                                               std::string& error);

}  // namespace eng
