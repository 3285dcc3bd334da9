/*
 * Keeps bundle files in a user folder, one subfolder per kind, and returns them as raw bytes or
 * loaded bundles. The operations on a named bundle get their location from Path, which checks the
 * name and lets Prepare clear old temporaries on the first use of a kind. Save then writes through
 * WriteFileAtomic, and Load reads through Bundle::LoadFromFile.
 */
#include "engine/bundle/BundleStore.h"

#include <fstream>

#include "engine/bundle/AtomicFile.h"
#include "engine/bundle/SafeName.h"
#include "engine/log/Log.h"
#include "engine/storage/UserDir.h"

namespace eng {

namespace {
const char* KindFolder(BundleKind kind) { return kind == BundleKind::Art ? "art" : "data"; }
}  // namespace

void BundleStore::SetUserDir(const std::filesystem::path& dir) {
  user_dir_ = dir;
  // The new directory may hold leftovers of its own, so both kinds are due for cleaning again.
  cleaned_[0] = cleaned_[1] = false;
}

std::filesystem::path BundleStore::UserDirectory() const { return user_dir_ ? *user_dir_ : UserDir::Get(); }

std::filesystem::path BundleStore::Folder(BundleKind kind) const {
  std::filesystem::path root = UserDirectory();
  // Appending to an empty root would give a relative path, inside whatever the working directory
  // is.
  if (root.empty()) return {};
  return root / "persistent" / KindFolder(kind);
}

bool BundleStore::Prepare(BundleKind kind) {
  std::filesystem::path folder = Folder(kind);
  if (folder.empty()) {
    Log::Error("没有用户数据目录, 无法存取资源包");
    return false;
  }
  bool& cleaned = cleaned_[kind == BundleKind::Art ? 0 : 1];
  if (!cleaned) {
    // Set whatever the outcome, so the folder is scanned once per kind and not on every access. A
    // folder that does not exist yet is simply skipped.
    cleaned = true;
    RemoveStaleTemporaries(folder);
  }
  return true;
}

std::optional<std::filesystem::path> BundleStore::Path(BundleKind kind, const std::string& name) {
  // Comes first because the name is appended to the folder as it stands.
  if (!IsSafeName(name)) {
    Log::Error("资源包名称无效: \"" + name + "\"");
    return std::nullopt;
  }
  if (!Prepare(kind)) return std::nullopt;
  return Folder(kind) / name;
}

bool BundleStore::Exists(BundleKind kind, const std::string& name) {
  auto p = Path(kind, name);
  std::error_code ec;
  return p && std::filesystem::is_regular_file(*p, ec);
}

bool BundleStore::Save(BundleKind kind, const std::string& name, std::span<const uint8_t> bytes) {
  auto p = Path(kind, name);
  if (!p) return false;
  std::error_code ec;
  // An existing folder is no error. Only Save creates it.
  std::filesystem::create_directories(p->parent_path(), ec);
  if (ec) {
    Log::Error("无法创建资源包目录 " + p->parent_path().string() + ": " + ec.message());
    return false;
  }
  std::string error;
  if (!WriteFileAtomic(*p, bytes, error)) {
    Log::Error("资源包保存失败 " + p->string() + ": " + error);
    return false;
  }
  return true;
}

bool BundleStore::Delete(BundleKind kind, const std::string& name) {
  auto p = Path(kind, name);
  if (!p) return false;
  std::error_code ec;
  // remove would also delete an empty folder, so folders are turned away first.
  if (std::filesystem::is_directory(*p, ec)) {
    Log::Error("资源包删除失败 " + p->string() + ": is a folder");
    return false;
  }
  // A missing file is not an error, so deleting an absent bundle returns true.
  std::filesystem::remove(*p, ec);
  if (ec) {
    Log::Error("资源包删除失败 " + p->string() + ": " + ec.message());
    return false;
  }
  return true;
}

std::optional<std::vector<uint8_t>> BundleStore::Read(BundleKind kind, const std::string& name) {
  auto p = Path(kind, name);
  if (!p) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  // Not logged, unlike a failed read: the bundle may just not be stored.
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Error("资源包无法读取: " + p->string());
    return std::nullopt;
  }
  return bytes;
}

BundlePtr BundleStore::Load(BundleKind kind, const std::string& name) {
  auto p = Path(kind, name);
  if (!p) return nullptr;
  BundlePtr b = Bundle::LoadFromFile(*p);
  // Only a warning; the bundle is still returned, under the name its manifest gives.
  if (b && b->name() != name) Log::Warning("资源包名称不符: " + p->string() + " holds \"" + b->name() + "\"");
  return b;
}

}  // namespace eng
