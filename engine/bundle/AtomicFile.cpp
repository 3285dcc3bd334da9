/*
 * Replaces a file in one step and clears up after writes that never finished. WriteFileAtomic
 * creates a uniquely named temporary beside the target, fills and syncs it, then renames it into
 * place; the temporary must share the target's folder because rename does not work across file
 * systems. RemoveStaleTemporaries finds leftovers by the marker that WriteFileAtomic puts in their
 * names.
 */
#include "engine/bundle/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace eng {

namespace {

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may accept fewer bytes than asked, so the next round continues from done.
    done += static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& target, std::span<const uint8_t> bytes, std::string& error,
                     const std::function<void(const std::filesystem::path& temp)>& beforeRename) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::random_device rd;
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%08x%08x", rd(), rd());
    temp = folder / (target.filename().string() + kTempMarker + suffix);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // EEXIST means the random name is taken and another is worth trying; any other error would
    // only repeat.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = Errno("cannot create temporary file");
    return false;
  }
  auto fail = [&](const char* what) {
    // The message is built first because close and unlink can overwrite errno.
    error = Errno(what);
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  if (!WriteAll(fd, bytes)) return fail("write failed");
  if (::fsync(fd) != 0) return fail("sync failed");
  int closed = ::close(fd);
  // Cleared even when close failed, so that fail does not close the descriptor twice.
  fd = -1;
  if (closed != 0) return fail("close failed");
  if (beforeRename) beforeRename(temp);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename failed");
  SyncFolder(folder);
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const auto name = it->path().filename().string();
    if (name.find(kTempMarker) != std::string::npos && it->is_regular_file(ec)) {
      std::error_code rm;
      std::filesystem::remove(it->path(), rm);
    }
  }
}

}  // namespace eng
