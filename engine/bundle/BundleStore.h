#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/bundle/Bundle.h"

namespace eng {

// Art bundles and data bundles are kept apart, so a name in one never
// replaces the other.
enum class BundleKind { Art, Data };

// Where downloaded bundles live on the device: <user dir>/persistent/art/
// and <user dir>/persistent/data/, one file per bundle under its name.
// Names are checked with IsSafeName before they touch the file system; a bad
// name fails the call with a log line. Saves are atomic (see
// WriteFileAtomic), and temporaries left by an interrupted save are removed
// the first time a folder is used. Per-context service; main thread.
class BundleStore {
 public:
  // The user dir used; default UserDir::Get().
  void SetUserDir(const std::filesystem::path& dir);
  std::filesystem::path UserDirectory() const;

  // Empty when no user dir is known.
  std::filesystem::path Folder(BundleKind kind) const;
  // None, logged, for an unsafe name or without a user dir.
  std::optional<std::filesystem::path> Path(BundleKind kind, const std::string& name);
  bool Exists(BundleKind kind, const std::string& name);
  bool Save(BundleKind kind, const std::string& name, std::span<const uint8_t> bytes);
  // True when the file is gone afterwards (also when there was none).
  bool Delete(BundleKind kind, const std::string& name);
  std::optional<std::vector<uint8_t>> Read(BundleKind kind, const std::string& name);
  BundlePtr Load(BundleKind kind, const std::string& name);

 private:
  bool Prepare(BundleKind kind);

  std::optional<std::filesystem::path> user_dir_;
  bool cleaned_[2] = {false, false};
};

}  // namespace eng
