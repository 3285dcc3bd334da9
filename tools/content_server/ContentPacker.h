#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace content {

// Builds the content server's folder from the design data:
//   - every art bundle of the design data's list (cfg::内容清单: what a
//     table, a template or the extra list data/content/content.json asks
//     for; a problem of the list fails the pack), with its sprites (the
//     art under data/sprites/, else the placeholder the design data
//     describes, else a generated one) and skeletons (data/skeletons/, else the sample
//     skeleton under the asked name), at the version the extra list gives
//     (1 by default), each under CDN/<bundle>;
//   - the manifest bundle "StreamingAssets" (asset "AssetBundleManifest")
//     with the dependencies the extra list gives;
//   - every data bundle: the tables that a bundle may replace, under
//     AB/<AbName>_v<AbVesion>, the table as the shipped file holds it;
//   - "CDN/StreamingAssets/Vesion.json" listing them (with the feature
//     switches of the extra list) and "CDN/StreamingAssets/汉字.txt" with
//     every character the tables use beyond ASCII.
// The output folder is replaced as a whole; a folder that was not made by
// the packer (no ".content_pack" marker) and is not empty is refused.
struct PackOptions {
  std::filesystem::path dataDir;
  std::filesystem::path out;
};

struct PackReport {
  int artBundles = 0;
  int dataBundles = 0;
  int assets = 0;
  // Assets drawn or written for want of art of their own.
  std::vector<std::string> generated;
};

std::optional<PackReport> PackContent(const PackOptions& options, std::string& error);

}  // namespace content
