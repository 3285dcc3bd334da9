#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

struct LogState {
  std::mutex mutex;
  std::atomic<int> minLevel{static_cast<int>(LogLevel::Info)};
  bool toStderr = true;
  int fileFd = -1;
  std::filesystem::path filePath;
  LogRotation rotation;
  uint64_t fileSize = 0;
  std::vector<LogCapture*> captures;
};

// Never destroyed, so objects torn down during static destruction can still log.
LogState& State() {
  static LogState* state = new LogState;
  return *state;
}

char LevelLetter(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return 'I';
    case LogLevel::Warning: return 'W';
    default: return 'E';
  }
}

// Every line of the text becomes a line of its own with the level's prefix, so no line of a
// message can pass for another message, and every line ends in a newline. "\r\n", "\n" and a
// lone "\r" all break lines; a break at the very end adds no empty line.
std::string FormatLine(LogLevel level, std::string_view text) {
  const char prefix[] = {'[', LevelLetter(level), ']', ' '};
  std::string out;
  out.reserve(text.size() + 5);
  size_t i = 0;
  do {
    size_t end = text.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    out.append(prefix, sizeof prefix);
    out.append(text.substr(i, end - i));
    out += '\n';
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
    i = end + 1;
  } while (i < text.size());
  return out;
}

void WriteStderr(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// One write() per line with O_APPEND: the line reaches the kernel before Write returns,
// and lines from several processes sharing the file do not interleave.
void WriteFd(int fd, const std::string& line) {
  const char* p = line.data();
  size_t left = line.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // Nowhere better to report a failing log file.
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
}

std::filesystem::path Numbered(const std::filesystem::path& file, int n) {
  return file.string() + "." + std::to_string(n);
}

uint64_t SizeOf(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

int OpenAppend(const std::filesystem::path& file) {
  return ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

// "<file>" becomes "<file>.1", "<file>.1" becomes "<file>.2" and so on; what would pass the kept
// number goes (also files left by an earlier, larger setting).
void MoveAside(const std::filesystem::path& file, int kept) {
  std::error_code ec;
  for (int n = std::max(kept, 0) + 1; std::filesystem::exists(Numbered(file, n), ec); ++n)
    std::filesystem::remove(Numbered(file, n), ec);
  if (kept <= 0) {
    std::filesystem::remove(file, ec);
    return;
  }
  for (int n = kept - 1; n >= 1; --n) std::filesystem::rename(Numbered(file, n), Numbered(file, n + 1), ec);
  std::filesystem::rename(file, Numbered(file, 1), ec);
}

// With the mutex held: the open file is full, so start a new one.
void Rotate(LogState& s) {
  // Another process writing the same file may have moved it aside already; then the name
  // holds its new file, which is only opened.
  struct stat open {}, named {};
  bool same = ::fstat(s.fileFd, &open) == 0 && ::stat(s.filePath.c_str(), &named) == 0 &&
              open.st_dev == named.st_dev && open.st_ino == named.st_ino;
  if (same) MoveAside(s.filePath, s.rotation.keptFiles);
  int fd = OpenAppend(s.filePath);
  if (fd < 0) return;  // Keep writing where we were rather than lose the lines.
  ::close(s.fileFd);
  s.fileFd = fd;
  s.fileSize = SizeOf(fd);
  // The file could not be moved: start it afresh rather than let it grow.
  if (same && s.fileSize >= s.rotation.maxBytes && ::ftruncate(fd, 0) == 0) s.fileSize = 0;
}

bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (level < LogLevel::Info || level >= LogLevel::Off) return;
  if (static_cast<int>(level) < s.minLevel.load(std::memory_order_relaxed)) return;
  const std::string line = FormatLine(level, text);
  std::lock_guard lock(s.mutex);
  if (s.toStderr) WriteStderr(line);
  if (s.fileFd >= 0) {
    if (s.rotation.maxBytes > 0 && s.fileSize > 0 && s.fileSize + line.size() > s.rotation.maxBytes) Rotate(s);
    WriteFd(s.fileFd, line);
    s.fileSize += line.size();
  }
  for (LogCapture* c : s.captures) c->entries_.emplace_back(level, std::string(text));
}

void Log::SetLevel(LogLevel min) { State().minLevel.store(static_cast<int>(min)); }

LogLevel Log::GetLevel() { return static_cast<LogLevel>(State().minLevel.load()); }

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
      {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
      {"error", LogLevel::Error}, {"off", LogLevel::Off}};
  for (const auto& [name, level] : kNames) {
    if (IEquals(text, name)) {
      out = level;
      return true;
    }
  }
  return false;
}

bool Log::OpenFile(const std::filesystem::path& file, LogRotation rotation) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int fd = -1;
  if (!ec) {
    // What earlier runs filled is set aside before this one writes.
    std::error_code sizeEc;
    auto size = std::filesystem::file_size(file, sizeEc);
    if (!sizeEc && rotation.maxBytes > 0 && size >= rotation.maxBytes)
      MoveAside(file, rotation.keptFiles);
    fd = OpenAppend(file);
  }
  if (fd < 0) {
    const std::string why = ec ? ec.message() : std::string(std::strerror(errno));
    // Goes to stderr even when stderr output is off: without a file it is the only trace left.
    const std::string text = "无法打开日志文件 " + file.string() + ": " + why;
    WriteStderr(FormatLine(LogLevel::Error, text));
    if (static_cast<int>(LogLevel::Error) >= s.minLevel.load()) {
      for (LogCapture* c : s.captures) c->entries_.emplace_back(LogLevel::Error, text);
    }
    return false;
  }
  if (s.fileFd >= 0) ::close(s.fileFd);
  s.fileFd = fd;
  s.filePath = file;
  s.rotation = rotation;
  s.fileSize = SizeOf(fd);
  return true;
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.fileFd >= 0) ::close(s.fileFd);
  s.fileFd = -1;
}

void Log::SetStderr(bool on) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
}

LogCapture::LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase(s.captures, this);
}

// Readers take the log mutex because worker threads may be appending at the same time.
std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(State().mutex);
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const auto& e : entries_) lines.push_back(e.second);
  return lines;
}

std::vector<std::pair<LogLevel, std::string>> LogCapture::Entries() const {
  std::lock_guard lock(State().mutex);
  return entries_;
}

bool LogCapture::Contains(std::string_view exact_line) const {
  std::lock_guard lock(State().mutex);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e.second == exact_line; });
}

bool LogCapture::ContainsSubstring(std::string_view part) const {
  std::lock_guard lock(State().mutex);
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e.second.find(part) != std::string::npos;
  });
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  entries_.clear();
}

}  // namespace eng
